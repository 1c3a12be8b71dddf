import Corvenna

// The main scene: the header, the current panel and the menu, under the popups and toasts. Order matters: a lookup by
// type finds the first, components start in this order, and later popups lie over earlier ones.
SceneObject {
    name: "Canvas"

    UIControle {
        emptyitem: emptyItem
        currentUIName: "battle"
        // In the order of the scene: a lookup by type takes the first panel that carries it.
        uiItems: [mail, powerRanking, goldRanking, silverRanking, battle, generals, generalPicker, campaigns, eliteCampaigns,
            challenge, specialEvents].map(panel => panel.uiItem).concat(armies.uiItems, [bag, warehouse, itemPicker,
            construction, affairs, armament, relay, training, temple, transport, plunder, pursuit, lottery, rarePrizes,
            treasure].map(panel => panel.uiItem), vip.uiItems, [recruit, prestige, prestigeBags].map(panel => panel.uiItem))
    }
    CallBack {}
    Picture { anchors.fill: parent; sprite: "decor/ground" }
    SceneObject { name: "emptyitem"; UIItem { id: emptyItem } }

    LordHeader {
        id: header
        width: 640
        height: 168
        realmButton.actions: Show { target: realm }
        consoleButton.actions: Call { target: operatorConsole.commands; method: "toggle" }
    }

    SceneObject {
        name: "panels"
        y: 168
        width: 640
        height: 704

        // The shell.
        MailPanel { id: mail; announcement: announcementPopup.announcement }
        RankingPanel { id: powerRanking; name: "zhandouliRankingPlane"; kind: RankingManage.Power; scoreCaption: "战力"; scoreIcon: "resource/power" }
        RankingPanel { id: goldRanking; name: "huangjinRankingPlane"; kind: RankingManage.Gold; scoreCaption: "元宝"; scoreIcon: "resource/gold" }
        RankingPanel { id: silverRanking; name: "baiyiRankingPlane"; kind: RankingManage.Silver; scoreCaption: "白银"; scoreIcon: "resource/silver" }

        // Generals and campaigns.
        BattlePanel { id: battle }
        GeneralsPanel { id: generals; name: "ku_bings"; title: "武将"; emptyText: "没有符合条件的武将" }
        GeneralsPanel { id: generalPicker; name: "ku_findbings_select"; title: "选择武将"; emptyText: "没有可选的武将" }
        NormalCampaignPanel { id: campaigns }
        EliteCampaignPanel { id: eliteCampaigns }
        ChallengePanel { id: challenge }
        SpecialEventPanel { id: specialEvents }

        // Armies.
        ArmyPanels { id: armies }

        // Items. The bag comes first, so that a lookup by type counts consumables.
        BagPanel { id: bag; name: "BagPlane_other"; title: "背包"; hint: "点击道具，查看详情或使用" }
        BagPanel { id: warehouse; name: "BagPlane_zb"; title: "仓库"; hint: "点击装备或神兽，查看详情" }
        BagPanel { id: itemPicker; name: "BagPlane_select"; title: "选择装备"; hint: "此处只列出符合条件的装备与神兽" }

        // The city.
        ConstructionPanel { id: construction }
        AffairsPanel { id: affairs; confirmBox: cityDialog.box }
        ArmamentPanel { id: armament }
        RelayPanel { id: relay }
        TrainingPanel { id: training }
        TemplePanel { id: temple }

        // Convoys, lottery and treasure hunt.
        TransportPanel { id: transport }
        PlunderPanel { id: plunder }
        PursuitPanel { id: pursuit }
        LotteryPanel { id: lottery }
        RarePrizesPanel { id: rarePrizes }
        TreasurePanel { id: treasure }

        // Rewards and shops.
        VipPanels { id: vip; summary: daySummary.summary }
        RecruitPanel { id: recruit }
        PrestigePanel { id: prestige; name: "WeiwangManage" }
        PrestigePanel { id: prestigeBags; name: "WeiwangManage_bags" }
    }

    BroadcastLine { y: 168; width: 640; height: 32 }

    MainMenus {
        id: menus
        anchors.fill: parent
        transportButton.actions: Show { target: transportMenu }
        lordButton.actions: Call { target: player.panel; method: "init"; argument: 1 }
        settingsButton.actions: Show { target: settings }
    }

    SceneObject {
        name: "overlay"
        anchors.fill: parent

        // Popups of the generals.
        GeneralDetailPopup { id: generalDetail }
        SplitPopup {}
        DrawResultPopup { id: drawResult }

        // Popups of the armies.
        ArmyChooser { id: armyChooser }

        // Popups of the items.
        PlayerPopup { id: player }
        ItemDetailPopup { id: itemDetail }

        // Popups of the city.
        TransportMenu { id: transportMenu }
        OkCancelDialog { id: cityDialog; name: "cityDialog" }

        // Popups of the rewards.
        DaySummaryPopup { id: daySummary }

        // Popups of the shell.
        RealmPopup { id: realm }
        SettingsPopup { id: settings; header: header }
        AnnouncementPopup { id: announcementPopup }
        RerollPopup { id: reroll }
        ConsolePopup { id: operatorConsole }

        // The shared dialogs.
        QuantityPicker { id: quantityPicker }
        ThreeWayDialog { id: threeWayDialog }
        OkCancelDialog { id: okCancelDialog }
        MessageDialog { id: messageDialog }
    }

    BusySpinner { id: spinner; anchors.centerIn: parent }
    ToastLayer {}

    MainUIData {
        textControl: battle.log
        comfirm_MSG: messageDialog.box
        comfirm_cancle_MSG: okCancelDialog.box
        confirm_Msg_3: threeWayDialog.box
        numSelect: quantityPicker.picker
        refeshNZJS: reroll.reroll
        consol: operatorConsole.log
        loadshow: spinner.loadshow

        // Generals.
        detailPlane: generalDetail.detail
        choujiangPlane: drawResult.result
        logo_bingzhong_sprites: ["troop/cavalry", "troop/shield", "troop/spear", "troop/bow"]
        logo_zb_sprites: ["sword", "armour", "treasure", "mount"].reduce(
            (logos, piece) => logos.concat([1, 2, 3, 4, 5].map(grade => `tile:item/${piece}:${grade}`)), [])
        logo_zb_sprites_2: ["sword", "armour", "token", "mount", "affix"].map(piece => `tile:item/${piece}:0`)

        // Armies.
        scene_ArmyGroupManage: armies.armyGroup
        buduiPlane: armies.armyView
        jingji_army_select: armyChooser.chooser

        // Items.
        playerplane: player.panel
        detailBagitemManage: itemDetail.detail
        btn_sprites: ["word:升6星·切换", "word:升7星·切换"]

        // The header.
        playername_txt: header.lord
        roleid_txt: header.roleId
        level_txt: header.level
        level_exp_txt: header.experience
        huangjin_txt: header.gold
        baiyi_txt: header.silver
        jifen_txt: header.points
        jinqian_txt: header.money
        tiekuang_txt: header.iron
        liangshi_txt: header.grain
        neizheng_txt: header.affairs
        junshi_txt: header.military
        ranking_zhandouli_txt: header.power
        time_txt: header.clock
        doubletime_txt: header.doubleRewards
        version_txt: header.version
        server_btn_go: header.consoleButton
        jinji_btn: header.arenaButton
        zhucheng_level_txt: realm.city.level
        zhucheng_exp_txt: realm.city.experience
        liantie_level_txt: realm.ironworks.level
        liantie_exp_txt: realm.ironworks.experience
        nongye_level_txt: realm.farms.level
        nongye_exp_txt: realm.farms.experience
        gongxun_txt: realm.merit
        jingongdian_txt: realm.tribute
        yunshu_times_txt: realm.transports
        lueduo_times_txt: realm.plunders
        ranking_huangjin_txt: realm.goldScore
        ranking_baiyi_txt: realm.silverScore
        zhanyiName_txt: battle.campaignName
        boss_txt: battle.bossName
    }
}
