import Corvenna

BeastTab {
    component Slot: BeastSlot { invitation: "点击佩戴神兽" }

    readonly property alias logic: logic

    advice: "每种神兽限佩一只，点击已佩戴的神兽可将其卸下"

    Player_zbcontent { id: logic; qinglong: first.slot; baihu: second.slot; xuanwu: third.slot; zhuque: fourth.slot; qilin: fifth.slot }
    Slot { id: first }
    Slot { id: second }
    Slot { id: third }
    Slot { id: fourth }
    Slot { id: fifth }
}
