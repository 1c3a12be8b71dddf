pragma ComponentBehavior: Bound
import Corvenna

Panel {
    id: panel

    // A `RankingManage.Kind`, and what its score is.
    required property int kind
    required property string scoreCaption
    required property string scoreIcon

    title: "排名"
    tabs: [
        TabButton { id: power; text: "战力榜"; selected: panel.kind === RankingManage.Power },
        TabButton { id: gold; text: "元宝榜"; selected: panel.kind === RankingManage.Gold },
        TabButton { id: silver; text: "白银榜"; selected: panel.kind === RankingManage.Silver }
    ]

    RankingManage {
        rankType: panel.kind
        zhandouli_btn: power
        huangjin_btn: gold
        baiyi_btn: silver
        rank_txt: ownPlace
        scrollPlane: entries
    }

    RecyclingList {
        id: entries
        cell: RankingRow { scoreCaption: panel.scoreCaption; scoreIcon: panel.scoreIcon }

        // The footer is always there.
        EmptyNote { anchors.centerIn: parent; text: "暂无人上榜"; active: entries.totalCount === 1 }
    }
    ListRow {
        highlighted: true
        padding: Theme.gap

        Icon { size: 48; sprite: "menu/ranking" }
        Label { text: "我的排名"; Layout.fillWidth: true }
        Title { id: ownPlace; Layout.rightMargin: Theme.margin }
    }
}
