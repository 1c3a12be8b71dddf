/*
 * Feeds win records to the lottery panels and compares their lines exactly, then checks that a
 * draw without enough points is refused. Prizes are picked from the table by their win limit, so
 * the test does not depend on item numbers.
 */
#include "city/lottery/LotteryManage.h"
#include "city/lottery/LotteryManage_jp.h"
#include "support/screens/ScreenTest.h"
#include "tables/Items.h"
#include "tables/LotteryPrizes.h"

namespace test {
namespace {

using Lottery = ScreenTest;

// The limit must occur in the table, because the search result is dereferenced unchecked.
const Excel::LotteryPrizeRow& prizeWithLimit(int limit) {
    return *std::ranges::find(Excel::LotteryPrizes::rows(), limit, &Excel::LotteryPrizeRow::winLimit);
}

TEST_F(Lottery, ListsWinsByDayAndByRarePrizeLetterForLetter) {
    // The start time is noon on 2 March, so 12 hours earlier that day begins and one second less
    // falls on 1 March.
    constexpr int midnight = startTime - 12 * 3600;
    const int unique = prizeWithLimit(1).item(), rare = prizeWithLimit(10).item(), plain = prizeWithLimit(0).item();
    const auto nameOf = [](int item) { return Excel::Items::row(item).name(); };
    // Markup, a placeholder and an argument mark in one name show up any step that would interpret
    // it.
    const QString odd = "<img src=x>{0}%1";
    open("lotteryManage");
    // The record of 丙 names item 1; it is logged as an error and left out while the others are
    // still listed.
    expectError("lottery record");
    edit([&](standin::Player& player) {
        player.lottery_jingongdians = {{0, 0, odd, rare, midnight},
                                       {0, 0, "乙", unique, midnight - 1},
                                       {0, 0, odd, plain, midnight},
                                       {0, 0, "丙", 1, midnight},
                                       {0, 0, odd, rare, midnight}};
    });
    const QString gap(13, u' ');
    // Two wins of the same item by one player on one day merge into X2, and the day counts 2 rare
    // prizes.
    EXPECT_THAT(engine::find<HX::LotteryManage>()->ts,
                ElementsAre("<color=#cafbd1>2026年03月02日(稀有奖品2)</color>",
                            odd + " 获得了 (<color=#84fa95>" + nameOf(rare) + "X2</color>," + nameOf(plain) + ")", gap,
                            "<color=#cafbd1>2026年03月01日(稀有奖品1)</color>",
                            "乙 获得了 (<color=#84fa95>" + nameOf(unique) + "</color>)", gap));
    EXPECT_TRUE(shows(odd + " 获得了"));

    const QStringList prizes = engine::find<HX::LotteryManage_jp>()->ts;
    EXPECT_EQ(prizes.filter("<获得者>?????").size(), 21);
    // A prize whose limit is used up, 1/1, gets another colour than one with wins left, 2/10.
    EXPECT_THAT(prizes, Contains("<color=#fa455e>(" + nameOf(unique) + "1/1)<获得者>乙</color>"));
    EXPECT_THAT(prizes, Contains("<color=#f9ee39>(" + nameOf(rare) + "2/10)<获得者>" + odd + "," + odd + "</color>"));
}

TEST_F(Lottery, ADrawNeedsAHundredPoints) {
    edit([](standin::Player& player) { player.jingongdian = 100; });
    open("lotteryManage");
    // The first draw uses up the 100 points, so the second attempt ends in a toast and sends no
    // request.
    for (int attempt = 0; attempt < 2; ++attempt) {
        tap("抽一次");
        tap("确定");
    }
    EXPECT_THAT(requests(), ElementsAre("lottery_jingongdian(2)"));
    EXPECT_THAT(toasts(), Contains("需要进贡点100"));
}

} // namespace
} // namespace test
