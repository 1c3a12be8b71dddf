import Corvenna

// An offer of gold for `price` yuan, or the monthly card.
Card {
    id: card

    property int price
    property alias isMonthlyCard: purchase.isMonthlyCard
    property alias icon: icon.sprite
    readonly property int gold: 10 * price

    name: isMonthlyCard ? "monthly_card" : "gold_" + gold
    highlighted: isMonthlyCard
    Layout.fillHeight: true
    Layout.preferredWidth: 1

    GoogleChongZhiItem { id: offer; song_huangjin_img: caption; song_baiyin_txt: bonus; cost_btn: buy; cost_btn_img: buy }
    StorePurchase { id: purchase; tile: offer; product: card.name }

    Icon { id: icon; size: 88; Layout.alignment: Qt.AlignHCenter }
    Picture {
        id: caption
        sprite: "word:" + card.price + "元 " + (card.isMonthlyCard ? "月卡" : card.gold + "元宝")
        implicitHeight: 28
        Layout.fillWidth: true
    }
    Note { id: bonus; text: card.isMonthlyCard ? "每日元宝，福利翻倍" : "送白银" + 5 * card.gold; Layout.alignment: Qt.AlignHCenter }
    PlainButton { id: buy; text: "购买"; actions: Call { target: purchase; method: "begin" } Layout.fillWidth: true }
}
