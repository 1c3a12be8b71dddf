/*
 * Refills the list with one row per armament mission when the panel opens, and shows the busy
 * teams, which rows refresh on mission changes.
 */
#include "city/armament/BingbuManage.h"

#include "city/queues/Queues.h"
#include "shell/Screen.h"

namespace HX {

void BingbuManage::start() {
    PATCHABLE();
    whenPanelOpens(this, [this] { scrollPlane->refill(std::ssize(account()->bingbuMissions)); });
}

void BingbuManage::update_upgrades_txt() {
    PATCHABLE();
    upgrades_txt->setText(base::format("军备队伍{0}/{1}", busyCountOf(account()->bingbuMissions), militaryTeams()));
}

} // namespace HX

#include "moc_BingbuManage.cpp"
