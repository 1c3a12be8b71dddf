/*
 * Measures the time from start to end on the steady clock and sends slow results to the network
 * log.
 */
#include "net/app/Profile.h"

#include "base/Clock.h"
#include "base/Patch.h"
#include "base/Text.h"
#include "net/Dbg.h"

namespace Veltor {
namespace {

constexpr std::chrono::milliseconds worthAWarning{100};

} // namespace

SCRIPT_CLASS(Profile)

Profile::Profile(const QString& name) : _name(name) {}

void Profile::start() {
    PATCHABLE();
    startTime = base::clock::steady();
}

void Profile::end() {
    PATCHABLE();
    // Fractions survive the conversion, so 100,500 microseconds count as 100.5 ms. Without a start
    // before it, startTime is still zero and the whole clock reading counts.
    const std::chrono::duration<double, std::milli> elapsed = base::clock::steady() - startTime;
    if (elapsed >= worthAWarning)
        Dbg::WARNING_MSG(base::format("Profile::profile(): '{0}' took {1} ms", _name, elapsed.count()));
}

} // namespace Veltor

#include "moc_Profile.cpp"
