import Corvenna

// One kind of draw, whose buttons both call `method` of `screen`.
Card {
    id: card

    required property ZhaojiangPlane screen
    required property string method
    property alias icon: icon.sprite
    property alias title: title.text
    property alias yields: yields.text
    property alias currency: price.icon
    property string price
    readonly property alias paid: paid
    readonly property alias free: free

    highlighted: free.active
    Layout.fillHeight: true
    Layout.preferredWidth: 1

    Heading { id: title; Layout.alignment: Qt.AlignHCenter }
    Icon { id: icon; size: 96; Layout.alignment: Qt.AlignHCenter }
    Note { id: yields; Layout.alignment: Qt.AlignHCenter }
    PriceTag { id: price; value.text: free.active ? "本次免费" : card.price; Layout.alignment: Qt.AlignHCenter }
    PlainButton { id: paid; text: "招募"; Layout.fillWidth: true; actions: Call { target: card.screen; method: card.method } }
    PlainButton {
        id: free
        text: "免费招募"
        color: Theme.jade
        active: false
        Layout.fillWidth: true
        actions: Call { target: card.screen; method: card.method }
    }
}
