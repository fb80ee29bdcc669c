// The tip-sign filter over a full 15-game plan: one block with all twelve criterion rows,
// measured against a plain sequential pass over the same bytes of the row matrix.
#include "core/bettype_values.h"
#include "filters/block_filter_model.h"
#include "tipplan/tip_state.h"
#include "filters/sign_filter.h"
#include "tipplan/plan_model.h"
#include "tipplan/plan_rows.h"
#include "tipplan/row_matrix.h"

#include <benchmark/benchmark.h>

#include "sequential_pass.h"

#include <chrono>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kGames = 15;

void setUpPlan()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    g_WETTART_iAnzSpiele = g_WETTART_iLetzteSpielNr = g_WETTART_iAnzHauptspiele = kGames;
    g_WETTART_nAnzVollTipps = 14348907;
    g_WETTART_sTippzeichen = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("V")};
    TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(kGames);
    for (int g = 1; g <= kGames; ++g) {
        g_TIPPPLAN_sGrundtipp[g] = QStringLiteral("102");
        g_TIPP_iWegeJeSpiel[g] = 3;
        if (g % 3 == 0)
            g_TIPPPLAN_sKracher[g] = QStringLiteral("2");
        if (g % 4 == 0)
            g_TIPPPLAN_sBomben[g] = QStringLiteral("0");
    }
    TIPPPLAN_Wege_Auswerten();
    TIPP_Vollvariation_Zurücksetzen(true);
    VollVariationTippPlan(kGames, 0);

    // Block 1: every game, all twelve rows with limits that remove a share of the rows.
    for (int g = 1; g <= kGames; ++g)
        g_BLOCKFILTER_iSpielauswahl[0][1][g] = 1;
    g_BLOCKFILTER_iSpielauswahl[0][1][0] = kGames;
    const char* const mins[13] = {"", "2", "2", "2", "5", "", "", "", "", "3", "", "", ""};
    const char* const maxs[13] = {"", "8", "8", "8", "12", "5", "5", "5", "7", "13", "4", "3", "5"};
    for (int r = 1; r <= 12; ++r) {
        g_BLOCKFILTER_sMinimum[0][1][r] = QString::fromLatin1(mins[r]);
        g_BLOCKFILTER_sMaximum[0][1][r] = QString::fromLatin1(maxs[r]);
    }
}

using bench::sequentialPass;

double g_passSeconds = 0.0;

void BM_SequentialPass(benchmark::State& state)
{
    setUpPlan();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(sequentialPass());
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (g_passSeconds == 0.0 || s < g_passSeconds)
            g_passSeconds = s;
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(vvTipp.bytes()));
}

void BM_TipSignBlockAll12(benchmark::State& state)
{
    setUpPlan();
    if (g_passSeconds == 0.0)
        for (int i = 0; i < 3; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(sequentialPass());
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            if (g_passSeconds == 0.0 || s < g_passSeconds)
                g_passSeconds = s;
        }
    const std::vector<int> rows = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    double best = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        tipplan::giveBackCodes(1, 254);
        BLOCKFILTER_Blockdaten_Löschen(0, false, true, 1, 1, 12);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        filters::runCriteria(filters::noWindow(), 0, 1, rows);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (best == 0.0 || s < best)
            best = s;
    }
    int removed = 0;
    for (int r = 1; r <= 12; ++r)
        removed += g_BLOCKFILTER_nGefiltert[0][1][r];
    state.counters["rows"] = double(g_TIPP_nAnzKombiTippPlan);
    state.counters["removed"] = removed;
    state.counters["pass_ms"] = g_passSeconds * 1e3;
    state.counters["block_ms"] = best * 1e3;
    state.counters["ratio"] = best / g_passSeconds;
}

} // namespace

BENCHMARK(BM_SequentialPass)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TipSignBlockAll12)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
