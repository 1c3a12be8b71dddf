/*
 * Maps an item number to its picture, its detail view and its way of being drawn. `familyOf`
 * searches the `families` table, and `iconOf` calls the sprite function of the family it finds.
 * Those functions turn the number into a position in a sprite list held by `BagManage` or
 * `PlatformSet`, so the order of each list has to match the item numbers. A new run of items needs
 * an entry in the table and pictures at the positions its function computes.
 */
#include "items/icons/ItemFamily.h"

#include "items/bag/BagManage.h"
#include "items/detail/DetailBagitemManage.h"
#include "items/icons/BagItem.h"
#include "items/icons/ItemSprites.h"
#include "shell/startup/PlatformSet.h"

namespace HX {
namespace {

using namespace ItemId;
using Detail = DetailBagitemManage;
using Icon = BagItem;
using Set = RW::PlatformSet;

// Stands in where there is no picture, so that `sprite` can be called without a null check.
engine::Sprite noSprite(int /*item*/) {
    return {};
}

/// Troop gear has no entries of its own, and shares the first.
engine::Sprite commonSprite(int item) {
    // Numbers below the shards would give a negative position, and `max` lifts them to 0. Shards,
    // common gear, crafting items and fine gear share this list, so it has to run on from
    // `Shards.first` without gaps.
    return engine::find<BagManage>()->logo_sprites.value(std::max(0, item - Shards.first));
}

engine::Sprite baseSprite(int item) {
    // Bases of one kind share a picture, and the weapon base's kind stands at position 0.
    const int entry = qToUnderlying(Excel::Items::row(item).kind()) - qToUnderlying(ItemKind::WeaponBase);
    return engine::find<BagManage>()->logo2_sprites_bg.value(entry);
}

/// The list leaves out the affixes that lie between the boxes.
engine::Sprite boxSprite(int item) {
    // If the boxes run from 253 to 268 and the affixes from 269 to 309, item 310 gives 310 - 253 -
    // 41 = 16, right after item 268 at 15.
    const int skipped = item > SixStarAffixes.last ? SixStarAffixes.size() : 0;
    return engine::find<BagManage>()->logo_sprites_3.value(item - SupplyBoxes.first - skipped);
}

// `firstItem` is the number of the list's first picture, not of the family's first item. Items 446
// to 477 share a list with 445, so 446 reads position 446 - 445 = 1. A position outside the list
// gives an empty string.
template <QStringList Set::*list, int firstItem>
engine::Sprite listed(int item) {
    return ((*engine::find<Set>()).*list).value(item - firstItem);
}

template <engine::Sprite Set::*sprite>
engine::Sprite single(int /*item*/) {
    return (*engine::find<Set>()).*sprite;
}

constexpr Range lateConsumables{GoldBoxes.first, EventCards.last};

// clang-format off
constexpr ItemFamily families[] = {
    {TroopGear,            commonSprite},
    {Shards,               commonSprite,                       &Detail::zbs_show_123_125},
    {SoulFragments,        commonSprite,                       &Detail::zbs_show_126_130},
    {only(ExperienceBook), commonSprite,                       &Detail::zbs_show_131},
    {only(StarSoul),       commonSprite,                       &Detail::zbs_show_132},
    {only(MendingStone),   commonSprite,                       &Detail::zbs_show_133},
    {CommonGear,           commonSprite,                       &Detail::zb_show},
    {Crafting,             commonSprite,                       &Detail::showCraftingItem},
    {FineGear,             commonSprite,                       &Detail::zb_show},
    {SevenStarAffixes,     noSprite,                           &Detail::zb_show,          &Icon::onBagitemsChanged_2},
    {ComposedBases,        baseSprite,                         &Detail::zb_show,          &Icon::onBagitemsChanged_2},
    {SupplyBoxes,          boxSprite,                          &Detail::zbs_show_253_261, &Icon::onBagitemsChanged_3},
    {{Money, BeastBox},    boxSprite,                          &Detail::zbs_show_262_268, &Icon::onBagitemsChanged_3},
    {SixStarAffixes,       noSprite,                           nullptr,                   &Icon::onBagitemsChanged_3},
    {lateConsumables,      boxSprite,                          &Detail::zbs_show_310_314, &Icon::onBagitemsChanged_4},
    {{315, 378},           listed<&Set::sprites_315_378, 315>, &Detail::zb_show,          &Icon::onBagitemsChanged_5},
    {only(TreasureMap),    single<&Set::sprites_379>,          &Detail::zbs_show_126_130},
    {{380, 395},           listed<&Set::sprites_380_395, 380>, &Detail::zb_show},
    {{396, 411},           listed<&Set::sprites_396_411, 396>, &Detail::zb_show},
    {{412, 443},           listed<&Set::sprites_412_443, 412>, &Detail::zb_show},
    {only(RestockCard),    single<&Set::sprites_444>,          &Detail::zbs_show_444_445},
    {only(Supplies),       listed<&Set::sprites_445_477, 445>, &Detail::zbs_show_444_445},
    {{446, 477},           listed<&Set::sprites_445_477, 445>, &Detail::zb_show},
    {{478, 493},           listed<&Set::sprites_478_493, 478>, &Detail::zb_show},
};
// clang-format on

} // namespace

const ItemFamily& familyOf(int item) {
    // Static, because the function returns a reference to it.
    static constexpr ItemFamily noFamily{only(None), noSprite};
    const auto* found =
        std::ranges::find_if(families, [&](const ItemFamily& each) { return each.items.contains(item); });
    return found == std::end(families) ? noFamily : *found;
}

engine::Sprite iconOf(int item) {
    return familyOf(item).sprite(item);
}

void showAffixMark(engine::Image& mark, int affix) {
    mark.setActive(affix > 0);
    if (affix > 0) {
        // Relies on the six star affixes having higher numbers than the seven star ones. Both runs
        // count from their own start in the same list, so the first affix of either shows the same
        // mark.
        const Range run = affix >= SixStarAffixes.first ? SixStarAffixes : SevenStarAffixes;
        mark.setSprite(engine::find<BagManage>()->chart_sprites.value(run.offsetOf(affix)));
    }
}

} // namespace HX
