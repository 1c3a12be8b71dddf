import Corvenna

// A general's copies at one star. The detail refers to `card`.
ListRow {
    id: row

    required property StarContentControl choices
    readonly property alias card: card

    padding: 8

    StarData2 {
        id: card
        portrait: face
        starName_txt: star
        starLevel_txt: level
        starExp_txt: experience.label
        starExp_img: experience
        starNums_txt: copies
        okbtn: choose
        split_btn: split
        starContentControl: row.choices
        color: Theme.paper
    }
    Icon { id: face; size: 72 }
    ColumnLayout {
        RowLayout {
            spacing: 12

            Heading { id: star; Layout.fillWidth: true }
            Label { id: level }
            Label { id: copies }
        }
        ProgressBar { id: experience; Layout.fillWidth: true }
    }
    PlainButton { id: split; text: "快速分解" }
    PlainButton { id: choose; text: "培养" }
}
