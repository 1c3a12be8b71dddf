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

    XunbaoManage {
        dice: die
        auto_btn: automatic
        auto_bg_btn: cover
        xunbaoItems: [square0.square, square1.square, square2.square, square3.square, square4.square, square5.square, square6.square, square7.square, square8.square, square9.square, square10.square, square11.square, square12.square, square13.square, square14.square, square15.square, square16.square, square17.square, square18.square, square19.square]
    }
    Item {
        id: board

        readonly property int side: square0.side
        readonly property int pitch: square0.pitch

        Layout.fillWidth: true
        Layout.fillHeight: true

        BoardSquare { id: square0; place: 0 }
        BoardSquare { id: square1; place: 1 }
        BoardSquare { id: square2; place: 2 }
        BoardSquare { id: square3; place: 3 }
        BoardSquare { id: square4; place: 4 }
        BoardSquare { id: square5; place: 5 }
        BoardSquare { id: square6; place: 6 }
        BoardSquare { id: square7; place: 7 }
        BoardSquare { id: square8; place: 8 }
        BoardSquare { id: square9; place: 9 }
        BoardSquare { id: square10; place: 10 }
        BoardSquare { id: square11; place: 11 }
        BoardSquare { id: square12; place: 12 }
        BoardSquare { id: square13; place: 13 }
        BoardSquare { id: square14; place: 14 }
        BoardSquare { id: square15; place: 15 }
        BoardSquare { id: square16; place: 16 }
        BoardSquare { id: square17; place: 17 }
        BoardSquare { id: square18; place: 18 }
        BoardSquare { id: square19; place: 19 }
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

    // A square at its place on the board, counted clockwise from the top left corner.
    component BoardSquare: TreasureSquare {
        required property int place
        readonly property int side: 5
        readonly property int pitch: 102
        readonly property int edge: Math.floor(place / side)
        readonly property int along: place % side

        x: pitch * [along, side, side - along, 0][edge]
        y: pitch * [0, along, side, side - along][edge]
        width: pitch - 4
        height: width
    }
}
