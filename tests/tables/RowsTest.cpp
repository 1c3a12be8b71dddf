// The named accessors, read against rows whose cells are final.

#include "support/LogGuard.h"
#include "tables/Buildings.h"
#include "tables/Campaigns.h"
#include "tables/Generals.h"
#include "tables/Items.h"
#include "tables/LotteryPrizes.h"
#include "tables/NumberLists.h"
#include "tables/NumberSeries.h"
#include "tables/Policies.h"
#include "tables/Skills.h"
#include "tables/SpecialEvents.h"

#include <gmock/gmock.h>

#include <map>
#include <numeric>

using namespace Excel;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;

namespace {

TEST(GeneralRow, NamesItsColumns) {
    // Row 3 is the sample here. Its five abilities go into one array, so a failure prints all five
    // together, in the order force, intelligence, politics, leadership, charm.
    const GeneralRow& general = Generals::row(3);
    EXPECT_THAT((std::array{general.force(), general.intelligence(), general.politics(), general.leadership(),
                            general.charm()}),
                ElementsAre(80, 81, 43, 74, 86));
    EXPECT_EQ(general.troopType(), TroopType::Bow);
    EXPECT_EQ(nameOf(general.kind()), "武");
    EXPECT_EQ(nameOf(Generals::row(1).kind()), "文");
    EXPECT_FALSE(Generals::row(244).canBeStarter());

    // A stage is a number followed by a list of generals, and either part may be blank. For row 3,
    // stage 1 gives 156 with generals 7 and 47, stage 2 gives 225 with nobody, and stage 3 gives 0
    // with nobody. Stages run from 1 to 3, so 4 throws instead of giving an empty stage.
    EXPECT_THAT(general.starStage(1), FieldsAre(156, ElementsAre(7, 47)));
    EXPECT_THAT(general.starStage(2), FieldsAre(225, IsEmpty()));
    EXPECT_THAT(general.starStage(3), FieldsAre(0, IsEmpty()));
    EXPECT_EQ(general.stageEvent(), 3);
    EXPECT_THROW(general.starStage(4), base::Error);
}

TEST(GeneralRow, StagesNameGeneralsByNumberAndCutFractions) {
    // Turns general numbers into names in list order, so the expectations below check the order as
    // well as the members. A number without a row makes the lookup throw.
    const auto namesOf = [](const std::vector<int>& numbers) {
        QStringList names;
        for (const int number : numbers)
            names << Generals::row(number).name();
        return names;
    };
    EXPECT_EQ(namesOf(Generals::row(3).starStage(1).generals), QStringList({"刘备", "孙坚"}));
    for (const int stage : {1, 2, 3})
        EXPECT_EQ(namesOf(Generals::row(103).starStage(stage).generals), QStringList({"关羽", "诸葛亮"})) << stage;
    // The cell is text with a fraction, "54.0". It is cut to 54, and row 54 is 孟获, the name that
    // the next line expects.
    EXPECT_EQ(Generals::row(64).col_23, "54.0");
    EXPECT_EQ(namesOf(Generals::row(64).starStage(1).generals), QStringList({"孟获"}));
    EXPECT_THAT(numbersOf(Generals::row(266).col_9), IsEmpty());
}

TEST(GeneralRow, RoleCreationDrawsFromThreePools) {
    // Counts eligible generals by base star. Adding a bool adds 1 or 0, and the indexing creates
    // the key even when it adds 0. That is why star 8 is expected with a count of 0: such generals
    // exist, but none may be a starter. The three pools hold 55 + 162 + 112 = 329 generals, which
    // with the 10 excluded numbers makes the 339 rows of the table.
    std::map<int, int> poolSizes;
    for (const GeneralRow& general : Generals::rows()) {
        const int number = general.number();
        const bool excluded = number == 244 || number == 245 || (number >= 247 && number <= 254);
        EXPECT_EQ(general.canBeStarter(), !excluded) << number;
        poolSizes[general.baseStar()] += general.canBeStarter();
    }
    EXPECT_EQ(poolSizes, (std::map<int, int>{{3, 55}, {4, 162}, {5, 112}, {8, 0}}));
}

TEST(GeneralRow, IsSoldOnlyWithFiveOrSixStars) {
    // A price is an optional pair that depends on the star asked for: general 18 gives 1600 and 5
    // at five stars, 8000 and 3 at six. Other stars give an empty optional, not an exception, and
    // so does a general who isn't sold, such as number 1.
    EXPECT_THAT(Generals::row(18).prestigePrice(5), Optional(FieldsAre(1600, 5)));
    EXPECT_THAT(Generals::row(18).prestigePrice(6), Optional(FieldsAre(8000, 3)));
    EXPECT_FALSE(Generals::row(18).prestigePrice(4));
    EXPECT_FALSE(Generals::row(1).prestigePrice(5));
}

TEST(GeneralRow, IndentsEachParagraphOfTheBiography) {
    // Five no-break spaces. The indent is repeated after each blank line between paragraphs, and a
    // general without a biography still gets one indent, as row 244 shows.
    const QString indent = "\u00a0\u00a0\u00a0\u00a0\u00a0";
    EXPECT_TRUE(Generals::row(1).biography().startsWith(indent + "字仲达，河内大族，司马八达之一。\n\n" + indent));
    EXPECT_EQ(Generals::row(244).biography(), indent);
}

// Each tier gives its own list of attribute and amount pairs, in a fixed order. The same attribute
// may occur in two tiers: item 187 has Troops 20 in the base tier and Troops 10 at six stars, and
// the two aren't merged. A tier without bonuses gives an empty list.
TEST(ItemRow, GroupsBonusesByTier) {
    const ItemRow& armour = Items::row(187);
    EXPECT_THAT(armour.bonuses(BonusTier::Base),
                ElementsAre(FieldsAre(Attribute::Force, 10), FieldsAre(Attribute::Troops, 20)));
    EXPECT_THAT(armour.bonuses(BonusTier::SixStar),
                ElementsAre(FieldsAre(Attribute::Defence, 12), FieldsAre(Attribute::Troops, 10)));
    EXPECT_THAT(armour.bonuses(BonusTier::SevenStar),
                ElementsAre(FieldsAre(Attribute::CounterChance, 15), FieldsAre(Attribute::CounterStrength, 100)));
    EXPECT_THAT(Items::row(134).bonuses(BonusTier::SixStar), IsEmpty());
    EXPECT_EQ(Items::row(201).bonuses(BonusTier::SevenStar).at(2).attribute, Attribute::ArmourBreak);

    EXPECT_EQ(nameOf(Attribute::Force), "武力+");
    EXPECT_EQ(nameOf(Attribute::InternalAffairs), "内政效果%+");
    // Values 0 and 32 have no name. They must throw, so that a bad attribute number can't reach
    // the player as a blank label.
    EXPECT_THROW(nameOf(Attribute{0}), base::Error);
    EXPECT_THROW(nameOf(Attribute{32}), base::Error);
}

TEST(ItemRow, IsFoundByNumberAndReadByColumn) {
    EXPECT_EQ(Items::row(1).name(), "木马");
    EXPECT_EQ(Items::row(493).name(), "独轮车");
    // The numbers just outside the table's 493 rows.
    for (const int number : {0, 494})
        EXPECT_THROW(Items::row(number), base::Error) << number;
    // The typed and the untyped GetValue must agree on the cell. The text comes back whole, comma
    // included; splitting it into numbers is left to the accessors.
    EXPECT_EQ(Items::row(490).GetValue<QString>(25), "2,10");
    EXPECT_EQ(Items::row(490).GetValue(25), QVariant("2,10"));
}

TEST(ItemRow, KnowsWhoWearsItAndWhere) {
    const ItemRow& armour = Items::row(187);
    EXPECT_EQ(armour.requiredStar(), 5);
    EXPECT_EQ(armour.requiredKind(), GeneralKind::Martial);
    EXPECT_EQ(armour.grade(), Grade::Purple);
    EXPECT_EQ(armour.slot(), GearSlot::Armour);
    EXPECT_EQ(Items::row(248).slot(), GearSlot::Treasure);

    const ItemRow& mount = Items::row(318);
    EXPECT_EQ(mount.slot(), GearSlot::Mount);
    // The general is given by number, here 228, and the skills below are numbers too.
    EXPECT_EQ(mount.exclusiveGeneral(), 228);
    EXPECT_THAT(mount.mountSkills(), ElementsAre(2, 10));
}

TEST(ItemRow, ReadsRecipesPricesAndBreaks) {
    // The item ranges in ItemId have a first and a last, both real item numbers, so either end can
    // be passed to row().
    const ItemRow& blueprint = Items::row(ItemId::WeaponBlueprints.first);
    EXPECT_THAT(blueprint.craftResults(), ElementsAre(134, 135, 136, 137));
    EXPECT_THAT(blueprint.craftInputs(), ElementsAre(FieldsAre(164, 1), FieldsAre(174, 2)));
    EXPECT_THAT(blueprint.refining(), Optional(FieldsAre(20, 165)));
    // Refining and decomposition are optional pairs. An item that can't be refined gives an empty
    // optional, so callers must test it before use.
    EXPECT_FALSE(Items::row(ItemId::Materials.last).refining());
    EXPECT_THAT(Items::row(187).decomposition(), Optional(FieldsAre(177, 4)));
    EXPECT_THAT(Items::row(ItemId::RestockCard).prestigePrice(), Optional(FieldsAre(5000, 5)));
    // Line breaks are counted, not lines: one break means two lines of text, three breaks mean
    // four.
    EXPECT_EQ(blueprint.description().count(u'\n'), 1);
    EXPECT_EQ(Items::row(ItemId::MendingStone).description().count(u'\n'), 3);
}

TEST(SkillRow, ReadsBonusesPositionsAndScope) {
    EXPECT_EQ(Skills::row(12).bonus(SkillColumn::AgainstBow), 35);
    EXPECT_EQ(Skills::row(5).bonus(SkillColumn::ArmourBreak), 30);
    EXPECT_EQ(Skills::row(47).bonus(SkillColumn::ArmyTroops), 20);
    EXPECT_THAT(Skills::row(47).positions(), ElementsAre(2));

    // Collects the troop types that a skill reaches, in the order of allTroopTypes. The cases
    // below cover no type, every type and a single type.
    const auto typesReachedBy = [](int skill) {
        std::vector<TroopType> types;
        std::ranges::copy_if(allTroopTypes, std::back_inserter(types),
                             [&](TroopType type) { return Skills::row(skill).reaches(type); });
        return types;
    };
    EXPECT_THAT(typesReachedBy(1), IsEmpty());
    EXPECT_THAT(typesReachedBy(113), IsEmpty());
    EXPECT_THAT(typesReachedBy(125), testing::ElementsAreArray(allTroopTypes));
    EXPECT_THAT(typesReachedBy(162), ElementsAre(TroopType::Bow));
    EXPECT_THAT(typesReachedBy(209), ElementsAre(TroopType::Cavalry));
}

TEST(LotteryPrizes, AreFoundByItem) {
    // Addresses are compared, not contents: the lookup by item must return the table's own row,
    // not an equal copy.
    EXPECT_EQ(&LotteryPrizes::rowOfItem(268), &LotteryPrizes::row(1));
    EXPECT_EQ(&LotteryPrizes::rowOfItem(ItemId::WaterMirrorCard), &LotteryPrizes::row(34));
    std::vector<int> rare;
    for (const LotteryPrizeRow& prize : LotteryPrizes::rows()) {
        if (prize.isRare())
            rare.push_back(&prize - LotteryPrizes::rows().data() + 1);
    }
    // The rare rows are 1 to 21, then 35 and 36, which makes 23 in all.
    std::vector<int> expected(21);
    std::iota(expected.begin(), expected.end(), 1);
    expected.insert(expected.end(), {35, 36});
    EXPECT_EQ(rare, expected);
    // Item 1 is no prize, and a failed search throws because a reference can't stand for "not
    // found".
    EXPECT_THROW(LotteryPrizes::rowOfItem(1), base::Error);
}

TEST(SmallTables, ReadTheirColumns) {
    EXPECT_EQ(Campaigns::row(1).boss(), 81);
    EXPECT_EQ(Policies::row(4).moneyCost(49), 4'000'000);
    EXPECT_EQ(Policies::row(5).requiredBuilding(), PolicyBuilding::IronWorks);
    EXPECT_EQ(Buildings::row(1).ironCost(2), 300'000);
    // Every event is checked, so a flag set on the wrong one fails too: 2, 3 and 4 are challenges,
    // and only 9 is an offer.
    for (const SpecialEventRow& event : SpecialEvents::rows()) {
        EXPECT_EQ(event.isChallenge(), event.number() >= 2 && event.number() <= 4) << event.number();
        EXPECT_EQ(event.isOffer(), event.number() == 9) << event.number();
    }
    EXPECT_EQ(sheet4::row(1).col_3, 800);
    EXPECT_EQ(sheet4::row(100).col_3, 490'100'501);
    EXPECT_EQ(sheet16::row(25).col_1, 264);
}

} // namespace
