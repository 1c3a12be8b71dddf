import Corvenna

// The tabs of the expedition's panels.
RowLayout {
    id: tabs

    // The number of the current squad; 0 for the journey.
    property int current

    spacing: 4

    Yuanzhengdui_btns { chuanZhen_1_btn: one; chuanZhen_2_btn: two; chuanZhen_3_btn: three }

    TabButton { id: one; text: "一队"; selected: tabs.current === 1 }
    TabButton { id: two; text: "二队"; selected: tabs.current === 2 }
    TabButton { id: three; text: "三队"; selected: tabs.current === 3 }
    PanelTab { text: "行程"; panel: "_yuanzheng"; selected: tabs.current === 0 }
}
