import Corvenna

// The login form, with everything that can be opened from it.
SceneObject {
    readonly property alias log: quickLogin.log

    name: "login"
    anchors.fill: parent

    LoginControl {
        id: control
        comfirm_MSG: news.announcement
        account_input: account.input
        password_input: password.input
        login_btn: login
        create_btn: register
        announcement_btn: announcement
    }

    // It makes way for the other two forms, so that the keyboard is theirs and comes back here afterwards.
    SceneObject {
        x: 72
        y: 512
        width: 496
        height: 320
        active: !registration.active && !passwordReset.active

        Ornament { anchors.fill: parent }
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 24
            anchors.leftMargin: 32
            anchors.rightMargin: 32
            spacing: Theme.gap

            FormField {
                id: account
                caption: "帐号"
                captionWidth: 48
                input { placeholder: "请输入帐号"; takesFocus: true; submit: login }
                input.scene_onEdited: Call { target: control; method: "on_account_input" }
            }
            FormField {
                id: password
                caption: "密码"
                captionWidth: 48
                input { placeholder: "请输入密码"; masked: true; submit: login }
            }
            PrimaryButton { id: login; text: "登录"; fontSize: Theme.titleSize; implicitHeight: 72; Layout.fillWidth: true }
            RowLayout {
                spacing: Theme.margin

                PlainButton { id: register; text: "注册帐号"; Layout.fillWidth: true; actions: Show { target: registration } }
                PlainButton { text: "忘记密码"; Layout.fillWidth: true; actions: Show { target: passwordReset } }
            }
        }
    }
    ButtonRow {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 848

        MenuButton { id: announcement; text: "公告"; icon: "menu/announcement" }
        MenuButton {
            text: "快速登录"
            icon: "menu/console"
            active: quickLogin.tools.accounts.length > 0
            actions: Call { target: quickLogin.tools; method: "toggle" }
        }
    }

    RegistrationPopup { id: registration }
    PasswordResetPopup { id: passwordReset }
    QuickLoginPopup { id: quickLogin }
    AnnouncementPopup { id: news; name: "announcement" }
}
