import Corvenna

LotteryPage {
    id: page

    name: "lotteryManage_jp"

    LotteryManage_jp { scrollPlane: page.lines; scene_LayoutGroupRect: page.lines }
    Note { text: "稀有奖品数量有限：黄色已有得主，红色已被抽完"; alignment: Qt.AlignCenter; Layout.fillWidth: true }
}
