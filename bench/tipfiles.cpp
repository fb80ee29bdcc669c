// Save and open of a full 15-game tip whose rows file is one state byte per plan row
// (storage kind 12, 14.3 million rows), against writing and reading the same number of
// bytes with the same flushed write in the same run.
#include "core/bettype_values.h"
#include "filters/run_window.h"
#include "platform/path_resolver.h"
#include "tipfiles/tip_file.h"
#include "tipfiles/tip_file_set.h"
#include "tipplan/plan_model.h"
#include "tipplan/plan_rows.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace {

constexpr int kGames = 15;

QString folder()
{
    static QTemporaryDir dir;
    return dir.path();
}

QString tipPath() { return folder() + QStringLiteral("/BENCH.TIPP"); }

void setUpTip()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qputenv("KELVORA_ORDNER", folder().toLocal8Bit());
    g_WETTART_iAnzSpiele = g_WETTART_iLetzteSpielNr = g_WETTART_iAnzHauptspiele = kGames;
    g_WETTART_nAnzVollTipps = 14348907;
    g_WETTART_sTippzeichen = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("V")};
    TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(kGames);
    for (int g = 1; g <= kGames; ++g) {
        g_TIPPPLAN_sGrundtipp[g] = QStringLiteral("102");
        g_TIPP_iWegeJeSpiel[g] = 3;
    }
    TIPPPLAN_Wege_Auswerten();
    TIPP_Vollvariation_Zurücksetzen(true);
    VollVariationTippPlan(kGames, 0);
    // Every third row removed by the tip-sign filter: runs too many for kind 11.
    for (std::ptrdiff_t r = 1; r <= vvTipp.lastRow(); r += 3)
        vvTipp(r, 0) = 5;
    g_TIPP_iBasisSystemart = 1;
    g_TIPP_sTippOderSystem = QStringLiteral("Tipp");
    FILTERUNG_Stufenzähler_Ermitteln();
}

std::int64_t rowsFileSize()
{
    return QFileInfo(tipPath()).size();
}

void BM_SaveTip(benchmark::State& state)
{
    setUpTip();
    for (auto _ : state)
        benchmark::DoNotOptimize(TIPPDATEI_Tipp_Schreiben(filters::noWindow(), tipPath(), kGames));
    state.SetBytesProcessed(state.iterations() * rowsFileSize());
}

void BM_OpenTip(benchmark::State& state)
{
    setUpTip();
    TIPPDATEI_Tipp_Schreiben(filters::noWindow(), tipPath(), kGames);
    for (auto _ : state)
        benchmark::DoNotOptimize(TIPPDATEI_Tipp_Einlesen(filters::noWindow(), tipPath(), kGames));
    state.SetBytesProcessed(state.iterations() * rowsFileSize());
}

void BM_WriteSameBytes(benchmark::State& state)
{
    setUpTip();
    TIPPDATEI_Tipp_Schreiben(filters::noWindow(), tipPath(), kGames);
    const std::vector<char> bytes(std::size_t(rowsFileSize()), 7);
    const QString path = folder() + QStringLiteral("/PLAIN.BIN");
    for (auto _ : state)
        benchmark::DoNotOptimize(tipfiles::writeFlushed(path, bytes.data(), bytes.size()));
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
}

void BM_ReadSameBytes(benchmark::State& state)
{
    setUpTip();
    TIPPDATEI_Tipp_Schreiben(filters::noWindow(), tipPath(), kGames);
    for (auto _ : state) {
        QFile f(tipPath());
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    }
    state.SetBytesProcessed(state.iterations() * rowsFileSize());
}

} // namespace

BENCHMARK(BM_SaveTip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSameBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSameBytes)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
