import Corvenna

// The skill that a general gains at `star`. It takes no room while it has none. The detail refers to `item`.
SceneObject {
    id: row

    component Bonus: Note {
        active: false
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }

    required property int star
    readonly property alias item: item

    implicitHeight: body.active ? body.height + Theme.gap : 0

    SkillItem {
        id: item
        container: body
        name_txt: title
        name2_txt: condition
        skill_color: Theme.gold
        wuli_go: wuli
        zhili_go: zhili
        zhengzhi_go: zhengzhi
        tonglu_go: tonglu
        meili_go: meili
        attackPre_go: attackPre
        bingPre_go: bingPre
        defendPre_go: defendPre
        allproPre_go: allproPre
        attackPre_Bybingzhong_go: attackPre_Bybingzhong
        defendPre_Bybingzhong_go: defendPre_Bybingzhong
        bingPre_Bybingzhong_go: bingPre_Bybingzhong
        attackPre_all_go: attackPre_all
        defendPre_all_go: defendPre_all
        bingPre_all_go: bingPre_all
        xibingPre_go: xibingPre
        neizhengPre_go: neizhengPre
        ci2AttackPre_go: ci2AttackPre
        zhaoJiangPre_go: zhaoJiangPre
        fanjijilu_go: fanjijilu
        fanjichengdu_go: fanjichengdu
        bei2AttackPre_go: bei2AttackPre
        huibiPre_go: huibiPre
        eWaiShanghai_go: eWaiShanghai
        pojia_go: pojia
        aQibing_AttackPre_go: aQibing_AttackPre
        aQiangbing_AttackPre_go: aQiangbing_AttackPre
        aGongbing_AttackPre_go: aGongbing_AttackPre
        aDaodunbing_AttackPre_go: aDaodunbing_AttackPre
        isFirst_go: isFirst
    }
    ListRow {
        id: body
        width: row.width
        padding: 10

        Icon { size: 72; sprite: `tile:item/scroll:${Math.min(5, row.star - 2)}:${row.star}`; Layout.alignment: Qt.AlignTop }
        ColumnLayout {
            spacing: 4
            Layout.alignment: Qt.AlignTop

            RowLayout {
                Heading { id: title; Layout.fillWidth: true }
                Note { id: condition }
            }
            GridLayout {
                columns: 2
                rowSpacing: 0

                Bonus { id: wuli }
                Bonus { id: zhili }
                Bonus { id: zhengzhi }
                Bonus { id: tonglu }
                Bonus { id: meili }
                Bonus { id: attackPre }
                Bonus { id: bingPre }
                Bonus { id: defendPre }
                Bonus { id: allproPre }
                Bonus { id: attackPre_Bybingzhong }
                Bonus { id: defendPre_Bybingzhong }
                Bonus { id: bingPre_Bybingzhong }
                Bonus { id: attackPre_all }
                Bonus { id: defendPre_all }
                Bonus { id: bingPre_all }
                Bonus { id: xibingPre }
                Bonus { id: neizhengPre }
                Bonus { id: ci2AttackPre }
                Bonus { id: zhaoJiangPre }
                Bonus { id: fanjijilu }
                Bonus { id: fanjichengdu }
                Bonus { id: bei2AttackPre }
                Bonus { id: huibiPre }
                Bonus { id: eWaiShanghai }
                Bonus { id: pojia }
                Bonus { id: aQibing_AttackPre }
                Bonus { id: aQiangbing_AttackPre }
                Bonus { id: aGongbing_AttackPre }
                Bonus { id: aDaodunbing_AttackPre }
                Bonus { id: isFirst; text: "先手" }
            }
        }
    }
}
