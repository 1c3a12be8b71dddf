import Corvenna

PopupFrame {
    readonly property alias reroll: reroll

    title: "洗练属性"

    RefeshNZJS { id: reroll; cureent_txt: present; new_txt: proposal; refesh_btn: accept; continue_btn: again; buy_btn: buy }

    Icon { size: 96; sprite: "item/stone"; Layout.alignment: Qt.AlignHCenter }
    RowLayout {
        Card {
            Layout.preferredWidth: 1

            Paragraph { id: present; alignment: Qt.AlignCenter }
        }
        Icon { size: 40; sprite: "mark/arrow-right" }
        Card {
            highlighted: true
            Layout.preferredWidth: 1

            Paragraph { id: proposal; color: Theme.gold; alignment: Qt.AlignCenter }
        }
    }
    ButtonRow {
        PlainButton { id: buy; text: "购买补天石" }
        PlainButton { id: again; text: "继续洗练" }
        PrimaryButton { id: accept; text: "替换" }
    }
}
