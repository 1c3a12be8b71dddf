import Corvenna

// The widgets of a campaign's row; each list adds its own component.
ListRow {
    readonly property alias boss: boss
    readonly property alias title: title
    readonly property alias defenders: defenders
    readonly property alias marker: marker
    readonly property alias choose: choose

    highlighted: marker.active

    Icon { id: boss; size: 72; opacity: choose.interactable || marker.active ? 1 : 0.4 }
    ColumnLayout {
        spacing: 4

        Heading { id: title; Layout.fillWidth: true }
        Paragraph { id: defenders; fontSize: Theme.noteSize; color: Theme.faded }
    }
    Item {
        implicitWidth: 120
        implicitHeight: 72

        PlainButton {
            id: choose
            anchors.centerIn: parent
            width: parent.width
            text: interactable ? "出征" : "未解锁"
            icon: interactable ? "" : "mark/lock"
        }
        Icon {
            id: marker
            anchors.horizontalCenter: parent.horizontalCenter
            size: 48
            sprite: "menu/battle"

            Badge { anchors.horizontalCenter: parent.horizontalCenter; y: 48; text: "征战中" }
        }
    }
}
