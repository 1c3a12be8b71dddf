/*
 * Adapts the campaign cell to the elite list: it shifts the row number and supplies patch slots
 * under its own class name, and the base class does the rest.
 */
#include "army/campaigns/spe_ZhanyiItem.h"

namespace HX {

ZhanyiItem::PatchSlots spe_ZhanyiItem::ownSlots{
    base::patch::Slot("HX::spe_ZhanyiItem::rowData"),
    base::patch::Slot("HX::spe_ZhanyiItem::setIsCurrent"),
    base::patch::Slot("HX::spe_ZhanyiItem::init"),
    base::patch::Slot("HX::spe_ZhanyiItem::onMaxZhanyiChanged"),
};

void spe_ZhanyiItem::ScrollCellIndex(int idx) {
    PATCHABLE(idx);
    // Row 0 shows campaign 22, row 3 campaign 25.
    constexpr int firstEliteCampaign = 22;
    showCampaign(firstEliteCampaign + idx);
}

} // namespace HX

#include "moc_spe_ZhanyiItem.cpp"
