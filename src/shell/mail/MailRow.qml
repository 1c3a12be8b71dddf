import Corvenna

ListRow {
    MailItem { title_txt: title; content_txt: content; valibtime_txt: expiry; select_btn: take }

    Icon { size: 56; sprite: "menu/mail" }
    ColumnLayout {
        spacing: 4

        Heading { id: title; Layout.fillWidth: true }
        Paragraph { id: content; fontSize: Theme.noteSize }
        Note { id: expiry }
    }
    PlainButton { id: take; text: "领取" }
}
