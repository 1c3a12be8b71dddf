#pragma once

#include "tables/Attribute.h"
#include "tables/GeneralKind.h"
#include "tables/ItemId.h"
#include "tables/ItemKind.h"
#include "tables/Table.h"

#include <span>

// clang-format off
#define SHEET2_COLUMNS(INT, TEXT) \
    TEXT(2) INT(3) INT(4) INT(5) INT(6) INT(7) INT(8) INT(9) INT(10) INT(11) INT(12) INT(13) INT(14) INT(15) INT(16) \
    INT(17) INT(18) TEXT(19) INT(20) INT(21) TEXT(22) INT(23) INT(24) TEXT(25) TEXT(26) TEXT(27) TEXT(28) TEXT(29) \
    TEXT(30) TEXT(31) TEXT(32) TEXT(33) TEXT(34) TEXT(35) TEXT(36) TEXT(37) TEXT(38) TEXT(39) TEXT(40) INT(41) \
    INT(42) TEXT(43) TEXT(44) TEXT(45) TEXT(46) INT(47) INT(48) INT(49) TEXT(50) TEXT(51) TEXT(52)
// clang-format on

namespace Excel {

/// From which star of its wearer a bonus counts.
enum class BonusTier { Base, SixStar, SevenStar };

struct Bonus {
    Attribute attribute;
    int amount;
};

struct ItemCount {
    int item;
    int count;
};

/// `count` pieces are refined into one `result`.
struct Refining {
    int count;
    int result;
};

/// One item: gear, a material, a box or a card.
class sheet2_RowData {
    Q_GADGET
    TABLE_ROW(sheet2_RowData, SHEET2_COLUMNS)

public:
    /// The numbers of the columns that hold a tier's bonuses.
    static std::span<const int> bonusColumns(BonusTier tier);

    int number() const { return col_1; }
    const QString& name() const { return col_2; }
    /// Ready to show: with its line breaks.
    QString description() const { return withBreaks(col_22, QStringLiteral("\n")); }
    ItemKind kind() const { return static_cast<ItemKind>(col_3); }
    Grade grade() const { return static_cast<Grade>(col_42); }
    std::optional<PrestigePrice> prestigePrice() const { return pairOf<PrestigePrice>(col_52, numberListOf); }

    // Troop gear
    int baseAttack() const { return col_4; }
    int baseDefence() const { return col_5; }
    int growthPercent() const { return col_9; }
    bool hasGearClass() const { return col_10 > 0; }
    int gearClass() const { return col_12; }

    // The gear of generals
    GearSlot slot() const;
    int requiredStar() const { return col_23; }
    GeneralKind requiredKind() const { return static_cast<GeneralKind>(col_24); }
    /// The only general who can wear it; 0 for none.
    int exclusiveGeneral() const { return col_49; }
    std::vector<Bonus> bonuses(BonusTier tier) const;
    std::vector<int> mountSkills() const { return numberListOf(col_51); }

    // Recipes
    std::vector<int> craftResults() const { return numbersOf(col_30); }
    /// What one craft consumes: one or two inputs, or none where the item cannot be crafted.
    std::vector<ItemCount> craftInputs() const;
    std::optional<Refining> refining() const { return pairOf<Refining>(col_39); }
    /// What one piece falls into.
    std::optional<ItemCount> decomposition() const { return pairOf<ItemCount>(col_40); }
};

/// Every item, by item number (see ItemId.h).
class sheet2 : public Table<sheet2, sheet2_RowData> {
    Q_OBJECT
    TABLE(sheet2, SHEET2_COLUMNS)
};

using Items = sheet2;
using ItemRow = sheet2_RowData;

} // namespace Excel
