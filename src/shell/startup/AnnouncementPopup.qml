import Corvenna

// Components refer to `announcement`.
PopupFrame {
    id: popup

    readonly property alias announcement: announcement

    title: "公告"
    boxHeight: 720

    Announcement {
        id: announcement
        google_go: google
        appple_go: apple
        content_google_txt: googleText
        content_apple_txt: appleText
        ok_btn: ok
        scene_LayoutGroupRect_google: google
        scene_LayoutGroupRect_apple: apple
        qq_btn: group
        weixun_btn: contact
        link_btn: link
    }
    ScrollArea {
        VerticalLayout { id: google; Layout.fillWidth: true; Paragraph { id: googleText } }
        VerticalLayout { id: apple; Layout.fillWidth: true; Paragraph { id: appleText } }
    }
    Rule {}
    PlainButton { id: group; Layout.fillWidth: true }
    RowLayout {
        spacing: 12
        // The text takes the room that hidden buttons leave.
        visible: contact.active || link.active
        Layout.fillHeight: false

        PlainButton { id: contact; text: "复制客服帐号"; Layout.fillWidth: true }
        PlainButton { id: link; text: "复制下载链接"; Layout.fillWidth: true }
    }
    ButtonRow {
        PrimaryButton { id: ok; text: "确定"; actions: Hide { target: popup } }
    }
}
