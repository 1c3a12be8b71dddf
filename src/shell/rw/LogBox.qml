import Corvenna

// An on-screen log in a well. Components refer to `log`.
Well {
    id: box

    property int lineCount: 12
    property alias isPrint: log.isPrint
    readonly property alias log: log

    implicitHeight: 160
    Layout.fillWidth: true

    SceneObject {
        anchors.fill: parent
        anchors.margins: Theme.gap
        clip: true

        TextControl { id: log; scrollbar: scrollbar; scene_LayoutGroupRect: lines }
        VerticalLayout {
            id: lines
            width: parent.width

            Repeater {
                model: box.lineCount
                Label { active: false; fontSize: Theme.noteSize; wraps: true }
            }
        }
        SideScrollbar { id: scrollbar; active: false }
    }
}
