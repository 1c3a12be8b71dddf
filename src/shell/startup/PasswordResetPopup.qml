import Corvenna

PopupFrame {
    name: "passwordReset"
    title: "找回密码"

    ForgotPWD {
        account_input: account.input
        mail_input: proof.address
        checkdata: proof.code
        send_btn: proof.sendButton
        reset_btn: reset
    }
    FormField { id: account; caption: "帐号"; input { placeholder: "请输入帐号"; takesFocus: true; submit: reset } }
    MailCodeFields { id: proof; submit: reset }
    Note { text: "收到验证码后，请联系官方客服完成重置"; Layout.alignment: Qt.AlignHCenter }
    ButtonRow {
        PrimaryButton { id: reset; text: "重置密码"; implicitWidth: 240 }
    }
}
