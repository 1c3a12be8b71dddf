/*
 * Fills the construction panel when it opens: a row for each building in the table, then the
 * caption for the upgrade teams. An upgrade counts as running while its `time` is above zero.
 */
#include "city/construction/JiansheManage.h"

#include "city/queues/Queues.h"
#include "shell/Screen.h"
#include "tables/Buildings.h"

namespace HX {

void JiansheManage::start() {
    PATCHABLE();
    whenPanelOpens(this, [this] {
        jiansheplane->refill(Excel::Buildings::rowCount());
        update_upgrades_txt();
    });
}

void JiansheManage::update_upgrades_txt() {
    PATCHABLE();
    const auto isRunning = [](const Veltor::timemission& upgrade) { return upgrade.time > 0; };
    const auto running = std::ranges::count_if(account()->jiansheMissions, isRunning);
    upgrades_txt->setText(upgradeTeamsText(static_cast<int>(running)));
}

} // namespace HX

#include "moc_JiansheManage.cpp"
