import Corvenna

CityPanel {
    id: panel
    name: "xunlianchangPlane"
    title: "训练场"
    figureIcon: "menu/training"

    XunlianchangManage { jiansheplane: teams; upgrades_txt: panel.figure }
    RecyclingList { id: teams; cell: TrainingRow {} emptyText: "暂无训练队伍" }
}
