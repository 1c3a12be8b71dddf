import Corvenna

// A place in the daily challenge. The panel refers to `item`.
ListRow {
    readonly property alias item: item

    padding: 2

    NormalEventItem { id: item; rank_text: rank; playername_text: player; score_text: score }
    Item {
        id: place

        readonly property bool hasMedal: rank.text === "1" || rank.text === "2" || rank.text === "3"

        implicitWidth: 80
        implicitHeight: 28

        Label { id: rank; anchors.fill: parent; alignment: Qt.AlignCenter; opacity: medal.sprite === "" ? 1 : 0 }
        Icon { id: medal; anchors.centerIn: parent; size: 28; sprite: place.hasMedal ? "mark/medal-" + rank.text : "" }
    }
    Label { id: player; color: score.text === "0" ? Theme.faded : Theme.paper; Layout.fillWidth: true }
    Label { id: score; color: Theme.gold; alignment: Qt.AlignCenter; Layout.preferredWidth: 112 }
}
