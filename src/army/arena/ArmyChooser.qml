import Corvenna

PopupFrame {
    readonly property alias chooser: chooser

    name: "jingji_army_select"
    title: "选择部队"
    closeButton.active: false

    Jingji_army_select {
        id: chooser
        army_1_txt: first.caption
        army_2_txt: second.caption
        army_3_txt: third.caption
        army_1_btn: first.button
        army_2_btn: second.button
        army_3_btn: third.button
        back_btn: back
    }
    ArmyChoiceRow { id: first }
    ArmyChoiceRow { id: second }
    ArmyChoiceRow { id: third }
    ButtonRow {
        PlainButton { id: back; text: "返回"; implicitWidth: 144 }
    }
}
