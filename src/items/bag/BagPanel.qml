import Corvenna

// The bag, the warehouse or the item picker: its `name` decides which.
Panel {
    id: panel

    property alias hint: hint.text
    readonly property bool picks: name === "BagPlane_select"

    backTo: ""
    tabs: [
        TabButton { id: bagTab; text: "道具"; selected: panel.name === "BagPlane_other" },
        TabButton { id: warehouseTab; text: "装备"; selected: panel.name === "BagPlane_zb" }
    ]
    overlay: SceneObject {
        id: empty
        anchors.centerIn: parent
        width: 400
        height: 184
        active: false

        Plate { anchors.fill: parent }
        EmptyNote { anchors.centerIn: parent; text: panel.picks ? "没有符合条件的装备或神兽" : panel.title + "空空如也" }
    }

    BagManage {
        scrollPlane: grid
        emptyNote: empty
        bag_other_btn: bagTab
        bag_zb_btn: warehouseTab
        back_btn: panel.backButton
        logo_sprites: ItemIcons.run(123, 198)
        logo2_sprites_bg: ItemIcons.bases()
        chart_sprites: ItemIcons.run(199, 239)
        logo_sprites_3: ItemIcons.runs([253, 268, 310, 314])
        logo_sprites_mythzb: ItemIcons.beasts()
        emptySprite: ItemIcons.emptySlot()
    }
    RecyclingList { id: grid; columns: 6; spacing: 4; cell: BagCell {} }
    Note { id: hint; opacity: empty.active ? 0 : 1; alignment: Qt.AlignCenter; Layout.fillWidth: true }
}
