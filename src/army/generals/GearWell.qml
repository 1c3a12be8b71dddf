import Corvenna

// The place of one piece of a general's gear; components refer to `icon`.
Well {
    property alias placeholder: placeholder.sprite
    readonly property alias icon: icon

    width: 36
    height: 36

    Icon { id: placeholder; anchors.centerIn: parent; size: 24; opacity: 0.2 }
    Icon { id: icon; anchors.fill: parent }
}
