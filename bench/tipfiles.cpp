// Save and open of a full 15-game tip whose rows file is one state byte per plan row
// (storage kind 12, 14.3 million rows): the open against reading its files, the save against
// writing the same bytes flushed, alternately in the same run; then the google benchmarks.
#include "core/bettype_values.h"
#include "filters/run_context.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/thread_pool.h"
#include "full_plan.h"
#include "sequential_pass.h"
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

#include <cstdio>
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
    bench::fullThreeWayPlan(kGames);
    // Every third row removed by the tip-sign filter: runs too many for kind 11.
    for (std::ptrdiff_t r = 1; r <= vvTipp.lastRow(); r += 3)
        vvTipp.state(r) = 5;
    g_TIPP_iBasisSystemart = 1;
    g_TIPP_sTippOderSystem = QStringLiteral("Tipp");
    computeStageCounters();
}

std::int64_t rowsFileSize()
{
    return QFileInfo(tipPath()).size();
}

void BM_SaveTip(benchmark::State& state)
{
    setUpTip();
    for (auto _ : state)
        benchmark::DoNotOptimize(TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, tipPath(), kGames));
    state.SetBytesProcessed(state.iterations() * rowsFileSize());
}

void BM_OpenTip(benchmark::State& state)
{
    setUpTip();
    TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, tipPath(), kGames);
    for (auto _ : state)
        benchmark::DoNotOptimize(TIPPDATEI_Tipp_Einlesen(core::noProgress(), {}, tipPath(), kGames));
    state.SetBytesProcessed(state.iterations() * rowsFileSize());
}

void BM_WriteSameBytes(benchmark::State& state)
{
    setUpTip();
    TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, tipPath(), kGames);
    const std::vector<char> bytes(std::size_t(rowsFileSize()), 7);
    const QString path = folder() + QStringLiteral("/PLAIN.BIN");
    for (auto _ : state)
        benchmark::DoNotOptimize(tipfiles::writeFlushed(path, bytes.data(), bytes.size()));
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
}

void BM_ReadSameBytes(benchmark::State& state)
{
    setUpTip();
    TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, tipPath(), kGames);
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
        TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, tipPath(), kGames);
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
        tipfiles::applyData(t.file, rows, vvTipp.states(), 1);
        computeStageCounters();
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
        tipfiles::applyDataCounting(t.file, rows, vvTipp.states(), 1, 0, rows.plan, perCode);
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


// The lines a script checks: open within 5x of reading the rows and settings files, save
// within 1.2x of writing them flushed (the rows reach the disk while the settings are
// written); then the same on one core.
void printRatios()
{
    setUpTip();
    TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, tipPath(), kGames);
    const QString rows = platform::resolvePath(tipPath());
    const QString ini = tipfiles::setStem(rows) + QStringLiteral(".INI");
    const QByteArray rowBytes = platform::readLocalFileAs(rows, platform::FileKind::Tip).bytes,
                     iniBytes = platform::readLocalFileAs(ini, platform::FileKind::Settings).bytes;
    const QString plainRows = folder() + QStringLiteral("/PLAIN.TIPP"), plainIni = folder() + QStringLiteral("/PLAIN.INI");
    auto readFiles = [&] {
        volatile qsizetype n = platform::readLocalFileAs(rows, platform::FileKind::Tip).bytes.size() +
                                 platform::readLocalFileAs(ini, platform::FileKind::Settings).bytes.size();
        (void)n;
    };
    auto writeFiles = [&] {
        tipfiles::writeFlushed(plainIni, iniBytes.constData(), std::size_t(iniBytes.size()));
        tipfiles::writeFlushed(plainRows, rowBytes.constData(), std::size_t(rowBytes.size()));
    };
    auto open = [] { TIPPDATEI_Tipp_Einlesen(core::noProgress(), {}, tipPath(), kGames); };
    auto save = [] { TIPPDATEI_Tipp_Schreiben(core::noProgress(), {}, tipPath(), kGames); };
    // The floor of an open: one state byte for every row. Sixteen rows at a time through a local
    // pointer, as a kernel writes them: a byte loop through the captured pointer reloads it after
    // every byte (a byte store may change it) and stays at one byte a cycle, which measures the
    // clock of the machine, not its memory.
    auto stateFloor = [] {
        std::uint8_t* m = vvTipp.states();
        platform::parallelRanges(std::size_t(vvTipp.lastRow()), 16384, [=](std::size_t b, std::size_t e, int) {
            std::uint8_t* const out = m + 1;
            std::size_t r = b;
            for (; r + 16 <= e; r += 16)
                for (std::size_t k = 0; k < 16; ++k)
                    out[r + k] = std::uint8_t(r + k);
            for (; r < e; ++r)
                out[r] = std::uint8_t(r);
        });
    };
    for (int threads : {0, 1}) {
        platform::setPoolThreadLimit(threads);
        const char* cores = threads == 0 ? "" : " one core";
        bench::compareWithPass(std::string("tip open 15 games") + cores, threads == 0 ? 5 : 8, open, readFiles, 7);
        bench::compareWithPass(std::string("tip save 15 games") + cores, threads == 0 ? 1.2 : 8, save, writeFiles, 7);
        bench::compareWithPass(std::string("tip state write floor 15 games") + cores, threads == 0 ? 5 : 8, stateFloor,
                               readFiles, 7);
    }
    platform::setPoolThreadLimit(0);
    open();
}

} // namespace

BENCHMARK(BM_SaveTip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSameBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSameBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatrixSeparatePasses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatrixFused)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteMatrixOnce)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::ratiosThenBenchmarks(argc, argv, printRatios); }
