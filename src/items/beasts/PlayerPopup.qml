import Corvenna

// The lord's mythic beasts. The tabs lie over the frame, so that their own popups can cover the whole screen.
PopupFrame {
    readonly property alias panel: panel

    name: "playerplane"
    title: "主公神兽"
    boxWidth: 608
    boxHeight: 760
    overlay: [
        WornBeastsTab { id: worn },
        IncubationTab { id: incubation },
        RebirthTab { id: rebirth },
        FusionTab { id: fusion }
    ]

    Playerplane {
        id: panel
        zhuangbei_btn: wornTab
        ronghe_btn: fusionTab
        fuhua_btn: incubationTab
        zhongsheng_btn: rebirthTab
        player_Zbcontent: worn.logic
        player_Ronghecontent: fusion.logic
        player_Fuhuacontent: incubation.logic
        player_Zhongshengcontent: rebirth.logic
    }
    RowLayout {
        spacing: 4
        Layout.fillHeight: false
        Layout.alignment: Qt.AlignTop

        TabButton { id: wornTab; text: "佩戴"; selected: worn.active; Layout.fillWidth: true }
        TabButton { id: fusionTab; text: "融合"; selected: fusion.active; Layout.fillWidth: true }
        TabButton { id: incubationTab; text: "孵化"; selected: incubation.active; Layout.fillWidth: true }
        TabButton { id: rebirthTab; text: "重生"; selected: rebirth.active; Layout.fillWidth: true }
    }
}
