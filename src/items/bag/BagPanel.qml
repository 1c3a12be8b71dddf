import Corvenna

// The bag, the warehouse or the item picker: its `name` decides which.
Panel {
    id: panel

    property alias hint: hint.text
    readonly property bool picks: name === "BagPlane_select"

    backTo: picks ? "" : "battle"
    tabs: [
        TabButton { id: bagTab; text: "道具"; active: !panel.picks; selected: panel.name === "BagPlane_other" },
        TabButton { id: warehouseTab; text: "装备"; active: !panel.picks; selected: panel.name === "BagPlane_zb" }
    ]

    BagManage {
        scrollPlane: grid
        bag_other_btn: bagTab
        bag_zb_btn: warehouseTab
        back_btn: panel.picks ? panel.backButton : null
    }
    RecyclingList { id: grid; columns: 6; spacing: 4; cell: BagCell {} }
    Note { id: hint; alignment: Qt.AlignCenter; Layout.fillWidth: true }
}
