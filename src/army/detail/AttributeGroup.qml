import Corvenna

// A heading above a grid of attributes, which take their colour from it.
Item {
    default property alias figures: grid.data
    property alias text: heading.text
    property alias color: heading.color

    implicitHeight: heading.y + grid.y + grid.implicitHeight + Theme.gap
    Layout.fillWidth: true

    Plate { anchors.fill: parent }
    Heading {
        id: heading
        name: "group"
        x: 12
        y: 4
        width: parent.width - 2 * x
        height: 26
        fontSize: Theme.noteSize

        Rule { x: 48; y: 13; width: heading.width - x }
        GridLayout { id: grid; y: heading.height; width: heading.width; columns: 4; rowSpacing: 2 }
    }
}
