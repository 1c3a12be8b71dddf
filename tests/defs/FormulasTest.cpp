/*
 * Works through the arithmetic of a general's attributes, combat power, gear, mount and beast
 * bonuses, and of the VIP levels. The fixture owns one general and scratch rows for a skill and an
 * item; a test writes numbers into their columns and reads the outcome from prosOf() or
 * zhandouliOf(). The numbers are chosen so that a result shows which column, slot or star
 * contributed. The tests outside the fixture use the tables' own rows instead.
 */
#include "defs/Account.h"
#include "support/ScratchRow.h"
#include "tables/Generals.h"
#include "tables/Items.h"
#include "tables/Skills.h"
#include "tables/Vip.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::ElementsAre;

constexpr int force = 0;

/// General 1 is a civil cavalryman with 55, 99, 93, 98 and 87: a combat power of 4320 by himself.
class Formulas : public testing::Test {
protected:
    // The five attributes add up to 432, and each point counts 10.
    static constexpr int barePower = 4320;

    Formulas() { player.bds = {{.index = 1, .maxStar = 5}}; }
    Veltor::bd& general() { return player.bds.front(); }
    // The 55 is the general's own force, so for that entry the result is the gain alone; other
    // entries come back whole.
    int gainIn(int entry) { return player.prosOf(1).at(entry) - (entry == force ? 55 : 0); }

    Account player;
    ScratchRow<Excel::Skills> skill{1};
    ScratchRow<Excel::Items> item{134};
};

// Every column holds its own number, so each entry names the column that feeds it: force is 55 + 3
// = 58, and the 15 in the thirteenth place comes from column 15.
TEST_F(Formulas, EachSkillColumnFeedsItsEntryAndBeastsOnlySome) {
    for (int column = 3; column <= 36; ++column)
        skill.set(column, column);
    general().st4.skillid = 1;
    general().attack_total = 700;
    general().defend_total = 800;
    general().bing_total = 1001;
    EXPECT_THAT(player.prosOf(1),
                ElementsAre(58, 103, 98, 104, 94, 0, 11, -1, -1, -1, -1, -1, 15, 16, 17, 12, 13, 14, 20, 22, 35, 34, 36,
                            33, 29, 31, 23, 24, 18, 21, 26, 27, 700, 800, 1001, 0, 0));
    // 4570 + 2000 + 80 × 48 + 40 × 39 + 10 × 138 + 50 × 94 + 200 × 22 + 100 × 31 + 20 × 23 + 5 × 24 + 25 × 29 + 15 × 18
    EXPECT_EQ(player.zhandouliOf(1), 27125);

    // This general has no stars, skills or totals left, so what exceeds his own attributes comes
    // from the beast. Strength 10 means 1.0 times the column, and just ten entries receive
    // something.
    general() = {.index = 1};
    skill->col_43 = 2;
    player.level = 30;
    player.qinglong = {.type = 1, .pro1 = {1, 10}};
    EXPECT_THAT(player.prosOf(1), ElementsAre(58, 103, 98, 104, 94, 0, 0, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                              0, 0, 0, 29, 31, 0, 0, 18, 21, 26, 0, 0, 0, 0, 0, 0));
}

TEST_F(Formulas, EachGearPropertyHasItsWeight) {
    const std::array weights{10, 10, 10,  10, 10, 10, 0,  0,  0,  10, 10, 10,  10, 25, 80, 40,
                             80, 40, 100, 20, 5,  15, 80, 40, 50, 50, 50, 200, 40, 80, 50};
    general().zbs.index_3 = 134;
    // Properties count from 1, so the first weight belongs to property 1. The text is
    // "property,value": with value 3 and weight 80, property 15 adds 240.
    for (int property = 1; const int weight : weights) {
        item->col_26 = QString("%1.0,3").arg(property);
        EXPECT_EQ(player.zhandouliOf(1) - barePower, 3 * weight) << "property " << property;
        ++property;
    }
}

TEST_F(Formulas, StarsUnlockSkillsAndGearBonuses) {
    skill->col_3 = 1;
    for (Veltor::st* stage :
         {&general().st3, &general().st4, &general().st5, &general().st6, &general().st7, &general().st8})
        stage->skillid = 1;
    general().jdskills = {1, 0, 1};
    item->col_23 = 5;
    item->col_25 = "1,10";
    item->col_26 = "1,5,5";
    item->col_29 = "1,100";
    item->col_32 = "1,10000";
    item->col_35 = "1,1000";
    general().jlw.index = 134;
    // Each stage adds 1 from its own star on, and jdskills add 1 throughout. The gear adds 10 at
    // five stars, 100 more at six and 1000 more at seven: 1 + 3 + 10 = 14 at five. The
    // three-number text in col_26 and the 10000 in col_32 add nothing.
    for (const auto& [star, gain] : std::map<int, int>{{3, 2}, {4, 3}, {5, 14}, {6, 115}, {7, 1116}, {8, 1117}}) {
        general().maxStar = star;
        EXPECT_EQ(gainIn(force), gain) << star << " stars";
    }
    // The general is civil, so the whole item drops out and leaves six stages and 1 from jdskills.
    item->col_24 = qToUnderlying(GeneralKind::Martial);
    EXPECT_EQ(gainIn(force), 7);
}

TEST_F(Formulas, TheLordsLevelOpensBeastsAndTheirProperties) {
    skill->col_3 = 3;
    skill->col_43 = 6;                // cavalry
    const Veltor::v2 property{1, 15}; // 4.5, cut to 4
    player.qinglong = player.baihu = player.xuanwu =
        player.qilin = {1, 0, property, property, property, property, property};
    player.zhuque = {0, 0, property, property, property, property, property};
    // Level 45 opens two beasts with two properties each, 4 × 4 = 16; the cut is made per
    // property, or 18 would result. At 90 five properties of four beasts count, 20 × 4 = 80,
    // because zhuque has type 0.
    for (const auto& [level, gain] : std::map<int, int>{{29, 0}, {30, 4}, {45, 16}, {90, 80}}) {
        player.level = level;
        EXPECT_EQ(gainIn(force), gain) << "level " << level;
    }
    // -15 tenths of 3 is -4.5, which is cut towards zero and not down to -5.
    EXPECT_EQ(Account::MythzbCore_countof(general(), {.type = 1, .pro1 = {1, -15}}, 3, 1), -4);
    skill->col_43 = 3; // bows
    EXPECT_EQ(gainIn(force), 0);
}

TEST_F(Formulas, TheMountBonusNeedsEveryCondition) {
    struct Case {
        int lordLevel, star, level, mount, grade, bonus;
    };
    // The first case meets every condition exactly. Each of the others falls short in a single one
    // and loses the whole 1000.
    for (const Case& each : {Case{45, 7, 150, 134, 3, 1000}, Case{44, 7, 150, 134, 3, 0}, Case{45, 6, 150, 134, 3, 0},
                             Case{45, 7, 149, 134, 3, 0}, Case{45, 7, 150, 0, 3, 0}, Case{45, 7, 150, 134, 2, 0}}) {
        player.level = each.lordLevel;
        general() = {.index = 1, .level = each.level, .maxStar = each.star, .jlzq = {each.mount}};
        item->col_42 = each.grade;
        EXPECT_EQ(player.zhandouliOf(1) - barePower, each.bonus);
    }
}

TEST(GearBonus, EachItemNumberIsJudgedByItsOwnRequirements) {
    struct Case {
        int general, star, item, attribute, bonus;
    };
    // General 1 is civil, general 3 martial. Item 187 asks for a martial general of five stars; base 240 for a
    // martial one of seven; the affixes 200 (seven-star run) and 269 (six-star run) ask for nothing.
    for (const Case& each :
         {Case{3, 5, 187, 1, 10}, Case{1, 5, 187, 1, 0}, Case{3, 4, 187, 1, 0}, Case{3, 7, 187, 20, 15},
          Case{3, 6, 187, 20, 0}, Case{1, 6, 269, 26, 12}, Case{1, 6, 240, 11, 0}, Case{1, 6, 200, 16, 0},
          Case{1, 7, 200, 16, 5}, Case{1, 6, 0, 1, 0}, Case{1, 6, -1, 1, 0}}) {
        const Veltor::bd general{.index = each.general, .maxStar = each.star};
        EXPECT_EQ(Account::nzbProOf(general, each.item, each.attribute, 0), each.bonus)
            << "item " << each.item << ", attribute " << each.attribute << ", star " << each.star;
    }
    const Veltor::bd civil{.index = 1, .maxStar = 6};
    // Just the affix 269 suits a civil general of six stars, so the sum is its 12 alone.
    EXPECT_EQ(Account::nzbProOfAll({.index = 240, .index_2 = 200, .index_3 = 269}, civil, 26, 0), 12);
    // A number that is in no row throws, unlike 0 and -1, which mean an empty place and give 0.
    EXPECT_THROW(Account::nzbProOf(civil, 494, 1, 0), base::Error);
}

// The strength is in tenths and the product is cut: 35 × 1 gives 3, and 5 × 1 gives 0.
TEST(BeastBonus, CountsInTenthsForTheTroopTypesItReaches) {
    struct Case {
        int skill, column, strength, general, bonus;
    };
    // General 1 leads cavalry, general 3 bowmen. Skill 162 gives bowmen 1 force, 125 every type 1 force; 113 and
    // skill 1 (intelligence 20) reach nobody; a pair that names no skill adds nothing.
    for (const Case& each : {Case{162, 3, 35, 3, 3}, Case{162, 3, 35, 1, 0}, Case{125, 3, 35, 1, 3},
                             Case{125, 3, 35, 3, 3}, Case{125, 3, 5, 3, 0}, Case{113, 3, 35, 3, 0},
                             Case{1, 4, 35, 1, 0}, Case{1, 4, 35, 3, 0}, Case{0, 3, 35, 3, 0}}) {
        const Veltor::mythzb beast{.type = 1, .pro1 = {each.skill, each.strength}};
        EXPECT_EQ(Account::MythzbCore_countof({.index = each.general}, beast, each.column, 1), each.bonus)
            << "skill " << each.skill << ", general " << each.general;
    }
}

// The list is summed entry by entry: general 1 counts twice because he is named twice, while the
// unowned 2 and the empty 0 add nothing.
TEST_F(Formulas, AGeneralWhoIsNotOwnedCountsForNothing) {
    EXPECT_TRUE(player.prosOf(2).empty());
    EXPECT_EQ(player.zhandouliOf({1, 2, 0, 1}), 2 * barePower);
}

// A threshold belongs to the level it opens: 299 is still level 0 and 300 is level 1. The effect
// runs ahead of the level at the top, 14 at level 12, and the highest level keeps naming its own
// threshold as the next.
TEST(Vip, LevelEffectAndNextThreshold) {
    for (const auto& [gold, level, effect, next] : {std::tuple(-1, 0, 0, 300),
                                                    {299, 0, 0, 300},
                                                    {300, 1, 1, 1000},
                                                    {886'000, 10, 10, 1'380'000},
                                                    {1'950'000, 12, 14, 2'880'000},
                                                    {2'879'999, 12, 14, 2'880'000},
                                                    {2'880'000, 13, 16, 2'880'000},
                                                    {5'000'000, 13, 16, 2'880'000}}) {
        EXPECT_EQ(vip::levelOf(gold), level);
        EXPECT_EQ(vip::effectOf(level), effect);
        EXPECT_EQ(vip::nextThreshold(level), next);
    }
}

} // namespace
} // namespace test
