/*
 * Shows a general's attributes and trades the copies he holds at each star. `split` turns copies
 * into shards and soul fragments, while `upgrade` turns five copies into one of the next star.
 * Both change the counts in place through `stageOf` and then push the general.
 */
#include "defs/Account.h"
#include "standin/Feature.h"
#include "tables/ItemId.h"

namespace standin {
namespace {

using Veltor::bd;

constexpr int lowestStar = 3;
constexpr int copiesPerUpgrade = 5;
constexpr int shardsPerCopy = 5;

/// The client's own reckoning, with zeros where only a real server knows better, and the combat power last.
std::vector<int> attributesOf(const bd& general) {
    constexpr int countBeforePower = 40;
    Account reckoner;
    // The reckoner knows this general alone, so the player's other generals have no part in the
    // result.
    reckoner.bds = {general};
    std::vector<int> attributes = reckoner.prosOf(general.index);
    std::ranges::replace(attributes, -1, 0);
    // The fixed length puts the combat power at index 40, however many attributes came before it.
    attributes.resize(countBeforePower);
    attributes.push_back(reckoner.zhandouliOf(general.index));
    return attributes;
}

Veltor::st& stageOf(bd& general, int star) {
    // The table starts at star 3 and ends at star 8. Any other star makes `at` throw.
    constexpr std::array stages{&bd::st3, &bd::st4, &bd::st5, &bd::st6, &bd::st7, &bd::st8};
    return general.*stages.at(star - lowestStar);
}

void showDetail(Player& player, int number, int tab) {
    const bd& general = player.general(number);
    player.onshowBDdetail(general, tab, attributesOf(general));
}

void split(Player& player, int number, int star, int count) {
    Veltor::st& stage = stageOf(player.general(number), star);
    // One copy must remain: with three copies two can be split, but not three.
    if (count >= stage.num)
        return player.show("数量不足");
    stage.num -= count;
    // Star 3 gives the first kind of shard and each higher star the next, until the last kind
    // serves all stars above it. Two copies yield 10 shards and 2 soul fragments.
    const int shard = std::min(ItemId::Shards.first + star - lowestStar, ItemId::Shards.last);
    const std::vector<Veltor::bagitem> yield{{.index = shard, .num = count * shardsPerCopy},
                                             {.index = ItemId::SoulFragments.first, .num = count}};
    player.pushGeneral(number);
    for (const Veltor::bagitem& stack : yield)
        player.addItem(stack.index, stack.num);
    player.onfenjieStar(yield);
}

void upgrade(Player& player, int number, int star, int count) {
    constexpr int highestStar = 8;
    // This test must come first, because `stageOf` has no entry for a ninth star.
    if (star >= highestStar)
        return player.show("已达最高星级");
    bd& general = player.general(number);
    // Two upgrades from star 5 take 10 copies there and add 2 at star 6.
    stageOf(general, star).num -= count * copiesPerUpgrade;
    stageOf(general, star + 1).num += count;
    general.maxStar = std::max(general.maxStar, star + 1);
    player.pushGeneral(number);
    player.show("升级成功");
}

const Feature generalDetail([](Hooks& on) {
    on.showBDdetail(showDetail);
    on.fenjieStar(split);
    on.upgradeStar(upgrade);
});

} // namespace
} // namespace standin
