import Corvenna

Panel {
    readonly property alias control: control

    name: "createRole"
    title: "创建角色"
    backButton.active: false
    spacing: 12

    CreateRoleManage {
        id: control
        playerNmae_txt: lord.input
        jiangling_1_name_txt: first.nameLabel
        jiangling_2_name_txt: second.nameLabel
        jiangling_3_name_txt: third.nameLabel
        jiangling_1_logo_img: first.logo
        jiangling_2_logo_img: second.logo
        jiangling_3_logo_img: third.logo
        logos: ["troop/cavalry", "troop/shield", "troop/spear", "troop/bow"]
        neizheng_junshi_txt: talents
        pro_btn: drawTalents
        playerNmae_btn: drawName
        jiangling_btn: drawGenerals
        scene_OK_btn: create
    }
    FormField {
        id: lord
        caption: "主公名号"
        input { placeholder: "请输入名字"; takesFocus: true; submit: create }

        PlainButton { id: drawName; text: "随机名字"; icon: "mark/refresh" }
    }
    RowLayout {
        spacing: 12

        Heading { text: "主公天赋"; Layout.preferredWidth: lord.captionWidth }
        Icon { sprite: "stat/affairs" }
        Label { id: talents; text: "内政:0    军事:0"; alignment: Qt.AlignCenter; Layout.fillWidth: true }
        Icon { sprite: "stat/military" }
        PlainButton { id: drawTalents; text: "随机天赋"; icon: "mark/refresh" }
    }
    RowLayout {
        Heading { text: "初始武将"; Layout.fillWidth: true }
        PlainButton { id: drawGenerals; text: "随机武将"; icon: "mark/refresh" }
    }
    RowLayout {
        spacing: 12

        StarterCard { id: first; stars: 3 }
        StarterCard { id: second; stars: 4 }
        StarterCard { id: third; stars: 5 }
    }
    ButtonRow {
        PrimaryButton { id: create; text: "进入游戏"; implicitWidth: 240 }
    }
}
