import Corvenna

PopupFrame {
    id: popup

    required property Player_ronghecontent tab
    readonly property alias price: price.value
    // The first beast's five lines, then the second's.
    readonly property var rows: [
        row0.row, row1.row, row2.row, row3.row, row4.row, row5.row, row6.row, row7.row, row8.row, row9.row
    ]

    name: "choice"
    title: "选择属性"
    boxWidth: 592
    closeButton.actions: Call { target: popup.tab; method: "clear" }

    GridLayout {
        rows: 5
        flow: GridLayout.TopToBottom
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        FusionRow { id: row0 }
        FusionRow { id: row1 }
        FusionRow { id: row2 }
        FusionRow { id: row3 }
        FusionRow { id: row4 }
        FusionRow { id: row5 }
        FusionRow { id: row6 }
        FusionRow { id: row7 }
        FusionRow { id: row8 }
        FusionRow { id: row9 }
    }
    PriceTag { id: price; caption: value.text === "" ? "每条属性1000元宝" : "费用"; Layout.alignment: Qt.AlignHCenter }
    ButtonRow {
        PrimaryButton { text: "预览"; actions: Call { target: popup.tab; method: "enter_2" } }
    }
}
