#include "city/convoys/YunshuManage.h"

#include "city/convoys/Convoy.h"
#include "shell/Screen.h"
#include "shell/rw/TextControl.h"

#include <ranges>

namespace HX {

void YunshuManage::start() {
    PATCHABLE();
    whenPanelOpens(this, &YunshuManage::RefillCells);
    Veltor::Event::registerOut("onUpgdate_yunshus", this, "onUpgdate_yunshus");
    // The offers' cells claim what a video has earned, also for a player who has only been to the plunder list:
    // otherwise that reward waits for some later login, and a second video of its kind overwrites it.
    RefillCells();
}

void YunshuManage::RefillCells() {
    PATCHABLE();
    constexpr int gradeCount = 3;
    const std::vector<Veltor::yunshu>& all = account()->yunshus;
    const auto isOffer = [](const Veltor::yunshu& each) { return each.roleId == 0; };
    yunshus.clear();
    std::ranges::copy(all | std::views::filter(isOffer) | std::views::take(gradeCount), std::back_inserter(yunshus));
    if (const auto own = std::ranges::find_if(all, convoy::isOwn); own != all.end()) {
        // It takes the row of the offer of its grade. Beyond the offers it gets a row of its own, or it could never
        // be taken.
        if (const int place = convoy::gradeOf(*own); place < std::ssize(yunshus))
            yunshus[place] = *own;
        else
            yunshus.push_back(*own);
    }
    scrollPlane->refill(std::ssize(yunshus));
}

void YunshuManage::onUpgdate_yunshus() {
    PATCHABLE();
    RefillCells();
}

} // namespace HX

#include "moc_YunshuManage.cpp"
