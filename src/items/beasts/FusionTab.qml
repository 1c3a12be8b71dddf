import Corvenna

BeastTab {
    readonly property alias logic: logic

    advice: "两只同种神兽合而为一，可保留其中2至5条属性"
    overlay: [
        FusionChoicePopup { id: choice; tab: logic },
        FusionPreviewPopup { id: preview; tab: logic }
    ]

    Player_ronghecontent {
        id: logic
        mythzb_1: first.slot
        mythzb_2: second.slot
        detailRonghe_go: choice
        rongheItems: choice.rows
        detailRonghe_go_init_cost_txt: choice.price
        detailBagitem_go: preview
        detailBagitem_go_init_cost_txt: preview.price
        rongheItem_sprites: ["", "mark/check"]
    }
    BeastSlot { id: first }
    Icon { size: 48; sprite: "mark/plus"; Layout.alignment: Qt.AlignHCenter }
    BeastSlot { id: second }
    BeastEmblem {}
    ButtonRow {
        PrimaryButton { text: "下一步"; actions: Call { target: logic; method: "enter_1" } }
    }
}
