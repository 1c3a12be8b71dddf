import Corvenna

PopupFrame {
    title: "运输与事件"

    Yunshu_btns {
        yunshu_btn: transport
        lueduo_btn: plunder
        jiangping_btn: lottery
        normalPlane_btn: challenge
        specialPlane_btn: events
    }
    ButtonRow {
        MenuButton { id: transport; text: "物资运输"; icon: "menu/transport"; iconSize: 72; implicitWidth: 136 }
        MenuButton { id: plunder; text: "掠夺货车"; icon: "menu/plunder"; iconSize: 72; implicitWidth: 136 }
        MenuButton { id: lottery; text: "进贡抽奖"; icon: "menu/lottery"; iconSize: 72; implicitWidth: 136 }
    }
    Note { text: "主公30级开放"; Layout.alignment: Qt.AlignHCenter }
    Rule {}
    ButtonRow {
        MenuButton { id: challenge; text: "每日挑战"; icon: "menu/challenge"; iconSize: 72; implicitWidth: 136 }
        MenuButton { id: events; text: "特殊事件"; icon: "menu/event"; iconSize: 72; implicitWidth: 136 }
    }
}
