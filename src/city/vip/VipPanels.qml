import Corvenna

// The panels that carry the VIP header.
Item {
    id: panels

    required property Dayrewards summary

    anchors.fill: parent

    WelfarePanel {}
    OnlinePanel { summary: panels.summary }
    SignInPanel {}
    VipGiftPanel {}
    RechargePanel {}
}
