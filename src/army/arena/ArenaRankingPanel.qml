import Corvenna

Panel {
    id: panel
    name: "jingjiRankingPlane"
    title: "竞技"
    backTo: "ArmyGroup_1"
    tabs: ArenaTabs { current: panel.name }

    JingjiRankingPlane { scrollPlane: ranking; rank_txt: group.value; win_txt: score.value }

    RowLayout {
        Layout.fillHeight: false
        Layout.preferredHeight: Theme.tapSize

        StatLine { id: group; icon: "building/training-ground"; fontSize: Theme.textSize }
        StatLine { id: score; icon: "resource/points"; fontSize: Theme.textSize }
    }
    RecyclingList { id: ranking; cell: ArenaRow { name: "jingjiItem_2" } emptyText: "暂无上期排名" }
}
