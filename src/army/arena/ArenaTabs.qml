import Corvenna

// The tabs of the arena's panels.
RowLayout {
    id: tabs

    required property string current

    spacing: 4

    PanelTab { text: "军团一"; panel: "ArmyGroup_1"; selected: panel === tabs.current }
    PanelTab { text: "军团二"; panel: "ArmyGroup_2"; selected: panel === tabs.current }
    PanelTab { text: "军团三"; panel: "ArmyGroup_3"; selected: panel === tabs.current }
    PanelTab { text: "对手"; panel: "jingjiTargetsPlane"; selected: panel === tabs.current }
    PanelTab { text: "上期"; panel: "jingjiRankingPlane"; selected: panel === tabs.current }
}
