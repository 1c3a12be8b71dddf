#pragma once

#include <QDateTime>

#include <chrono>

/// The only source of time in the client, so that tests can step it by hand. Safe to read from any thread.
namespace base::clock {

/// Game dates are those of UTC+8, whatever the device's zone.
inline constexpr int gameZoneOffsetSeconds = 8 * 3600;

/// Time since some fixed moment; never goes back.
std::chrono::microseconds steady();

/// The device clock, in seconds since 1970-01-01 UTC.
double unixTime();

/// The game date of a Unix time.
QDateTime gameDate(qint64 unixSeconds);

/// The device clock as a game date.
QDateTime gameNow();

/// The device clock in the device's own zone.
QDateTime deviceNow();

/// While one exists, both clocks stand still and move only when told to.
class Manual {
public:
    Manual();
    ~Manual();
    Q_DISABLE_COPY_MOVE(Manual)

    /// Moves both clocks on.
    void advance(std::chrono::microseconds span);
    /// Sets the device clock alone, as a user or a time service might.
    void setUnixTime(double seconds);
};

} // namespace base::clock
