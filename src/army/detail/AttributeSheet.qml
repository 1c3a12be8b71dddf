import Corvenna

// The attribute tab of a general's detail.
Section {
    component Figure: Note {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }

    ProcontentControl {
        zhandouli_txt: power
        now_attack_txt: nowAttack.value
        now_defend_txt: nowDefence.value
        now_bing_txt: nowTroops.value
        wuli_txt: wuli
        zhili_txt: zhili
        zhengzhi_txt: zhengzhi
        tonglu_txt: tonglu
        meili_txt: meili
        speed_txt: speed
        allpro_txt: allpro
        attack_txt: attack
        defend_txt: defend
        attackPre_txt: attackPre
        defendPre_txt: defendPre
        bingPre_txt: bingPre
        attackPre_all_txt: attackPre_all
        defendPre_all_txt: defendPre_all
        bingPre_all_txt: bingPre_all
        speed_all_txt: speed_all
        attackPre_Bybingzhong_txt: attackPre_Bybingzhong
        defendPre_Bybingzhong_txt: defendPre_Bybingzhong
        bingPre_Bybingzhong_txt: bingPre_Bybingzhong
        speed_bybingzhong_txt: speed_bybingzhong
        aQibing_AttackPre_txt: aQibing_AttackPre
        aDaodunbing_AttackPre_txt: aDaodunbing_AttackPre
        aQiangbing_AttackPre_txt: aQiangbing_AttackPre
        aGongbing_AttackPre_txt: aGongbing_AttackPre
        eWaiShanghai_txt: eWaiShanghai
        pojia_txt: pojia
        fanjijilu_txt: fanjijilu
        fanjichengdu_txt: fanjichengdu
        xibingPre_txt: xibingPre
        ci2AttackPre_txt: ci2AttackPre
        bei2AttackPre_txt: bei2AttackPre
        huibiPre_txt: huibiPre
        neizhengPre_txt: neizhengPre
        zhaoJiangPre_txt: zhaoJiangPre
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false

        Icon { size: 36; sprite: "resource/power" }
        Title { id: power }
    }
    // Shows no text of its own: it lends its colour to the three figures.
    Label {
        name: "totals"
        Layout.fillWidth: true
        Layout.preferredHeight: 32

        RowLayout {
            anchors.centerIn: parent
            spacing: 32

            StatLine { id: nowAttack; icon: "stat/attack"; fontSize: Theme.textSize }
            StatLine { id: nowDefence; icon: "stat/defence"; fontSize: Theme.textSize }
            StatLine { id: nowTroops; icon: "stat/troops"; fontSize: Theme.textSize }
        }
    }
    ScrollArea {
        AttributeGroup {
            text: "基础"
            color: Qt.lighter(Theme.gradeGreen, 1.2)

            Figure { id: wuli }
            Figure { id: zhili }
            Figure { id: zhengzhi }
            Figure { id: tonglu }
            Figure { id: meili }
            Figure { id: speed }
            Figure { id: allpro }
        }
        AttributeGroup {
            text: "部队"
            color: Theme.gold

            Figure { id: attack }
            Figure { id: defend }
            Figure { id: attackPre }
            Figure { id: defendPre }
            Figure { id: bingPre }
        }
        AttributeGroup {
            text: "军团"
            color: Qt.lighter(Theme.gradeBlue, 1.2)

            Figure { id: attackPre_all }
            Figure { id: defendPre_all }
            Figure { id: bingPre_all }
            Figure { id: speed_all }
            Figure { id: attackPre_Bybingzhong }
            Figure { id: defendPre_Bybingzhong }
            Figure { id: bingPre_Bybingzhong }
            Figure { id: speed_bybingzhong }
        }
        AttributeGroup {
            text: "克制"
            color: Qt.lighter(Theme.gradeRed, 1.2)

            Figure { id: aQibing_AttackPre }
            Figure { id: aDaodunbing_AttackPre }
            Figure { id: aQiangbing_AttackPre }
            Figure { id: aGongbing_AttackPre }
        }
        AttributeGroup {
            text: "特技"
            color: Qt.lighter(Theme.gradePurple, 1.2)

            Figure { id: eWaiShanghai }
            Figure { id: pojia }
            Figure { id: fanjijilu }
            Figure { id: fanjichengdu }
            Figure { id: xibingPre }
            Figure { id: ci2AttackPre }
            Figure { id: bei2AttackPre }
            Figure { id: huibiPre }
            Figure { id: neizhengPre }
            Figure { id: zhaoJiangPre }
        }
    }
}
