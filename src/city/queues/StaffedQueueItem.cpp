/*
 * Draws a staffed queue from its pushed entry and interprets the outcome of a general pick.
 * `showEntry` keeps the entry, then derives the row's state from its general and its time left. It
 * switches the buttons through the virtual `setIsuse`, so a derived row can add its own.
 */
#include "city/queues/StaffedQueueItem.h"

#include "army/generals/GeneralPicker.h"
#include "army/troops/BuduiItem.h"
#include "army/troops/GeneralLooks.h"
#include "shell/Screen.h"
#include "shell/widgets/CallBack.h"

namespace HX {
namespace {

/// Every task is drawn against a day, whatever its real length.
constexpr int taskSpan = 24 * 3600;

} // namespace

void StaffedQueueItem::setIsuse(bool isInUse) {
    QueueItem::setIsuse(isInUse);
    complete_btn->setActive(isInUse);
    select_btn->setActive(!isInUse);
}

StaffedQueueItem::Assignment StaffedQueueItem::takePick(const engine::Component* row,
                                                        const engine::Component* selecter) {
    // Cleared before the check, so that the callback is gone even when the pick ends in the error
    // below.
    engine::find<CallBack>()->onjkselectcallback = {};
    const auto* queue = qobject_cast<const QueueItem*>(selecter);
    if (!queue)
        throw base::Error("no queue waits for the general that was picked");
    return {.queue = queue->index(), .general = generalOfRow(row).index};
}

void StaffedQueueItem::showEntry(const Missions& missions, const QString& moneyDemand, const QString& supplyDemand) {
    // Queues count from 1, so an index equal to the size is still the last entry.
    if (index() > std::ssize(missions))
        return object().hide();
    timemission = missions.at(index() - 1);

    const bool hasGeneral = timemission.missioner > 0;
    portrait->setActive(hasGeneral);
    desc1_txt->setActive(hasGeneral);
    desc2_txt->setActive(!hasGeneral);
    if (hasGeneral) {
        // A general the account holds is drawn from his own record, and any other from his number
        // alone.
        const auto owned = account()->getBDof(timemission.missioner);
        portrait->setSprite(owned ? portraitOf(*owned) : portraitOf(timemission.missioner));
        desc1_txt->setText(base::format("任务执行：{0}", BuduiItem::rowDataOf(timemission.missioner).name()));
    } else {
        desc2_txt->setText(base::format("需要：{0} {1}", moneyDemand, supplyDemand));
    }

    // A finished task has no time left but still has its general. It counts as in use, so nobody
    // else can be sent until he is taken.
    setIsuse(timemission.time > 0 || hasGeneral);
    comfirm_btn->setActive(timemission.time <= 0 && hasGeneral);
    // With 6 hours left the bar stands at 1 - 21600 / 86400 = 0.75, even if the task is a short
    // one.
    showTime(timemission.time, taskSpan);
}

} // namespace HX

#include "moc_StaffedQueueItem.cpp"
