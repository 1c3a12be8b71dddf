import Corvenna

// The operator console. It is a popup, so that it stays in reach while a maintenance notice closes every panel.
PopupFrame {
    component Pieces: AmountRow { step: 10 }
    component Stock: AmountRow { step: 10000; limit: 10000000 }
    component ChosenGeneral: Pieces {
        property alias stars: generals.star_level

        icon: "menu/generals"

        Star_select_DD { id: generals; dpn: general }
        Choice { id: general; Layout.fillWidth: true }
    }
    component ChosenItem: Pieces {
        ZB_select_DD { dpn: item }
        Choice { id: item; Layout.fillWidth: true }
    }

    readonly property alias commands: commands
    readonly property alias log: answers.log

    name: "console"
    title: "管理"
    boxWidth: 624
    boxHeight: 944
    spacing: 4

    ChongZhiServer {
        id: commands
        roleid_txt: roleInput
        idtoggle: byRole
        accounttoggle: byAccount
        consol: answers.log
        chongzhi_btn: credit
        fenhao_btn: ban
        pwd_btn: accountButton
        pwd_plane: accountPage
        check2_btn: pendingButton
        check2_plane: pendingPage
        check2_plane_scrollPlane: pending
        chongzhiPlane: amounts
        huangjing: gold.amount
        baiyi: silver.amount
        jifen: points.amount
        onlinepoint: luckyPoints.amount
        jingongdian: tribute.amount
        weiwang: prestige.amount
        yueka: monthlyCard.amount
        jinqian: money.amount
        tiekuang: iron.amount
        liangshi: grain.amount
        star5: fiveStars.amount
        star6: sixStars.amount
        star7: sevenStars.amount
        star5_custom: chosenFiveStars.amount
        star6_custom: chosenSixStars.amount
        star7_custom: chosenSevenStars.amount
        nzb: gear.amount
        nzb_custom: chosenGear.amount
        sheet2_index: chosenItem.amount
    }

    RowLayout {
        TextField {
            id: roleInput
            placeholder: byAccount.isOn ? "帐号ID" : byRole.isOn ? "角色ID" : "名字"
            integerOnly: true
            takesFocus: true
            submit: lookUp
            implicitWidth: 160
            Layout.fillWidth: true
        }
        CheckToggle { id: byRole; text: "ID模式"; isOn: true; scene_onValueChanged: Call { target: commands; method: "onIdToggle" } }
        CheckToggle { id: byAccount; text: "帐号"; scene_onValueChanged: Call { target: commands; method: "onAccountToggle" } }
        PlainButton { id: lookUp; text: "查询"; actions: Call { target: commands; method: "onCheck" } }
    }
    QuietLogBox { id: answers; implicitHeight: 216; lineCount: 9; emptyText: "查询与操作的结果显示在这里" }
    Item {
        clip: true
        Layout.fillWidth: true
        Layout.fillHeight: true

        EmptyNote { anchors.centerIn: parent; text: "按角色ID查询后即可充值"; active: !amounts.active }
        Section {
            id: amounts
            anchors.fill: parent
            anchors.rightMargin: Theme.gap
            active: false

            ScrollArea {
                spacing: 4

                AmountRow { id: gold; name: "元宝"; icon: "resource/gold" }
                AmountRow { id: silver; name: "白银"; icon: "resource/silver" }
                AmountRow { id: points; name: "积分"; icon: "resource/points" }
                AmountRow { id: luckyPoints; name: "幸运点"; icon: "menu/online" }
                AmountRow { id: tribute; name: "进贡点"; icon: "resource/tribute" }
                AmountRow { id: prestige; name: "威望"; icon: "resource/prestige" }
                Pieces { id: monthlyCard; name: "月卡"; icon: "resource/vip" }
                Stock { id: money; name: "金钱"; icon: "resource/money" }
                Stock { id: iron; name: "铁矿"; icon: "resource/iron" }
                Stock { id: grain; name: "粮食"; icon: "resource/grain" }
                Pieces { id: fiveStars; name: "五星随机"; icon: "menu/recruit" }
                Pieces { id: sixStars; name: "六星随机"; icon: "menu/recruit" }
                Pieces { id: sevenStars; name: "七星随机"; icon: "menu/recruit" }
                ChosenGeneral { id: chosenFiveStars; name: "五星指定"; stars: 5 }
                ChosenGeneral { id: chosenSixStars; name: "六星指定"; stars: 6 }
                ChosenGeneral { id: chosenSevenStars; name: "七星指定"; stars: 7 }
                Pieces { id: gear; name: "装备随机"; icon: "item/box-equipment" }
                ChosenItem { id: chosenGear; name: "装备指定"; icon: "item/sword" }
                ChosenItem { id: chosenItem; name: "物品"; icon: "item/box" }
            }
        }
        // The console slides the list between x 0 and 900 at y -504.5 of this origin.
        Item {
            y: 504.5
            width: parent.width
            height: parent.height

            SceneObject {
                id: pendingPage

                x: 900
                y: -504.5
                width: parent.width
                height: parent.height

                Veil { color: Theme.lacquer }
                RecyclingList { id: pending; anchors.fill: parent; anchors.rightMargin: Theme.gap; cell: PendingRechargeRow {} emptyText: "没有待确认的充值" }
            }
        }
        AccountPage {
            id: accountPage
            anchors.fill: parent
            active: false
            log: answers.log
        }
    }
    ButtonRow {
        spacing: Theme.gap

        PlainButton { id: accountButton; text: "帐号管理"; selected: accountPage.active }
        PlainButton { id: pendingButton; text: "充值记录"; selected: pendingPage.x === 0 }
        PlainButton { id: ban; text: "封号" }
        PrimaryButton { id: credit; text: "充值" }
    }
}
