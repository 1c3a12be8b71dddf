import Corvenna

// Either of the two prestige shops; its name says which.
Panel {
    id: page
    title: "威望商店"
    tabs: [
        PanelTab { text: "武将"; panel: "WeiwangManage"; selected: panel === page.name },
        PanelTab { text: "道具"; panel: "WeiwangManage_bags"; selected: panel === page.name }
    ]

    WeiwangManage { id: shop; plane: offers; ww_txt: prestige.value }

    RecyclingList { id: offers; cell: PrestigeRow {} emptyText: "暂无货品" }
    RowLayout {
        Layout.fillHeight: false

        PriceTag { id: prestige; icon: "resource/prestige"; Layout.fillWidth: true }
        PrimaryButton { text: "进货"; icon: "item/card-restock"; actions: Call { target: shop; method: "jinhuo" } }
    }
}
