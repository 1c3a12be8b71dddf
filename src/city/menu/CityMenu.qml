import Corvenna

// A strip of the city's buildings, each of which leads to its panel.
SceneObject {
    implicitHeight: 80
    Layout.fillWidth: true

    SubBtns {
        content: strip
        jianshe_btn: construction
        neizheng_btn: affairs
        bingbu_btn: armament
        yizhan_btn: relay
        xunlianchang_btn: training
        tiantan_btn: temple
    }
    SceneObject {
        id: strip
        anchors.fill: parent

        Well { anchors.fill: parent }
        RowLayout {
            anchors.fill: parent
            spacing: 0

            MenuButton { id: construction; text: "建设"; icon: "building/main-city"; Layout.fillWidth: true }
            MenuButton { id: affairs; text: "内政"; icon: "building/academy"; Layout.fillWidth: true }
            MenuButton { id: armament; text: "兵部"; icon: "building/war-ministry"; Layout.fillWidth: true }
            MenuButton { id: relay; text: "驿站"; icon: "building/relay-station"; Layout.fillWidth: true }
            MenuButton { id: training; text: "训练场"; icon: "building/training-ground"; Layout.fillWidth: true }
            MenuButton { id: temple; text: "天坛"; icon: "building/temple"; Layout.fillWidth: true }
        }
    }
}
