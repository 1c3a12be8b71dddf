/*
 * Draws one building in a scrolling list whose rows are reused, and sends its upgrade, finish and
 * lock requests. `ScrollCellIndex` binds the row to a building and draws it; later pushes go
 * through `onJiansheMissionsChanged`, which looks the entry up again by `index()`. Both paths meet
 * in `showEntry`, which sets the texts, the buttons and the timer.
 */
#include "city/construction/JiansheItem.h"

#include "city/construction/JiansheManage.h"
#include "city/queues/Queues.h"
#include "shell/Screen.h"
#include "shell/dialogs/NumSelect.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/AutoScale.h"
#include "tables/Buildings.h"

namespace HX {
namespace {

bool isTrainingGround(const Veltor::timemission& entry) {
    return entry.missionID == qToUnderlying(Building::TrainingGround);
}

} // namespace

void JiansheItem::ScrollCellIndex(int idx) {
    PATCHABLE(idx);
    // The row listens and answers taps only once it is drawn: a fill that fails leaves it deaf to pushes, with the
    // buttons of the fill before.
    Veltor::Event::deregisterOut(this);
    // List positions start at 0 and building numbers at 1, so position 0 shows building 1.
    const int number = idx + 1;
    const Excel::BuildingRow& building = Excel::Buildings::row(number);
    const Veltor::timemission entry = entryOf(static_cast<Building>(number));
    // The name must be set before `showEntry` runs, because that finds the building through
    // `index()`, which goes by the row's name.
    object().setName(base::format("{0}_{1}", number, building.name()));
    timemission = entry;
    picture->setSprite(pictures.value(idx));
    showEntry(entry, {});
    desc1_txt->setText(building.description());

    Veltor::Event::registerOut("onJiansheMissionsChanged", this, "onJiansheMissionsChanged");
    upgrate_btn->onClick.set(this, [this] { requests().upgrade_JiansheSkill_skill(index()); });
    complete_btn->onClick.set(this, &JiansheItem::askToFinish);
    lock_btn->onClick.set(this, &JiansheItem::pickLockLevel);
    // Set on each fill, since a reused row may have shown another building before.
    lock_btn->setActive(isTrainingGround(entry));
}

void JiansheItem::onJiansheMissionsChanged() {
    PATCHABLE();
    showEntry(currentEntry(), "锁定等级：");
    engine::find<JiansheManage>()->update_upgrades_txt();
}

int JiansheItem::index() const {
    PATCHABLE_R(int);
    return QueueItem::index();
}

// Exactly one of the two buttons is active: finish while an upgrade runs, upgrade otherwise.
void JiansheItem::setIsuse(bool isInUse) {
    PATCHABLE(isInUse);
    QueueItem::setIsuse(isInUse);
    complete_btn->setActive(isInUse);
    upgrate_btn->setActive(!isInUse);
}

Veltor::timemission JiansheItem::currentEntry() const {
    return entryOf(static_cast<Building>(index()));
}

void JiansheItem::showEntry(const Veltor::timemission& entry, const QString& lockCaption) {
    const Excel::BuildingRow& building = Excel::Buildings::row(index());
    const int level = entry.level;
    name_txt->setText(base::format("{0}  <size=16>{1}</size>", building.name(), levelText(entry, lockCaption)));
    desc2_txt->setText(base::format("升级条件：{0} {1}",
                                    demandText("金钱", building.moneyCost(level), account()->jinqian),
                                    demandText("铁矿", building.ironCost(level), account()->tiekuang)));
    setIsuse(entry.time > 0);
    showTime(entry.time, upgradeSpan(level));
}

// A training ground at level 30 locked at 20 reads "LV 30/50 (20)", with any caption placed before
// the 20. A negative lock means there is none, whereas 0 is a real lock and is shown.
QString JiansheItem::levelText(const Veltor::timemission& entry, const QString& lockCaption) const {
    const QString level = base::format("LV {0}/50", entry.level);
    const int lock = account()->_xunlianchangLevel;
    if (!isTrainingGround(entry) || lock < 0)
        return level;
    return level + u' ' + RW::colored(RW::AutoScale::green_2, base::format("({0}{1})", lockCaption, lock));
}

void JiansheItem::askToFinish() {
    // Looked up again on the tap, so that the confirmation goes by the building's current level
    // and not by the one at the last fill.
    timemission = currentEntry();
    base::log::info(base::format("timemission.level:{0}  {1}", timemission.level, timemission.level / 10));
    // The building is identified when the request is sent, through a `Ref` to the row, not when
    // the question is put.
    confirmPaidFinish(timemission.level,
                      [row = base::Ref(this)] { requests().complete_JiansheSkill_skill(row->index()); });
}

void JiansheItem::pickLockLevel() {
    if (!isTrainingGround(timemission))
        return;
    const auto lock = [](int level, QObject*) { requests().setxunlianchangLevel(level); };
    hub()->numSelect->numOf(lock, this, timemission.level, [](NumSelect* picker, int level) {
        picker->title_txt->setText(base::format("锁定训练场等级为 {0}", level));
        picker->enter_btn->setInteractable(true); // level 0 can be locked too
    });
}

} // namespace HX

#include "moc_JiansheItem.cpp"
