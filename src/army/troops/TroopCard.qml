import Corvenna

// A general with his troop; components refer to `card`. It is a button, and may be made wider. The scene holds many,
// so it is placed by hand rather than by layouts.
ButtonWidget {
    id: root

    readonly property alias card: card
    property alias tint: plate.color
    // What stands on the cover of an empty card or a beaten troop.
    property alias coverMark: cover.sprite

    implicitWidth: 152
    implicitHeight: 88
    text: name.text

    // Before the card, which draws a stance as it starts.
    GongFang { id: stance; gong_go: attacking; fang_go: defending }
    BuduiItem {
        id: card
        portrait: portrait
        logo_bingzhong: troop
        jiangling_txt: name
        level_txt: level
        exp_txt: experience
        star_txt: star
        attack_txt: attack
        defend_txt: defence
        bing_txt: troops
        bing_img: strength
        weapon: weapon
        shield: shield
        state_go: duty
        failBG: cover
        gongFang: stance
    }

    Plate { id: plate; anchors.fill: parent; highlighted: root.pressed || root.selected || attacking.active || defending.active }
    Icon { id: portrait; x: 3; y: 3; size: 38 }
    Heading { id: name; x: 45; y: 2; width: root.width - 70; height: 22; fontSize: Theme.noteSize }
    Icon { id: troop; x: root.width - 23; y: 3; size: 20 }

    Fineprint { id: level; x: 41; y: 24; width: 26; alignment: Qt.AlignRight | Qt.AlignVCenter }
    Fineprint { x: 67; y: 24; width: 15; text: "级"; color: Theme.faded }
    Fineprint { id: experience; x: 84; y: 24; width: 38; color: Theme.faded }
    Icon { x: root.width - 29; y: 25; size: 14; sprite: "mark/star" }
    Fineprint { id: star; x: root.width - 14; y: 24; width: 12; color: Theme.gold }

    Icon { x: 4; y: 41; size: 16; sprite: "stat/attack" }
    Fineprint { id: attack; x: 22; y: 41; width: root.width / 2 - 22 }
    Icon { x: root.width / 2 + 2; y: 41; size: 16; sprite: "stat/defence" }
    Fineprint { id: defence; x: root.width / 2 + 20; y: 41; width: root.width / 2 - 22 }

    Picture {
        id: strength
        x: 4
        y: 57
        width: root.width - 8
        height: 14

        Rounded { anchors.fill: parent; rounding: 3; color: Theme.ink }
        Rounded { width: strength.width * strength.fillAmount; height: 14; rounding: 3; color: Qt.darker(Theme.jade, 1.5) }
        Fineprint { id: troops; y: -1; width: strength.width; alignment: Qt.AlignCenter }
    }

    Fineprint { x: 4; y: 71; width: root.width / 2 - 5; color: Theme.faded; ZhuangbeiItem { id: weapon } }
    Fineprint { x: root.width / 2 + 2; y: 71; width: root.width / 2 - 5; color: Theme.faded; ZhuangbeiItem { id: shield } }

    // Beside the name where the card has room for it, else across the foot of the portrait.
    Badge {
        id: duty

        readonly property bool hasRoom: root.width >= 184

        x: hasRoom ? troop.x - width - 1 : 0
        y: hasRoom ? 5 : 27
        width: 43
        height: 16
        active: false
        label.fontSize: star.fontSize - 1
    }
    StanceMark { id: attacking; sprite: "word:攻"; color: Theme.cinnabar }
    StanceMark { id: defending; sprite: "word:防"; color: Qt.darker(Theme.gradeBlue) }
    Icon {
        id: cover
        anchors.centerIn: parent
        size: 40
        sprite: "mark/plus"
        active: false

        // A beaten troop shows through; the zeros of an empty card do not.
        Rounded {
            z: -1
            anchors.centerIn: parent
            width: root.width - 2
            height: root.height - 2
            color: Qt.alpha(Theme.ink, name.text === "" ? 1 : 0.8)
        }
    }
}
