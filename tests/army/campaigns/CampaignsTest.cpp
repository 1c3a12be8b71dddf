// The campaign lists, the special events, the daily challenge and the result of a draw.

#include "army/campaigns/ZhanyiItem.h"
#include "army/campaigns/ZhanyiSet.h"
#include "army/challenge/NormalEventItem.h"
#include "army/challenge/NormalEventPlane.h"
#include "army/draw/ChoujiangPlane.h"
#include "army/events/SpecilEventItem.h"
#include "army/events/SpecilEventManage.h"
#include "army/troops/BuduiItem.h"
#include "base/Patch.h"
#include "items/detail/DetailBagitemManage.h"
#include "shell/main/MainUIData.h"
#include "standin/Seed.h"
#include "support/ScratchRow.h"
#include "support/screens/ScreenTest.h"

namespace test {
namespace {

using standin::Player;

class Campaigns : public ScreenTest {
protected:
    // The regular and the elite campaigns are separate panels with the same component, so both
    // helpers go by the panel that is current and follow a tap on the other tab.
    static base::Ref<engine::ScrollList> list() { return in<HX::ZhanyiSet>(HX::currentPanelName())->zhanyiPlane; }
    static base::Ref<HX::ZhanyiItem> row(int index) { return cell<HX::ZhanyiItem>(list(), index); }
};

// Row i stands for campaign i + 1. With 5 as the highest, rows 20 and 5 are campaigns 21 and 6 and
// send nothing; only row 4 does. The elite list goes on from the 21 regular ones, so its row 0 is
// campaign 22.
TEST_F(Campaigns, OnlyUnlockedOnesCanBeChosenAndTheMarkerFollowsTheServer) {
    edit([](Player& player) {
        player.curentZhanyi = 3;
        player.maxZhanyi = 5;
    });
    open("zhanyiSet");
    EXPECT_EQ(list()->totalCount(), 21);
    EXPECT_TRUE(row(2)->isCurrent() && !row(2)->select_btn->isActive());
    const QString thrice = (HX::BuduiItem::rowDataOf(248).name() + ' ').repeated(3);
    EXPECT_TRUE(row(2)->content_txt->text().endsWith(thrice + "等"));

    tap(row(20)->select_btn);
    tap(row(5)->select_btn);
    tap(row(4)->select_btn);
    EXPECT_THAT(requests(), ElementsAre("setcurentZhanyi(5)"));
    EXPECT_TRUE(row(4)->isCurrent());
    EXPECT_FALSE(row(2)->isCurrent());

    tap("精英战役");
    EXPECT_EQ(list()->totalCount(), 7);
    EXPECT_FALSE(row(0)->select_btn->isInteractable());
    edit([](Player& player) { player.maxZhanyi = 22; });
    tap(row(0)->select_btn);
    tap(row(1)->select_btn);
    EXPECT_THAT(requests(), ElementsAre("setcurentZhanyi(22)"));
}

TEST_F(Campaigns, ACampaignThatNamesNoGeneralIsAChoiceAllTheSame) {
    edit([](Player& player) {
        player.curentZhanyi = 3;
        player.maxZhanyi = 5;
    });
    ScratchRow<Excel::Campaigns> campaign(1);
    campaign->col_4 = "";
    server.setScript({.answersRequests = false}); // the header names the leader of the current campaign
    open("zhanyiSet");
    EXPECT_EQ(row(0)->content_txt->text(), "等");
    tap(row(0)->select_btn);
    EXPECT_THAT(requests(), ElementsAre("setcurentZhanyi(1)"));
    // Only a row whose fill ran to its end hears this push, so the empty column has not broken it
    // off.
    edit([](Player& player) { player.maxZhanyi = 0; });
    EXPECT_FALSE(row(0)->select_btn->isInteractable());
}

// A row starts to listen only once its fill succeeds. The fill forced here fails for want of a
// player, so the later push passes the cell by and its button stays as it was; opening the panel
// fills it anew and locks it.
TEST_F(Campaigns, ACellThatCannotBeDrawnHearsNoPushes) {
    // Between the reset of a login and the new player, a fill finds no player to read.
    HX::logInAgain();
    // A single frame is enough to remove the old player and too short for the new one to arrive.
    clock.advance(engine::Stage::frameTime);
    engine::stage().frame();
    ASSERT_FALSE(HX::account());
    expectError("there is no Account");
    const auto normal = in<HX::ZhanyiSet>("zhanyiSet")->zhanyiPlane;
    // With no cell yet, refill has to make one and fill it.
    ASSERT_EQ(normal->cellCount(), 0);
    normal->refill(1);
    waitUntil([] { return bool(HX::account()); });

    edit([](Player& player) { player.maxZhanyi = 0; });
    EXPECT_TRUE(cell<HX::ZhanyiItem>(normal, 0)->select_btn->isInteractable());
    open("zhanyiSet");
    EXPECT_FALSE(row(0)->select_btn->isInteractable());
}

TEST_F(Campaigns, TheListsCountTheTableEachTimeTheyOpen) {
    auto& rows = const_cast<std::vector<Excel::CampaignRow>&>(Excel::Campaigns::rows());
    rows.push_back(rows.back());
    // The change is made in the loaded table itself, so the extra row is taken off again however
    // the test ends.
    const auto restore = qScopeGuard([&] { rows.pop_back(); });
    open("zhanyiSet");
    EXPECT_EQ(list()->totalCount(), 22);
    tap("精英战役");
    EXPECT_EQ(list()->totalCount(), 7);
}

// The elite rows answer to a patch name of their own. With their fill replaced by nothing the
// titles stay blank, while the regular rows are filled as usual.
TEST_F(Campaigns, TheRowsOfEachListArePatchedApart) {
    base::patch::install("HX::spe_ZhanyiItem::init", [](const QVariantList&) { return QVariant(); });
    open("zhanyiSet");
    EXPECT_NE(row(0)->title_txt->text(), "");
    tap("精英战役");
    EXPECT_EQ(row(0)->title_txt->text(), "");
    base::patch::removeAll();
}

class SpecialEvents : public ScreenTest {
protected:
    static constexpr int later = startTime + 3600;
    /// Two star souls at 80%: 480 gold in place of 600.
    static constexpr Veltor::timemission offer{9, later, (132 << 22) + (80 << 3) + (2 << 1), 2};

    static base::Ref<HX::SpecilEventManage> panel() { return engine::find<HX::SpecilEventManage>(); }
    static base::Ref<HX::SpecilEventItem> row(int index) {
        return cell<HX::SpecilEventItem>(panel()->scrollPlane, index);
    }
    void grant(const std::vector<Veltor::timemission>& events) {
        edit([&](Player& player) { player.specialEvents = events; });
    }
};

// An event holds its type, its end, whether it is completed, and a number of its own. Of the six,
// three are completed and one ends this very second, which leaves two to list; the three completed
// of type 1 give 3/3.
TEST_F(SpecialEvents, ListsTheOpenOnesAndTalliesTheCompleted) {
    const int now = HX::account()->servertime;
    grant(
        {{1, later, 1, 1}, {1, later, 1, 2}, {1, later, 1, 3}, {6, now, 0, 4}, {5, now + 3, 0, 7}, {2, later, 0, 39}});
    open("specilEventPlane");
    EXPECT_EQ(panel()->scrollPlane->totalCount(), 2);
    EXPECT_TRUE(panel()->times_txt->text().startsWith(
        "<color=#959595>双倍收益3/3</color>,<color=#4CE519>左慈踢馆0/3</color>,"));
    EXPECT_EQ(row(0)->eventName_txt->color(), QColor("#00ff00"));
    EXPECT_EQ(row(1)->eventName_txt->color(), QColor("#ff0000"));

    // The event had 3 seconds left, so 8.5 seconds later it is 5.5 past its end; the row stays and
    // shows a whole -5.
    wait(8.5);
    EXPECT_EQ(row(0)->time_txt->text(), "-00:00:05");

    tap("领取");
    tap("迎战");
    EXPECT_THAT(requests(), ElementsAre("select_specialEvents(5, 7)", "select_specialEvents(2, 39)"));
    EXPECT_TRUE(shows("左慈踢馆1/3"));
    EXPECT_TRUE(shows("暂无特殊事件"));
}

// The price is 600 * 80 / 100 = 480. Exactly 480 gold is not enough, 481 is.
TEST_F(SpecialEvents, AnOfferNeedsMoreGoldThanItsPriceAndBuysWhatItShows) {
    const auto detail = HX::hub()->detailBagitemManage;
    grant({offer});
    edit([](Player& player) { player.huangjin = 480; });
    open("specilEventPlane");
    tap("查看");
    EXPECT_TRUE(shows("80折"));
    EXPECT_TRUE(shows("480元宝(原价600元宝)购入星魂X2?"));
    EXPECT_FALSE(detail->use_btn->isActive());
    EXPECT_FALSE(detail->enter_btn->isInteractable());
    tap("关闭");

    edit([](Player& player) { player.huangjin = 481; });
    tap("查看");
    // Puts another event ahead of the offer while the detail is open; the purchase must still be
    // of the offer and not of whatever now stands in its row.
    grant({{5, later, 0, 7}, offer});
    tap(detail->enter_btn);
    EXPECT_THAT(requests(), ElementsAre("select_specialEvents(9, 2)"));
    EXPECT_FALSE(detail->object().isActive());

    grant({{9, later, ItemId::TreasureMap << 22, 2}}); // has no list price
    tap("查看");
    EXPECT_FALSE(detail->enter_btn->isActive());
}

using DailyChallenge = ScreenTest;

TEST_F(DailyChallenge, ShowsTheRankingWithPlaceholdersAndYesterdaysFirstTen) {
    edit([](Player& player) {
        player.jlindex_days = {39};
        player.jlindex_dayRankings = {{4, 0, "甲", 9}, {5, 0, "乙", 0}, {6, 0, "丙", 3}, {77, 0, "我", 0}};
        // Twelve names follow, of which k and l must not reach the text.
        player.lastjlindex_dayRankings.clear();
        for (const QChar name : QString("abcdefghijkl"))
            player.lastjlindex_dayRankings.push_back({.name = name});
    });
    open("normalEventPlane");
    const auto panel = engine::find<HX::NormalEventPlane>();
    const auto row = [&](int place) { return textsOf(panel->normalEventItems.at(place)->object()); };
    EXPECT_THAT(row(0), ElementsAre("4", "甲", "9"));
    EXPECT_EQ(panel->normalEventItems.at(1)->playername_text->text(), "???");
    EXPECT_THAT(row(9), ElementsAre("10", "???", "0"));
    EXPECT_THAT(textsOf(panel->selfitem->object()), ElementsAre("???", "我", "0"));
    EXPECT_TRUE(shows("今天挑战任务：战斗招降武将（关羽）"));
    EXPECT_TRUE(shows("1）第一名：a\n2）第二至十名：b,c,d,e,f,g,h,i,j"));
    EXPECT_FALSE(shows("j,k"));

    edit([](Player& player) {
        player.jlindex_days.clear();
        player.jlindex_dayRankings.clear();
    });
    // The panel hears no event: it shows the lists of its last opening.
    EXPECT_THAT(row(0), ElementsAre("4", "甲", "9"));
    open("normalEventPlane");
    EXPECT_FALSE(panel->selfitem->object().isActive());
    // With no challenge general, both lines keep what they showed.
    EXPECT_TRUE(shows("今天挑战任务：战斗招降武将（关羽）") && shows("1）第一名：a"));
}

using Draw = ScreenTest;

// Twelve generals meet ten cards, and the surplus is dropped. The second draw of two must hide the
// eight cards left over from the first, so only visible cards are counted.
TEST_F(Draw, EachResultReplacesTheLastAndFillsNoMoreThanTheCards) {
    const auto popup = HX::hub()->choujiangPlane;
    const auto draw = [&](int first, int last) {
        edit([&](Player& player) {
            std::vector<Veltor::bd> generals;
            for (int number = first; number <= last; ++number)
                generals.push_back(standin::recruit(number));
            player.onchoujiang(generals);
        });
        std::vector<int> shown;
        for (const auto& card : popup->buduiItem_Displays) {
            if (card->object().isVisible())
                shown.push_back(card->bd->index);
        }
        return shown;
    };
    EXPECT_THAT(draw(1, 12), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_THAT(draw(39, 40), ElementsAre(39, 40));
    tap("确定");
    EXPECT_FALSE(popup->object().isActive());
}

} // namespace
} // namespace test
