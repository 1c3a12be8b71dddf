#pragma once

#include "tables/Table.h"
#include "tables/TroopType.h"

// clang-format off
#define SHEET7_COLUMNS(INT, TEXT) \
    TEXT(2) INT(3) INT(4) INT(5) INT(6) INT(7) INT(8) INT(9) INT(10) INT(11) INT(12) INT(13) INT(14) INT(15) INT(16) \
    INT(17) INT(18) INT(19) INT(20) INT(21) INT(22) INT(23) INT(24) INT(25) INT(26) INT(27) INT(28) INT(29) INT(30) \
    INT(31) INT(32) INT(33) INT(34) INT(35) INT(36) TEXT(37) INT(38) TEXT(39) INT(40) INT(41) INT(42) INT(43) \
    INT(44) INT(45) INT(46) INT(47) TEXT(48) INT(49) INT(50) INT(51) INT(52) INT(53) INT(54) TEXT(55) INT(56) \
    INT(57)
// clang-format on

namespace Excel {

/// The columns that hold a skill's bonuses: five in points, then percentages. The names are those of `Attribute`.
enum class SkillColumn {
    Force = 3,
    Intelligence,
    Politics,
    Leadership,
    Charm,
    Attack,
    Troops,
    Defence,
    AllAttributes,
    TypeAttack,
    TypeDefence,
    TypeTroops,
    ArmyAttack,
    ArmyDefence,
    ArmyTroops,
    Recovery,
    InternalAffairs = 20,
    SecondAttack,
    Recruiting,
    CounterChance,
    CounterStrength,
    DoubleAttack = 26,
    Dodge,
    ExtraDamage = 29,
    ArmourBreak = 31,
    AgainstCavalry = 33,
    AgainstSpear,
    AgainstBow,
    AgainstShield,
};

/// A general's skill, the effect of a star stage, or a property of a mythic beast.
class sheet7_RowData {
    Q_GADGET
    TABLE_ROW(sheet7_RowData, SHEET7_COLUMNS)

public:
    int number() const { return col_1; }
    const QString& name() const { return col_2; }
    int bonus(SkillColumn column) const { return GetValue<int>(qToUnderlying(column)); }
    bool isMarkedFirst() const { return col_37 == u"是"; }
    /// Whether the skill has no effect on the general who carries it.
    bool sparesOwner() const { return col_38 > 0; }
    /// Where in a formation it takes effect: 1 front, 2 middle, 3 rear.
    std::vector<int> positions() const { return numbersOf(col_39); }
    /// Whether, as a beast's property, it reaches generals of every type, or of that type.
    bool reachesEveryType() const;
    bool reaches(TroopType type) const;
};

/// Every skill, by skill id.
class sheet7 : public Table<sheet7, sheet7_RowData> {
    Q_OBJECT
    TABLE(sheet7, SHEET7_COLUMNS)
};

using Skills = sheet7;
using SkillRow = sheet7_RowData;

} // namespace Excel
