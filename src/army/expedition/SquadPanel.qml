import Corvenna

// One of the three expedition squads.
Panel {
    id: panel

    required property int number
    required property Yuanzhengdui first
    required property Yuanzhengdui second
    required property Yuanzhengdui third
    readonly property alias squad: squad

    name: "yuanzhengdui_" + number
    title: "远征"
    tabs: ExpeditionTabs { current: panel.number }

    Yuanzhengdui {
        id: squad
        chunzhen: formation.chunzhen
        tansuo_btn: explore
        yuanzhengdui_1: panel.first
        yuanzhengdui_2: panel.second
        yuanzhengdui_3: panel.third
    }
    Formation {
        id: formation

        PrimaryButton { id: explore; text: "探索"; icon: "item/map" }
    }
}
