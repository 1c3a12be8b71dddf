import Corvenna

// The panels that carry the VIP header.
Item {
    id: panels

    required property Dayrewards summary
    readonly property var uiItems: [welfare, online, signIn, gifts, recharge].map(panel => panel.uiItem)

    anchors.fill: parent

    WelfarePanel { id: welfare }
    OnlinePanel { id: online; summary: panels.summary }
    SignInPanel { id: signIn }
    VipGiftPanel { id: gifts }
    RechargePanel { id: recharge }
}
