import Corvenna

// A reward or an offer. What it costs, or else gives, stands beside its title after the icon `currency`.
ListRow {
    property alias icon: icon.sprite
    property alias title: title.text
    property alias currency: cost.icon
    readonly property alias description: description
    readonly property alias cost: cost.value
    readonly property alias button: button

    FuliItem { title_txt: title; desc_txt: description; cost_txt: cost.value }

    Icon { id: icon; size: 64 }
    ColumnLayout {
        spacing: 4

        RowLayout {
            spacing: Theme.margin

            Heading { id: title }
            PriceTag { id: cost; fontSize: Theme.noteSize; Layout.fillWidth: true }
        }
        Note { id: description; Layout.fillWidth: true }
    }
    PlainButton { id: button; text: "购买"; implicitWidth: 104 }
}
