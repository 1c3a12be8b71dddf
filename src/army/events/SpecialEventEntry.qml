import Corvenna

ListRow {
    SpecilEventItem {
        portrait: face
        jlname_txt: general
        eventName_txt: title
        desc_txt: description
        time_txt: countdown.value
        select_btn: take
        challenge_btn: fight
        inspect_btn: inspect
    }
    ColumnLayout {
        spacing: 4
        Layout.fillWidth: false

        Icon { id: face; size: 72 }
        Note { id: general; alignment: Qt.AlignCenter; Layout.preferredWidth: 72 }
    }
    ColumnLayout {
        spacing: 4

        RowLayout {
            Heading { id: title; Layout.fillWidth: true }
            StatLine { id: countdown; icon: "resource/clock"; Layout.fillWidth: false }
        }
        Paragraph { id: description; fontSize: Theme.noteSize }
    }
    ColumnLayout {
        spacing: 0
        Layout.fillWidth: false

        PlainButton { id: take; text: "领取" }
        PlainButton { id: fight; text: "迎战" }
        PlainButton { id: inspect; text: "查看" }
    }
}
