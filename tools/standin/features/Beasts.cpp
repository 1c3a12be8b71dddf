/*
 * Moves a player's beasts between the store and five worn slots, fuses them, and hatches new ones
 * from eggs. The store is `mythzbs`; whatever uses up a stored beast removes it through `take`,
 * which also tells whether it was there. Eggs go through three nests: `putEggIn` starts a
 * countdown, the hook for every second runs it down, and taking the beast empties the nest and
 * calls `grantBeast`. Changes to worn or fused beasts end by opening the matching tab again.
 */
#include "standin/Feature.h"
#include "standin/Seed.h"
#include "tables/ItemId.h"

namespace standin {
namespace {

using Veltor::mythzb;

/// The player panel's tabs. Its slots change without an event, so an answer opens the tab again.
enum Tab { WornTab = 1, FusionTab = 2, RebirthTab = 4 };

constexpr int hatchingSeconds = 8 * 3600;

// The pointers lead into the player itself, so writing through one changes what is worn.
std::array<mythzb*, 5> wornSlots(Player& player) {
    return {&player.qinglong, &player.baihu, &player.xuanwu, &player.zhuque, &player.qilin};
}

/// Takes a beast out of the store; false when it is not there.
bool take(Player& player, const mythzb& beast) {
    const auto found = std::ranges::find(player.mythzbs, beast);
    // The comma expression erases the beast first and then yields true, so one call both tests and
    // removes. Of several equal beasts only the first goes.
    return found != player.mythzbs.end() && (player.mythzbs.erase(found), true);
}

void grantBeast(Player& player) {
    // The number passed on comes from the server time alone, so two beasts granted within the same
    // second get the same one.
    player.mythzbs.push_back(sampleBeast(player.servertime % 1000));
    player.show("获得一只新的神兽");
}

void wear(Player& player, const mythzb& beast) {
    const auto worn = wornSlots(player);
    // Type 0 marks an empty slot. The beast goes into the first one, whatever its own type.
    const auto empty = std::ranges::find(worn, 0, &mythzb::type);
    // The slot is tested before `take` runs. The other way round, a beast would vanish from the
    // store when all five slots are full.
    if (empty != worn.end() && take(player, beast))
        **empty = beast;
    player.onshowplayerplane(WornTab);
}

void takeOff(Player& player, const mythzb& beast) {
    for (mythzb* worn : wornSlots(player)) {
        // The exchange returns the worn beast and leaves a default one in its place, which frees
        // the slot for `wear`.
        if (*worn == beast)
            player.mythzbs.push_back(std::exchange(*worn, {}));
    }
    player.onshowplayerplane(WornTab);
}

void setLock(Player& player, const mythzb& beast, int lock) {
    if (const auto found = std::ranges::find(player.mythzbs, beast); found != player.mythzbs.end())
        found->mode = lock;
}

void fuse(Player& player, const mythzb& first, const mythzb& second, std::vector<Veltor::v2> kept) {
    if (!take(player, first) || !take(player, second))
        return;
    // The price must be worked out before the list is padded to five. Two kept entries cost 2000;
    // after the resize it would come to 5000 for any choice.
    player.huangjin -= 1000 * static_cast<int>(kept.size());
    kept.resize(5);
    player.mythzbs.push_back({first.type, 0, kept[0], kept[1], kept[2], kept[3], kept[4]});
    player.onshowplayerplane(FusionTab);
    player.show("融合成功");
}

void giveRebirth(Player& player, const mythzb& first, const mythzb& second, const mythzb& third) {
    if (take(player, first) && take(player, second) && take(player, third))
        grantBeast(player);
    player.onshowplayerplane(RebirthTab);
}

// Both members are references, so a `Nest` returned by value still writes to the player's own
// fields.
struct Nest {
    int& state;
    int& secondsLeft;
};

// Slots count from 1 to 3. Any other number makes `at` throw.
Nest nest(Player& player, int slot) {
    return std::array<Nest, 3>{{{player.fuhuaState_1, player.fuhuaTimes_1},
                                {player.fuhuaState_2, player.fuhuaTimes_2},
                                {player.fuhuaState_3, player.fuhuaTimes_3}}}
        .at(slot - 1);
}

// State 1 means that an egg lies in the nest, and 0 that the nest is open and empty.
void putEggIn(Player& player, int slot) {
    nest(player, slot).state = 1;
    nest(player, slot).secondsLeft = hatchingSeconds;
    player.addItem(ItemId::BeastEgg, -1);
}

const Feature beasts([](Hooks& on) {
    on.mythzb_setUpZB(wear);
    on.mythzb_setDownZB(takeOff);
    on.mythzb_lock(setLock);
    on.mythzb_ronghe(fuse);
    on.mythzb_zhongsheng(giveRebirth);

    // A veteran starts with an egg in the first nest and an empty second one. The third is left as
    // it was.
    on.veteran([](Player& player) {
        player.fuhuaState_1 = 1;
        player.fuhuaTimes_1 = hatchingSeconds;
        player.fuhuaState_2 = 0;
    });
    on.everySecond([](Player& player) {
        // The comparison counts as 1 or 0, so the time falls by one each second and stops at 0.
        for (const int slot : {1, 2, 3})
            nest(player, slot).secondsLeft -= nest(player, slot).secondsLeft > 0;
    });
    on.fuhua_unlock([](Player& player, int slot) { nest(player, slot).state = 0; });
    on.fuhua_make(putEggIn);
    // Only the countdown ends here. The state stays 1 until the beast is taken.
    on.fuhua_complete([](Player& player, int slot) { nest(player, slot).secondsLeft = 0; });
    on.fuhua_take([](Player& player, int slot) {
        nest(player, slot).state = 0;
        grantBeast(player);
    });
});

} // namespace
} // namespace standin
