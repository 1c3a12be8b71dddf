#include "army/generals/Jiangku_buduiItem.h"
#include "city/temple/SuiPianTiantan.h"
#include "city/temple/TiantanManage.h"
#include "shell/rw/Util.h"
#include "standin/Seed.h"
#include "support/screens/ScreenTest.h"
#include "tables/Generals.h"
#include "tables/ItemId.h"

namespace test {
namespace {

using standin::Player;

class Temple : public ScreenTest {
protected:
    base::Ref<HX::TiantanManage> panel() { return engine::find<HX::TiantanManage>(); }
    base::Ref<HX::Jiangku_buduiItem> row(int index) { return cell<HX::Jiangku_buduiItem>(panel()->scrollPlane, index); }
    std::vector<int> order() { return RW::Util::listOf(panel()->jldatas, &Veltor::bd::index); }

    static Veltor::bd offered(int number, int stars, int attack, int defence, int troops) {
        Veltor::bd general = standin::recruit(number);
        general.maxStar = stars;
        general.attack_total = attack;
        general.defend = defence;
        // Runs opposite to defend, so the two fields would sort differently: defences 20, 10, 30
        // give 3, 1, 2 by defend but 2, 1, 3 by defend_total. The expected order below therefore
        // pins the sort to defend.
        general.defend_total = 100 - defence;
        general.bing_total = troops;
        return general;
    }
};

TEST_F(Temple, TheOfferIsSortedOnDemandAndByStarsWhenItIsNew) {
    edit([](Player& player) {
        player.tiantanBds = {offered(1, 3, 30, 20, 10), offered(2, 5, 20, 10, 20), offered(3, 4, 10, 30, 30)};
    });
    open("tiantanPlane");
    EXPECT_THAT(order(), ElementsAre(2, 3, 1));
    const std::pair<QString, std::vector<int>> orders[] = {
        {"攻击", {1, 2, 3}}, {"防御", {3, 1, 2}}, {"兵力", {3, 2, 1}}};
    for (const auto& [caption, expected] : orders) {
        tap(panel()->sorBtns);
        tap(caption);
        EXPECT_EQ(order(), expected);
        EXPECT_EQ(row(0)->bd.index, expected.front());
        EXPECT_TRUE(shows("排序：" + caption));
    }

    // The list still stands in troop order 3, 2, 1, so the last row is general 1. The new offer
    // that follows drops the chosen sort and falls back to stars.
    tap(row(2)->select_btn);
    EXPECT_THAT(requests(), ElementsAre("zhuanhua_tiantan(1)"));
    EXPECT_THAT(order(), ElementsAre(2, 3));
    EXPECT_TRUE(shows("排序：星级"));
}

TEST_F(Temple, ItsLevelCutsTheFragmentsThatAGeneralTakes) {
    const Excel::GeneralRow& general = Excel::Generals::row(1);
    const int force = general.force() / 2;
    const int charm = general.charm() / 2;
    edit([&](Player& player) {
        // At this level the need is half the general's attribute, rounded down by the integer
        // division above. One fragment is held in full, one not at all and one a single piece
        // short, which is what turns its text red.
        player.jiansheMissions.at(1).level = 50;
        player.bagitems = {{.index = ItemId::SoulFragments.first, .num = force},
                           {.index = ItemId::SoulFragments.last, .num = charm - 1}};
        player.tiantanBds = {standin::recruit(1)};
    });
    open("tiantanPlane");
    const auto fragments = row(0)->suiPianTiantan;
    EXPECT_EQ(fragments->wu_txt->text(), base::format("将魂碎片.武 {0}/{0}", force));
    EXPECT_EQ(fragments->wu_txt->color(), Qt::white);
    EXPECT_EQ(fragments->zheng_txt->text(), base::format("将魂碎片.政 0/{0}", general.politics() / 2));
    EXPECT_EQ(fragments->mei_txt->text(), base::format("将魂碎片.魅 {0}/{1}", charm - 1, charm));
    EXPECT_EQ(fragments->mei_txt->color(), Qt::red);
}

TEST_F(Temple, CountsDownPastZeroUntilItIsRenewedForSilver) {
    open("tiantanPlane");
    // After 1.1 seconds a little under 91 remain, shown as 1:30. The second deadline lies 28
    // seconds before the start, so two seconds later the text reads minus 30.
    edit([](Player& player) { player.tiantantime = startTime + 92; });
    wait(1.1);
    EXPECT_EQ(panel()->time_txt->text(), "00:01:30");
    edit([](Player& player) { player.tiantantime = startTime - 28; });
    wait(1);
    EXPECT_EQ(panel()->time_txt->text(), "-00:00:30");

    const std::vector<int> before = order();
    tap(panel()->refesh_btn);
    EXPECT_TRUE(shows("刷新:消耗100白银"));
    tap("确定");
    EXPECT_THAT(requests(), ElementsAre("ramdontiantanBds()"));
    EXPECT_NE(order(), before);
}

} // namespace
} // namespace test
