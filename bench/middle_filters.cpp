// The probability filter and the structure count over full plans, each measured against a
// plain sequential pass over the same bytes of the row matrix in the same run.
#include "core/bettype_values.h"
#include "filters/block_filter_model.h"
#include "filters/probability_filter.h"
#include "filters/run_context.h"
#include "filters/structure_count.h"
#include "tipplan/plan_model.h"
#include "tipplan/plan_rows.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"

#include "platform/thread_pool.h"

#include <benchmark/benchmark.h>

#include "full_plan.h"
#include "sequential_pass.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace {

int g_planGames = 0;

void fullPlan(int n)
{
    if (g_planGames == n)
        return;
    g_planGames = n;
    bench::fullThreeWayPlan(n);
}

filters::wq::Table skewed()
{
    filters::wq::Table t;
    for (int g = 1; g <= 15; ++g) {
        const double home = 0.30 + 0.02 * (g % 7), draw = 0.27, away = 1.0 - home - draw;
        const double p[3] = {draw, home, away};
        for (int s = 0; s < 3; ++s) {
            t.probability[g][s] = p[s];
            t.fairOdds[g][s] = 1.0 / p[s];
        }
    }
    return t;
}

// All cores (aim 3x) and one core (aim 8x), each alternated with the plain pass.
void compareOnAllAndOneCore(const std::string& name, const std::function<void()>& kernel)
{
    for (const int threads : {0, 1}) {
        platform::setPoolThreadLimit(threads);
        bench::compareWithPass(name + (threads ? " one core" : ""), threads ? 8 : 3, kernel,
                               [] { volatile auto s = bench::sequentialPass(); (void)s; }, 7,
                               [] { tipplan::giveBackCodes(1, 254); });
    }
    platform::setPoolThreadLimit(0);
}

void BM_ProbabilityFullPlan15(benchmark::State& state)
{
    fullPlan(15);
    g_WETTART_dRangFaktor[1] = 0.25;
    const filters::wq::Table table = skewed();
    for (auto _ : state)
        compareOnAllAndOneCore("probability filter 15 games",
                               [&] { filters::probabilityRows(filters::noContext(), table, 0.5, 50.0, 0, 2000000.0); });
    state.counters["removed"] = g_WQ_nGefiltert[1] + g_WQ_nGefiltert[2];
}

void BM_StructureCount15(benchmark::State& state)
{
    fullPlan(15);
    for (auto _ : state)
        compareOnAllAndOneCore("structure recount 15 games", [] { STRUKTUR_Ermitteln(); });
}

} // namespace

BENCHMARK(BM_ProbabilityFullPlan15)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StructureCount15)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
