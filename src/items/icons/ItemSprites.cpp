/*
 * Composes an item's picture from a base picture, a grade and a character of its name.
 * `composeItemSprite` first looks for the item among the consumable runs in `runLooks`, then
 * treats it as an affix, and otherwise as gear, which `gearLooks` sorts by slot and by the last
 * character of the name. The list functions repeat this for whole runs or compose the fixed sets
 * of bases and beasts. A new kind of picture usually means a new table entry, not new code.
 */
#include "items/icons/ItemSprites.h"

#include "tables/Beasts.h"
#include "tables/Items.h"
#include "ui/Sprites.h"

namespace HX {
namespace {

using namespace ItemId;
using Grade::Blue, Grade::Green, Grade::Purple, Grade::Red, Grade::Yellow;

// Negative, so it cannot be mistaken for a position in a name.
constexpr int lastCharacter = -1;

/// How a run of consumables is drawn. The first has that grade, and each next one the grade above while `rises`.
struct RunLook {
    Range items;
    const char* picture;
    Grade grade;
    /// Which character of the name tells the item from its neighbours.
    int character = 0;
    // While this holds, the run must not be longer than the grades left from `grade` upwards,
    // since the sum is cast without a check.
    bool rises = true;
};

constexpr RunLook runLooks[] = {
    {Shards, "item/shard", Green},
    {SoulFragments, "item/soul-fragment", Purple, lastCharacter, false},
    {only(ExperienceBook), "item/book", Blue, 2},
    {only(StarSoul), "item/star-soul", Purple},
    {only(MendingStone), "item/stone", Yellow},
    {TreasureCards, "item/card-treasure", Green, 2},
    {MountCards, "item/card-mount", Green, 3},
    {WeaponBlueprints, "item/blueprint", Green, 2},
    {ArmourBlueprints, "item/blueprint-armour", Green, 2},
    {Materials, "item/material", Green},
    {ResourceBoxes, "item/box-resource", Blue, lastCharacter},
    {MaterialBoxes, "item/box-material", Blue, lastCharacter},
    {GearBoxes, "item/box-equipment", Blue, lastCharacter},
    {only(Money), "resource/money", Green, 1},
    {only(Iron), "resource/iron", Green},
    {only(Grain), "resource/grain", Green},
    {LuckyBoxes, "item/box-luck", Blue, lastCharacter},
    {only(BeastBox), "item/box-beast", Red, 1},
    {GoldBoxes, "item/box-gold", Yellow, 2},
    {only(BeastEgg), "item/egg", Red, lastCharacter},
    {only(DoubleIncomeCard), "item/card-double", Purple},
    {only(WaterMirrorCard), "item/card-mirror", Purple, 1},
    {only(TreasureMap), "item/map", Yellow},
    {only(RestockCard), "item/card-restock", Blue, 1},
    {only(Supplies), "item/supplies", Blue},
};

/// Gear gets the first picture of its slot whose characters hold the last one of its name, or that has none.
struct GearLook {
    GearSlot slot;
    const char* picture;
    // Empty means that the picture suits every name in its slot.
    QStringView endings = {};
};

// Order matters within a slot: the entry without endings has to come last, or it would hide those
// after it. A weapon ending in 戟 gets the halberd, while one ending in 剑 matches no list and falls
// through to the sword.
constexpr GearLook gearLooks[] = {
    {GearSlot::Weapon, "item/blade", u"刀"},
    {GearSlot::Weapon, "item/spear", u"枪贯"},
    {GearSlot::Weapon, "item/pike", u"矛叉"},
    {GearSlot::Weapon, "item/halberd", u"戟戈"},
    {GearSlot::Weapon, "item/axe", u"斧钺锄"},
    {GearSlot::Weapon, "item/bow", u"箭"},
    {GearSlot::Weapon, "item/fan", u"扇"},
    {GearSlot::Weapon, "item/flute", u"笛"},
    {GearSlot::Weapon, "item/sword"},
    {GearSlot::Armour, "item/robe", u"衣袍服"},
    {GearSlot::Armour, "item/cape", u"翼貉风"},
    {GearSlot::Armour, "item/helmet", u"胄"},
    {GearSlot::Armour, "item/armour"},
    {GearSlot::Treasure, "item/scroll", u"法略策苑赋文论篇书典经子计"},
    {GearSlot::Treasure, "item/talisman", u"符阵"},
    {GearSlot::Treasure, "item/map", u"图"},
    {GearSlot::Treasure, "item/hammer", u"锤杵"},
    {GearSlot::Treasure, "item/bow", u"弩"},
    {GearSlot::Treasure, "item/flute", u"笛"},
    {GearSlot::Treasure, "item/token", u"章碑"},
    {GearSlot::Treasure, "item/treasure"},
    {GearSlot::Mount, "item/mount"},
};

engine::Sprite tile(const char* picture, Grade grade, const QString& character = {}) {
    return ui::tileSprite(picture, qToUnderlying(grade), character);
}

engine::Sprite consumableSprite(const Excel::ItemRow& item, const RunLook& look) {
    // The third item of a rising run has offset 2 and is drawn two grades above the first.
    const int rise = look.rises ? look.items.offsetOf(item.number()) : 0;
    const QString character =
        look.character == lastCharacter ? item.name().right(1) : item.name().mid(look.character, 1);
    return tile(look.picture, static_cast<Grade>(qToUnderlying(look.grade) + rise), character);
}

engine::Sprite gearSprite(const Excel::ItemRow& item) {
    for (const GearLook& look : gearLooks) {
        if (look.slot == item.slot() && (look.endings.isEmpty() || look.endings.contains(item.name().right(1))))
            return tile(look.picture, item.grade(), item.name().left(1));
    }
    // Reached when the item's slot has no entry in the table.
    return {};
}

} // namespace

engine::Sprite composeItemSprite(int item) {
    const Excel::ItemRow& row = Excel::Items::row(item);
    for (const RunLook& look : runLooks) {
        if (look.items.contains(item))
            return consumableSprite(row, look);
    }
    // An affix is drawn as a word alone, without a picture or grade, and must be told apart before
    // the gear look-up.
    return isAffix(item) ? ui::wordSprite(row.name().left(1)) : gearSprite(row);
}

QStringList composeItemSprites(std::initializer_list<Range> runs) {
    QStringList sprites;
    for (const Range run : runs) {
        // Both ends are included, and a run whose first number is above its last adds nothing.
        for (int item = run.first; item <= run.last; ++item)
            sprites.append(composeItemSprite(item));
    }
    return sprites;
}

QStringList composeBaseSprites() {
    // `baseSprite` in ItemFamily.cpp counts kinds from the weapon base, so a list made from this
    // has to keep the weapon first.
    return {tile("item/halberd", Red), tile("item/leather-armour", Red), tile("item/token", Red)};
}

QStringList composeBeastSprites() {
    QStringList sprites;
    for (const char* picture : {"beast/dragon", "beast/tiger", "beast/tortoise", "beast/phoenix", "beast/qilin"}) {
        // The number of pictures made so far is also the beast's row, so the dragon takes row 0
        // and the qilin row 4. The order of the pictures has to follow the table.
        const Excel::BeastRow& beast = Excel::Beasts::rows().at(sprites.size());
        sprites.append(tile(picture, Yellow, beast.name().left(1)));
    }
    return sprites;
}

} // namespace HX
