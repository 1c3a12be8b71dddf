import Corvenna

Panel {
    id: panel
    name: "jingjiTargetsPlane"
    title: "竞技"
    backTo: "ArmyGroup_1"
    tabs: ArenaTabs { current: panel.name }

    JingjiTargetsPlane { scrollPlane: targets; win_txt: group.value; point_txt: score.value; toggle: automatic }

    RowLayout {
        Layout.fillHeight: false

        StatLine { id: group; icon: "building/training-ground"; fontSize: Theme.textSize }
        StatLine { id: score; icon: "resource/points"; fontSize: Theme.textSize }
        CheckToggle { id: automatic; text: "自动挑战" }
    }
    RecyclingList { id: targets; cell: ArenaRow { name: "jingjiItem" } emptyText: "本期尚无对手" }
}
