import Corvenna

PopupFrame {
    id: popup

    readonly property alias summary: summary

    name: "dayrewards"
    title: "今日收获"
    boxWidth: 624
    startsWithScene: true

    Dayrewards {
        id: summary
        content: popup
        time_txt: time.value
        star_3: threeStars.value
        star_4: fourStars.value
        star_5: fiveStars.value
        exp_zc: city.value
        exp_lt: ironworks.value
        exp_ny: farm.value
        num_jc: money.value
        num_tk: iron.value
        num_ls: grain.value
        text_objects: [item0.label, item1.label, item2.label, item3.label, item4.label, item5.label, item6.label, item7.label, item8.label, item9.label, item10.label, item11.label, item12.label, item13.label, item14.label, item15.label, item16.label, item17.label, item18.label, item19.label, item20.label, item21.label, item22.label, item23.label, item24.label]
    }

    PriceTag { id: time; icon: "resource/clock"; caption: "今日在线"; Layout.alignment: Qt.AlignHCenter }
    Card {
        GridLayout {
            columns: 3

            Gain { id: threeStars; icon: "seal:将:3" }
            Gain { id: fourStars; icon: "seal:将:4" }
            Gain { id: fiveStars; icon: "seal:将:5" }
            Gain { id: city; icon: "building/main-city" }
            Gain { id: ironworks; icon: "building/ironworks" }
            Gain { id: farm; icon: "building/farm" }
            Gain { id: money; icon: "resource/money" }
            Gain { id: iron; icon: "resource/iron" }
            Gain { id: grain; icon: "resource/grain" }
        }
    }
    Card {
        GridLayout {
            columns: 3

            // Five kinds in five grades each, in the order of the items table.
            ItemLine { id: item0; kind: "card-treasure"; grade: 1 }
            ItemLine { id: item1; kind: "card-treasure"; grade: 2 }
            ItemLine { id: item2; kind: "card-treasure"; grade: 3 }
            ItemLine { id: item3; kind: "card-treasure"; grade: 4 }
            ItemLine { id: item4; kind: "card-treasure"; grade: 5 }
            ItemLine { id: item5; kind: "card-mount"; grade: 1 }
            ItemLine { id: item6; kind: "card-mount"; grade: 2 }
            ItemLine { id: item7; kind: "card-mount"; grade: 3 }
            ItemLine { id: item8; kind: "card-mount"; grade: 4 }
            ItemLine { id: item9; kind: "card-mount"; grade: 5 }
            ItemLine { id: item10; kind: "blueprint"; grade: 1 }
            ItemLine { id: item11; kind: "blueprint"; grade: 2 }
            ItemLine { id: item12; kind: "blueprint"; grade: 3 }
            ItemLine { id: item13; kind: "blueprint"; grade: 4 }
            ItemLine { id: item14; kind: "blueprint"; grade: 5 }
            ItemLine { id: item15; kind: "blueprint-armour"; grade: 1 }
            ItemLine { id: item16; kind: "blueprint-armour"; grade: 2 }
            ItemLine { id: item17; kind: "blueprint-armour"; grade: 3 }
            ItemLine { id: item18; kind: "blueprint-armour"; grade: 4 }
            ItemLine { id: item19; kind: "blueprint-armour"; grade: 5 }
            ItemLine { id: item20; kind: "material"; grade: 1 }
            ItemLine { id: item21; kind: "material"; grade: 2 }
            ItemLine { id: item22; kind: "material"; grade: 3 }
            ItemLine { id: item23; kind: "material"; grade: 4 }
            ItemLine { id: item24; kind: "material"; grade: 5 }
        }
    }

    component Gain: StatLine { Layout.preferredWidth: 1 }
    component ItemLine: RowLayout {
        id: line

        required property string kind
        required property int grade
        readonly property alias label: label

        spacing: 4
        Layout.preferredWidth: 1

        Icon { sprite: "tile:item/" + line.kind + ":" + line.grade }
        Label { id: label; fontSize: Theme.noteSize; Layout.fillWidth: true }
    }
}
