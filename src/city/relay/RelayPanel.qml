import Corvenna

CityPanel {
    id: panel
    name: "yizhanPlane"
    title: "驿站"
    figureIcon: "building/relay-station"
    figureCaption: "寻访队伍"

    overlay: PopupFrame {
        id: offer
        name: "yijian"
        title: "一键寻访"

        Paragraph { name: "jltext"; alignment: Qt.AlignHCenter }
        Paragraph { name: "costtext"; color: Theme.gold; alignment: Qt.AlignHCenter }
        ButtonRow {
            PlainButton { text: "取消"; implicitWidth: 144; actions: Hide { target: offer } }
            PrimaryButton { name: "ok"; text: "确定" }
        }
    }

    YizhanManage { id: relay; scrollPlane: queues; upgrades_txt: panel.figure; yijian_btn: sendAll; yijian: offer }
    RecyclingList { id: queues; cell: RelayRow {} emptyText: "暂无寻访队列" }
    ButtonRow {
        PrimaryButton { id: sendAll; text: "一键寻访"; actions: Call { target: relay; method: "onCompleteTimemission" } }
    }
}
