import Corvenna

// A character on a disc, which tells that a troop attacks or defends.
Icon {
    property alias color: disc.color

    x: parent.width - 44
    y: 4
    size: 18
    active: false

    Rounded { id: disc; z: -1; x: -2; y: -2; width: 22; height: 22; rounding: 11; border.color: Theme.gold }
}
