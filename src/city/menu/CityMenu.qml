import Corvenna

// The way from one city panel to the others: it opens over the panel, and each of its buildings closes it.
PopupFrame {
    id: menu

    // The panel that it lies over, whose building is marked.
    required property string current

    title: "城建"

    SubBtns {
        content: menu
        jianshe_btn: construction
        neizheng_btn: affairs
        bingbu_btn: armament
        yizhan_btn: relay
        xunlianchang_btn: training
        tiantan_btn: temple
    }
    GridLayout {
        columns: 3
        rowSpacing: Theme.margin
        columnSpacing: Theme.margin
        Layout.alignment: Qt.AlignHCenter

        MenuButton { id: construction; text: "建设"; icon: "building/main-city"; iconSize: 72; implicitWidth: 136; selected: menu.current === "jianshePlane" }
        MenuButton { id: affairs; text: "内政"; icon: "building/academy"; iconSize: 72; implicitWidth: 136; selected: menu.current === "NeizhengSkill" }
        MenuButton { id: armament; text: "兵部"; icon: "building/war-ministry"; iconSize: 72; implicitWidth: 136; selected: menu.current === "bingbuPlane" }
        MenuButton { id: relay; text: "驿站"; icon: "building/relay-station"; iconSize: 72; implicitWidth: 136; selected: menu.current === "yizhanPlane" }
        MenuButton { id: training; text: "训练场"; icon: "building/training-ground"; iconSize: 72; implicitWidth: 136; selected: menu.current === "xunlianchangPlane" }
        MenuButton { id: temple; text: "天坛"; icon: "building/temple"; iconSize: 72; implicitWidth: 136; selected: menu.current === "tiantanPlane" }
    }
}
