#include "army/campaigns/Spe_zhanyiSet.h"

#include "tables/Campaigns.h"

namespace HX {

int Spe_zhanyiSet::campaignCount() const {
    return Excel::Campaigns::eliteCount;
}

} // namespace HX

#include "moc_Spe_zhanyiSet.cpp"
