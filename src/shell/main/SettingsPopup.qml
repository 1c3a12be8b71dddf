import Corvenna

// Who is playing which version, and the chat log. It holds the log's keeper, who listens from the start.
PopupFrame {
    id: popup

    required property LordHeader header

    name: "settings"
    title: "设置"
    startsWithScene: true

    ChatManage { textControl: chat.log }

    ListRow {
        Icon { size: 72; sprite: "menu/lord" }
        ColumnLayout {
            spacing: 4

            Heading { text: popup.header.lord.text; Layout.fillWidth: true }
            Note { text: popup.header.roleId.text }
        }
        StatLine { caption: "版本"; value.text: popup.header.version.text; Layout.fillWidth: false }
    }
    Heading { text: "聊天记录" }
    QuietLogBox { id: chat; implicitHeight: 240; emptyText: "暂无聊天记录" }
}
