import Corvenna

ListRow {
    id: row

    required property int index

    name: "gift_" + (index + 1)

    VipgiftItem { content_txt: contents; cost_txt: cost; take_btn: take; logo_img: logo }

    Icon { id: logo; size: 72 }
    ColumnLayout {
        spacing: 4

        RowLayout {
            spacing: Theme.margin

            Heading { text: "VIP " + row.index + " 礼包" }
            Label { id: cost; fontSize: Theme.noteSize; Layout.fillWidth: true }
        }
        Paragraph { id: contents; fontSize: Theme.noteSize; color: Theme.faded }
    }
    PlainButton { id: take; text: interactable ? "购买" : "已购" }
    Icon { size: 40; sprite: "mark/lock"; active: !take.active; Layout.leftMargin: 28; Layout.rightMargin: 28 }
}
