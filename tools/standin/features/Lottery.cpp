/*
 * Keeps a list of lottery wins, newest first, and adds one for each draw the player pays for.
 * Prizes follow from the length of the list rather than from chance, so the same history brings
 * the same prizes.
 */
#include "base/Clock.h"
#include "standin/Feature.h"
#include "tables/LotteryPrizes.h"

namespace standin {
namespace {

void recordWin(Player& player, const QString& winner, int secondsAgo) {
    constexpr int stride = 7;
    auto& wins = player.lottery_jingongdians;
    // Rows count from 1. An empty list gives row 1 and one win gives row 8, wrapping round at the
    // end of the table.
    const int prize =
        Excel::LotteryPrizes::row(std::ssize(wins) * stride % Excel::LotteryPrizes::rowCount() + 1).item();
    const int time = static_cast<int>(base::clock::unixTime()) - secondsAgo;
    // The row type is borrowed: `zhandouli` carries the prize item and `jifen` the time of the
    // win.
    wins.insert(wins.begin(), {.name = winner, .zhandouli = prize, .jifen = time});
}

const Feature lottery([](Hooks& on) {
    on.veteran([](Player& player) {
        // The oldest day comes first, because each win is put at the front.
        for (const int daysAgo : {2, 1, 0}) {
            for (const char* winner : {"江东小霸王", "卧龙岗主", "江东小霸王", "西凉铁骑"})
                recordWin(player, winner, daysAgo * 24 * 3600);
        }
    });
    on.lottery_jingongdian([](Player& player, int /*kind*/) {
        player.jingongdian -= 100;
        recordWin(player, player.playername, 0);
        player.show("抽奖成功");
    });
});

} // namespace
} // namespace standin
