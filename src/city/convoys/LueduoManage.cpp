/*
 * Picks the convoys that the player may still raid and refills the list with them, when the panel
 * opens and on `onUpgdate_yunshus`. The rows read `yunshus` by index, so it has to be rebuilt
 * before the refill.
 */
#include "city/convoys/LueduoManage.h"

#include "city/convoys/Convoy.h"
#include "shell/Screen.h"

namespace HX {
namespace {

// Looks for the player's name directly followed by the success mark, so a failed raid leaves the
// convoy listed.
bool hasPlayerPlundered(const Veltor::yunshu& target) {
    const QString mark = account()->playername + convoy::plunderMark();
    return std::ranges::any_of(target.lueduodatas, [&](const QString& line) { return line.contains(mark); });
}

bool isTarget(const Veltor::yunshu& each) {
    // Role id 0 marks an offer.
    return each.roleId > 0 && !convoy::isOwn(each) && convoy::isOpenToPlunder(each) && !hasPlayerPlundered(each);
}

} // namespace

void LueduoManage::start() {
    PATCHABLE();
    whenPanelOpens(this, &LueduoManage::RefillCells);
    Veltor::Event::registerOut("onUpgdate_yunshus", this, "onUpgdate_yunshus");
}

void LueduoManage::RefillCells() {
    PATCHABLE();
    const std::vector<Veltor::yunshu>& all = account()->yunshus;
    yunshus.clear();
    std::ranges::copy_if(all, std::back_inserter(yunshus), isTarget);
    scrollPlane->refill(std::ssize(yunshus));
}

void LueduoManage::onUpgdate_yunshus() {
    PATCHABLE();
    RefillCells();
}

} // namespace HX

#include "moc_LueduoManage.cpp"
