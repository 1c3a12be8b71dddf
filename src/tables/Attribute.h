#pragma once

#include <QString>

/// What a bonus of an item raises. The first six and the two army speeds are points; the others are percentages.
/// "Army" reaches every general of the formation, "Type" those of the wearer's troop type.
enum class Attribute {
    Force = 1,
    Intelligence,
    Politics,
    Leadership,
    Charm,
    Speed,
    Troops,
    Attack,
    Defence,
    AgainstBow = 10,
    AgainstSpear,
    AgainstShield,
    AgainstCavalry,
    ExtraDamage,
    ArmyAttack,
    TypeAttack,
    ArmyDefence,
    TypeDefence,
    ArmourBreak,
    CounterChance = 20,
    CounterStrength,
    Recovery,
    ArmyTroops,
    TypeTroops,
    SecondAttack,
    DoubleAttack,
    Dodge,
    Recruiting,
    TypeSpeed,
    ArmySpeed = 30,
    InternalAffairs,
};

/// The text that stands before an amount: "武力+", "破甲%+". Throws for a number that is no attribute.
QString nameOf(Attribute attribute);
