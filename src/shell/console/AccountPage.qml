import Corvenna

// The console's commands for one account, and the maintenance notice.
SceneObject {
    id: page

    component Field: TextField { Layout.fillWidth: true }

    required property TextControl log
    readonly property alias commands: commands

    AccountManage {
        id: commands
        consol: page.log
        pwd_txt: password
        ramdonPWD_btn: drawPassword
        changePWD_btn: setPassword
        resumePWD_btn: resetPassword
        name_txt: roleName
        changeName_btn: rename
        changeBindata_btn: resetBinding
        quitgame_btn: kick
        quitgamealone_time: kickLabel
        getPro_toggle: isText
        pro_txt: propertyName
        pro_value_txt: propertyValue
        getPro_btn: read
        setPro_btn: write
        quitgame_show_time: maintenanceTime
        quitgame_show_btn: publish
    }

    Veil { color: Theme.lacquer }
    ColumnLayout {
        width: page.width
        spacing: Theme.gap

        Card {
            padding: Theme.gap
            spacing: 0

            RowLayout {
                Field { id: password; placeholder: "新密码"; submit: setPassword }
                PlainButton { id: drawPassword; text: "随机" }
                PlainButton { id: setPassword; text: "修改密码" }
            }
            RowLayout {
                Field { id: roleName; placeholder: "新名字"; submit: rename }
                PlainButton { id: rename; text: "修改名字" }
            }
            RowLayout {
                PlainButton { id: resetPassword; text: "重置密码"; Layout.fillWidth: true }
                PlainButton { id: resetBinding; text: "重置绑定"; Layout.fillWidth: true }
            }
            RowLayout {
                Label { id: kickLabel; Layout.fillWidth: true; Layout.leftMargin: Theme.gap }
                PlainButton { id: kick; text: "强制下线" }
            }
        }
        Card {
            padding: Theme.gap
            spacing: 0

            RowLayout {
                Field { id: propertyName; placeholder: "属性名"; submit: read }
                Field { id: propertyValue; placeholder: "属性值"; submit: write }
            }
            RowLayout {
                CheckToggle { id: isText; text: "文本属性"; Layout.fillWidth: true }
                PlainButton { id: read; text: "读取" }
                PlainButton { id: write; text: "写入" }
            }
        }
        ListRow {
            padding: Theme.gap

            Field { id: maintenanceTime; placeholder: "维护时间（留空则解除）"; submit: publish }
            PlainButton { id: publish; text: "发布维护" }
        }
    }
}
