import Corvenna

VipPanel {
    id: panel
    name: "ChongzhiManage"
    title: "充值"

    ChongZhiManage { vip_btn: panel.badge; vip_txt: panel.progress; vip_introduce: panel.description }

    GridLayout {
        columns: 3
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        StoreTile { price: 30; isMonthlyCard: true; icon: "tile:menu/sign-in:3" }
        StoreTile { price: 6; icon: "tile:resource/gold:1" }
        StoreTile { price: 30; icon: "tile:resource/gold:2" }
        StoreTile { price: 98; icon: "tile:menu/recharge:3" }
        StoreTile { price: 328; icon: "tile:item/box-gold:4" }
        StoreTile { price: 648; icon: "tile:item/box-gold:5" }
    }
}
