/*
 * Reads an item's worn slot, bonuses and craft inputs out of its coded cells, leaving out cells
 * that yield no pair.
 */
#include "tables/Items.h"

#include "base/Error.h"

namespace Excel {

std::span<const int> sheet2_RowData::bonusColumns(BonusTier tier) {
    // Shared by every call, so the returned span stays valid.
    static const std::array<std::vector<int>, 3> columnsByTier{{{25, 26}, {27, 28, 29}, {33, 34, 35}}};
    return base::at(columnsByTier, qToUnderlying(tier));
}

GearSlot sheet2_RowData::slot() const {
    // Base kinds lie five above their finished ones: Armour 6 and ArmourBase 11 both leave 1,
    // GearSlot::Armour.
    constexpr int kindsPerFamily = qToUnderlying(ItemKind::WeaponBase) - qToUnderlying(ItemKind::Weapon);
    return static_cast<GearSlot>(col_3 % kindsPerFamily);
}

std::vector<Bonus> sheet2_RowData::bonuses(BonusTier tier) const {
    std::vector<Bonus> found;
    for (const int column : bonusColumns(tier)) {
        if (const auto bonus = pairOf<Bonus, Attribute>(GetValue<QString>(column)))
            found.push_back(*bonus);
    }
    return found;
}

std::vector<ItemCount> sheet2_RowData::craftInputs() const {
    std::vector<ItemCount> inputs;
    // The order of the inputs follows the columns.
    for (const QString& recipeCell : {col_31, col_32}) {
        if (const auto input = pairOf<ItemCount>(recipeCell))
            inputs.push_back(*input);
    }
    return inputs;
}

} // namespace Excel

#include "moc_Items.cpp"
