// Every expedition meets the same talent and makes the same finds.

#include "standin/Feature.h"
#include "tables/ItemId.h"

namespace standin {
namespace {

// The kind decides what the other fields of a record mean. In a `State` record `level` is the
// stage; the first one also keeps the start time and, in `missioner`, the number of maps.
enum Kind { State, Talent, Find };
enum Stage { Outbound, Exploring, Returning, Home };

// A leg takes this long for each map. With two maps the stages change after 2, 4 and 6 hours.
constexpr int secondsPerLeg = 3600;
constexpr int talent = 20;

bool isGeneral(int number) {
    return number > 0;
}

void setOut(Player& player, int maps, const std::vector<int>& army) {
    // Records remain until the reward is taken, so an expedition that is home but not yet rewarded
    // also blocks a new one.
    if (!player.yuanZheng_process.empty())
        return player.show("远征队尚未归来");
    if (std::ranges::none_of(army | std::views::take(Player::battleSlotCount), isGeneral))
        return player.show("请先布置远征队");
    player.addItem(ItemId::Supplies, -maps);
    player.addItem(ItemId::TreasureMap, -maps);
    player.yuanZheng_bings = army;
    player.yuanZheng_process = {{State, Outbound, player.servertime, maps}};
    player.setCurrentUIByName("_yuanzheng");
}

/// Ends the current leg when its time is up.
void travel(Player& player) {
    auto& records = player.yuanZheng_process;
    const auto leader = std::ranges::find_if(player.yuanZheng_bings, isGeneral);
    if (records.empty() || leader == player.yuanZheng_bings.end() || records.back().level >= Home)
        return;
    // The last record is always a `State`, because finds are added before the new stage. Adding
    // them after it would make this read the wrong `level`.
    const int next = records.back().level + 1;
    // Time is measured from the first record, since later stages store 0. After a long gap the
    // stages catch up one call at a time.
    if (player.servertime < records.front().time + next * secondsPerLeg * records.front().missioner)
        return;
    if (next == Exploring)
        records.push_back({Talent, *leader, talent, 1});
    if (next == Returning)
        records.push_back({Find, ItemId::MendingStone, *leader, ItemId::TreasureMap});
    records.push_back({State, next, 0, 0});
}

// What is given here matches the records that `travel` adds. Clearing them allows the next
// expedition.
void takeReward(Player& player) {
    player.addGeneral(talent);
    player.addItem(ItemId::MendingStone, 1);
    player.addItem(ItemId::TreasureMap, 1);
    player.yuanZheng_process.clear();
    player.yuanZheng_bings.clear();
    player.show("领取成功");
    player.setCurrentUIByName("yuanzhengdui_1");
}

const Feature expedition([](Hooks& on) {
    on.YuanZheng_select(setOut);
    on.everySecond(travel);
    on.YuanZheng_take(takeReward);
});

} // namespace
} // namespace standin
