import Corvenna

VipPanel {
    id: panel
    name: "SigninManage"
    title: "每日签到"

    SigininManage {
        vip_btn: panel.badge
        vip_txt: panel.progress
        vip_introduce: panel.description
        signin_btn: signIn
        signin_txt: day
        slider_img: cycle
        signin_desc_txt: gain
        onlinePoint_txt: points.value
        consumnbtn_1: first.button
        consumnbtn_2: second.button
        consumnbtn_3: third.button
    }

    Card {
        padding: Theme.margin
        Layout.fillHeight: true

        RowLayout {
            spacing: Theme.margin

            Icon { size: 112; sprite: "menu/sign-in" }
            ColumnLayout {
                spacing: Theme.gap

                Title { id: day }
                ProgressBar { id: cycle; Layout.fillWidth: true }
                Label { id: gain; fontSize: Theme.noteSize }
            }
        }
        ButtonRow {
            PrimaryButton { id: signIn; text: interactable ? "今日签到" : "今日已签"; implicitWidth: 240 }
        }
    }
    RowLayout {
        Layout.fillHeight: false

        Heading { text: "幸运兑换"; Layout.fillWidth: true }
        PriceTag { id: points; icon: "resource/luck" }
    }
    LuckyOffer { id: first; icon: "tile:resource/silver:2"; title: "白银200"; cost.text: "100" }
    LuckyOffer { id: second; icon: "tile:item/shard:3"; title: "五星碎片×10"; cost.text: "300" }
    LuckyOffer { id: third; icon: "tile:item/star-soul:4"; title: "星魂×1"; cost.text: "500" }

    component LuckyOffer: WelfareRow {
        currency: "resource/luck"
        description.text: "以幸运点兑换"
        button.text: "兑换"
    }
}
