import Corvenna

// A list's cell that shows a general as a troop card with his attributes and skills. Its children go below those.
ListRow {
    default property alias more: lines.data
    property alias action: select.text
    readonly property alias cell: cell
    readonly property alias lines: lines

    ColumnLayout {
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignTop

        Jiangku_buduiItem {
            id: cell
            buduiItem: troop.card
            starDisplay: badge.display
            ui_txt: attributes
            total_NUM_txt: copies
            skill_4_txt: skill4
            skill_5_txt: skill5
            skill_6_txt: skill6
            skill_7_txt: skill7
            skill_8_txt: skill8
            select_btn: select
            scene_LayoutGroupRect: lines
        }
        TroopCard { id: troop }
        RowLayout {
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter

            StarBadge { id: badge }
            Note { id: copies }
        }
        PlainButton { id: select; text: "选择"; Layout.fillWidth: true }
    }
    VerticalLayout {
        id: lines
        spacing: 2
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop

        Label { id: attributes }
        Note { id: skill4 }
        Note { id: skill5 }
        Note { id: skill6 }
        Note { id: skill7 }
        Note { id: skill8 }
    }
}
