/*
 * Gathers the results of the benchmarks as they are reported, and at the end holds each figure
 * against its reference. `ReportRuns` files them under names such as "firstFrames game_ms", and
 * `Finalize` looks up the names given in `figures`. Those names must therefore equal the
 * benchmark's and the counter's to the letter, or the row is left out.
 */
#include "bench/Verdicts.h"

#include <cstdio>

namespace bench {
namespace {

/// The most that a figure may be: its reference times `factor`, plus `allowance`.
struct Reach {
    // Only printed; the limit comes from the two numbers below, so change them together.
    const char* wording;
    double factor = 1;
    double allowance = 0;
};

struct Figure {
    const char* title;
    const char* unit;
    const char* measured;
    const char* reference;
    Reach reach;
};

const std::map<std::string, double> fixedReferences{{"one frame", 16.7}, {"one core", 100}};

// Nothing converts units: both names in a row must yield the same one, as `buildMainScene` and
// `bare_ms` both give milliseconds.
constexpr Figure figures[] = {
    {"start to the first frame of the login form", "ms", "firstFrames game_ms", "firstFrames bare_ms", {"3 times", 3}},
    {"building the main scene", "ms", "buildMainScene", "firstFrames bare_ms", {"12 times", 12}},
    {"peak memory of the tour's heaviest leg", "MiB", "heaviestTourLeg MiB", "firstFrames bare_MiB", {"4 times", 4}},
    {"slowest panel switch or list push", "ms", "slowestStep ms", "one frame", {"one frame"}},
    {"refill of a list of 10,000 rows", "us", "refill/10000", "refill/100", {"1.5 times", 1.5}},
    {"decoding the 339-general push", "us", "decodeWithCodec", "decodeWithQDataStream", {"half", 0.5}},
    {"a method with an idle patch slot", "ns", "callWithSlot", "callWithoutSlot", {"1 ns more", 1, 1}},
    {"idle main screen", "%", "idleMainScreen %_of_a_core", "one core", {"2%", 0.02}},
};

} // namespace

void Verdicts::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Repetitions also yield a mean and a deviation under the same function name, which would
        // overwrite the median.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
            continue;
        m_measured[run.run_name.function_name] = run.GetAdjustedRealTime();
        for (const auto& [name, counter] : run.counters)
            m_measured[run.run_name.function_name + ' ' + name] = counter;
    }
}

void Verdicts::Finalize() {
    m_measured.insert(fixedReferences.begin(), fixedReferences.end());
    std::printf("\n%-42s %9s %-3s %9s %-3s %6s  %s\n", "Figure", "Measured", "", "Reference", "", "Ratio", "At most");
    for (const auto& [title, unit, measuredName, referenceName, reach] : figures) {
        // Asked first because `operator[]` would add a missing name with the value 0.
        if (!m_measured.contains(measuredName) || !m_measured.contains(referenceName))
            continue; // filtered out
        const double measured = m_measured[measuredName];
        const double reference = m_measured[referenceName];
        // With factor 1 and allowance 1, a reference of 2 ns allows up to 3 ns.
        const bool isMet = measured <= reference * reach.factor + reach.allowance;
        std::printf("%-42s %9.2f %-3s %9.2f %-3s %6.2f  %-10s %s\n", title, measured, unit, reference, unit,
                    measured / reference, reach.wording, isMet ? "met" : "MISSED");
    }
}

} // namespace bench
