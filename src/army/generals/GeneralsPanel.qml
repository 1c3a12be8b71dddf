import Corvenna

// The generals list or, with "select" in its name, the general picker.
Panel {
    id: panel

    property alias emptyText: rows.emptyText

    backTo: ""
    spacing: 0
    tabs: [
        TextField {
            id: search
            implicitWidth: 200
            placeholder: "查找武将"
            scene_onValueChanged: Call { target: list; method: "onFindChange" }
        },
        PlainButton { id: formation; text: "出阵"; icon: "menu/formation" }
    ]

    Ku_bings {
        id: list
        scrollPlane: rows
        find_input: search
        back_btn: panel.backButton
        chunzheng_btn: formation
        qibing_btn: cavalry
        daodunbing_btn: shields
        qiangbing_btn: spears
        gongbing_btn: bows
        star3_btn: threeStars
        star4_btn: fourStars
        star5_btn: fiveStars
        level_btn: level
        totalstar_btn: copies
        zheng_btn: politics
        meili_btn: charm
    }
    RowLayout {
        spacing: 4
        Layout.topMargin: -6

        Note { text: "筛选"; Layout.rightMargin: 4 }
        SortButton { id: cavalry; text: "骑兵" }
        SortButton { id: shields; text: "刀盾" }
        SortButton { id: spears; text: "枪兵" }
        SortButton { id: bows; text: "弓兵" }
        SortButton { id: threeStars; text: "3星"; Layout.leftMargin: Theme.gap }
        SortButton { id: fourStars; text: "4星" }
        SortButton { id: fiveStars; text: "5星" }
    }
    RowLayout {
        spacing: 4
        Layout.topMargin: -6

        Note { text: "排序"; Layout.rightMargin: 4 }
        SortButton { id: level; text: "等级"; word: "ui-Tarnis-小按钮-级" }
        SortButton { id: copies; text: "数量"; word: "ui-Tarnis-小按钮-数" }
        SortButton { id: politics; text: "政治"; word: "ui-Tarnis-小按钮-政" }
        SortButton { id: charm; text: "魅力"; word: "ui-Tarnis-小按钮-魅" }
        PlainButton {
            text: "按战力"
            actions: [Call { target: list; method: "handle_zhandouli" }, Call { target: list; method: "RefillCells" }]
            Layout.leftMargin: Theme.gap
        }
        // It lists whom the picker's filter may have refused, so the picker does without it.
        PlainButton {
            text: "出战武将"
            active: !panel.backButton.active
            actions: Call { target: list; method: "handle_chunzheng_btn" }
        }
    }
    RecyclingList { id: rows; cell: GeneralListRow {} Layout.topMargin: 4 }
}
