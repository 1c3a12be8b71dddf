/*
 * Looks up gear for display: its name with level, the troop type its name points to, and the items
 * of one gear class. init writes the name into the text of its own object.
 */
#include "army/troops/ZhuangbeiItem.h"

#include "base/Text.h"
#include "tables/TroopType.h"

namespace HX {

const Excel::sheet2_RowData* ZhuangbeiItem::rowDataOf(int index) {
    PATCHABLE_STATIC_R(const Excel::sheet2_RowData*, index);
    return index < 1 ? nullptr : &Excel::Items::row(index);
}

QString ZhuangbeiItem::getName(int index, int level) {
    PATCHABLE_STATIC_R(QString, index, level);
    const Excel::ItemRow* item = rowDataOf(index);
    if (!item)
        return "????";
    // Only numbers below the common gear carry a level, as in name+3; for the rest the level is
    // ignored.
    return index < ItemId::CommonGear.first ? base::format("{0}+{1}", item->name(), level) : item->name();
}

int ZhuangbeiItem::getTypeOfWeapon(const Excel::sheet2_RowData& row) {
    PATCHABLE_STATIC_R(int, row);
    static constexpr std::pair<const char16_t*, TroopType> typeByWord[]{
        {u"马", TroopType::Cavalry}, {u"驹", TroopType::Cavalry}, {u"刀盾", TroopType::Shield},
        {u"枪", TroopType::Spear},   {u"弓", TroopType::Bow},
    };
    // The first word found in the name decides, so the order of the table matters. A name with
    // none of them gives 0.
    for (const auto& [word, type] : typeByWord) {
        if (row.name().contains(QStringView(word)))
            return qToUnderlying(type);
    }
    return 0;
}

std::vector<Excel::sheet2_RowData> ZhuangbeiItem::findTypeOf(int findtype) {
    PATCHABLE_STATIC_R(std::vector<Excel::sheet2_RowData>, findtype);
    std::vector<Excel::ItemRow> found;
    // gearClass is asked only of rows that have one.
    std::ranges::copy_if(Excel::Items::rows(), std::back_inserter(found),
                         [&](const Excel::ItemRow& row) { return row.hasGearClass() && row.gearClass() == findtype; });
    return found;
}

void ZhuangbeiItem::init(int index, int level) {
    PATCHABLE(index, level);
    zb_txt = object().get<engine::Text>();
    zb_txt->setText(getName(index, level));
}

} // namespace HX

#include "moc_ZhuangbeiItem.cpp"
