import Corvenna

// The mount tab of a general's detail.
Section {
    id: sheet

    component Skill: ListRow {
        readonly property alias line: line

        active: line.text !== ""

        Icon { size: 56; sprite: "tile:item/talisman:4" }
        Paragraph { id: line; alignment: Qt.AlignVCenter }
    }

    readonly property bool hasMount: mount.text !== "???"

    Zqcontent { zqname_txt: mount; zqskill_1_txt: first.line; zqskill_2_txt: second.line; zqskill_3_txt: third.line }
    Card {
        Icon { size: 160; sprite: "item/mount"; opacity: sheet.hasMount ? 1 : 0.25; Layout.alignment: Qt.AlignHCenter }
        Title { id: mount; Layout.alignment: Qt.AlignHCenter }
    }
    Skill { id: first }
    Skill { id: second }
    Skill { id: third }
    EmptyNote {
        active: !first.active
        text: sheet.hasMount ? "这匹坐骑没有技能" : "尚未装备坐骑"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 48
    }
    Spacer { Layout.fillHeight: true }
}
