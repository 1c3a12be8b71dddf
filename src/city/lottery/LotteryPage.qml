import Corvenna

// What the lottery's two panels share: their tabs, and a list of text lines below whatever each adds.
Panel {
    id: page

    default property alias head: head.data
    property alias emptyText: lines.emptyText
    readonly property alias lines: lines

    title: "进贡抽奖"
    tabs: [
        PanelTab { text: "抽奖"; panel: "lotteryManage"; selected: page.name === panel },
        PanelTab { text: "稀有奖品"; panel: "lotteryManage_jp"; selected: page.name === panel }
    ]
    content: [
        ColumnLayout { id: head; Layout.fillHeight: false },
        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true

            RecyclingList {
                id: lines
                anchors.fill: parent
                anchors.margins: 12
                spacing: 4
                cell: Label { fontSize: Theme.noteSize; wraps: true; TextScroll {} }
            }
        }
    ]
}
