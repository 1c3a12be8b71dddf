import Corvenna

PopupFrame {
    readonly property alias picker: picker

    title: "选择数量"

    NumSelect {
        id: picker
        title_txt: subject
        num_txt: quantity.number
        slider: quantity.slider
        add_btn: quantity.more
        sub_btn: quantity.less
        enter_btn: enter
        other_btn: other
        buduiItem: general.card
    }
    TroopCard { id: general; implicitWidth: 200; interactable: false; Layout.alignment: Qt.AlignHCenter }
    Paragraph { id: subject; alignment: Qt.AlignHCenter }
    QuantityRow { id: quantity }
    ButtonRow {
        PlainButton { id: other; text: sprite.replace("word:", ""); implicitWidth: 144 }
        PrimaryButton { id: enter; text: "确定" }
    }
}
