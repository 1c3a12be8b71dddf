#pragma once

/// What sort of thing an item is.
enum class ItemKind {
    TroopWeapon = 1,
    TroopArmour,
    PlainGear,
    Material,
    Weapon = 5,
    Armour,
    Treasure,
    Mount,
    Affix,
    WeaponBase = 10,
    ArmourBase,
    TokenBase,
    Box,
    Resource,
    Egg = 16,
    Card,
};

/// Where a general wears a piece: `jlw`, `jls`, `jlbw` and `jlzq` of his record.
enum class GearSlot { Weapon, Armour, Treasure, Mount };

/// The quality of a piece of gear, named by the colour of its frame.
enum class Grade { None, Green, Blue, Yellow, Purple, Red };
