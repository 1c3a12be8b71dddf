/*
 * Runs a once-a-day callback on the ticks of `NetWorkTime`. Each tick goes through `runIfDue`,
 * which compares the stored time of the last run with the clock, clears the stored flag on a new
 * date, and invokes the callback once the hour is reached. Flag and time both live in the settings
 * store.
 */
#include "shell/rw/FixedTimeCallback.h"

#include "engine/Stage.h"
#include "platform/Settings.h"
#include "shell/SettingsKeys.h"
#include "shell/rw/NetWorkTime.h"
#include "shell/rw/Util.h"

namespace RW {

QString FixedTimeCallback::key() const {
    PATCHABLE_R(QString);
    return HX::keys::dailyCallback(Util::getObjectPath(&object()));
}

bool FixedTimeCallback::isoncallbacked() const {
    PATCHABLE_R(bool);
    // A missing flag counts as run. This does not hold back the first callback: with no stored
    // time, `isSameDay` compares against 1970 and `runIfDue` writes 0 before it reads the flag.
    return platform::settings::integer(HX::keys::hasRunToday(key()), 1) > 0;
}

void FixedTimeCallback::setIsoncallbacked(bool hasRun) {
    PATCHABLE(hasRun);
    platform::settings::setInteger(HX::keys::hasRunToday(key()), hasRun ? 1 : 0);
}

bool FixedTimeCallback::isSameDay() const {
    PATCHABLE_R(bool);
    return NetWorkTime::now().date() == NetWorkTime::getTime(key(), NetWorkTime::T1970()).date();
}

void FixedTimeCallback::start() {
    PATCHABLE();
    // The clock raises `onTimer` only once it has a value, so this serves whichever of the two starts first.
    engine::find<NetWorkTime>()->onTimer.add(this, &FixedTimeCallback::runIfDue);
}

void FixedTimeCallback::runIfDue() {
    if (!isSameDay())
        setIsoncallbacked(false);
    const QDateTime now = NetWorkTime::now();
    // With `hour` at 8, a tick at 07:59 is too early and one at 08:00 is due; a clock that first
    // ticks at 15:00 is due at once.
    if (now.time().hour() < hour || isoncallbacked())
        return;
    oncallback.invoke();
    // Both writes are needed: without the saved time, the next tick would see another day, clear
    // the flag and invoke the callback again.
    setIsoncallbacked(true);
    NetWorkTime::saveTime(key(), now);
}

} // namespace RW

#include "moc_FixedTimeCallback.cpp"
