// Hit balance, win evaluation and the range preview over a full 15-game tip with every result
// known, each measured against a plain sequential pass over the same bytes of the row matrix.
#include "core/bettype_values.h"
#include "evaluation/hit_balance.h"
#include "evaluation/row_lists.h"
#include "filters/block_filter_model.h"
#include "fixtures/fixture_list.h"
#include "tipplan/plan_model.h"
#include "tipplan/plan_rows.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"
#include "tipwindow/range_preview.h"

#include <benchmark/benchmark.h>

#include "sequential_pass.h"

#include <chrono>
#include <functional>

namespace {

constexpr int kGames = 15;

void setUpTip()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    g_WETTART_iAnzSpiele = g_WETTART_iLetzteSpielNr = g_WETTART_iAnzHauptspiele = kGames;
    g_WETTART_iAnzRaenge = 4;
    g_WETTART_nAnzVollTipps = 14348907;
    g_WETTART_sTippzeichen = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("V")};
    TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(kGames);
    for (int g = 1; g <= kGames; ++g) {
        g_TIPPPLAN_sGrundtipp[g] = QStringLiteral("102");
        g_TIPP_iWegeJeSpiel[g] = 3;
        g_SPIELPLAN_sTotoKZ[g] = g_WETTART_sTippzeichen[g % 3];
    }
    TIPPPLAN_Wege_Auswerten();
    TIPP_Vollvariation_Zurücksetzen(true);
    VollVariationTippPlan(kGames, 0);
    TIPPREIHEN_Treffertabelle_Aufbauen(evaluation::fromFixtureList());
}

double bestOf(int times, const std::function<void()>& f)
{
    double best = 0.0;
    for (int i = 0; i < times; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (best == 0.0 || s < best)
            best = s;
    }
    return best;
}

double passSeconds()
{
    static double s = bestOf(3, [] { benchmark::DoNotOptimize(bench::sequentialPass()); });
    return s;
}

void report(benchmark::State& state, double best)
{
    state.counters["rows"] = double(g_TIPP_nAnzKombiTippPlan);
    state.counters["pass_ms"] = passSeconds() * 1e3;
    state.counters["kernel_ms"] = best * 1e3;
    state.counters["ratio"] = best / passSeconds();
}

void BM_HitBalanceCount(benchmark::State& state)
{
    setUpTip();
    const evaluation::ViewCodes codes = evaluation::viewCodes(6);
    std::array<int, 16> counts{};
    double best = 0.0;
    for (auto _ : state) {
        const double s = bestOf(1, [&] { benchmark::DoNotOptimize(evaluation::countHits(codes, counts)); });
        if (best == 0.0 || s < best)
            best = s;
    }
    state.counters["top_rows"] = counts[kGames];
    report(state, best);
}

void BM_WinEvaluation(benchmark::State& state)
{
    setUpTip();
    double best = 0.0;
    std::size_t listed = 0;
    for (auto _ : state) {
        const double s = bestOf(1, [&] { listed = evaluation::selectWinRows(kGames - 3, true, true, 12).size(); });
        if (best == 0.0 || s < best)
            best = s;
    }
    state.counters["listed"] = double(listed);
    report(state, best);
}

// The range preview of a tip-sign block over all 15 games: row 1 (a count, one mask per row)
// and row 9 (the changes).
void BM_RangePreview(benchmark::State& state)
{
    setUpTip();
    for (int g = 1; g <= kGames; ++g)
        g_BLOCKFILTER_iSpielauswahl[0][1][g] = 1;
    g_BLOCKFILTER_iSpielauswahl[0][1][0] = kGames;
    const int row = int(state.range(0));
    g_BLOCKFILTER_iBereichMax[row] = row == 9 ? kGames - 1 : kGames;
    double best = 0.0;
    int whole = 0;
    for (auto _ : state) {
        const double s = bestOf(1, [&] { whole = tipwindow::countRangePreview(0, 1, row, false).shown(0, kGames); });
        if (best == 0.0 || s < best)
            best = s;
    }
    state.counters["whole_range"] = whole;
    report(state, best);
}

} // namespace

BENCHMARK(BM_HitBalanceCount)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WinEvaluation)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RangePreview)->Arg(1)->Arg(9)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
