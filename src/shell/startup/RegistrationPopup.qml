import Corvenna

PopupFrame {
    name: "registration"
    title: "注册帐号"

    CreateControl {
        id: control
        account_input: account.input
        password_input: password.input
        passwordAgain_input: repeated.input
        mail_input: proof.address
        mailCheck_go: proof
        checkdata: proof.code
        send_btn: proof.sendButton
        regist_btn: register
    }
    FormField {
        id: account
        caption: "帐号"
        input { placeholder: "请输入帐号"; takesFocus: true; submit: register }
        input.scene_onEdited: Call { target: control; method: "on_account_input" }
    }
    FormField { id: password; caption: "密码"; input { placeholder: "请输入密码"; masked: true; submit: register } }
    FormField { id: repeated; caption: "确认密码"; input { placeholder: "请再次输入密码"; masked: true; submit: register } }
    MailCodeFields { id: proof; submit: register; sendButton.actions: Call { target: control; method: "SendEmail" } }
    ButtonRow {
        PrimaryButton { id: register; text: "注册"; implicitWidth: 240 }
    }
}
