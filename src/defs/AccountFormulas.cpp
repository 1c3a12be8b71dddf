// A general's attributes and combat power, as the client reckons them.

#include "base/Numbers.h"
#include "defs/Account.h"
#include "defs/GeneralSlots.h"
#include "tables/Generals.h"
#include "tables/Items.h"
#include "tables/Skills.h"

#include <numeric>

using namespace Veltor;
using Excel::BonusTier;
using Excel::GeneralRow;
using Excel::SkillColumn;

namespace {

/// One entry of the attribute vector: the sum of the parts that it has.
struct Entry {
    /// The combat power of one point.
    int weight = 0;
    // The column summed over the general's active skills, and over the beasts' effects if
    // countsBeasts is set.
    std::optional<SkillColumn> skill{};
    // The attribute that an item's bonus must name to be added.
    std::optional<Attribute> gear{};
    // Needs skill to be set as well, since prosOf takes the column for the beasts from there
    // without a check.
    bool countsBeasts = false;
    int (GeneralRow::*base)() const = nullptr;
    // A total that the general already carries; it is taken as it stands.
    int bd::*total = nullptr;
    int constant = 0;
};

constexpr bool withBeasts = true;
/// Only the server knows it.
constexpr Entry unknown{.constant = -1};

// The order is the layout of the vector that prosOf returns, so inserting or moving an entry
// shifts the meaning of the positions. The unknown entries have weight 0, which keeps their -1 out
// of the combat power. The three totals have weight 0 too, because zhandouliOf adds them itself.
constexpr std::array entries{
    Entry{10, SkillColumn::Force, Attribute::Force, withBeasts, &GeneralRow::force},
    Entry{10, SkillColumn::Intelligence, Attribute::Intelligence, withBeasts, &GeneralRow::intelligence},
    Entry{10, SkillColumn::Politics, Attribute::Politics, withBeasts, &GeneralRow::politics},
    Entry{10, SkillColumn::Leadership, Attribute::Leadership, withBeasts, &GeneralRow::leadership},
    Entry{10, SkillColumn::Charm, Attribute::Charm, withBeasts, &GeneralRow::charm},
    Entry{10, {}, Attribute::Speed},
    Entry{0, SkillColumn::AllAttributes},
    unknown, // attack
    unknown, // attack, in percent
    unknown, // defence
    unknown, // defence, in percent
    unknown, // troops, in percent
    Entry{80, SkillColumn::ArmyAttack, Attribute::ArmyAttack},
    Entry{80, SkillColumn::ArmyDefence, Attribute::ArmyDefence},
    Entry{80, SkillColumn::ArmyTroops, Attribute::ArmyTroops},
    Entry{40, SkillColumn::TypeAttack, Attribute::TypeAttack},
    Entry{40, SkillColumn::TypeDefence, Attribute::TypeDefence},
    Entry{40, SkillColumn::TypeTroops, Attribute::TypeTroops},
    Entry{50, SkillColumn::InternalAffairs, Attribute::InternalAffairs},
    Entry{200, SkillColumn::Recruiting, Attribute::Recruiting},
    Entry{10, SkillColumn::AgainstBow, Attribute::AgainstBow},
    Entry{10, SkillColumn::AgainstSpear, Attribute::AgainstSpear},
    Entry{10, SkillColumn::AgainstShield, Attribute::AgainstShield},
    Entry{10, SkillColumn::AgainstCavalry, Attribute::AgainstCavalry},
    Entry{25, SkillColumn::ExtraDamage, Attribute::ExtraDamage, withBeasts},
    Entry{100, SkillColumn::ArmourBreak, Attribute::ArmourBreak, withBeasts},
    Entry{20, SkillColumn::CounterChance, Attribute::CounterChance},
    Entry{5, SkillColumn::CounterStrength, Attribute::CounterStrength},
    Entry{15, SkillColumn::Recovery, Attribute::Recovery, withBeasts},
    Entry{50, SkillColumn::SecondAttack, Attribute::SecondAttack, withBeasts},
    Entry{50, SkillColumn::DoubleAttack, Attribute::DoubleAttack, withBeasts},
    Entry{50, SkillColumn::Dodge, Attribute::Dodge},
    Entry{.total = &bd::attack_total},
    Entry{.total = &bd::defend_total},
    Entry{.total = &bd::bing_total},
    Entry{40, {}, Attribute::TypeSpeed},
    Entry{80, {}, Attribute::ArmySpeed},
};

/// The tiers of an item's bonuses, each with the star from which it counts.
constexpr std::array<std::pair<BonusTier, int>, 3> bonusTiers{
    {{BonusTier::Base, 0}, {BonusTier::SixStar, 6}, {BonusTier::SevenStar, 7}}};

constexpr int anyPosition = -1;

// An empty list gives 0. The reduction may combine terms in any order, so a term must not depend
// on those before it.
template <class List, class Term>
int sumOf(const List& list, Term term) {
    return std::transform_reduce(std::begin(list), std::end(list), 0, std::plus(), term);
}

/// The skills of the stages that he has reached, of which the lowest never counts, and his combined skills.
std::vector<int> activeSkillsOf(const bd& general) {
    // Starts from a copy of the combined skills, to which the stages' skills are added.
    std::vector<int> skills = general.jdskills;
    const std::vector<st> stages = stagesOf(general);
    // Starting at 1 skips the lowest stage. A general whose maxStar is lowestStar + 2 adds stages
    // 1 and 2, provided that the list is that long.
    for (int stage = 1; stage < std::ssize(stages) && lowestStar + stage <= general.maxStar; ++stage)
        skills.push_back(stages[stage].skillid);
    return skills;
}

/// A fine mount counts for a seasoned general of a seasoned lord.
int mountBonusOf(const bd& general, int lordLevel) {
    constexpr int bonus = 1000, leastLordLevel = 45, leastStar = 7, leastLevel = 150;
    // All the conditions must hold, and the limits themselves are enough: level 150 counts, 149
    // does not. The mount's index is tested before its row is looked up, so a general without a
    // mount causes no lookup.
    const bool isEarned = lordLevel >= leastLordLevel && general.maxStar >= leastStar && general.level >= leastLevel &&
                          general.jlzq.index >= 1 && Excel::Items::row(general.jlzq.index).grade() >= Grade::Yellow;
    return isEarned ? bonus : 0;
}

} // namespace

// A replaceable function pointer, not a plain method; MythzbCore_countof asks for the troop type
// through it.
int (*Account::troopTypeOf)(int general) = [](int general) {
    return qToUnderlying(Excel::Generals::row(general).troopType());
};

// Adds up, for each entry, the parts that it names. A general who is not found gives an empty
// vector, so a caller must not index the result unchecked.
std::vector<int> Account::prosOf(int jlindex) const {
    const auto owned = getBDof(jlindex);
    if (!owned)
        return {};
    const bd& general = owned.value();
    const GeneralRow& row = Excel::Generals::row(general.index);
    // Skills, gear and beasts are gathered once here, as they are the same for every entry.
    const std::vector<int> skills = activeSkillsOf(general);
    const std::vector<zb> gear = gearOf(general);
    const std::vector<mythzb> beasts = playermythzbs();

    std::vector<int> pros;
    for (const Entry& entry : entries) {
        // Parts that an entry lacks count as 0, so an unknown entry comes out as exactly -1.
        int sum = entry.constant + (entry.base ? (row.*entry.base)() : 0) + (entry.total ? general.*entry.total : 0);
        if (entry.skill)
            sum += skillcore_countof2(skills, qToUnderlying(*entry.skill));
        if (entry.countsBeasts)
            sum += MythzbCore_countofs(general, beasts, qToUnderlying(*entry.skill));
        if (entry.gear) {
            // Each piece of gear is asked how much it adds to this entry's attribute for this
            // general.
            sum += zhuangbeiCountOf(gear, anyPosition, [&](const zb& piece) {
                return nzbProOfAll(piece, general, qToUnderlying(*entry.gear), anyPosition);
            });
        }
        // Exactly one value is pushed per entry, which lets zhandouliOf pair the two by position.
        pros.push_back(sum);
    }
    return pros;
}

int Account::zhandouliOf(int jlindex) const {
    const auto general = getBDof(jlindex);
    // This check also protects the loop below, which would index an empty vector if the general
    // were missing.
    if (!general)
        return 0;
    const std::vector<int> pros = prosOf(jlindex);
    // Troops count half, in whole numbers: a bing_total of 1001 adds 500.
    int power = general->attack_total + general->defend_total + general->bing_total / 2;
    // A sum of 90 in an entry of weight 10 adds 900 to the power.
    for (size_t i = 0; i < entries.size(); ++i)
        power += entries[i].weight * pros[i];
    return power + mountBonusOf(*general, level);
}

// Generals who are not found add 0, and one listed twice counts twice.
int Account::zhandouliOf(const std::vector<int>& jlindexs) const {
    return sumOf(jlindexs, [this](int general) { return zhandouliOf(general); });
}

int Account::skillcore_countof2(const std::vector<int>& skills, int index) {
    // Numbers below 1 stand for no skill and must not reach the table lookup.
    return sumOf(skills, [&](int skill) { return skill < 1 ? 0 : Excel::Skills::row(skill).GetValue<int>(index); });
}

int Account::MythzbCore_countofs(const bd& bdata, const std::vector<mythzb>& mythzbs, int index) {
    // The size of the list becomes locklevel: with three beasts, each of them counts its first
    // three properties.
    const int count = static_cast<int>(mythzbs.size());
    return sumOf(mythzbs, [&](const mythzb& beast) { return MythzbCore_countof(bdata, beast, index, count); });
}

// Sums what one beast's first locklevel properties add to the given column. There are five
// properties, so locklevel should not exceed 5.
int Account::MythzbCore_countof(const bd& bdata, const mythzb& zb, int index, int locklevel) {
    if (zb.type <= 0)
        return 0;
    // The product is divided by ten and truncated for each property on its own. An effect of 3
    // with a value of 5 gives 1.5 and adds 1, so two such properties add 2 and not 3.
    constexpr float tenths = 10;
    const std::array properties{zb.pro1, zb.pro2, zb.pro3, zb.pro4, zb.pro5};
    int sum = 0;
    for (int i = 0; i < locklevel; ++i) {
        const v2& property = base::at(properties, i);
        // An empty property is skipped before the lookup, but it still uses up one of the
        // locklevel places.
        if (property.index <= 0)
            continue;
        const Excel::SkillRow& effect = Excel::Skills::row(property.index);
        // The general's troop type is asked only where it matters.
        if (effect.reachesEveryType() || effect.reaches(static_cast<TroopType>(troopTypeOf(bdata.index))))
            sum += base::truncate(static_cast<float>(effect.GetValue<int>(index) * property.value) / tenths);
    }
    return sum;
}

int Account::zhuangbeiCountOf(const std::vector<zb>& zbs, int /*pos*/, const GearBonus& func) {
    return sumOf(zbs, func);
}

int Account::nzbProOfAll(const zb& zb, const bd& bdata, int value, int pos) {
    // A piece holds up to three items, valued one by one; an empty place adds 0 through the check
    // in nzbProOf.
    return sumOf(std::array{zb.index, zb.index_2, zb.index_3},
                 [&](int item) { return nzbProOf(bdata, item, value, pos); });
}

int Account::nzbProOf(const bd& bdata, int zbindex, int value, int /*pos*/) {
    if (zbindex < 1)
        return 0;
    const Excel::ItemRow& item = Excel::Items::row(zbindex);
    const GeneralKind kind = Excel::Generals::row(bdata.index).kind();
    // The general must have the item's required star and, unless the item suits any kind, be of
    // its kind. Otherwise the item adds nothing at all, whatever its tiers.
    if (bdata.maxStar < item.requiredStar() || (item.requiredKind() != GeneralKind::Any && item.requiredKind() != kind))
        return 0;
    int sum = 0;
    // The tiers add up: a general with a maxStar of 6 gets the base and six-star bonuses, one with
    // 7 gets all three.
    for (const auto& [tier, leastStar] : bonusTiers) {
        if (bdata.maxStar >= leastStar) {
            sum += sumOf(Excel::ItemRow::bonusColumns(tier),
                         [&](int column) { return _nzbProOf(item.GetValue<QString>(column), value); });
        }
    }
    return sum;
}

int Account::_nzbProOf(const QString& contents, int value) {
    // Each column holds one bonus as text. Text that yields no pair, or a pair for another
    // attribute, adds 0.
    const auto bonus = Excel::pairOf<Excel::Bonus, Attribute>(contents, Excel::numberListOf);
    return bonus && qToUnderlying(bonus->attribute) == value ? bonus->amount : 0;
}
