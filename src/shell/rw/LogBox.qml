import Corvenna

// An on-screen log in a well. Components refer to `log`.
Well {
    id: box

    component Line: Label { active: false; fontSize: Theme.noteSize; wraps: true }

    // At most twelve.
    property int lineCount: 12
    property alias isPrint: log.isPrint
    readonly property alias log: log
    readonly property bool isEmpty: !line1.active

    implicitHeight: 160
    Layout.fillWidth: true

    SceneObject {
        anchors.fill: parent
        anchors.margins: Theme.gap
        clip: true

        TextControl {
            id: log
            scrollbar: scrollbar
            scene_LayoutGroupRect: lines
            content_texts: [line1, line2, line3, line4, line5, line6, line7, line8, line9, line10, line11, line12]
                .slice(0, box.lineCount)
        }
        VerticalLayout {
            id: lines
            width: parent.width

            Line { id: line1 }
            Line { id: line2 }
            Line { id: line3 }
            Line { id: line4 }
            Line { id: line5 }
            Line { id: line6 }
            Line { id: line7 }
            Line { id: line8 }
            Line { id: line9 }
            Line { id: line10 }
            Line { id: line11 }
            Line { id: line12 }
        }
        SideScrollbar { id: scrollbar; active: false }
    }
}
