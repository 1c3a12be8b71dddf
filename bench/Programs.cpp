// What only a process of its own can show: start-up and peak memory.

#include "bench/Child.h"
#include "bench/Stopwatch.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace bench {
namespace {

constexpr int starts = 10;

/// From the start of a program until Qt's render loop reports its first frame.
void firstFrame(benchmark::State& state, const char* program) {
    const auto start = [&] {
        auto child = std::make_unique<Child>(program, QStringList(), "qt.scenegraph.time.renderloop.debug=true");
        child->awaitLine("Frame rendered");
        return child;
    };
    start(); // fills the caches of fonts and files

    double cpu = 0;
    for (auto _ : state) {
        const Stopwatch watch;
        const auto child = start();
        state.SetIterationTime(watch.real() / 1e3);
        cpu += child->cpuMilliseconds();
        state.counters["MiB"] = child->peakMebibytes();
    }
    state.counters["cpu_ms"] = cpu / starts;
}
BENCHMARK_CAPTURE(firstFrame, bare, "corvenna-bare-window")
    ->Iterations(starts)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstFrame, game, "corvenna")->Iterations(starts)->UseManualTime()->Unit(benchmark::kMillisecond);

void wholeTour(benchmark::State& state) {
    const QTemporaryDir pictures;
    for (auto _ : state)
        state.counters["MiB"] = Child("corvenna-tour", {pictures.path()}).runToEnd();
}
BENCHMARK(wholeTour)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace bench
