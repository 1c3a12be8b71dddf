import Corvenna

CityPanel {
    id: panel
    name: "bingbuPlane"
    title: "兵部"
    figureIcon: "menu/armament"

    BingbuManage { scrollPlane: queues; upgrades_txt: panel.figure }
    RecyclingList { id: queues; cell: ArmamentRow {} emptyText: "暂无军备队列" }
}
