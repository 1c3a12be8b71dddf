#include "army/campaigns/ZhanyiSet.h"

#include "shell/Screen.h"
#include "tables/Campaigns.h"

namespace HX {

void ZhanyiSet::start() {
    PATCHABLE();
    whenPanelOpens(this, [this] { zhanyiPlane->refill(campaignCount()); });
    nor_btn->onClick.add([] { openPanel("zhanyiSet"); });
    spe_btn->onClick.add([] { openPanel("spe_zhanyiSet"); });
}

int ZhanyiSet::campaignCount() const {
    return Excel::Campaigns::normalCount();
}

} // namespace HX

#include "moc_ZhanyiSet.cpp"
