#include "shell/ranking/RankingItem.h"
#include "shell/ranking/RankingManage.h"
#include "shell/rw/UIItem.h"
#include "support/screens/ScreenTest.h"

namespace test {
namespace {

class Rankings : public ScreenTest {
protected:
    static base::Ref<HX::RankingManage> panel() { return in<HX::RankingManage>(HX::currentPanelName()); }
    static base::Ref<HX::RankingItem> row(int index) { return cell<HX::RankingItem>(panel()->scrollPlane, index); }
};

TEST_F(Rankings, EachTabShowsItsListAndTheOwnPlace) {
    tapMenu("排名");
    EXPECT_EQ(panel()->rank_txt->text(), "7");
    EXPECT_THAT(textsOf(row(6)->object()), ElementsAre("7", "云中君", "战力", "386420", "积分", "3600"));
    EXPECT_EQ(row(0)->rank_img->sprite(), "mark/medal-1");
    EXPECT_TRUE(row(2)->rank_img->isActive());
    EXPECT_FALSE(row(3)->rank_img->isActive());

    tap("元宝榜");
    EXPECT_EQ(panel()->rank_txt->text(), "2");
    EXPECT_EQ(row(1)->scroce_txt->text(), "36000");
    tap("白银榜");
    EXPECT_EQ(panel()->rank_txt->text(), "榜外");
    EXPECT_EQ(panel()->rankingDatas, HX::account()->baiyiRankings);
}

TEST_F(Rankings, AFooterFollowsAtMostFiftyEntries) {
    for (const auto& [length, listed] : {std::pair{0, 0}, {10, 10}, {50, 50}, {80, 51}}) {
        edit([&](standin::Player& player) { player.zhandouliRankings.assign(length, {}); });
        tapMenu("排名");
        EXPECT_EQ(panel()->scrollPlane->totalCount(), std::min(listed + 1, 51));
        if (listed <= 50) {
            EXPECT_THAT(textsOf(row(listed)->object()), ElementsAre("榜单只列前五十名"));
        }
        EXPECT_EQ(shows("暂无人上榜"), listed == 0);
        if (listed > 0) {
            EXPECT_EQ(textsOf(row(listed - 1)->object()).first(), base::toText(listed));
        }
    }
}

TEST_F(Rankings, EachRefreshesOnASwitchToThePanelNameOfItsKindWhereverItLies) {
    const auto gold = in<HX::RankingManage>("huangjinRankingPlane");
    const auto silver = in<HX::RankingManage>("baiyiRankingPlane");
    gold->object().inParents<RW::UIItem>()->object().setName("goldElsewhere");
    silver->object().inParents<RW::UIItem>()->object().setName("huangjinRankingPlane");
    const auto refreshes = [&](const QString& name) {
        gold->rank_txt->setText("-");
        HX::openPanel(name);
        return gold->rank_txt->text() == "2";
    };
    EXPECT_FALSE(refreshes("goldElsewhere"));
    EXPECT_TRUE(refreshes("huangjinRankingPlane"));
}

} // namespace
} // namespace test
