// Time per division of the check, beside a bare 16-bit remainder loop measured in the same run.
// The check should cost at most 1.05 times the reference; scripts/bench-check.sh prints the ratio.
#include "ReferenceRemainderLoop.h"
#include "TrialDivision.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

// Both loops make n - 2 divisions per call; the counter turns time per call into time per division.
benchmark::Counter PerDivision(std::uint16_t n) {
    return benchmark::Counter(static_cast<double>(n - 2),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_TrialDivision(benchmark::State& state) {
    auto n = static_cast<std::uint16_t>(state.range(0));
    std::uint16_t divisionCount = 0;
    TrialDivision(n, divisionCount);
    if (divisionCount != n - 2) {
        state.SkipWithError("the check did not make n - 2 divisions");
        return;
    }
    for (auto _ : state) {
        // The compiler must assume n changes on every pass, so nothing can be folded for a known n.
        benchmark::DoNotOptimize(n);
        bool isPrime = TrialDivision(n, divisionCount);
        benchmark::DoNotOptimize(isPrime);
        benchmark::DoNotOptimize(divisionCount);
    }
    state.counters["per_division"] = PerDivision(n);
}

void BM_ReferenceRemainderLoop(benchmark::State& state) {
    auto n = static_cast<std::uint16_t>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(n);
        std::uint32_t remainderSum = ReferenceRemainderLoop(n);
        benchmark::DoNotOptimize(remainderSum);
    }
    state.counters["per_division"] = PerDivision(n);
}

// Primes near each power of ten, and the largest number the user can pick.
BENCHMARK(BM_TrialDivision)->Arg(101)->Arg(1009)->Arg(10007)->Arg(32767)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferenceRemainderLoop)
    ->Arg(101)
    ->Arg(1009)
    ->Arg(10007)
    ->Arg(32767)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
