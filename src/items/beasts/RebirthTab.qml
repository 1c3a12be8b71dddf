import Corvenna

BeastTab {
    readonly property alias logic: logic

    advice: "献出三只未锁定的神兽，重生为一只随机神兽"

    Player_zhongshengcontent { id: logic; mythzb_1: first.slot; mythzb_2: second.slot; mythzb_3: third.slot }
    BeastSlot { id: first }
    BeastSlot { id: second }
    BeastSlot { id: third }
    BeastEmblem {}
    ButtonRow {
        PrimaryButton { text: "开始重生"; actions: Call { target: logic; method: "onEnter" } }
    }
}
