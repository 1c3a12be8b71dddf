// What only a process of its own can show: start-up and peak memory.

#include "bench/Child.h"
#include "bench/Stopwatch.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace bench {
namespace {

/// Starts of each program. Each start of the game follows one of the bare window, so that both meet the machine in
/// the same state, and of each the median counts: on a busy machine a start now and then waits long for the processor.
constexpr int starts = 11;

struct Start {
    double milliseconds = 0;
    double cpuMilliseconds = 0;
    double mebibytes = 0;
};

/// From the start of a program until Qt's render loop reports its first frame.
Start startToFirstFrame(const QString& program) {
    const Stopwatch watch;
    Child child(program, QStringList(), "qt.scenegraph.time.renderloop.debug=true");
    child.awaitLine("Frame rendered");
    return {watch.real(), child.cpuMilliseconds(), child.peakMebibytes()};
}

double median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
    return values.at(values.size() / 2);
}

void firstFrames(benchmark::State& state) {
    const std::pair<const char*, QString> programs[] = {{"bare", "corvenna-bare-window"}, {"game", "corvenna"}};
    for (const auto& [name, program] : programs)
        startToFirstFrame(program); // fills the caches of fonts and files
    for (auto _ : state) {
        std::map<std::string, std::vector<double>> measured;
        for (int round = 0; round < starts; ++round) {
            for (const auto& [name, program] : programs) {
                const Start start = startToFirstFrame(program);
                measured[name + std::string("_ms")].push_back(start.milliseconds);
                measured[name + std::string("_cpu_ms")].push_back(start.cpuMilliseconds);
                measured[name + std::string("_MiB")].push_back(start.mebibytes);
            }
        }
        for (const auto& [counter, values] : measured)
            state.counters[counter] = median(values);
    }
}
BENCHMARK(firstFrames)->Iterations(1)->Unit(benchmark::kSecond);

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
/// whole tour the peak would grow with each leg and picture added, by what stays allocated from one leg to the next.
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
