import Corvenna

// The panels of the formations, the arena and the expedition. Each formation of a set knows all three.
Item {
    readonly property alias armyGroup: group1.group
    readonly property alias armyView: viewPanel.view
    readonly property var uiItems: [tab1, tab2, tab3, viewPanel, group1, group2, group3, targets, ranking, squad1, squad2,
        squad3, journey].map(panel => panel.uiItem)

    anchors.fill: parent

    FormationPanel { id: tab1; number: 1; first: tab1.tab; second: tab2.tab; third: tab3.tab }
    FormationPanel { id: tab2; number: 2; first: tab1.tab; second: tab2.tab; third: tab3.tab }
    FormationPanel { id: tab3; number: 3; first: tab1.tab; second: tab2.tab; third: tab3.tab }
    ArmyViewPanel { id: viewPanel }

    ArmyGroupPanel { id: group1; number: 1; first: group1.group; second: group2.group; third: group3.group }
    ArmyGroupPanel { id: group2; number: 2; first: group1.group; second: group2.group; third: group3.group }
    ArmyGroupPanel { id: group3; number: 3; first: group1.group; second: group2.group; third: group3.group }
    ArenaTargetsPanel { id: targets }
    ArenaRankingPanel { id: ranking }

    SquadPanel { id: squad1; number: 1; first: squad1.squad; second: squad2.squad; third: squad3.squad }
    SquadPanel { id: squad2; number: 2; first: squad1.squad; second: squad2.squad; third: squad3.squad }
    SquadPanel { id: squad3; number: 3; first: squad1.squad; second: squad2.squad; third: squad3.squad }
    JourneyPanel { id: journey }
}
