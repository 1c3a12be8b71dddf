import Corvenna

// The panels that carry the VIP header, and the description of the levels that they share.
Item {
    id: panels

    required property Dayrewards summary

    anchors.fill: parent

    WelfarePanel { description: levels }
    OnlinePanel { description: levels; summary: panels.summary }
    SignInPanel { description: levels }
    VipGiftPanel { description: levels }
    RechargePanel { description: levels }

    // It covers a panel below its header.
    SceneObject {
        id: levels
        name: "vip_introduce"
        anchors.fill: parent
        anchors.margins: Theme.gap
        anchors.topMargin: 136
        anchors.bottomMargin: Theme.margin
        active: false

        Veil { color: Theme.ink; border.color: Theme.bronze; radius: Theme.radius }
        ScrollArea {
            anchors.fill: parent
            anchors.margins: 12

            Repeater { model: 13; VipCard {} }
        }
    }
}
