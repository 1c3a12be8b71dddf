import Corvenna

LotteryPage {
    id: page

    name: "lotteryManage"
    emptyText: "尚无人中奖"

    LotteryManage { scrollPlane: page.lines; scene_LayoutGroupRect: page.lines; lottery_btn_1: draw }
    ListRow {
        Icon { size: 96; sprite: "menu/lottery" }
        ColumnLayout {
            Heading { text: "以进贡点换取朝廷赏赐"; Layout.fillWidth: true }
            StatLine { icon: "resource/tribute"; caption: "每次消耗"; value.text: "100" }
        }
        PrimaryButton { id: draw; text: "抽一次" }
    }
}
