#pragma once

#include <benchmark/benchmark.h>

#include <map>

namespace bench {

/// Prints Google Benchmark's own table, and after it each figure beside its reference and its reach.
class Verdicts : public benchmark::ConsoleReporter {
public:
    Verdicts() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    /// By "benchmark" its real time, and by "benchmark counter" that counter.
    std::map<std::string, double> m_measured;
};

} // namespace bench
