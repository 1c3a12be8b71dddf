import Corvenna

PopupFrame {
    id: popup

    required property Player_ronghecontent tab
    readonly property alias price: price.value

    name: "choice"
    title: "选择属性"
    boxWidth: 592
    closeButton.actions: Call { target: popup.tab; method: "clear" }

    GridLayout {
        rows: 5
        flow: GridLayout.TopToBottom
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        Repeater { model: 10; FusionRow {} }
    }
    PriceTag { id: price; caption: value.text === "" ? "每条属性1000元宝" : "费用"; Layout.alignment: Qt.AlignHCenter }
    ButtonRow {
        PrimaryButton { text: "预览"; actions: Call { target: popup.tab; method: "enter_2" } }
    }
}
