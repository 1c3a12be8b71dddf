import Corvenna

Panel {
    name: "_yuanzheng"
    title: "远征"
    tabs: ExpeditionTabs {}

    Yuanzheng {
        scrollPlane: log
        scene_LayoutGroupRect: page
        take_btn: take
        yz_btn: squad
        image: marker
        proess_img: bar
        text: leg
    }

    Card {
        active: log.totalCount > 0

        Heading { id: leg; alignment: Qt.AlignCenter; Layout.fillWidth: true }
        ProgressBar {
            id: bar
            implicitWidth: 530
            Layout.topMargin: marker.height
            Layout.alignment: Qt.AlignHCenter

            // Puts the line on which the marker travels, from (-276.6, 727.5) to the right, on top of the bar.
            Item {
                x: 276.6 - marker.width / 2
                y: -727.5 - marker.height

                Icon { id: marker; size: 48; sprite: "troop/cavalry" }
            }
        }
    }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        VerticalLayout {
            id: page
            anchors.fill: parent
            anchors.margins: 12

            RecyclingList { id: log; height: page.height; spacing: 0; cell: LogLine {} emptyText: "远征队尚未出发" }
        }
    }
    ButtonRow {
        PlainButton { id: squad; text: "查看部队" }
        PrimaryButton { id: take; text: "领取奖励" }
    }
}
