/*
 * Builds the list of open events and the tally line from the account's records, when the panel
 * opens and whenever the update event fires. The list is a filtered copy; the tally counts in the
 * account's own records, where completed events are still present.
 */
#include "army/events/SpecilEventManage.h"

#include "shell/Screen.h"
#include "shell/rw/Util.h"

namespace HX {
namespace {

using Veltor::timemission;

constexpr int mostPerKind = 3;

bool isCompleted(const timemission& event) {
    // Only the lowest bit counts: 5 is completed, 6 is not, whatever the higher bits hold.
    return event.time & 1;
}

} // namespace

void SpecilEventManage::onUpgdate_specialEvents() {
    PATCHABLE();
    times_txt->setText(
        RW::Util::ListToString(Excel::SpecialEvents::rows(), std::bind_front(&SpecilEventManage::stringOf, this)));
    events = account()->specialEvents;
    // The time is read once, so all events are judged by the same moment. One that ends exactly
    // now is already dropped.
    std::erase_if(events, [now = account()->servertime](const timemission& event) {
        return isCompleted(event) || event.level <= now;
    });
    // Comes last because the cells fetch their event from events by index.
    scrollPlane->refill(std::ssize(events));
}

QString SpecilEventManage::stringOf(const Excel::SpecialEventRow& row) {
    PATCHABLE_R(QString, row);
    const int completed = specialEventsCompleteOf(row.number());
    const char* color = completed >= mostPerKind ? "<color=#959595>" : "<color=#4CE519>";
    return base::format("{0}{1}{2}/{3}</color>", color, row.name(), completed, mostPerKind);
}

int SpecilEventManage::specialEventsCompleteOf(int kind) {
    PATCHABLE_R(int, kind);
    const auto counts = [&](const timemission& event) { return event.missionID == kind && isCompleted(event); };
    return std::ranges::count_if(account()->specialEvents, counts);
}

int SpecilEventManage::specialEventsOf(int kind) {
    PATCHABLE_R(int, kind);
    // Counts every record of the kind, whether open, completed or past its end.
    return std::ranges::count(account()->specialEvents, kind, &timemission::missionID);
}

void SpecilEventManage::start() {
    PATCHABLE();
    whenPanelOpens(this, &SpecilEventManage::onUpgdate_specialEvents);
    Veltor::Event::registerOut("onUpgdate_specialEvents", this, "onUpgdate_specialEvents");
}

} // namespace HX

#include "moc_SpecilEventManage.cpp"
