pragma ComponentBehavior: Bound
import Corvenna.Ui

// The open list of a Choice.
Veil {
    id: sheet

    required property DropdownWidget choice

    TapArea { anchors.fill: parent; onTapped: sheet.choice.isOpen = false }
    Ornament {
        anchors.centerIn: parent
        width: 480
        height: Math.min(720, options.count * Theme.tapSize + 2 * Theme.margin)

        ListView {
            id: options
            anchors.fill: parent
            anchors.margins: Theme.margin
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            highlightMoveDuration: 0
            model: sheet.choice.options
            currentIndex: sheet.choice.value
            delegate: TabButton {
                required property int index
                required property string modelData

                width: options.width
                text: modelData
                selected: index === sheet.choice.value
                onTapped: sheet.choice.choose(index)
            }
        }
        ScrollMark { view: options }
    }
}
