import Corvenna

VipPanel {
    id: panel
    name: "VipGiftManage"
    title: "VIP礼包"

    VipgifManage { vip_btn: panel.badge; vip_txt: panel.progress; vip_introduce: panel.description; tip_txt: tip }

    ScrollArea {
        Repeater { model: 11; VipGiftRow {} }
    }
    Note { id: tip; text: "达到VIP等级即可购买，每个礼包限购一次"; Layout.alignment: Qt.AlignHCenter }
}
