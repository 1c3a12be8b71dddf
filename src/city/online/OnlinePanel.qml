import Corvenna

VipPanel {
    id: panel
    name: "OnlineManage"
    title: "在线奖励"
    extras: PlainButton { text: "今日收获"; actions: Call { target: panel.summary; method: "ondayrewards" } }

    required property Dayrewards summary

    OnlineManage {
        vip_btn: panel.badge
        vip_txt: panel.progress
        vip_introduce: panel.description
        desc_txt_1: tier1.progress; liangqu_btn_1: tier1.claim; douliangqu_btn_1: tier1.doubled
        desc_txt_2: tier2.progress; liangqu_btn_2: tier2.claim; douliangqu_btn_2: tier2.doubled
        desc_txt_3: tier3.progress; liangqu_btn_3: tier3.claim; douliangqu_btn_3: tier3.doubled
        desc_txt_4: tier4.progress; liangqu_btn_4: tier4.claim; douliangqu_btn_4: tier4.doubled
        desc_txt_5: tier5.progress; liangqu_btn_5: tier5.claim; douliangqu_btn_5: tier5.doubled
        desc_txt_6: tier6.progress; liangqu_btn_6: tier6.claim; douliangqu_btn_6: tier6.doubled
    }

    ScrollArea {
        OnlineRow { id: tier1; minutes: 5; icon: "tile:item/box:1" }
        OnlineRow { id: tier2; minutes: 50; icon: "tile:item/box-resource:2" }
        OnlineRow { id: tier3; minutes: 180; icon: "tile:item/box-material:3" }
        OnlineRow { id: tier4; minutes: 360; icon: "tile:item/box-equipment:4" }
        OnlineRow { id: tier5; minutes: 540; icon: "tile:item/box-luck:4" }
        OnlineRow { id: tier6; minutes: 720; icon: "tile:item/box-gold:5" }
    }
}
