import Corvenna

Panel {
    name: "normalEventPlane"
    title: "挑战"
    tabs: [
        TabButton { text: "每日挑战"; selected: true },
        PanelTab { text: "特殊事件"; panel: "specilEventPlane" }
    ]

    NormalEventPlane {
        normalEventItems: [r1.item, r2.item, r3.item, r4.item, r5.item, r6.item, r7.item, r8.item, r9.item, r10.item]
        selfitem: own.item
        portrait: quarry
        jlindex_day_txt: task
        lastjlindex_day_txt: winners
    }
    ListRow {
        padding: 6

        Icon { id: quarry; size: 56; sprite: "menu/challenge" }
        Heading { id: task; text: "今天暂无挑战任务"; Layout.fillWidth: true }
    }
    RowLayout {
        spacing: 12

        Note { text: "名次"; alignment: Qt.AlignCenter; Layout.preferredWidth: 82 }
        Note { text: "主公"; Layout.fillWidth: true }
        Note { text: "成绩"; alignment: Qt.AlignCenter; Layout.preferredWidth: 114 }
    }
    ScrollArea {
        spacing: 2

        ChallengeRow { id: r1 }
        ChallengeRow { id: r2 }
        ChallengeRow { id: r3 }
        ChallengeRow { id: r4 }
        ChallengeRow { id: r5 }
        ChallengeRow { id: r6 }
        ChallengeRow { id: r7 }
        ChallengeRow { id: r8 }
        ChallengeRow { id: r9 }
        ChallengeRow { id: r10 }
    }
    ChallengeRow { id: own; highlighted: true }
    RowLayout {
        spacing: 12

        Badge { text: "昨日"; Layout.alignment: Qt.AlignTop }
        Paragraph { id: winners; text: "暂无记录"; fontSize: Theme.noteSize }
    }
}
