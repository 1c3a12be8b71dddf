import Corvenna

// An on-screen log in a well. Components refer to `log`.
Well {
    id: box

    component Line: Label { active: false; fontSize: Theme.noteSize; wraps: true }

    property int lineCount: 12
    property alias isPrint: log.isPrint
    readonly property alias log: log
    readonly property bool isEmpty: !firstLine.active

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

            Line { id: firstLine }
            Repeater { model: box.lineCount - 1; Line {} }
        }
        SideScrollbar { id: scrollbar; active: false }
    }
}
