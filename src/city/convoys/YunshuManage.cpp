#include "city/convoys/YunshuManage.h"

#include "city/convoys/Convoy.h"
#include "shell/Screen.h"
#include "shell/rw/TextControl.h"

namespace HX {

void YunshuManage::start() {
    PATCHABLE();
    whenPanelOpens(this, &YunshuManage::RefillCells);
    Veltor::Event::registerOut("onUpgdate_yunshus", this, "onUpgdate_yunshus");
    // The offers' cells claim what a video has earned, also for a player who has only been to the plunder list.
    RefillCells();
}

void YunshuManage::RefillCells() {
    PATCHABLE();
    const std::vector<Veltor::yunshu>& all = account()->yunshus;
    yunshus.clear();
    std::ranges::copy_if(all, std::back_inserter(yunshus), [](const Veltor::yunshu& each) { return each.roleId == 0; });
    if (const auto own = std::ranges::find_if(all, convoy::isOwn); own != all.end()) {
        if (const int grade = convoy::gradeOf(*own); grade < std::ssize(yunshus))
            yunshus[grade] = *own;
        else
            yunshus.push_back(*own);
    }
    constexpr int gradeCount = 3;
    scrollPlane->refill(std::min<int>(gradeCount, std::ssize(yunshus)));
}

void YunshuManage::onUpgdate_yunshus() {
    PATCHABLE();
    RefillCells();
}

} // namespace HX

#include "moc_YunshuManage.cpp"
