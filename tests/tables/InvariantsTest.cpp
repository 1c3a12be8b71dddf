// What the screens take for granted. These must hold for any data that replaces the provisional cells.

#include "support/LogGuard.h"
#include "tables/Campaigns.h"
#include "tables/Generals.h"
#include "tables/GiftCodes.h"
#include "tables/Items.h"
#include "tables/LotteryPrizes.h"
#include "tables/MountSkills.h"
#include "tables/Skills.h"
#include "tables/SpecialEvents.h"
#include "tables/VipLevels.h"

#include <QRegularExpression>
#include <QSet>

using namespace Excel;

namespace {

// One condition on a row, with the words that a failure prints. The plain function pointer accepts
// named functions and lambdas without captures.
template <class Row>
struct Rule {
    const char* says;
    bool (*holds)(const Row&);
};

// Checks each rule against all rows, numbered from 1, and goes on after a failure, so one run
// lists all the broken rows. The row type comes from the sheet; type_identity_t keeps the argument
// out of deduction, which lets callers pass a bare braced list.
template <class Sheet, class Row = std::remove_cvref_t<decltype(Sheet::row(1))>>
void expectOfEveryRow(std::type_identity_t<std::initializer_list<Rule<Row>>> rules) {
    for (const Rule<Row>& rule : rules) {
        for (int number = 1; number <= Sheet::rowCount(); ++number) {
            // Starts as false, so a rule that does not run to its end counts as broken.
            bool holds = false;
            base::guarded(rule.says, [&] { holds = rule.holds(Sheet::row(number)); });
            EXPECT_TRUE(holds) << Sheet::staticMetaObject.className() << ", row " << number << ": " << rule.says;
        }
    }
}

bool within(int value, int low, int high) {
    return value >= low && value <= high;
}

template <class Sheet>
bool isRow(int number) {
    return within(number, 1, Sheet::rowCount());
}

template <class Sheet>
bool isRowOrNone(int number) {
    // 0 stands for no reference; other numbers must be existing rows.
    return number == 0 || isRow<Sheet>(number);
}

template <class Sheet>
bool listsRows(const QString& cell) {
    // A cell that yields no numbers passes, so this does not demand that the list has entries.
    return std::ranges::all_of(numbersOf(cell), isRow<Sheet>);
}

/// A pair of numbers above 0, which the screens may divide by.
bool isPair(const QString& cell) {
    const std::vector<int> numbers = numbersOf(cell);
    return numbers.size() == 2 && numbers[0] > 0 && numbers[1] > 0;
}

bool isEmptyOrItemPair(const QString& cell, int placeOfItem) {
    // isPair comes first, so the index is valid for places 0 and 1. For a cell with the numbers 7
    // and 3, place 0 checks item 7 and place 1 checks item 3.
    return cell.isEmpty() || (isPair(cell) && isRow<Items>(numbersOf(cell)[placeOfItem]));
}

bool hasSoundStages(const GeneralRow& general) {
    return std::ranges::all_of(std::array{1, 2, 3}, [&](int number) {
        const StarStage stage = general.starStage(number);
        // A stage with a skill may list up to two generals, and one without a skill must list
        // none. The listed generals must exist and differ from the general himself.
        return isRowOrNone<Skills>(stage.skill) && stage.generals.size() <= (stage.skill ? 2 : 0) &&
               std::ranges::all_of(stage.generals,
                                   [&](int other) { return isRow<Generals>(other) && other != general.number(); });
    });
}

bool hasSoundBonuses(const ItemRow& item) {
    // These columns are read by number. A filled one must hold a pair whose first number is the
    // attribute; the second only has to be above 0.
    return std::ranges::all_of(std::array{25, 26, 27, 28, 29, 33, 34, 35}, [&](int column) {
        const QString& cell = item.GetValue<QString>(column);
        return cell.isEmpty() || (isPair(cell) && within(numbersOf(cell)[0], 1, 31));
    });
}

TEST(Invariants, Generals) {
    using Row = const GeneralRow&;
    // Rules that compare two conditions with == bind both ways. For the event, a stage event
    // without its column pattern fails, and so does the pattern without an event.
    expectOfEveryRow<Generals>({
        {"has a name of his own",
         [](Row r) { return std::ranges::count(Generals::instanse()->col_2s, r.name()) == 1; }},
        {"troop type is 1 to 4", [](Row r) { return within(r.col_3, 1, 4); }},
        {"kind is 1 or 2", [](Row r) { return within(r.col_21, 1, 2); }},
        {"base star is 3, 4, 5 or 8", [](Row r) { return within(r.baseStar(), 3, 5) || r.baseStar() == 8; }},
        {"stages name skills and other generals", hasSoundStages},
        {"own skill exists", [](Row r) { return isRow<Skills>(r.col_14); }},
        {"event exists", [](Row r) { return isRowOrNone<SpecialEvents>(r.stageEvent()); }},
        {"event stands in for the third skill",
         [](Row r) { return (r.stageEvent() > 0) == (r.col_22 > 0 && r.col_26 == 0); }},
        {"has both prices or none",
         [](Row r) {
             // The joined text is empty only when both prices are. If just one is filled, the
             // other fails isPair, and a general with prices must also have base star 5.
             return (r.col_30 + r.col_31).isEmpty() || (isPair(r.col_30) && isPair(r.col_31) && r.baseStar() == 5);
         }},
    });
    // Asks for at least one matching row per star, which a rule that is checked row by row cannot
    // express. Star 8 is allowed above but needs no starter.
    for (const int star : {3, 4, 5}) {
        const auto isOffered = [star](Row r) { return r.canBeStarter() && r.baseStar() == star; };
        EXPECT_TRUE(std::ranges::any_of(Generals::rows(), isOffered)) << "no starter of star " << star;
    }
}

TEST(Invariants, Items) {
    using Row = const ItemRow&;
    expectOfEveryRow<Items>({
        {"bonuses are pairs with an attribute from 1 to 31", hasSoundBonuses},
        {"required kind is 0 to 2", [](Row r) { return within(r.col_24, 0, 2); }},
        {"gear has a grade or is a base",
         [](Row r) {
             // The item number and the columns must agree: gear needs a grade from 1 to 5 or a
             // value from 10 to 12 in column 3, and an item that is not gear must have neither.
             return ItemId::isGeneralGear(r.number()) == (within(r.col_42, 1, 5) || within(r.col_3, 10, 12));
         }},
        {"affixes lie in their runs",
         [](Row r) { return ItemId::isAffix(r.number()) == (r.kind() == ItemKind::Affix); }},
        {"only red sets have an owner",
         [](Row r) {
             // An exclusive item must name an existing general, and any other item must hold 0
             // here.
             return ItemId::isExclusiveGear(r.number()) ? isRow<Generals>(r.exclusiveGeneral())
                                                        : r.exclusiveGeneral() == 0;
         }},
        {"column 32 is empty for whatever is worn",
         [](Row r) { return r.col_32.isEmpty() || r.kind() == ItemKind::Material; }},
        {"recipes name items",
         [](Row r) {
             // The item stands first in these pairs, except in column 39, where it stands second.
             return isEmptyOrItemPair(r.col_31, 0) && isEmptyOrItemPair(r.col_32, 0) &&
                    isEmptyOrItemPair(r.col_39, 1) && isEmptyOrItemPair(r.col_40, 0);
         }},
        {"a craft has both inputs and results", [](Row r) { return r.col_30.isEmpty() == r.col_31.isEmpty(); }},
        {"a craft makes gear",
         [](Row r) {
             // An item without craft results passes, since there is nothing to check.
             return std::ranges::all_of(r.craftResults(),
                                        [](int made) { return within(Items::row(made).col_3, 5, 8); });
         }},
        {"box contents exist",
         [](Row r) { return listsRows<Items>(r.col_43) && listsRows<Items>(r.col_44) && listsRows<Items>(r.col_45); }},
        {"shards name generals", [](Row r) { return listsRows<Generals>(r.col_19); }},
        {"has at most three mount skills, which exist",
         [](Row r) { return listsRows<MountSkills>(r.col_51) && r.mountSkills().size() <= 3; }},
        {"price is empty or a pair", [](Row r) { return r.col_52.isEmpty() || isPair(r.col_52); }},
    });
}

TEST(Invariants, OtherTables) {
    // The second rule demands exactly one of the two: a skill with positions and a scope from 1 to
    // 6 fails, and so does one with neither.
    expectOfEveryRow<Skills>({
        {"positions are 1 to 3",
         [](const SkillRow& r) {
             return std::ranges::all_of(r.positions(), [](int position) { return within(position, 1, 3); });
         }},
        {"has either positions or a scope",
         [](const SkillRow& r) { return r.positions().empty() == within(r.col_43, 1, 6); }},
    });
    // The name prefix and the row number must agree, so the normal campaigns fill the rows from 1
    // to normalCount without an elite one among them.
    expectOfEveryRow<Campaigns>({
        {"has a boss and generals who exist",
         [](const CampaignRow& r) {
             return isRow<Generals>(r.boss()) && listsRows<Generals>(r.col_4) && listsRows<Generals>(r.col_5);
         }},
        {"the elite ones come last",
         [](const CampaignRow& r) { return r.name().startsWith("精英.") == (r.number() > Campaigns::normalCount()); }},
    });
    // Compares addresses: if two rows gave the same item, the lookup could return only one of
    // them, and the other would fail.
    expectOfEveryRow<LotteryPrizes>({
        {"is the one prize of an item",
         [](const LotteryPrizeRow& r) { return isRow<Items>(r.item()) && &LotteryPrizes::rowOfItem(r.item()) == &r; }},
        {"only rare prizes have a limit", [](const LotteryPrizeRow& r) { return r.isRare() == (r.winLimit() > 0); }},
    });
    expectOfEveryRow<SpecialEvents>({
        {"enemies, rewards and goods exist",
         [](const SpecialEventRow& r) {
             return listsRows<Generals>(r.col_11) && listsRows<Items>(r.col_7) && listsRows<Items>(r.col_19);
         }},
    });
    expectOfEveryRow<VipLevels>({
        {"thresholds rise",
         [](const VipLevelRow& r) {
             // Level 1 is let through first, so that row 0 is not asked for. Equal thresholds
             // fail, because each must be greater than the one before.
             return r.level() == 1 || r.requiredGold() > VipLevels::row(r.level() - 1).requiredGold();
         }},
    });
}

TEST(Invariants, NoRealGiftCodeIsBuiltIn) {
    const std::vector<QString>& codes = sheet6::instanse()->col_2s;
    // The pattern covers the whole code: four digits and then SAMPLE, as in "0001SAMPLE".
    for (const QString& code : codes)
        EXPECT_TRUE(code.contains(QRegularExpression("^[0-9]{4}SAMPLE$"))) << qPrintable(code);
    // The set drops duplicates, so this counts distinct codes: a repeated one does not help to
    // reach 16.
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), 16);
}

} // namespace
