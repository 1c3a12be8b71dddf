// What a patch slot costs while no patch is installed.

#include "base/Patch.h"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

/// Its methods are called as if they lay in another file.
class Purse : public QObject {
public:
    [[gnu::noipa]] int add(int amount) { return m_gold += amount; }

    [[gnu::noipa]] int addPatchably(int amount) {
        PATCHABLE_R(int, amount);
        return m_gold += amount;
    }

private:
    int m_gold = 0;
};

template <auto method>
void call(benchmark::State& state) {
    Purse purse;
    for (auto _ : state)
        benchmark::DoNotOptimize((purse.*method)(1));
}
BENCHMARK(call<&Purse::add>)->Name("callWithoutSlot");
BENCHMARK(call<&Purse::addPatchably>)->Name("callWithSlot");

} // namespace
} // namespace bench
