/*
 * Gives a veteran a set of challenge rankings and special events, and records which campaign and
 * event the player picks. The events carry a packed number whose lowest bit says that they are
 * done; `grantEvents` sets it for the used ones and `takeUpEvent` for the one chosen.
 */
#include "base/Clock.h"
#include "standin/Feature.h"
#include "tables/ItemId.h"

namespace standin {
namespace {

constexpr int hour = 3600;
constexpr int completed = 1;

void announceChallenge(Player& player) {
    constexpr int quarry = 39;
    const std::array rivals{"卧龙先生", "江东小霸王", "常山子龙", "西凉铁骑", "锦帆游侠", "河北义士", "南中蛮王"};
    player.jlindex_days = {quarry};
    for (int rank = 1; rank <= std::ssize(rivals); ++rank) {
        // The values fall by 4 per rank, from 36 for the first to 12 for the seventh.
        player.jlindex_dayRankings.push_back({.rank = rank, .name = rivals.at(rank - 1), .zhandouli = 40 - 4 * rank});
        // The earlier ranking lists the same names in reverse order: rank 1 takes the last name.
        player.lastjlindex_dayRankings.push_back({.rank = rank, .name = rivals.at(rivals.size() - rank)});
    }
    // The player's own row comes last and leaves its rank at the default.
    player.jlindex_dayRankings.push_back({.name = player.playername});
}

/// A bonus, a fight and two star souls at 80% are open; one kind is used up for the day, another begun.
void grantEvents(Player& player) {
    const int now = static_cast<int>(base::clock::unixTime());
    // The item number starts at bit 22, the 80 percent at bit 3 and the count of two at bit 1. Bit
    // 0 stays clear, as it is the `completed` mark.
    constexpr int offer = ItemId::StarSoul << 22 | 80 << 3 | 2 << 1;
    player.specialEvents = {
        {5, now + 2 * hour, 0, 7}, {2, now + 26 * hour, 0, 39}, {9, now + 5 * hour, offer, 2}, {1, now, completed, 1},
        {1, now, completed, 4},    {1, now, completed, 5},      {8, now, completed, 1},
    };
}

void takeUpEvent(Player& player, int kind, int general) {
    for (Veltor::timemission& event : player.specialEvents) {
        // Setting the bit with an or keeps the rest of a packed offer intact.
        if (event.missionID == kind && event.missioner == general)
            event.time |= completed;
    }
    player.show("事件已完成");
}

const Feature campaigns([](Hooks& on) {
    on.veteran(announceChallenge);
    on.veteran(grantEvents);
    on.setcurentZhanyi([](Player& player, int campaign) { player.curentZhanyi = campaign; });
    on.select_specialEvents(takeUpEvent);
});

} // namespace
} // namespace standin
