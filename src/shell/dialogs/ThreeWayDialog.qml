import Corvenna

Dialog {
    id: dialog

    readonly property alias box: box

    buttons: [
        PlainButton { id: first; implicitWidth: 136; text: sprite.replace("word:", "") },
        PlainButton {
            id: second
            implicitWidth: 136
            text: sprite.replace("word:", "")
            icon: sprite === "word:免费" ? "mark/video" : ""
        },
        PrimaryButton { id: third; implicitWidth: 136; text: sprite.replace("word:", "") }
    ]

    Confirm_msg {
        id: box
        content_txt: dialog.message
        btn_1: first
        btn_2: second
        btn_3: third
        sprites_: ["word:返回", "word:免费", "word:确定"]
    }
}
