import Corvenna

SceneObject {
    property alias scoreCaption: score.caption
    property alias scoreIcon: score.icon

    implicitHeight: 64

    RankingItem {
        content: entry
        rank100_txt: footer
        rank_txt: place
        rank_img: medal
        playerName_txt: lord
        scroce_txt: score.value
        jifen_txt: points.value
        sprites: ["mark/medal-1", "mark/medal-2", "mark/medal-3"]
    }

    ListRow {
        id: entry
        anchors.fill: parent
        padding: Theme.gap

        Item {
            implicitWidth: 56
            implicitHeight: 48

            Heading { id: place; anchors.fill: parent; active: !medal.active; color: Theme.faded; alignment: Qt.AlignCenter }
            Picture { id: medal; anchors.fill: parent }
        }
        Heading { id: lord; Layout.fillWidth: true }
        StatLine { id: score; Layout.fillWidth: false; Layout.preferredWidth: 176 }
        StatLine { id: points; icon: "resource/points"; caption: "积分"; Layout.fillWidth: false; Layout.preferredWidth: 136 }
    }
    Note { id: footer; anchors.fill: parent; text: "榜单只列前五十名"; alignment: Qt.AlignCenter }
}
