import Corvenna

ListRow {
    id: row

    property int minutes
    property alias icon: icon.sprite
    readonly property alias progress: progress
    readonly property alias claim: claim
    readonly property alias doubled: doubled

    Icon { id: icon; size: 56 }
    ColumnLayout {
        spacing: 4

        Heading { text: "在线" + row.minutes + "分钟奖励" }
        Note { id: progress; text: "在线需求：" + row.minutes + "分钟"; Layout.fillWidth: true }
    }
    PlainButton { id: claim; text: interactable ? "领取" : "已领" }
    PlainButton { id: doubled; text: "双倍"; icon: "mark/video" }
}
