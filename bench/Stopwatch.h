#pragma once

#include <ctime>

namespace bench {

inline double millisecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// The milliseconds since it was made, in real time and in the processor time of this thread or the whole process.
class Stopwatch {
public:
    explicit Stopwatch(clockid_t cpuClock = CLOCK_THREAD_CPUTIME_ID) : m_cpuClock(cpuClock) {}

    double real() const { return millisecondsOn(CLOCK_MONOTONIC) - m_realStart; }
    double cpu() const { return millisecondsOn(m_cpuClock) - m_cpuStart; }

private:
    clockid_t m_cpuClock;
    double m_realStart = millisecondsOn(CLOCK_MONOTONIC);
    double m_cpuStart = millisecondsOn(m_cpuClock);
};

} // namespace bench
