import Corvenna

BeastTab {
    readonly property alias logic: logic

    advice: "放入背包中的神兽蛋，静候神兽破壳"

    Player_fuhuacontent { id: logic; fuhuaItem_1: first.slot; fuhuaItem_2: second.slot; fuhuaItem_3: third.slot }
    // The prices are provisional: the server charges its own.
    Nest { id: first; name: "fuhuaItem_1"; price: 500 }
    Nest { id: second; name: "fuhuaItem_2"; price: 2000 }
    Nest { id: third; name: "fuhuaItem_3"; price: 5000 }
}
