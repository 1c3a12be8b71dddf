import Corvenna

// Below the header, whose figures stay in sight; several notices reach down over the top of the panel.
SceneObject {
    component Notice: TapArea {
        implicitHeight: 32

        Well { anchors.fill: parent; border.color: Theme.bronze }
        Icon { x: Theme.gap; y: 4; size: 24; sprite: "menu/announcement" }
        Label { x: 40; width: parent.width - 48; height: parent.height; fontSize: Theme.noteSize; color: Theme.gold }
    }

    name: "broadcast"

    HallShow { content_objects: [first, second, third]; scrollbar: scrollbar; scene_LayoutGroupRect: lines }
    VerticalLayout {
        id: lines
        width: parent.width

        Notice { id: first }
        Notice { id: second }
        Notice { id: third }
    }
    SideScrollbar { id: scrollbar; active: false }
}
