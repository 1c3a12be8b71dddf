import Corvenna

// A question or a message above a row of buttons, which are the only way out.
PopupFrame {
    property alias buttons: buttons.data
    readonly property alias message: message

    title: "提示"
    boxWidth: 520
    closeButton.active: false

    ScrollArea {
        Paragraph { id: message; alignment: Qt.AlignCenter; Layout.minimumHeight: 88 }
    }
    ButtonRow { id: buttons }
}
