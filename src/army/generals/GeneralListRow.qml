import Corvenna

// One general in the generals list or the picker.
ButtonWidget {
    id: row

    implicitHeight: 166
    text: name.text

    NewJKItem {
        portrait: portrait
        name_txt: name
        logo_bingzhong: troop
        type_txt: kind.label
        star_txt: star
        level_txt: level.value
        exp_txt: experience.value
        state_go: duty
        attack_txt: attack.value
        defend_txt: defence.value
        bing_txt: troops.value
        pos_txt: positions.label
        pro_txt: attributes
        nums_txt: copies
        weapon_txt: weapon.value
        shield_txt: shield.value
        txt_1_txt: firstStage
        txt_2_txt: secondStage
        txt_3_txt: thirdStage
        txt_1_color: Theme.gradeGreen
        txt_2_color: Theme.gradeBlue
        txt_3_color: Theme.gradePurple
        zbw_img: ownWeapon.icon
        zbs_img: armour.icon
        zbbw_img: treasure.icon
        zbzq_img: mount.icon
    }

    Plate { anchors.fill: parent; highlighted: row.pressed }
    Icon { id: portrait; x: 8; y: 8; size: 74 }
    Grid {
        x: 8
        y: 85
        columns: 2
        spacing: 2

        GearWell { id: ownWeapon; placeholder: "item/sword" }
        GearWell { id: armour; placeholder: "item/armour" }
        GearWell { id: treasure; placeholder: "item/treasure" }
        GearWell { id: mount; placeholder: "item/mount" }
    }

    Icon { id: troop; x: 92; y: 8; size: 28 }
    Heading { id: name; x: 124; y: 6; width: 96; height: 32 }
    Badge { id: kind; x: 222; y: 10; width: 28; color: Theme.raised }
    Label { id: star; x: 260; y: 6; width: 48; height: 32; color: Theme.gold }
    StatLine { id: level; x: 316; y: 10; width: 88; height: 24; caption: "等级" }
    StatLine { id: experience; x: 408; y: 10; width: 88; height: 24; caption: "经验" }
    Badge { id: duty; x: row.width - width - 10; y: 10; width: 72; active: false }

    StatLine { id: attack; x: 92; y: 40; width: 104; height: 24; icon: "stat/attack" }
    StatLine { id: defence; x: 198; y: 40; width: 104; height: 24; icon: "stat/defence" }
    StatLine { id: troops; x: 304; y: 40; width: 168; height: 24; icon: "stat/troops" }
    Note { x: positions.x - 40; y: 40; width: 38; height: 24; text: "站位" }
    // Its characters are bright green or dark grey: only a ground between the two shows both.
    Badge { id: positions; x: duty.x; y: 40; width: duty.width; color: Qt.darker(Theme.faded, 1.2) }

    Label { id: attributes; x: 92; y: 66; width: 340; height: 24; fontSize: Theme.noteSize }
    Note { id: copies; x: 436; y: 66; width: row.width - x - 10; height: 24; alignment: Qt.AlignRight | Qt.AlignVCenter }
    Rule { x: 92; y: 93; width: row.width - x - 10 }

    Note { id: firstStage; x: 92; y: 96; width: weapon.x - x - 4; height: 22 }
    Note { id: secondStage; x: 92; y: 118; width: firstStage.width; height: 22 }
    Note { id: thirdStage; x: 92; y: 140; width: firstStage.width; height: 22 }
    StatLine { id: weapon; x: row.width - 146; y: 101; width: 140; height: 24; icon: "item/spear" }
    StatLine { id: shield; x: weapon.x; y: 131; width: 140; height: 24; icon: "item/shield" }
}
