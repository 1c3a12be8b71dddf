import Corvenna.Ui

// A button with a caption and, optionally, an icon. Its own sprite is not drawn: a screen may bind the caption to it.
ButtonWidget {
    id: button

    property color color: Theme.raised
    property alias icon: icon.sprite
    property alias fontSize: label.fontSize
    readonly property alias label: label

    implicitWidth: Math.max(96, label.implicitWidth + label.x + 16)
    implicitHeight: Theme.tapSize
    drawsSprite: false
    opacity: interactable ? 1 : 0.4

    Rounded {
        anchors.fill: parent
        anchors.topMargin: 3
        anchors.bottomMargin: 3
        border.color: button.selected ? Theme.gold : Theme.bronze
        border.width: button.selected ? 2 : 1
        gradient: Gradient {
            GradientStop { position: 0; color: button.pressed ? Qt.darker(button.color, 1.6) : Qt.lighter(button.color, 1.15) }
            GradientStop { position: 1; color: Qt.darker(button.color, 1.35) }
        }
    }
    Icon { id: icon; x: 12; anchors.verticalCenter: parent.verticalCenter; size: 28 }
    Label {
        id: label
        x: icon.sprite === "" ? Theme.gap : 40
        y: button.pressed ? 5 : 4
        width: button.width - x - Theme.gap
        height: button.height - 8
        text: button.text
        color: button.selected ? Theme.gold : Theme.paper
        alignment: Qt.AlignCenter
    }
}
