import Corvenna

CityPanel {
    id: panel
    name: "tiantanPlane"
    title: "天坛"
    figureIcon: "resource/clock"
    figureCaption: "下次刷新"

    overlay: PopupFrame {
        id: orders
        title: "排序"
        boxWidth: 368

        PlainButton { id: byStars; text: "星级"; sprite: "word:星级"; icon: "mark/star"; Layout.fillWidth: true }
        PlainButton { id: byAttack; text: "攻击"; sprite: "word:攻击"; icon: "stat/attack"; Layout.fillWidth: true }
        PlainButton { id: byDefence; text: "防御"; sprite: "word:防御"; icon: "stat/defence"; Layout.fillWidth: true }
        PlainButton { id: byTroops; text: "兵力"; sprite: "word:兵力"; icon: "stat/troops"; Layout.fillWidth: true }
    }

    TiantanManage {
        scrollPlane: offer
        content: orders
        star_btn: byStars
        attack_btn: byAttack
        defend_btn: byDefence
        bing_btn: byTroops
        sorBtns: order
        refesh_btn: renew
        time_txt: panel.figure
    }
    RecyclingList { id: offer; cell: TempleRow {} emptyText: "暂无可转化的武将" }
    ButtonRow {
        PlainButton { id: order; text: sprite.replace("word:", "排序："); icon: "mark/arrow-down"; actions: Show { target: orders } }
        PrimaryButton { id: renew; text: "刷新"; icon: "mark/refresh" }
    }
}
