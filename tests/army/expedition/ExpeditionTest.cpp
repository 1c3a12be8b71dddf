/*
 * Checks the expedition from its plain calculations up to the screen. The Journey tests need no
 * scene: one turns a start time and a number of maps into a caption and a fill, the other turns
 * result records into log lines. The Expedition tests press buttons by their captions, change the
 * player through edit, and move the clock rather than wait for hours. Each reading of requests()
 * covers the steps since the reading before it, so the order of taps and assertions matters.
 */
#include "army/expedition/Journey.h"
#include "army/expedition/_Yuanzheng.h"
#include "shell/dialogs/NumSelect.h"
#include "shell/main/MainUIData.h"
#include "support/screens/Armies.h"
#include "support/screens/ScreenTest.h"
#include "tables/Generals.h"
#include "tables/Items.h"

namespace test {
namespace {

using Expedition = ScreenTest;

TEST(Journey, HasThreeLegsOfAnHourForEachMap) {
    struct Case {
        int maps;
        int elapsed;
        const char* caption;
        float fill;
    };
    for (const auto& [maps, elapsed, caption, fill] : {
             // A leg lasts maps × 3600 seconds. With 2 maps that is 7200, so after 7000 there are
             // 200 seconds left, 00:03:20, and the fill is 7000 / 7200. A start in the future
             // lengthens the first countdown, 3600 + 90000 seconds being 26 hours, while the fill
             // stays 0. Zero maps must not divide by zero.
             Case{2, 7000, "00:03:20(前往藏宝图目的地)", 3500.F / 3600},
             Case{10, 36000, "10:00:00(探索目的地)", 0},
             Case{1, 10799, "00:00:01(返回主城)", 3599.F / 3600},
             Case{1, 10800, "到达主城", 1},
             Case{1, -90000, "1.02:00:00(前往藏宝图目的地)", 0},
             Case{0, 0, "00:00:00(前往藏宝图目的地)", 0},
         }) {
        const auto progress = HX::journey::progressAt({.time = 500'000, .missioner = maps}, 500'000 + elapsed);
        EXPECT_EQ(progress.caption, caption);
        EXPECT_FLOAT_EQ(progress.fill, fill) << caption;
    }
}

TEST(Journey, TellsEachRecordInItsLog) {
    const auto general = [](int number) { return Excel::Generals::row(number).name(); };
    const QString a = general(12), b = general(7), t = general(3);
    const auto attempt = [](int recruiters, int hasJoined) {
        return HX::journey::logOf({{1, recruiters, 3, hasJoined}}).at(1);
    };
    const QString success = "<color=#cafbd1>招揽成功了</color>", failure = "<color=#fac8cf>招揽失败了</color>";
    EXPECT_EQ(attempt(12, 1), a + "前往招揽,成功劝说" + t + "加入了你的势力。" + success);
    EXPECT_EQ(attempt(12, 0), a + "前往招揽，没有成功说服" + t + "。" + failure);
    // One number carries two recruiters: the low 16 bits hold the first, the bits above them the
    // second. 65536 × 7 + 12 names general 12 and then general 7.
    EXPECT_EQ(attempt(65536 * 7 + 12, 1), a + "前往招揽，没有成功。" + b + "再三邀请，终于说服了" + t + "。" + success);
    EXPECT_EQ(attempt(65536 * 7 + 12, 0), a + "前往招揽，没有成功。" + b + "再三邀请，仍说服不了" + t + "。" + failure);

    EXPECT_THAT(HX::journey::logOf({{-1, 1, 0, 0}, {0, 4, 0, 0}, {3, 0, 0, 0}, {2, 445, 12, 99999}}),
                ElementsAre("远征队已抵达藏宝图指引目的地。", "", "",
                            "远征队的" + a + "在附近发现了(<color=#cafbd1>军资</color>)",
                            "仔细一看，发现了(<color=#39f954>?\?\?</color>)", ""));
    EXPECT_FALSE(HX::journey::isOver({{0, 3, 0, 0}, {2, 3, 12, 0}}));
}

TEST_F(Expedition, NeedsLevelThirtyAndASupplyForEachMap) {
    edit([](standin::Player& player) { player.level = 29; });
    open("yuanzhengdui_1");
    tap("探索");
    EXPECT_THAT(toasts(), ElementsAre("需要等级30级以上"));

    edit([](standin::Player& player) { player.level = 30; });
    // The smallest of supplies, maps and a ceiling of 10 wins: 11 and 11 give 10, 4 and 11 give 4,
    // 11 and 3 give 3.
    for (const auto& [supplies, maps, most] : {std::tuple(11, 11, 10), {4, 11, 4}, {11, 3, 3}}) {
        edit([supplies = supplies, maps = maps](standin::Player& player) {
            player.bagitems = {{.index = ItemId::Supplies, .num = supplies},
                               {.index = ItemId::TreasureMap, .num = maps}};
        });
        tap("探索");
        EXPECT_EQ(HX::hub()->numSelect->maxNum, most);
        tap("关闭");
    }
}

TEST_F(Expedition, IsSentFollowedAndTaken) {
    const auto panel = engine::find<HX::_Yuanzheng>();
    const auto army = fillFormation("yuanzhengdui_2", 1, 0, 0x21);
    tapMenu("远征");
    tap("行程");
    EXPECT_FALSE(panel->yz_btn->isInteractable());
    tap("二队");
    tap("探索");
    tap("增加");
    tap("增加");
    EXPECT_TRUE(shows("预计6小时，消耗军资X2 藏宝图X2"));
    tap("确定");
    EXPECT_THAT(requests(), ElementsAre("YuanZheng_select(2, " + printed(army) + ")"));

    // Later times count from the start stored with the mission. After 3600 seconds of a first leg
    // of 7200, one hour is left.
    const int start = HX::account()->yuanZheng_process.at(0).time;
    clock.setUnixTime(start + 3600);
    frames();
    EXPECT_TRUE(shows("01:00:00(前往藏宝图目的地)") && shows("远征队正在前往藏宝图目的地。"));
    EXPECT_EQ(panel->image->position(), QPointF(265 - 276.6, 727.5));
    EXPECT_FALSE(panel->take_btn->isInteractable());

    tap("查看部队");
    EXPECT_EQ(formationOf(HX::currentPanelName())->armyList(), army);
    // Three legs of two hours end here, while the troop view covers the panel, so the arrival has
    // to show on return.
    clock.setUnixTime(start + 6 * 3600);
    wait(4);
    tap("返回");
    EXPECT_TRUE(shows("到达主城"));
    EXPECT_THAT(panel->ts, Contains("远征队已进入主城。(请领取奖励)"));
    tap("领取奖励");
    EXPECT_THAT(requests(), ElementsAre("YuanZheng_take()"));
    EXPECT_EQ(panel->proess_img->fillAmount(), 0);
}

} // namespace
} // namespace test
