pragma ComponentBehavior: Bound
import Corvenna

// The menu bar at the foot of the screen, and the second menu that 更多 opens in its place. An entry without an action
// here gets it from `OtherBtns`, or from the scene.
SceneObject {
    id: menus

    // `panels` are those in which the entry is highlighted.
    component Entry: MenuButton {
        property alias panels: entry.panels
        property alias submenu: entry.submenu

        Layout.fillWidth: true
        Layout.preferredWidth: 1

        MenuEntry { id: entry }
    }
    component SheetEntry: Entry {
        iconSize: 64
        actions: Call { target: sheetBack; method: "click" }
    }
    component Open: Call { target: panelSwitch; method: "setCurrentUIByName" }

    readonly property alias transportButton: transport
    readonly property alias lordButton: lord
    readonly property alias settingsButton: settings

    name: "menus"

    Btns { id: panelSwitch }

    SceneObject {
        id: bar
        y: 872
        width: menus.width
        height: 88

        Rectangle { anchors.fill: parent; color: Theme.lacquer }
        RowLayout {
            anchors.fill: parent
            anchors.margins: 4
            spacing: 2

            Entry { id: battle; text: "战场"; icon: "menu/battle"; panels: ["battle"] }
            Entry { id: generals; text: "武将"; icon: "menu/generals"; panels: ["ku_bings"]; actions: Open { argument: "ku_bings" } }
            Entry { id: bag; text: "背包"; icon: "menu/bag"; panels: ["BagPlane_other"] }
            Entry {
                id: city
                text: "城建"
                icon: "menu/city"
                panels: ["jianshePlane", "bingbuPlane", "NeizhengSkill", "yizhanPlane", "xunlianchangPlane", "tiantanPlane"]
            }
            Entry { id: campaigns; text: "战役"; icon: "menu/campaign"; panels: ["zhanyiSet", "spe_zhanyiSet"] }
            Entry { id: recruit; text: "招将"; icon: "menu/recruit"; panels: ["zhaojiangManage"] }
            Entry {
                text: "更多"
                icon: "menu/more"
                submenu: sheet
                actions: [Show { target: sheet }, Hide { target: bar }]
            }
        }
    }

    SceneObject {
        id: sheet
        anchors.fill: parent
        active: false
        startsWithScene: true

        OtherBtns {
            mainBtns_go: bar
            back_btn: sheetBack
            battle_btn: battle
            bagother_btn: bag
            neizheng_btn: city
            zhanyi_btn: campaigns
            zhaojiangManage_btn: recruit
            jiangkuManage_btn: formation
            jingji_btn: arena
            yuanzheng_btn: expedition
            event_btn: challenge
            yunshu_btn: transport
            xunbao_btn: treasure
            jitui_btn: pursuit
            bagZB_btn: warehouse
            fuli_btn: welfare
            chongzhi_btn: recharge
            paiming_btn: rankings
            youxiang_btn: mail
        }

        Veil {}
        TapArea { width: sheet.width; height: frame.y; actions: Call { target: sheetBack; method: "click" } }
        Ornament {
            id: frame
            y: sheet.height - height
            width: sheet.width
            height: entries.implicitHeight + 96

            Title { y: Theme.gap; width: parent.width; height: 48; text: "更多"; alignment: Qt.AlignCenter }
            Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 56; width: 320; height: 12; sprite: "decor/rule" }
            IconButton { id: sheetBack; x: parent.width - width - Theme.margin; y: Theme.gap; text: "收起"; icon: "mark/close" }
            GridLayout {
                id: entries
                x: Theme.margin
                y: 76
                width: parent.width - 2 * x
                columns: 6
                columnSpacing: 4
                rowSpacing: Theme.gap

                SheetEntry { id: formation; text: "出阵"; icon: "menu/formation"; panels: ["chuanZhenPlane_1", "chuanZhenPlane_2", "chuanZhenPlane_3"] }
                SheetEntry {
                    id: arena
                    text: "竞技"
                    icon: "menu/arena"
                    panels: ["ArmyGroup_1", "ArmyGroup_2", "ArmyGroup_3", "jingjiTargetsPlane", "jingjiRankingPlane"]
                }
                SheetEntry {
                    id: expedition
                    text: "远征"
                    icon: "menu/expedition"
                    panels: ["_yuanzheng", "yuanzhengdui_1", "yuanzhengdui_2", "yuanzhengdui_3"]
                }
                SheetEntry { id: challenge; text: "挑战"; icon: "menu/challenge"; panels: ["normalEventPlane"] }
                SheetEntry {
                    id: transport
                    text: "运输"
                    icon: "menu/transport"
                    panels: ["yunshuManage", "lueduoManage", "lotteryManage", "lotteryManage_jp", "specilEventPlane"]
                }
                SheetEntry { id: treasure; text: "寻宝"; icon: "menu/treasure-hunt"; panels: ["XunbaoManage"] }

                SheetEntry { id: pursuit; text: "追击"; icon: "menu/pursuit"; panels: ["zhuijiPlane"]; actions: Open { argument: "zhuijiPlane" } }
                SheetEntry { id: warehouse; text: "仓库"; icon: "menu/warehouse"; panels: ["BagPlane_zb"]; actions: Open { argument: "BagPlane_zb" } }
                SheetEntry { id: lord; text: "主公"; icon: "menu/lord" }
                SheetEntry { id: welfare; text: "福利"; icon: "menu/welfare"; panels: ["FuliManage"] }
                SheetEntry { text: "在线"; icon: "menu/online"; panels: ["OnlineManage"]; actions: Open { argument: "OnlineManage" } }
                SheetEntry { text: "签到"; icon: "menu/sign-in"; panels: ["SigninManage"]; actions: Open { argument: "SigninManage" } }

                SheetEntry { text: "礼包"; icon: "menu/vip"; panels: ["VipGiftManage"]; actions: Open { argument: "VipGiftManage" } }
                SheetEntry { id: recharge; text: "充值"; icon: "menu/recharge"; panels: ["ChongzhiManage"]; actions: Open { argument: "ChongzhiManage" } }
                SheetEntry { text: "威望"; icon: "menu/shop"; panels: ["WeiwangManage", "WeiwangManage_bags"]; actions: Open { argument: "WeiwangManage" } }
                SheetEntry { id: rankings; text: "排名"; icon: "menu/ranking"; panels: ["zhandouliRankingPlane", "huangjinRankingPlane", "baiyiRankingPlane"] }
                SheetEntry { id: mail; text: "邮件"; icon: "menu/mail"; panels: ["MailManage"] }
                SheetEntry { id: settings; text: "设置"; icon: "menu/settings" }
            }
        }
    }
}
