import Corvenna

// One of the three formations that can be sent into battle.
Panel {
    id: panel

    required property int number
    required property ChunzhenManage first
    required property ChunzhenManage second
    required property ChunzhenManage third
    readonly property alias tab: tab

    name: "chuanZhenPlane_" + number
    title: "出阵"
    tabs: [
        TabButton { id: one; text: "阵型一"; selected: panel.number === 1 },
        TabButton { id: two; text: "阵型二"; selected: panel.number === 2 },
        TabButton { id: three; text: "阵型三"; selected: panel.number === 3 }
    ]

    ChunzhenManage {
        id: tab
        chunzhen: formation.chunzhen
        chunzhenManage_1: panel.first
        chunzhenManage_2: panel.second
        chunzhenManage_3: panel.third
    }
    ChuanZhenPlane_btns { chuanZhen_1_btn: one; chuanZhen_2_btn: two; chuanZhen_3_btn: three }

    Formation {
        id: formation
        appoints: false

        PrimaryButton { text: "出战"; actions: Call { target: tab; method: "setChunzhen" } }
    }
}
