pragma ComponentBehavior: Bound
import Corvenna

// Twenty squares run clockwise round the die.
Panel {
    name: "XunbaoManage"
    title: "寻宝"
    overlay: TapArea {
        id: cover
        anchors.fill: parent
        text: "结束自动寻宝"
        active: false

        Badge { anchors.horizontalCenter: parent.horizontalCenter; y: 24; text: "自动寻宝中，点任意位置结束" }
    }

    XunbaoManage { dice: die; auto_btn: automatic; auto_bg_btn: cover }
    Item {
        id: board

        readonly property int side: 5
        readonly property int pitch: 102

        Layout.fillWidth: true
        Layout.fillHeight: true

        Repeater {
            model: 4 * board.side
            TreasureSquare {
                required property int index
                readonly property int edge: Math.floor(index / board.side)
                readonly property int along: index % board.side

                x: board.pitch * [along, board.side, board.side - along, 0][edge]
                y: board.pitch * [0, along, board.side, board.side - along][edge]
                width: board.pitch - 4
                height: width
            }
        }
        Well {
            x: board.pitch + 4
            y: x
            width: board.pitch * (board.side - 1) - 12
            height: width
            clip: true

            Picture { anchors.centerIn: parent; width: 660; height: parent.height - 2; sprite: "decor/city"; opacity: 0.25 }
            ColumnLayout {
                anchors.centerIn: parent
                spacing: Theme.margin

                TapArea {
                    text: "掷骰子"
                    sprite: "dice/1"
                    implicitWidth: 144
                    implicitHeight: 144
                    Layout.alignment: Qt.AlignHCenter

                    DiceManage { id: die; sprites: ["dice/1", "dice/2", "dice/3", "dice/4", "dice/5", "dice/6"] }
                }
                Heading { text: "点击骰子寻宝"; Layout.alignment: Qt.AlignHCenter }
                PriceTag { icon: "resource/points"; caption: "每次消耗积分"; value.text: "100"; Layout.alignment: Qt.AlignHCenter }
                PlainButton { id: automatic; text: "自动寻宝"; Layout.alignment: Qt.AlignHCenter }
            }
        }
    }
}
