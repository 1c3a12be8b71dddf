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
        itemLines: items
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
        id: items

        GridLayout {
            columns: 3

            // Five kinds in five grades each, in the order of the items table.
            Repeater {
                model: 25

                RowLayout {
                    id: line

                    required property int index
                    readonly property string kind: ["card-treasure", "card-mount", "blueprint", "blueprint-armour", "material"][Math.floor(index / 5)]

                    spacing: 4
                    Layout.preferredWidth: 1

                    Icon { sprite: "tile:item/" + line.kind + ":" + (line.index % 5 + 1) }
                    Label { fontSize: Theme.noteSize; Layout.fillWidth: true }
                }
            }
        }
    }

    component Gain: StatLine { Layout.preferredWidth: 1 }
}
