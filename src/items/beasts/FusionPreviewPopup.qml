import Corvenna

PopupFrame {
    id: popup

    required property Player_ronghecontent tab
    readonly property alias price: price.value

    name: "preview"
    title: "融合预览"
    closeButton.actions: Call { target: popup.tab; method: "clear" }

    DetailMythzbitemManage { displaylogo: logo; name_txt: beastName; desc_txt: lines; zb_btn: fuse }
    BeastFace { id: logo; face: tile }
    RowLayout {
        spacing: Theme.margin

        ItemFace { id: tile; tappable: false }
        Heading { id: beastName; Layout.fillWidth: true }
    }
    Card {
        Paragraph { id: lines }
    }
    PriceTag { id: price; caption: "费用"; Layout.alignment: Qt.AlignHCenter }
    ButtonRow {
        PlainButton { text: "上一步"; implicitWidth: 144; actions: Call { target: popup.tab; method: "clear_2" } }
        PrimaryButton { id: fuse; text: "确认融合" }
    }
}
