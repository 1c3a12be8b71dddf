/*
 * Runs one training slot: choosing a general, finishing early for pay, and collecting him.
 * ScrollCellIndex names the cell, draws it and wires its buttons; a chosen general comes back
 * through handle_jk_buduiItem, which sends the request. Each change of the missions redraws the
 * cell and, through XunlianchangManage, the header.
 */
#include "army/training/XunlianchangItem.h"

#include "army/generals/GeneralPicker.h"
#include "army/generals/Ku_bings.h"
#include "army/training/XunlianchangManage.h"
#include "shell/Screen.h"

namespace HX {
namespace {

/// In money, and as much in grain; level 0 counts too.
constexpr int costPerLevel = 100'000;

bool canTrain(const Veltor::bd& general) {
    return isFree(general) && !account()->ismaxlevel(general.index);
}

int buildingLevel() {
    return entryOf(Building::TrainingGround).level;
}

} // namespace

int XunlianchangItem::index() const {
    PATCHABLE_R(int);
    return QueueItem::index();
}

void XunlianchangItem::setIsuse(bool isInUse) {
    PATCHABLE(isInUse);
    StaffedQueueItem::setIsuse(isInUse);
}

int XunlianchangItem::xunlianchangLevel() const {
    PATCHABLE_R(int);
    const int lock = account()->_xunlianchangLevel;
    // A negative lock means none. With the building at 8, a lock of 5 gives 5, a lock of 10 gives
    // 8 and -1 gives 8.
    return lock < 0 ? buildingLevel() : std::min(lock, buildingLevel());
}

void XunlianchangItem::ScrollCellIndex(int idx) {
    PATCHABLE(idx);
    // The name must be set before the first redraw, which skips cells that do not bear it.
    object().setName(base::format("训练队伍_{0}", idx + 1));
    onXunlianchangMissionsChanged();
    Veltor::Event::registerOut("onXunlianchangMissionsChanged", this, "onXunlianchangMissionsChanged");
    // The slot's number is read from the name at each press: the list may have renamed the cell since.
    select_btn->onClick.set(this, [this] { generalPicker()->selectJLof(canTrain, handle_jk_buduiItem, this, [] {}); });
    complete_btn->onClick.set(this, [this] {
        // The price follows the building's own level, not the locked one. The index is asked for
        // when the request is sent.
        confirmPaidFinish(buildingLevel(),
                          [cell = base::Ref(this)] { requests().complete_xunlianchang(cell->index()); });
    });
    comfirm_btn->onClick.set(this, [this] { requests().take_xunlianchang(index()); });
}

void XunlianchangItem::onXunlianchangMissionsChanged() {
    PATCHABLE();
    if (!object().name().contains(u"训练队伍"))
        return;
    const Account& player = *account();
    // Level 0 costs 100,000 of each and level 9 costs 1,000,000, so a lower lock also lowers the
    // price.
    const int cost = (xunlianchangLevel() + 1) * costPerLevel;
    showEntry(player.xunlianchangMissions, demandText("金钱", cost, player.jinqian),
              demandText("粮食", cost, player.liangshi));
    engine::find<XunlianchangManage>()->update_upgrades_txt();
}

void XunlianchangItem::handle_jk_buduiItem(engine::Component* row, engine::Component* selecter) {
    PATCHABLE_STATIC(row, selecter);
    const int general = takePick(row, selecter).general;
    requests().select_xunlianchang(base::Ref(qobject_cast<XunlianchangItem*>(selecter))->index(), general);
    openPanel("xunlianchangPlane");
}

} // namespace HX

#include "moc_XunlianchangItem.cpp"
