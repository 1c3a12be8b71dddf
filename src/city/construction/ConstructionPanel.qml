import Corvenna

CityPanel {
    id: panel
    name: "jianshePlane"
    title: "建设"
    figureIcon: "menu/construction"

    JiansheManage { jiansheplane: buildings; upgrades_txt: panel.figure }
    RecyclingList { id: buildings; cell: BuildingRow {} }
}
