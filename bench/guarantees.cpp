// The guarantee computation at realistic sizes: a 13-way system of 10,000 rows and a
// 15-way tip of 100,000 rows, all five views, beside one plain pass over the same
// 3^W x R counts and the enumeration around every row (1,000 rows; scale by rows).
#include "../tests/systems/guarantee_enumeration.h"
#include "systems/guarantee_computation.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

struct Rows {
    std::vector<std::int32_t> rows;
    std::vector<std::uint8_t> states;
};

// Distinct random rows of the full variation; every other row an outcome removed by a reduction.
Rows randomRows(int W, int count)
{
    const std::int64_t n = systems::outcomeCount(W);
    Rows r;
    r.states.assign(std::size_t(n + 1), 240);
    std::mt19937_64 rng(7);
    while (int(r.rows.size()) < count) {
        const auto o = std::int32_t(1 + rng() % std::uint64_t(n));
        if (r.states[std::size_t(o)] == 0)
            continue;
        r.states[std::size_t(o)] = 0;
        r.rows.push_back(o);
    }
    std::sort(r.rows.begin(), r.rows.end());
    return r;
}

void allViews(benchmark::State& state, int W, int count, int R, int threads = 0)
{
    const Rows r = randomRows(W, count);
    for (auto _ : state) {
        std::size_t cases = 0;
        for (int view = 1; view <= 5; ++view) {
            systems::GuaranteeTable t;
            const systems::GuaranteeInput in{W, R, view, r.rows.data(), r.rows.size(), r.states.data()};
            if (systems::computeGuarantee(in, t, {}, threads) != systems::GuaranteeResult::Done)
                state.SkipWithError("computation failed");
            cases += t.cases.size();
        }
        state.counters["win cases, all views"] = double(cases);
    }
}

// The yardstick: one pass reading and writing every one of the 3^W x 7 counts.
void plainPass(benchmark::State& state, int W)
{
    const std::size_t size = std::size_t(systems::outcomeCount(W)) * 7;
    std::unique_ptr<std::uint32_t[]> counts(new std::uint32_t[size]());
    for (auto _ : state) {
        for (std::size_t i = 0; i < size; ++i)
            counts[i] += std::uint32_t(i);
        benchmark::DoNotOptimize(counts.get());
        benchmark::ClobberMemory();
    }
}

void enumerationOneView(benchmark::State& state, int W, int count)
{
    const Rows r = randomRows(W, count);
    for (auto _ : state)
        benchmark::DoNotOptimize(reference::enumerate(W, 7, 1, r.rows, r.states).cases.size());
}

} // namespace

// R = 7: every rank up to 7 (no limit); R = 4: the limit at four prize ranks.
BENCHMARK_CAPTURE(allViews, system13ways10000rowsR7, 13, 10000, 7)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(allViews, system13ways10000rowsR4, 13, 10000, 4)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(allViews, system13ways10000rowsR4oneThread, 13, 10000, 4, 1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(allViews, system13ways10000rowsR4twoThreads, 13, 10000, 4, 2)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(plainPass, ways13, 13)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(enumerationOneView, system13ways1000rows, 13, 1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(allViews, tip15ways100000rowsR7, 15, 100000, 7)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(allViews, tip15ways100000rowsR4, 15, 100000, 4)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(allViews, tip15ways1000rowsR4, 15, 1000, 4)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(allViews, tip15ways100000rowsR4oneThread, 15, 100000, 4, 1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(plainPass, ways15, 15)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
