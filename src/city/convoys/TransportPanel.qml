import Corvenna

Panel {
    name: "yunshuManage"
    title: "物资运输"
    tabs: [
        PanelTab { text: "运输"; selected: true },
        PanelTab { text: "掠夺"; panel: "lueduoManage" }
    ]

    YunshuManage {
        scrollPlane: offers
        textControl: reports.log
        sprites: ["convoy/grade-1", "convoy/grade-2", "convoy/grade-3"]
        sprites2: ["word:普通运货车", "word:高级运货车", "word:至尊运货车"]
    }
    RecyclingList { id: offers; cell: ConvoyRow {} emptyText: "暂无运输任务" }
    RowLayout {
        Heading { text: "掠夺记录" }
        Note { text: "点击运输中的货车，查看沿途遭遇" }
    }
    LogBox { id: reports; implicitHeight: 152 }
}
