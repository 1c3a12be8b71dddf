import Corvenna

ListRow {
    WeiwanggiftItem { name_txt: title; num_txt: stock.value; cost_txt: cost.value; btn: buy; logo_img: portrait; bagItem: icon.item }

    Icon { id: portrait; size: 80 }
    ItemIcon { id: icon; size: 80 }
    ColumnLayout {
        spacing: 4

        Heading { id: title; Layout.fillWidth: true }
        RowLayout {
            PriceTag { id: cost; icon: "resource/prestige"; Layout.preferredWidth: 192 }
            StatLine { id: stock; caption: "库存" }
        }
    }
    PlainButton { id: buy; text: "购买" }
}
