import Corvenna.Ui

// An entry of a menu: icon over caption.
ButtonWidget {
    id: button

    property alias icon: icon.sprite
    property alias iconSize: icon.size

    implicitWidth: 88
    implicitHeight: icon.size + 32
    drawsSprite: false
    opacity: interactable ? 1 : 0.4

    Plate { anchors.fill: parent; visible: button.selected || button.pressed; highlighted: button.selected }
    Icon { id: icon; anchors.horizontalCenter: parent.horizontalCenter; y: 4; size: 48 }
    Label {
        y: icon.size + 4
        width: button.width
        height: 24
        text: button.text
        fontSize: Theme.noteSize
        color: button.selected ? Theme.gold : Theme.paper
        alignment: Qt.AlignCenter
    }
}
