/*
 * Fills the training ground with one row for each mission slot whenever its panel opens, and shows
 * in the header how many of the military teams are busy training.
 */
#include "army/training/XunlianchangManage.h"

#include "city/queues/Queues.h"
#include "shell/Screen.h"

namespace HX {

void XunlianchangManage::start() {
    PATCHABLE();
    // The header is redrawn by the rows.
    whenPanelOpens(this, [this] { jiansheplane->refill(std::ssize(account()->xunlianchangMissions)); });
}

void XunlianchangManage::update_upgrades_txt() {
    PATCHABLE();
    const int busy = busyCountOf(account()->xunlianchangMissions);
    upgrades_txt->setText(base::format("训练队伍{0}/{1}", busy, militaryTeams()));
}

} // namespace HX

#include "moc_XunlianchangManage.cpp"
