import Corvenna

// The generals whom a draw has yielded. The hub refers to `result`.
PopupFrame {
    component Drawn: TroopCard {
        implicitWidth: 200
        interactable: false
    }

    readonly property alias result: result

    name: "choujiangPlane"
    title: "喜得良将"
    boxWidth: 460

    ChoujiangPlane {
        id: result
        buduiItem_Displays: [c1.card, c2.card, c3.card, c4.card, c5.card, c6.card, c7.card, c8.card, c9.card, c10.card]
        scene_Ok_btn: ok
    }
    Picture { sprite: "decor/recruit"; implicitHeight: 192; Layout.fillWidth: true }
    GridLayout {
        columns: 2
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter

        Drawn { id: c1 }
        Drawn { id: c2 }
        Drawn { id: c3 }
        Drawn { id: c4 }
        Drawn { id: c5 }
        Drawn { id: c6 }
        Drawn { id: c7 }
        Drawn { id: c8 }
        Drawn { id: c9 }
        Drawn { id: c10 }
    }
    Note { text: "此番未能招得武将"; active: !c1.active; Layout.alignment: Qt.AlignHCenter }
    ButtonRow {
        PrimaryButton { id: ok; text: "确定" }
    }
}
