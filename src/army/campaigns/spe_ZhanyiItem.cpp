#include "army/campaigns/spe_ZhanyiItem.h"

namespace HX {

void spe_ZhanyiItem::ScrollCellIndex(int idx) {
    PATCHABLE(idx);
    constexpr int firstEliteCampaign = 22;
    showCampaign(firstEliteCampaign + idx);
}

} // namespace HX

#include "moc_spe_ZhanyiItem.cpp"
