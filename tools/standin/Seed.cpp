/*
 * Makes sample players out of the tables. seedVeteran sets the riches, builds the generals with
 * raise and equip, copies some of them into the formation, and adds items and beasts. What looks
 * random comes from pick, a plain function of its seed, so the same tables give the same data. The
 * formation is drawn from the player's generals, so they have to be there first.
 */
#include "standin/Seed.h"

#include "standin/Player.h"
#include "tables/Beasts.h"
#include "tables/Buildings.h"
#include "tables/Campaigns.h"
#include "tables/Generals.h"
#include "tables/GiftCodes.h"
#include "tables/GiftPacks.h"
#include "tables/Items.h"
#include "tables/LotteryPrizes.h"
#include "tables/MountSkills.h"
#include "tables/NumberGrid.h"
#include "tables/NumberLists.h"
#include "tables/NumberSeries.h"
#include "tables/Policies.h"
#include "tables/RoleNames.h"
#include "tables/Skills.h"
#include "tables/SpecialEvents.h"
#include "tables/VipLevels.h"

namespace standin {
namespace {

using Excel::GeneralRow;
using Excel::Generals;
using Excel::ItemRow;
using Excel::Items;
using ItemId::Range;
using Veltor::bd;

constexpr int lowestStar = 3;
constexpr int highestStar = 8;
// Indexed by stage minus lowestStar, so stage 3 is st3 and stage 8 is st8; this array and the two
// limits have to change together.
constexpr std::array starSlots{&bd::st3, &bd::st4, &bd::st5, &bd::st6, &bd::st7, &bd::st8};
constexpr std::array gearSlots{&bd::jlw, &bd::jls, &bd::jlbw, &bd::jlzq};

/// Rows of the skills table.
constexpr Range generalSkills{1, 112};
constexpr Range beastProperties{162, 209};
/// Ten tiers each; the weapons in the order of the troop types.
constexpr std::array<Range, 4> troopWeapons{{{1, 10}, {31, 40}, {21, 30}, {41, 50}}};
constexpr Range troopArmours{11, 20};

constexpr size_t stackCount = 500;

/// A member of the range that looks random, and is the same for the same `seed`.
int pick(Range range, int seed) {
    // For seeds from 0 up the result stays in the range: pick({1, 12}, 5) is 1 + 185 % 12 = 6. A
    // negative seed could fall below `first`.
    constexpr int stride = 37;
    return range.first + seed * stride % range.size();
}

bd raise(const GeneralRow& row, int level, int star) {
    bd general{.index = row.number(), .level = level, .maxStar = star, .speed = row.leadership()};
    // Multiplying before dividing rounds down only once. With force 90 as the higher value,
    // leadership 75, level 1 and star 3, attack is 90 * 4 / 2 = 180, defend 75 * 4 / 3 = 100 and
    // bing 4 * 20 * 3 = 240.
    general.attack = general.attack_total = std::max(row.force(), row.intelligence()) * (level + star) / 2;
    general.defend = general.defend_total = row.leadership() * (level + star) / 3;
    general.bing = general.bing_total = (level + star) * 20 * star;
    for (int stage = lowestStar; stage <= highestStar; ++stage) {
        // Held are the stages from the base star up to the present one; the others get level and
        // num 0, by which seedGenerals passes over them.
        const bool isHeld = stage >= row.baseStar() && stage <= star;
        general.*starSlots.at(stage - lowestStar) = {
            .index = stage,
            .level = isHeld ? level : 0,
            .num = isHeld,
            .skillid = stage > lowestStar ? pick(generalSkills, row.number() + stage * stage) : 0,
        };
    }
    return general;
}

bool canWear(const GeneralRow& wearer, int star, const ItemRow& item) {
    return item.requiredStar() <= star &&
           (item.requiredKind() == GeneralKind::Any || item.requiredKind() == wearer.kind());
}

/// The best ordinary piece for each slot, and troop gear.
void equip(bd& general, const GeneralRow& row) {
    // Later pieces overwrite earlier ones in the same slot, so the last that fits wins. It is the
    // best one only as long as the item numbers ascend in quality.
    for (const Range range : {ItemId::CommonGear, ItemId::FineGear}) {
        for (int item = range.first; item <= range.last; ++item) {
            if (const ItemRow& piece = Items::row(item); canWear(row, general.maxStar, piece))
                general.*gearSlots.at(qToUnderlying(piece.slot())) = {.index = item};
        }
    }
    armTroop(general);
}

/// Every general, at all sorts of levels and stars, with spare copies. The odd-numbered ones wear gear.
void seedGenerals(Player& player) {
    for (const GeneralRow& row : Generals::rows()) {
        const int number = row.number();
        // General 7 with base star 6 would come to 6 + 3 = 9 and is cut to 8, the last stage that
        // has a slot.
        const int star = std::min(highestStar, row.baseStar() + number % 4);
        bd general = raise(row, pick({20, 99}, number), star);
        general.exp = pick({0, 99}, number);
        for (const auto slot : starSlots) {
            Veltor::st& stage = general.*slot;
            if (stage.num > 0) {
                stage.num = pick({1, 12}, number + stage.index);
                stage.exp = general.exp;
            }
        }
        if (number % 2 == 1)
            equip(general, row);
        player.bds.push_back(general);
    }
}

/// The first three generals of each troop type.
void seedFormation(Player& player) {
    // Twelve slots over four types make three each. `slot` runs on from one type to the next, so a
    // type with fewer than three generals would shift those after it.
    constexpr int slotsPerTroop = Player::battleSlotCount / allTroopTypes.size();
    auto slot = player.wufang_bings.begin();
    for (const TroopType troop : allTroopTypes) {
        const auto leads = [&](const bd& general) { return Generals::row(general.index).troopType() == troop; };
        slot = std::ranges::copy(player.bds | std::views::filter(leads) | std::views::take(slotsPerTroop), slot).out;
    }
}

/// A stack of every item but troop gear (100 of each of the bag's 60), then composed pieces up to the full count.
void seedItems(Player& player) {
    for (const ItemRow& row : Items::rows()) {
        const int item = row.number();
        // Composed bases are left out here, and come with their affixes in the loop below.
        if (ItemId::isGeneralGear(item) && !ItemId::ComposedBases.contains(item))
            player.zbitems.push_back({.index = item, .num = pick({1, 3}, item)});
        else if (item > ItemId::TroopGear.last && !ItemId::isGeneralGear(item) && !ItemId::isAffix(item))
            player.bagitems.push_back({.index = item, .num = 100});
    }
    // Counts what both lists already hold, so it adds only what is missing from 500.
    for (int piece = 0; player.bagitems.size() + player.zbitems.size() < stackCount; ++piece) {
        player.zbitems.push_back({.index = pick(ItemId::ComposedBases, piece),
                                  .index_2 = pick(ItemId::SevenStarAffixes, piece),
                                  .index_3 = pick(ItemId::SixStarAffixes, piece * 2 + 1),
                                  .num = 1,
                                  .state = piece % 10 == 9});
    }
    player.numofbag = 72;
    player.numofzb = 480;
}

/// Two worn, which leaves one open slot empty, and three of each kind in store, of which the last is locked.
void seedBeasts(Player& player) {
    const int kinds = Excel::Beasts::rowCount();
    player.qinglong = sampleBeast(0);
    player.baihu = sampleBeast(1);
    // The range holds 3 * kinds serials, so each kind comes up exactly three times.
    for (int serial = kinds; serial < 4 * kinds; ++serial)
        player.mythzbs.push_back(sampleBeast(serial));
    player.mythzbs.back().mode = 1;
}

void seedRealm(Player& player) {
    player.level = 55;
    player.level_exp = 42;
    player.neizheng = 68;
    player.junshi = 52;
    player.zhandouli = 386'420;
    player.curentZhanyi = 12;
    player.maxZhanyi = 14;

    player.zhucheng_level = 48;
    player.zhucheng_exp = 6350;
    player.liantie_level = 45;
    player.liantie_exp = 1280;
    player.nongye_level = 46;
    player.nongye_exp = 8725;

    player.huangjin = 88'000;
    player.baiyi = 260'000;
    player.jinqian = 12'500'000;
    player.tiekuang = 8'400'000;
    player.liangshi = 9'600'000;
    player.gongxun = 52'000;
    player.weiwang = 120'000;
    player.jifen = 3'600;
    player.jingongdian = 240;
    player.onlinePoint = 1'500;
}

template <class... Tables>
void load() {
    (Tables::instanse(), ...);
}

} // namespace

void loadTables() {
    using namespace Excel;
    load<sheet0, sheet1, sheet2, sheet3, sheet4, sheet5, sheet6, sheet7, sheet8, sheet9, sheet10, sheet11, sheet12,
         sheet13, sheet14, sheet15, sheet16>();
}

Veltor::mythzb sampleBeast(int serial) {
    const auto property = [&](int line) {
        return Veltor::v2{pick(beastProperties, serial * 5 + line), pick({10, 50}, serial + line)};
    };
    return {serial % Excel::Beasts::rowCount() + 1, 0, property(1), property(2), property(3), property(4), property(5)};
}

bd recruit(int number) {
    const GeneralRow& row = Generals::row(number);
    // With the star equal to the base star, just one stage is held, with num 1.
    return raise(row, 1, row.baseStar());
}

void armTroop(bd& general) {
    // One tier per ten levels, capped at the last: level 55 gives 5, level 120 gives 9. For troop
    // type 2 at level 55 that makes weapon 31 + 5 = 36 and armour 11 + 5 = 16. The type values
    // count from 1, hence the subtraction below.
    const int tier = std::min(general.level / troopArmours.size(), troopArmours.size() - 1);
    const Range weapons = troopWeapons.at(qToUnderlying(Generals::row(general.index).troopType()) - 1);
    general.zbw = {.index = weapons.first + tier, .level_Qianghua = tier};
    general.zbs = {.index = troopArmours.first + tier, .level_Qianghua = tier};
}

void seedVeteran(Player& player) {
    seedRealm(player);
    seedGenerals(player);
    seedFormation(player);
    seedItems(player);
    seedBeasts(player);
}

} // namespace standin
