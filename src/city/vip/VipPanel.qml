import Corvenna

// A reward panel: tabs to its siblings, and the VIP header above its own content.
Panel {
    id: page

    readonly property alias description: levels
    // What stands at the right end of the header.
    property alias extras: extras.data
    readonly property alias badge: badge
    readonly property alias progress: progress.value

    overlay: VipDescription { id: levels }
    tabs: [
        PanelTab { text: "福利"; panel: "FuliManage"; selected: panel === page.name },
        PanelTab { text: "在线"; panel: "OnlineManage"; selected: panel === page.name },
        PanelTab { text: "签到"; panel: "SigninManage"; selected: panel === page.name },
        PanelTab { text: "礼包"; panel: "VipGiftManage"; selected: panel === page.name }
    ]

    RowLayout {
        spacing: 12
        Layout.fillHeight: false

        PlainButton {
            id: badge
            text: sprite.replace("word:", "")
            icon: "resource/vip"
            selected: page.description.active
            implicitWidth: 136
        }
        ColumnLayout {
            spacing: 0

            StatLine { id: progress; icon: "resource/gold"; caption: "累计充值"; value.color: Theme.gold }
            Note { text: page.description.active ? "再点徽章收起特权" : "点击徽章查看特权" }
        }
        RowLayout { id: extras; Layout.fillWidth: false }
    }
}
