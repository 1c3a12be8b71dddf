import Corvenna.Ui

// A button with no face but its sprite, if it has one: an item's icon, or the whole of a row or a card.
ButtonWidget {
    id: button

    Rounded { anchors.fill: parent; color: Theme.gold; opacity: 0.18; visible: button.pressed }
}
