#pragma once

/// The item numbers that the game singles out. They are plain numbers, as in the server's records and requests.
namespace ItemId {

/// A run of item numbers, both ends included.
struct Range {
    int first;
    int last;

    constexpr bool contains(int item) const { return item >= first && item <= last; }
    constexpr int size() const { return last - first + 1; }
    /// The item's place in the run, from 0.
    constexpr int offsetOf(int item) const { return item - first; }
};

inline constexpr int None = 0;

inline constexpr Range TroopGear{1, 122};

inline constexpr int ThreeStarShard = 123;
inline constexpr int FourStarShard = 124;
inline constexpr int FiveStarShard = 125;
inline constexpr Range Shards{ThreeStarShard, FiveStarShard};

/// Force, intelligence, politics, leadership and charm, in that order.
inline constexpr Range SoulFragments{126, 130};

inline constexpr int ExperienceBook = 131;
inline constexpr int StarSoul = 132;
inline constexpr int MendingStone = 133;

/// Five weapons, five armours, five treasures and five mounts each: of grades 1 and 2, and of grades 2 to 4.
inline constexpr Range CommonGear{134, 153};
inline constexpr Range FineGear{179, 198};

/// Each run goes from green to red.
inline constexpr Range TreasureCards{154, 158};
inline constexpr Range MountCards{159, 163};
inline constexpr Range WeaponBlueprints{164, 168};
inline constexpr Range ArmourBlueprints{169, 173};
inline constexpr Range Materials{174, 178};
inline constexpr Range Crafting{TreasureCards.first, Materials.last};

/// A composed piece is a base with up to two affixes. Both runs of affixes bear the same names in the same order.
inline constexpr Range SevenStarAffixes{199, 239};
inline constexpr Range ComposedBases{240, 252};
inline constexpr Range SixStarAffixes{269, 309};

inline constexpr Range ResourceBoxes{253, 255};
inline constexpr Range MaterialBoxes{256, 258};
inline constexpr Range GearBoxes{259, 261};
inline constexpr Range SupplyBoxes{ResourceBoxes.first, GearBoxes.last};

inline constexpr int Money = 262;
inline constexpr int Iron = 263;
inline constexpr int Grain = 264;
inline constexpr Range Resources{Money, Grain};

inline constexpr Range LuckyBoxes{265, 267};
inline constexpr int BeastBox = 268;
inline constexpr Range GoldBoxes{310, 311};

inline constexpr int BeastEgg = 312;
inline constexpr int DoubleIncomeCard = 313;
inline constexpr int WaterMirrorCard = 314;
inline constexpr Range EventCards{DoubleIncomeCard, WaterMirrorCard};

inline constexpr int TreasureMap = 379;
inline constexpr int RestockCard = 444;
inline constexpr int Supplies = 445;

/// The red sets, each bound to one general. Three other items lie between them.
constexpr bool isExclusiveGear(int item) {
    return Range{315, 493}.contains(item) && item != TreasureMap && item != RestockCard && item != Supplies;
}

constexpr bool isAffix(int item) {
    return SevenStarAffixes.contains(item) || SixStarAffixes.contains(item);
}

/// Whatever fills one of a general's four gear slots.
constexpr bool isGeneralGear(int item) {
    return CommonGear.contains(item) || FineGear.contains(item) || ComposedBases.contains(item) ||
           isExclusiveGear(item);
}

} // namespace ItemId
