import Corvenna

// The main scene: the header, the current panel and the menu, under the popups and toasts. Order matters: a lookup by
// type finds the first, components start in this order, and later popups lie over earlier ones.
SceneObject {
    name: "Canvas"

    UIControle { emptyitem: emptyItem }
    Picture { anchors.fill: parent; sprite: "decor/ground" }
    SceneObject { name: "emptyitem"; UIItem { id: emptyItem } }

    SceneObject {
        name: "panels"
        y: 168
        width: 640
        height: 704

        // The shell.
        MailPanel {}

        // Generals and campaigns.
        BattlePanel { id: battle }
        GeneralsPanel { name: "ku_bings"; title: "武将"; emptyText: "没有符合条件的武将" }
        GeneralsPanel { name: "ku_findbings_select"; title: "选择武将"; emptyText: "没有可选的武将" }

        // Armies.

        // Items. The bag comes first, so that a lookup by type counts consumables.
        BagPanel { name: "BagPlane_other"; title: "背包"; hint: "点击道具，查看详情或使用" }
        BagPanel { name: "BagPlane_zb"; title: "仓库"; hint: "点击装备或神兽，查看详情" }
        BagPanel { name: "BagPlane_select"; title: "选择装备"; hint: "此处只列出符合条件的装备与神兽" }

        // The city.

        // Convoys, lottery and treasure hunt.

        // Rewards and shops.
    }

    BroadcastLine { y: 136; width: 640; height: 32 }

    SceneObject {
        name: "overlay"
        anchors.fill: parent

        // Popups of the generals.

        // Popups of the armies.

        // Popups of the items.
        ItemDetailPopup { id: itemDetail }

        // Popups of the city.

        // Popups of the rewards.

        // Popups of the shell.

        // The shared dialogs.
        QuantityPicker { id: quantityPicker }
        ThreeWayDialog { id: threeWayDialog }
        OkCancelDialog { id: okCancelDialog }
        MessageDialog { id: messageDialog }
    }

    ToastLayer {}

    MainUIData {
        textControl: battle.log
        comfirm_MSG: messageDialog.box
        comfirm_cancle_MSG: okCancelDialog.box
        confirm_Msg_3: threeWayDialog.box
        numSelect: quantityPicker.picker

        // Generals.
        logo_bingzhong_sprites: ["troop/cavalry", "troop/shield", "troop/spear", "troop/bow"]
        logo_zb_sprites: ["sword", "armour", "treasure", "mount"].reduce(
            (logos, piece) => logos.concat([1, 2, 3, 4, 5].map(grade => `tile:item/${piece}:${grade}`)), [])
        logo_zb_sprites_2: ["sword", "armour", "token", "mount", "affix"].map(piece => `tile:item/${piece}:0`)

        // Armies.

        // Items.
        detailBagitemManage: itemDetail.detail
        btn_sprites: ["word:升6星·切换", "word:升7星·切换"]

        // The header.
    }
}
