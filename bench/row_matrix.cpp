// Build of the full variation against a plain sequential pass over the same
// bytes (the memory-speed limit of this machine).
#include "core/bettype_values.h"
#include "tipplan/plan_model.h"
#include "tipplan/plan_rows.h"
#include "tipplan/row_matrix.h"
#include "platform/memory_block.h"
#include "platform/thread_pool.h"
#include "full_plan.h"
#include "sequential_pass.h"

#include <benchmark/benchmark.h>
#include <cstring>

namespace {

void BM_Build(benchmark::State& state)
{
    const int n = int(state.range(0));
    TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(n); // first build allocates
    for (auto _ : state) {
        TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(n);
        benchmark::DoNotOptimize(vvTipp.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations())
                            * std::int64_t(vvTipp.bytes() + std::size_t(vvPosNr.size()) * 4));
}

// First build into freshly obtained memory (page faults included).
void BM_BuildFresh(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        vvTipp.clear();
        vvPosNr.clear();
        TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(n);
        benchmark::DoNotOptimize(vvTipp.data());
    }
}

void BM_SequentialWrite(benchmark::State& state)
{
    const int n = int(state.range(0));
    TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(n);
    std::uint8_t v = 0;
    for (auto _ : state) {
        std::memset(vvTipp.data(), ++v, vvTipp.bytes());
        std::memset(vvPosNr.data(), v, std::size_t(vvPosNr.size()) * 4);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations())
                            * std::int64_t(vvTipp.bytes() + std::size_t(vvPosNr.size()) * 4));
}

void BM_SequentialRead(benchmark::State& state)
{
    const int n = int(state.range(0));
    TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(n);
    for (auto _ : state) {
        std::uint64_t sum = 0;
        const auto* p = reinterpret_cast<const std::uint64_t*>(vvTipp.data());
        for (std::size_t i = 0, e = vvTipp.bytes() / 8; i < e; ++i)
            sum += p[i];
        const auto* q = reinterpret_cast<const std::uint64_t*>(vvPosNr.data());
        for (std::size_t i = 0, e = std::size_t(vvPosNr.size()) / 2; i < e; ++i)
            sum += q[i];
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations())
                            * std::int64_t(vvTipp.bytes() + std::size_t(vvPosNr.size()) * 4));
}

// Listing the plan rows of a 15-game plan with three-ways in another order
// (the general path, every row once).
void BM_ListPlan(benchmark::State& state)
{
    const int n = int(state.range(0));
    g_WETTART_iAnzSpiele = n;
    TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(n);
    for (int g = 1; g <= n; ++g) {
        g_TIPPPLAN_sGrundtipp[g] = QStringLiteral("021");
        g_TIPP_iWegeJeSpiel[g] = 3;
    }
    for (auto _ : state) {
        VollVariationTippPlan(n, 0);
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_Build)->Arg(13)->Arg(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildFresh)->Arg(13)->Arg(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SequentialWrite)->Arg(13)->Arg(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SequentialRead)->Arg(13)->Arg(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListPlan)->Arg(13)->Arg(15)->Unit(benchmark::kMillisecond);

namespace {

// The lines a script checks: the build against the plain pass, the first build after the
// program starts (fresh memory, its pages not yet mapped) as its own line, and the listing of a
// plan in another order; all cores, then one. The fresh pages alone show how much of the first
// build the kernel's page clearing takes.
void printRatios()
{
    constexpr int n = 15;
    g_WETTART_iAnzSpiele = n;
    TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(n);
    auto build = [] { TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(n); };
    auto fresh = [] {
        vvTipp.clear();
        vvPosNr.clear();
        platform::freeSpareBlocks();
    };
    auto again = [] {
        vvTipp.clear();
        vvPosNr.clear();
    };
    auto list = [] { VollVariationTippPlan(n, 0); };
    // Only the memory of a first build: the blocks of the matrix's signs, states and order
    // obtained fresh, the floor that the kernel's clearing of the pages sets.
    const std::size_t blockSizes[] = {vvTipp.bytes() + 16, std::size_t(vvTipp.rows()) + 16,
                                      std::size_t(vvPosNr.size()) * sizeof(std::int32_t)};
    auto freshPages = [&blockSizes] {
        void* blocks[3];
        for (int b = 0; b < 3; ++b)
            blocks[b] = platform::obtainLargeBlock(blockSizes[b]);
        for (void* p : blocks)
            platform::releaseLargeBlock(p);
    };
    auto pass = [] { volatile auto s = bench::sequentialPass(); (void)s; };
    auto prepareList = [] {
        for (int g = 1; g <= n; ++g) {
            g_TIPPPLAN_sGrundtipp[g] = QStringLiteral("021");
            g_TIPP_iWegeJeSpiel[g] = 3;
        }
    };
    for (int threads : {0, 1}) {
        platform::setPoolThreadLimit(threads);
        const std::string cores = threads == 0 ? "" : " one core";
        const double aim = threads == 0 ? 3 : 8;
        bench::compareWithPass("matrix build 15 games" + cores, aim, build);
        bench::compareWithPass("matrix build 15 games first run" + cores, aim, build, pass, 5, fresh);
        bench::compareWithPass("fresh pages of the 15-game matrix" + cores, aim, freshPages, pass, 5, platform::freeSpareBlocks);
        bench::compareWithPass("matrix build 15 games second run" + cores, aim, build, pass, 5, again);
        bench::compareWithPass("plan listing 15 games other order" + cores, aim, list, pass, 5, prepareList);
    }
    platform::setPoolThreadLimit(0);
}

} // namespace

int main(int argc, char** argv) { return bench::ratiosThenBenchmarks(argc, argv, printRatios); }
