// Save and open of a full 15-game tip whose rows file is one state byte per plan row
// (storage kind 12, 14.3 million rows), against writing and reading the same number of
// bytes with the same flushed write in the same run.
#include "core/bettype_values.h"
#include "filters/run_window.h"
#include "platform/path_resolver.h"
#include "tipfiles/tip_file.h"
#include "tipfiles/rows_file.h"
#include "tipfiles/tip_file_set.h"
#include "tipplan/plan_model.h"
#include "tipplan/plan_rows.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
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

// The matrix work of an open alone, on the parsed rows file: the plan listing, the states and
// the stage counts as four separate passes (reset, listing, states, recount) and fused.
struct ParsedTip {
    QByteArray bytes;
    tipfiles::ParsedRowsFile file;
};

const ParsedTip& parsedTip()
{
    static ParsedTip t;
    if (t.bytes.isEmpty()) {
        TIPPDATEI_Tipp_Schreiben(filters::noWindow(), tipPath(), kGames);
        QFile f(tipPath());
        f.open(QIODevice::ReadOnly);
        t.bytes = f.readAll();
        QString reason;
        tipfiles::parseTrailer(reinterpret_cast<const std::uint8_t*>(t.bytes.constData()), std::size_t(t.bytes.size()),
                               t.file, reason);
    }
    return t;
}

void BM_MatrixSeparatePasses(benchmark::State& state)
{
    setUpTip();
    const ParsedTip& t = parsedTip();
    for (auto _ : state) {
        TIPP_Vollvariation_Zurücksetzen(true);
        VollVariationTippPlan(kGames, 0);
        tipfiles::PlanRows rows = tipfiles::currentPlanRows();
        tipfiles::applyData(t.file, rows, vvTipp.data(), vvTipp.stride());
        FILTERUNG_Stufenzähler_Ermitteln();
    }
}

void BM_MatrixFused(benchmark::State& state)
{
    setUpTip();
    const ParsedTip& t = parsedTip();
    for (auto _ : state) {
        tipplan::listFullPlanOrder(kGames);
        tipfiles::PlanRows rows = tipfiles::currentPlanRows();
        int perCode[256];
        tipfiles::applyDataCounting(t.file, rows, vvTipp.data(), vvTipp.stride(), 0, rows.plan, perCode);
        tipplan::setCountersFromCodes(perCode);
    }
}

// The floor: writing a buffer of the matrix's size once.
void BM_WriteMatrixOnce(benchmark::State& state)
{
    setUpTip();
    const std::size_t size = std::size_t(vvTipp.lastRow() + 1) * std::size_t(vvTipp.stride());
    std::vector<std::uint8_t> buffer(size, 1);
    std::uint8_t v = 0;
    for (auto _ : state) {
        std::memset(buffer.data(), ++v, size);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(size));
}

} // namespace

BENCHMARK(BM_SaveTip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSameBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSameBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatrixSeparatePasses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatrixFused)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteMatrixOnce)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
