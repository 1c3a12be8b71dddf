import Corvenna

VipPanel {
    id: panel
    name: "FuliManage"
    title: "福利"

    FuliManage {
        vip_btn: panel.badge
        vip_txt: panel.progress
        vip_introduce: panel.description
        inputField_fulima: code
        fulima_btn: redeem
        yueka_btn: monthly.button
        yueka_txt: monthly.description
        zhanyi_btn: campaigns.button
        zhanyi_txt: campaigns.description
        zhanyi_jianlig_txt: campaigns.cost
        ads_btn: video.button
        ads_txt: video.description
        star5_btn: general.button
        star5wuli_btn: warrior.button
        star5zhili_btn: strategist.button
        scene_Star5JL_txt: general.description
        scene_Star5JLwuli_txt: warrior.description
        scene_Star5JLzhili_txt: strategist.description
        jlbook_btn: book.button
        xinghun_btn: starSoul.button
        butian_btn: stone.button
        jinhuo_btn: restock.button
        gx_baiyi_btn: silver.button
        gx_huangji_btn: gold.button
        junzi_all_btn: supplies.button
        scene_LayoutGroupRect: page
        vipSprites: ["word:VIP 0", "word:VIP 1", "word:VIP 2", "word:VIP 3", "word:VIP 4", "word:VIP 5", "word:VIP 6", "word:VIP 7", "word:VIP 8", "word:VIP 9", "word:VIP 10", "word:SVIP 1", "word:SVIP 2", "word:SVIP 3"]
    }
    RWAds {}

    ScrollArea {
        id: page

        RowLayout {
            spacing: Theme.gap

            TextField { id: code; placeholder: "请输入福利码"; submit: redeem; Layout.fillWidth: true }
            PlainButton { id: redeem; text: "兑换礼品" }
        }

        Heading { text: "每日福利" }
        WelfareRow { id: monthly; icon: "tile:menu/sign-in:3"; title: "月卡"; cost.text: "每天可领取元宝"; button.text: "领取" }
        WelfareRow { id: campaigns; icon: "tile:menu/campaign:2"; title: "战役福利"; currency: "resource/silver"; button.text: "领取" }
        WelfareRow { id: video; icon: "tile:mark/video:1"; title: "广告奖励"; currency: ""; cost.text: "持月卡免看广告"; button.text: "观看" }

        Heading { text: "每日限购" }
        WelfareRow { id: general; icon: "seal:将:5"; title: "五星将领"; cost.text: "150" }
        WelfareRow { id: warrior; icon: "seal:武:5"; title: "五星武将"; cost.text: "300" }
        WelfareRow { id: strategist; icon: "seal:谋:5"; title: "五星军师"; cost.text: "300" }

        Heading { text: "元宝商店" }
        WelfareRow { id: book; icon: "tile:item/book:2"; title: "武将经验书"; cost.text: "50"; description.text: "增加武将的经验" }
        WelfareRow { id: starSoul; icon: "tile:item/star-soul:4"; title: "星魂"; cost.text: "300"; description.text: "提高武将升星的成功率" }
        WelfareRow { id: stone; icon: "tile:item/stone:3"; title: "补天石"; cost.text: "100"; description.text: "重洗主公的内政与军事" }
        WelfareRow { id: restock; icon: "tile:item/card-restock:4"; title: "进货卡"; cost.text: "500"; description.text: "为威望商店补货" }

        Heading { text: "兑换" }
        WelfareRow {
            id: silver
            icon: "tile:resource/silver:2"
            title: "白银100"
            currency: "resource/merit"
            cost.text: "500"
            description.text: "以功勋兑换白银"
            button.text: "兑换"
        }
        WelfareRow {
            id: gold
            icon: "tile:resource/gold:3"
            title: "元宝100"
            currency: "resource/merit"
            cost.text: "1500"
            description.text: "以功勋兑换元宝"
            button.text: "兑换"
        }
        WelfareRow {
            id: supplies
            icon: "tile:item/supplies:4"
            title: "军资"
            currency: "resource/silver"
            cost.text: "200"
            description.text: "另需金钱1000W、铁矿200W、粮食200W"
            button.text: "兑换"
        }
    }
}
