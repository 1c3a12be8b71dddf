// What only a process of its own can show: start-up and peak memory.

#include "bench/Child.h"
#include "bench/Stopwatch.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <set>

namespace bench {
namespace {

/// Starts, of which the median counts: on a busy machine a start now and then waits much longer for the processor.
constexpr int starts = 11;

/// From the start of a program until Qt's render loop reports its first frame.
void firstFrame(benchmark::State& state, const char* program) {
    const auto start = [&] {
        auto child = std::make_unique<Child>(program, QStringList(), "qt.scenegraph.time.renderloop.debug=true");
        child->awaitLine("Frame rendered");
        return child;
    };
    static std::set<std::string> warmed;
    if (warmed.insert(program).second)
        start(); // fills the caches of fonts and files

    for (auto _ : state) {
        const Stopwatch watch;
        const auto child = start();
        state.SetIterationTime(watch.real() / 1e3);
        state.counters["cpu_ms"] = child->cpuMilliseconds();
        state.counters["MiB"] = child->peakMebibytes();
    }
}
BENCHMARK_CAPTURE(firstFrame, bare, "corvenna-bare-window")
    ->Iterations(1)
    ->Repetitions(starts)
    ->ReportAggregatesOnly()
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstFrame, game, "corvenna")
    ->Iterations(1)
    ->Repetitions(starts)
    ->ReportAggregatesOnly()
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

QStringList tourLegs(const QString& pictures) {
    Child list("corvenna-tour", {pictures, "--gtest_list_tests"});
    list.runToEnd();
    QStringList legs;
    QString suite;
    for (const QString& line : list.output().split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith(u' '))
            suite = line.trimmed();
        else
            legs.append(suite + line.trimmed());
    }
    return legs;
}

/// Each leg of the tour in a process of its own, which starts the game anew as the leg does. In one process for the
/// whole tour the peak would grow with each leg and picture added, by what the caches of fonts and scenes keep.
void heaviestTourLeg(benchmark::State& state) {
    const QTemporaryDir pictures;
    const QStringList legs = tourLegs(pictures.path());
    for (auto _ : state) {
        double peak = 0;
        QString heaviest;
        for (const QString& leg : legs) {
            if (const double legPeak = Child("corvenna-tour", {pictures.path(), "--gtest_filter=" + leg}).runToEnd();
                legPeak > peak) {
                peak = legPeak;
                heaviest = leg;
            }
        }
        state.counters["MiB"] = peak;
        state.counters["legs"] = double(legs.size());
        state.SetLabel(heaviest.toStdString());
    }
}
BENCHMARK(heaviestTourLeg)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace bench
