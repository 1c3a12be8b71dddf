import Corvenna

// A player in one of the arena's lists. A "2" in its `name` makes it a row of the ranking.
ListRow {
    padding: Theme.gap

    JingjiItem {
        rank_txt: rank
        playerName_txt: player
        point_txt: score
        select_btn: attack
        desc_txt: result
        colors: [Theme.gradeGreen, Theme.gradeRed]
    }

    Icon {
        id: medal

        readonly property bool hasMedal: rank.text === "1" || rank.text === "2" || rank.text === "3"

        size: Theme.tapSize
        sprite: !rank.active ? "menu/arena" : hasMedal ? "mark/medal-" + rank.text : ""

        Title { id: rank; anchors.fill: parent; alignment: Qt.AlignCenter; opacity: medal.hasMedal ? 0 : 1 }
    }
    Heading { id: player; Layout.fillWidth: true }
    Icon { size: 28; sprite: "resource/points" }
    Label { id: score; Layout.preferredWidth: 120 }
    PlainButton { id: attack; text: "挑战"; active: false; Layout.preferredWidth: 152 }
    Label { id: result; active: false; alignment: Qt.AlignCenter; Layout.preferredWidth: 152 }
}
