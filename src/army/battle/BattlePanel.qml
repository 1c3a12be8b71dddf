import Corvenna

// The battle view, where the player arrives: the enemy above, his own army below, and the report. The server fights.
SceneObject {
    readonly property alias log: report.log
    // The campaign line, which the hub writes.
    readonly property alias campaignName: campaign
    readonly property alias bossName: boss

    name: "battle"
    x: -width
    width: parent.width
    height: parent.height

    UIItem {}
    Ornament { anchors.fill: parent }
    Picture { x: 2; y: 56; width: 636; height: 477; sprite: "decor/battlefield" }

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
    BattleSide { x: 10; y: 324 }

    LogBox { id: report; x: 10; y: 600; width: 620; height: 94 }
}
