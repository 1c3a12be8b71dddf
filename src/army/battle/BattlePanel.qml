import Corvenna

// The battle view, where the player arrives: the enemy above, his own army below, and the report. The server fights.
// It rests in sight, beneath the other panels, and shows whenever none of them is open.
SceneObject {
    readonly property alias log: report.log
    readonly property alias uiItem: navigable
    // The campaign line, which the hub writes.
    readonly property alias campaignName: campaign
    readonly property alias bossName: boss

    name: "battle"
    z: -1
    width: parent.width
    height: parent.height

    UIItem { id: navigable }
    Ornament { anchors.fill: parent }
    Item {
        x: 10
        y: 10
        width: 620
        height: 584
        clip: true

        Picture { anchors.centerIn: parent; width: height * 4 / 3; height: parent.height; sprite: "decor/battlefield" }
    }

    BattleSide { x: 10; y: 10; isEnemy: true }
    RowLayout {
        x: 12
        y: 282
        width: 616
        height: 40
        spacing: Theme.gap

        Badge { text: "敌军 ▲" }
        Spacer {}
        Icon { sprite: "menu/battle" }
        Heading { id: campaign; Layout.maximumWidth: 220 }
        Note { text: "守将"; Layout.leftMargin: Theme.gap }
        Label { id: boss; Layout.maximumWidth: 110 }
        Spacer {}
        Badge { text: "▼ 我军"; color: Qt.darker(Theme.jade, 1.5) }
    }
    BattleSide { id: own; x: 10; y: 324 }
    Card {
        anchors.centerIn: own
        width: 320
        active: own.isEmpty

        Label { text: "我军尚未出阵"; Layout.alignment: Qt.AlignHCenter }
        PrimaryButton { text: "前去布阵"; actions: OpenPanel { panel: "chuanZhenPlane_1" } Layout.alignment: Qt.AlignHCenter }
    }

    LogBox { id: report; x: 10; y: 600; width: 620; height: 94 }
}
