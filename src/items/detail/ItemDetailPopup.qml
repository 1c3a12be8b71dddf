import Corvenna

PopupFrame {
    readonly property alias detail: detail

    name: "detailBagitemManage"
    title: "物品详情"

    DetailBagitemManage {
        id: detail
        displaylogo: icon.item
        name_txt: itemName
        require_txt: requirement
        desc_txt: description
        zhuanhua_btn: summon
        use_btn: use
        zb_btn: equip
        fenjie_btn: decompose
        make_btn: craft
        jinglian_btn: refine
        low_btn: useOne
        hight_btn: useTen
        enter_btn: buy
    }
    DetailMythzbitemManage {
        displaylogo: beast
        name_txt: itemName
        require_txt: requirement
        desc_txt: description
        zhuanhua_btn: summon
        use_btn: use
        zb_btn: equip
        fenjie_btn: decompose
        make_btn: craft
        jinglian_btn: refine
        low_btn: useOne
        hight_btn: useTen
        enter_btn: buy
    }

    RowLayout {
        spacing: Theme.margin

        ItemIcon {
            id: icon
            size: 104
            tappable: true

            BeastFace { id: beast; face: icon }
        }
        ColumnLayout {
            spacing: 4

            Heading { id: itemName; fontSize: Theme.titleSize; Layout.fillWidth: true }
            Label { id: requirement; color: Theme.faded; active: text !== ""; Layout.fillWidth: true }
            Note {
                text: icon.lockBadge.active ? "已锁定，点击图标解锁" : "点击图标锁定，以免融合或重生"
                active: icon.active && icon.logo.sprite.includes("beast/")
                Layout.fillWidth: true
            }
        }
    }
    Card {
        active: description.text !== ""
        Layout.fillHeight: true

        ScrollArea { Paragraph { id: description } }
    }
    ButtonRow {
        PlainButton { id: decompose; text: "分解"; implicitWidth: 144 }
        PlainButton { id: refine; text: "精炼"; implicitWidth: 144 }
        PlainButton { id: useOne; text: "普通洗练"; implicitWidth: 144 }
        PrimaryButton { id: useTen; text: "高级洗练" }
        PrimaryButton { id: summon; text: "召唤" }
        PrimaryButton { id: use; text: "使用" }
        PrimaryButton { id: equip; text: "装备" }
        PrimaryButton { id: craft; text: "合成" }
        PrimaryButton { id: buy; text: "确定" }
    }
}
