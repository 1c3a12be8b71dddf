/*
 * Keeps a clock that is set once a second from a time service or the device, and stores date-times
 * as 64-bit numbers in the settings. `start` launches a task per poll; an answer passes through
 * `timeIn` and then `announce`, which sets `time` and raises the events. Until the first value
 * arrives, `now` returns the 1970 default, so listeners should wait for `onInited` or `onTimer`.
 */
#include "shell/rw/NetWorkTime.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/Stage.h"
#include "platform/Settings.h"
#include "shell/rw/SetTimeOut.h"
#include "shell/rw/Util.h"

#include <QTimeZone>

#include <cmath>

namespace RW {
namespace {

constexpr float pollSeconds = 1;
constexpr qsizetype answerPrefixLength = 2;
constexpr double msPerHour = 3'600'000;
constexpr qint64 msFromYear1To1970 = 62'135'596'800'000;
constexpr qint64 msFrom1970ToYear10000 = 253'402'300'800'000;

// The stored form: 100-nanosecond ticks since the year 1 in the low 62 bits, and the kind of the date-time in the top
// two. A time in the device's zone, or in any zone but UTC, is stored by its UTC ticks and read back in the device's
// zone.
constexpr qint64 ticksPerMs = 10'000;
constexpr qint64 ticksMask = (qint64{1} << 62) - 1;
constexpr qint64 utcKind = qint64{1} << 62;
constexpr qint64 deviceLocalKind = std::numeric_limits<qint64>::min();

/// The zone of a date-time that has none, such as the service's: its wall time counts as UTC's.
const QTimeZone& noZone() {
    // The offset is zero, yet a time held in this zone has the spec `Qt::TimeZone` and not
    // `Qt::UTC`, which lets `hasNoZone` tell the two apart.
    static const QTimeZone zone("Corvenna/NoZone", 0, "no zone", "", QLocale::AnyTerritory, "");
    return zone;
}

bool hasNoZone(const QDateTime& time) {
    return time.timeSpec() == Qt::TimeZone && time.timeZone() == noZone();
}

qint64 toStoredForm(const QDateTime& time) {
    // The start of 1970 becomes 62'135'596'800'000 * 10'000 = 621'355'968'000'000'000 ticks. Times
    // from the year 1 up to the year 10000 stay below 2^62, which leaves the two kind bits free;
    // an earlier time would give negative ticks and spill into them.
    const qint64 ticks = (time.toMSecsSinceEpoch() + msFromYear1To1970) * ticksPerMs;
    if (hasNoZone(time))
        return ticks;
    return ticks | (time.timeSpec() == Qt::UTC ? utcKind : deviceLocalKind);
}

QDateTime fromStoredForm(qint64 stored) {
    // The kind bits must be masked off before the division, which drops any fraction of a
    // millisecond.
    const qint64 ms = (stored & ticksMask) / ticksPerMs - msFromYear1To1970;
    if (stored & deviceLocalKind)
        return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
    if (stored & utcKind)
        return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    return NetWorkTime::T1970().addMSecs(ms);
}

} // namespace

QDateTime NetWorkTime::now() {
    PATCHABLE_STATIC_R(QDateTime);
    return engine::find<NetWorkTime>()->time;
}

QDateTime NetWorkTime::T1970() {
    PATCHABLE_STATIC_R(QDateTime);
    return QDateTime::fromMSecsSinceEpoch(0, noZone());
}

bool NetWorkTime::isinited() const {
    PATCHABLE_R(bool);
    // There is no separate flag: a clock that holds the 1970 value counts as not yet set.
    return time != T1970();
}

void NetWorkTime::saveTime(const QString& key, const QDateTime& time) {
    PATCHABLE_STATIC(key, time);
    platform::settings::setText(key, base::toText(toStoredForm(time)));
}

QDateTime NetWorkTime::getTime(const QString& key, const QDateTime& defaultValue) {
    PATCHABLE_STATIC_R(QDateTime, key, defaultValue);
    const QString stored = platform::settings::text(key);
    return stored.isEmpty() ? defaultValue : fromStoredForm(base::parseInt64(stored));
}

void NetWorkTime::start() {
    PATCHABLE();
    base::log::info(debugMode ? "NetWorkTime GetLocalTime" : "NetWorkTime netTime");
    // The first poll needs no wait, as `CallWithDelayEver` calls before it delays. `debugMode` is
    // read at every poll, so a change takes effect within a second. With no service configured and
    // `debugMode` off, the clock never gets a value from here.
    startTask(SetTimeOut::CallWithDelayEver(pollSeconds, [this] {
        if (debugMode)
            startTask(GetLocalTime());
        else if (!platform::config().time.service.isEmpty())
            startTask(GetTime());
    }));
}

engine::Task NetWorkTime::GetTime() {
    PATCHABLE_R(engine::Task);
    const QString address = platform::config().time.service + "/cgi-bin/gts/time5a.pr?a=1";
    // Polls are numbered when they are sent. If poll 5 is answered before poll 4,
    // `m_lastAppliedPoll` is 5 by the time 4 arrives, and 4 is dropped.
    return Util::fetch(address, [self = base::Ref(this), poll = ++m_lastPoll](const auto& response) {
        if (!response.ok())
            return base::log::warning(response.error);
        // Polls overlap, and an older answer would set the clock back.
        if (!self || poll < self->m_lastAppliedPoll)
            return;
        // Parsed before the poll is recorded: an unreadable answer throws here and leaves
        // `m_lastAppliedPoll` alone, so an older poll still under way can be applied.
        const QDateTime value = self->timeIn(QString::fromUtf8(response.body));
        self->m_lastAppliedPoll = poll;
        self->announce(value);
    });
}

engine::Task NetWorkTime::GetLocalTime() {
    PATCHABLE_R(engine::Task);
    return readDeviceClock();
}

// Kept apart from `GetLocalTime` because a coroutine body cannot hold a plain `return`.
engine::Task NetWorkTime::readDeviceClock() {
    announce(base::clock::deviceNow());
    co_return;
}

QDateTime NetWorkTime::timeIn(const QString& answer) const {
    bool isNumber = false;
    // The first two characters are skipped. If 86400000 follows them and `adjust_hour` is 8, the
    // sum is 115'200'000 ms, which is 08:00 on 2 January 1970.
    const double ms = answer.mid(answerPrefixLength).toDouble(&isNumber) + adjust_hour * msPerHour;
    // The range test is written as a negation so that NaN, which fails every comparison, is
    // refused too. It also keeps `llround` within range.
    if (!isNumber || !(ms >= -msFromYear1To1970 && ms < msFrom1970ToYear10000))
        throw base::Error("the time service's answer holds no time");
    return T1970().addMSecs(std::llround(ms));
}

void NetWorkTime::announce(const QDateTime& value) {
    // Must be read before `time` is overwritten. `time` in turn is set before the events, because
    // their listeners read it through `now`.
    const bool isFirst = !isinited();
    time = value;
    if (isFirst)
        onInited.invoke();
    onTimer.invoke();
}

} // namespace RW

#include "moc_NetWorkTime.cpp"
