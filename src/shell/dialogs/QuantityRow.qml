import Corvenna

// A number above a slider with a minus and a plus button.
ColumnLayout {
    readonly property alias number: number
    readonly property alias slider: slider
    readonly property alias less: less
    readonly property alias more: more

    spacing: 0

    Title { id: number; text: "0"; alignment: Qt.AlignCenter; Layout.fillWidth: true }
    RowLayout {
        IconButton { id: less; text: "减少"; icon: "mark/minus"; iconSize: 44 }
        NumberSlider { id: slider; Layout.fillWidth: true }
        IconButton { id: more; text: "增加"; icon: "mark/plus"; iconSize: 44 }
    }
}
