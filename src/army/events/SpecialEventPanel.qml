import Corvenna

Panel {
    name: "specilEventPlane"
    title: "事件"
    tabs: [
        PanelTab { text: "每日挑战"; panel: "normalEventPlane" },
        TabButton { text: "特殊事件"; selected: true }
    ]

    SpecilEventManage { times_txt: tally; scrollPlane: list }
    RowLayout {
        spacing: 12

        Badge { text: "已完成"; Layout.alignment: Qt.AlignTop }
        Paragraph { id: tally; fontSize: Theme.noteSize }
    }
    RecyclingList { id: list; cell: SpecialEventEntry {} emptyText: "暂无特殊事件" }
}
