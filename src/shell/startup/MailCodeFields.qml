import Corvenna

// A mail address, and the code that is mailed to it.
Section {
    id: fields

    required property ButtonWidget submit
    readonly property alias address: address.input
    readonly property alias code: code.input
    readonly property alias sendButton: send

    spacing: 12

    FormField { id: address; caption: "邮箱"; input { placeholder: "用于接收验证码"; submit: send } }
    FormField {
        id: code
        caption: "验证码"
        input { placeholder: "六位数字"; integerOnly: true; submit: fields.submit }

        PlainButton { id: send; text: "发送验证码" }
    }
}
