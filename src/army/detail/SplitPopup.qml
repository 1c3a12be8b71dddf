import Corvenna

// Splits the spare copies of one star card.
PopupFrame {
    title: "分解武将"
    startsWithScene: true

    FenjieContent {
        title_txt: subject
        num_txt: quantity.number
        slider: quantity.slider
        add_btn: quantity.more
        sub_btn: quantity.less
        enter_btn: split
    }
    Paragraph { id: subject; alignment: Qt.AlignHCenter }
    QuantityRow { id: quantity }
    ButtonRow {
        PrimaryButton { id: split; text: "分解" }
    }
}
