import Corvenna.Ui

// A button that shows only an icon. Its text is not drawn, but says what it does.
ButtonWidget {
    id: button

    property alias icon: icon.sprite
    property alias iconSize: icon.size

    implicitWidth: Theme.tapSize
    implicitHeight: Theme.tapSize
    drawsSprite: false
    opacity: !interactable ? 0.4 : pressed ? 0.7 : 1

    Icon { id: icon; anchors.centerIn: parent; size: 36 }
}
