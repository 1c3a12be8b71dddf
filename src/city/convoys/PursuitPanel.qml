import Corvenna

Panel {
    name: "zhuijiPlane"
    title: "追击"

    ZhuijiManage {
        content: rows
        rowTemplate: ListRow {
            ZhuijiItem { title_txt: title; content_txt: spoils; valibtime_txt: expiry; zhuiji_btn: pursue; yihe_btn: peace; useBg: mark }
            Icon { id: mark; size: 56; sprite: "menu/pursuit" }
            ColumnLayout {
                Heading { id: title; Layout.fillWidth: true }
                Paragraph { id: spoils; fontSize: Theme.noteSize }
                Note { id: expiry }
            }
            PlainButton { id: pursue; text: "追击" }
            PlainButton { id: peace; text: "议和" }
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        VerticalLayout { id: rows; width: parent.width; spacing: Theme.gap }
        EmptyNote { anchors.centerIn: parent; text: "暂无可追击的敌军"; active: rows.children.length === 0 }
    }
}
