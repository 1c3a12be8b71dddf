import Corvenna

// A general's detail: who he is, above six tabs. The hub refers to `detail`.
PopupFrame {
    component Tab: TabButton {
        required property SceneObject page

        selected: page.active
        Layout.fillWidth: true
    }
    component Page: SceneObject {
        anchors.fill: parent
    }

    readonly property alias detail: detail

    name: "detailPlane"
    title: "武将详情"
    boxWidth: 624
    boxHeight: 920
    spacing: Theme.gap

    SkillPlane {
        id: detail
        portrait: face
        logo_bingzhong: troop
        jlname: general
        skillTitle_txt: summary
        skillStar_txt: stars
        starDisplay: badge.display

        skill_btn: skillsTab
        skill_content: skillsPage
        scene_LayoutGroupRect: skills
        skill_4: skill4.item
        skill_5: skill5.item
        skill_6: skill6.item
        skill_7: skill7.item
        skill_8: skill8.item

        star_btn: starsTab
        star_content: starsPage
        star_content_bts: starPopup
        starData_3: star3.card
        starData_4: star4.card
        starData_5: star5.card
        starData_6: star6.card
        starData_7: star7.card
        starData_8: star8.card

        zb_btn: gearTab
        zb_content: gearPage
        zb_content_bts: gearPopup
        zBitem_w: weapon.slot
        zBitem_s: armour.slot
        zBitem_bw: treasure.slot
        zBitem_zq: mount.slot

        pro_btn: attributesTab
        pro_content: attributesPage
        intro_btn: biographyTab
        intro_content: biographyPage
        intro_content_txt: biography
        zqskill_btn: mountTab
        zqskill_content: mountPage
    }

    ListRow {
        spacing: Theme.margin
        highlighted: true

        Icon { id: face; size: 128 }
        ColumnLayout {
            RowLayout {
                Title { id: general }
                Icon { id: troop; size: 36 }
                Spacer {}
                StarBadge { id: badge }
            }
            RowLayout {
                StarRow { count: parseInt(stars.text) || 0; size: 28 }
                Heading { id: stars; Layout.fillWidth: true }
            }
            Label { id: summary; Layout.fillWidth: true }
        }
    }
    RowLayout {
        spacing: 4

        Tab { id: skillsTab; text: "技能"; page: skillsPage }
        Tab { id: starsTab; text: "星级"; page: starsPage }
        Tab { id: gearTab; text: "装备"; page: gearPage }
        Tab { id: attributesTab; text: "属性"; page: attributesPage }
        Tab { id: biographyTab; text: "列传"; page: biographyPage }
        Tab { id: mountTab; text: "骑术"; page: mountPage }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Page {
            id: skillsPage

            ScrollArea {
                anchors.fill: parent

                VerticalLayout {
                    id: skills
                    Layout.fillWidth: true

                    SkillCard { id: skill4; star: 4 }
                    SkillCard { id: skill5; star: 5 }
                    SkillCard { id: skill6; star: 6 }
                    SkillCard { id: skill7; star: 7 }
                    SkillCard { id: skill8; star: 8 }
                }
            }
            EmptyNote { anchors.centerIn: parent; text: "这位武将没有技能"; active: skills.implicitHeight === 0 }
        }
        Page {
            id: starsPage

            ColumnLayout {
                anchors.fill: parent

                ScrollArea {
                    StarCard { id: star3; choices: starChoices }
                    StarCard { id: star4; choices: starChoices }
                    StarCard { id: star5; choices: starChoices }
                    StarCard { id: star6; choices: starChoices }
                    StarCard { id: star7; choices: starChoices }
                    StarCard { id: star8; choices: starChoices }
                }
                Note { text: "每个星级至少保留1张武将卡"; Layout.alignment: Qt.AlignHCenter }
            }
            TwoChoices {
                id: starPopup
                hint: "多余的武将卡可以分解，\n也可以每5张升级一次"
                first.text: "分解"
                second.text: "升级"

                StarContentControl { id: starChoices; bg_btn: starPopup; fenjie_btn: starPopup.first; upgrade_btn: starPopup.second }
            }
        }
        Page {
            id: gearPage

            ColumnLayout {
                anchors.fill: parent

                ScrollArea {
                    GearSlotRow { id: weapon; name: "slot_5"; caption: "武器"; picture: "item/sword" }
                    GearSlotRow { id: armour; name: "slot_6"; caption: "防具"; picture: "item/armour" }
                    GearSlotRow { id: treasure; name: "slot_7"; caption: "宝物"; picture: "item/treasure" }
                    GearSlotRow { id: mount; name: "slot_8"; caption: "坐骑"; picture: "item/mount" }
                }
                Note { text: "点击图标卸下装备，专属装备无法卸下"; Layout.alignment: Qt.AlignHCenter }
            }
            TwoChoices {
                id: gearPopup
                hint: "请选择装备"
                first.text: "普通"
                second.text: "专属"

                ZBcontonContronl { bg_btn: gearPopup; nor_btn: gearPopup.first; spe_btn: gearPopup.second }
            }
        }
        AttributeSheet { id: attributesPage; anchors.fill: parent }
        Page {
            id: biographyPage

            Well { anchors.fill: parent }
            Picture { anchors.bottom: parent.bottom; anchors.margins: 1; x: 1; width: parent.width - 2; height: width * 3 / 4; sprite: "decor/battlefield"; opacity: 0.6 }
            ScrollArea {
                anchors.fill: parent
                anchors.margins: 24

                Heading { text: general.text + "传"; Layout.alignment: Qt.AlignHCenter }
                Picture { sprite: "decor/rule"; implicitWidth: 240; implicitHeight: 12; Layout.alignment: Qt.AlignHCenter }
                Paragraph { id: biography; Layout.topMargin: Theme.margin }
                Note { text: "其事不详"; active: biography.text.trim() === ""; Layout.alignment: Qt.AlignHCenter }
            }
        }
        MountSheet { id: mountPage; anchors.fill: parent }
    }
}
