/*
 * Lists the elite campaigns; the lambda turns their count into the function listCampaigns()
 * expects.
 */
#include "army/campaigns/Spe_zhanyiSet.h"

#include "tables/Campaigns.h"

namespace HX {

void Spe_zhanyiSet::start() {
    PATCHABLE();
    listCampaigns([] { return Excel::Campaigns::eliteCount; });
}

} // namespace HX

#include "moc_Spe_zhanyiSet.cpp"
