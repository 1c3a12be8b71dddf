#include "army/campaigns/ZhanyiSet.h"

#include "shell/Screen.h"
#include "tables/Campaigns.h"

namespace HX {

void ZhanyiSet::start() {
    PATCHABLE();
    listCampaigns(&Excel::Campaigns::normalCount);
}

void ZhanyiSet::listCampaigns(int (*count)()) {
    // The table is counted at each opening, so that rows a patch adds are listed.
    whenPanelOpens(this, [this, count] { zhanyiPlane->refill(count()); });
    opensPanel(nor_btn, "zhanyiSet");
    opensPanel(spe_btn, "spe_zhanyiSet");
}

} // namespace HX

#include "moc_ZhanyiSet.cpp"
