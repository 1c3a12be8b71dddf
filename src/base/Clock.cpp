/*
 * Reads the steady and system clocks in microseconds or, while isManual is set, two atomics in
 * their place. Both unixTime and the two "now" functions go through unixMicroseconds, so they
 * agree on which clock is in force.
 */
#include "base/Clock.h"

#include <atomic>
#include <cmath>

namespace base::clock {
namespace {

using std::chrono::microseconds;

std::atomic<bool> isManual = false;
std::atomic<qint64> manualSteady = 0;
std::atomic<qint64> manualUnix = 0;

template <class Clock>
qint64 read() {
    return std::chrono::duration_cast<microseconds>(Clock::now().time_since_epoch()).count();
}

qint64 unixMicroseconds() {
    return isManual ? manualUnix.load() : read<std::chrono::system_clock>();
}

} // namespace

microseconds steady() {
    return microseconds(isManual ? manualSteady.load() : read<std::chrono::steady_clock>());
}

double unixTime() {
    return static_cast<double>(unixMicroseconds()) / 1e6;
}

QDateTime gameDate(qint64 unixSeconds) {
    return QDateTime::fromSecsSinceEpoch(unixSeconds, Qt::OffsetFromUTC, gameZoneOffsetSeconds);
}

QDateTime gameNow() {
    // The division drops whatever is below a whole millisecond.
    return QDateTime::fromMSecsSinceEpoch(unixMicroseconds() / 1000, Qt::OffsetFromUTC, gameZoneOffsetSeconds);
}

QDateTime deviceNow() {
    return QDateTime::fromMSecsSinceEpoch(unixMicroseconds() / 1000, Qt::LocalTime);
}

Manual::Manual() {
    manualSteady = read<std::chrono::steady_clock>();
    manualUnix = read<std::chrono::system_clock>();
    // The flag goes up last, so a thread that sees it set finds both values already seeded from
    // the real clocks.
    isManual = true;
}

Manual::~Manual() {
    isManual = false;
}

void Manual::advance(microseconds span) {
    manualSteady += span.count();
    manualUnix += span.count();
}

void Manual::setUnixTime(double seconds) {
    // Steady time is left alone, so spans measured with it do not jump.
    manualUnix = std::llround(seconds * 1e6);
}

} // namespace base::clock
