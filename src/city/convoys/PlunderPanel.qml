import Corvenna

Panel {
    name: "lueduoManage"
    title: "掠夺货车"
    tabs: [
        PanelTab { text: "运输"; panel: "yunshuManage" },
        PanelTab { text: "掠夺"; selected: true }
    ]

    LueduoManage { scrollPlane: targets }
    RecyclingList { id: targets; cell: ConvoyRow {} emptyText: "暂无可掠夺的货车" }
}
