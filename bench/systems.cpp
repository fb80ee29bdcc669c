// Listing a system folder of 1,000 own systems with their key data, against reading the
// same files' trailers alone and against reading the files whole, in the same run.
#include "core/bettype_values.h"
#include "core/core_state.h"
#include "core/main_state.h"
#include "core/ini_access.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/thread_pool.h"
#include "systems/system_list.h"
#include "tipplan/system_file.h"

#include <benchmark/benchmark.h>
#include "full_plan.h"
#include "sequential_pass.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// Sets how many systems are written and also how many rows BM_ListWithKeyData expects back, so
// both change together.
constexpr int kSystems = 1000;

QString folder()
{
    // Created on the first call and kept until the program ends, when Qt deletes it with its
    // contents; all callers therefore share one path.
    static QTemporaryDir dir;
    return dir.path();
}

QString ownFolder() { return folder() + QStringLiteral("/EigenSysteme/"); }

void setUpLibrary()
{
    // The benchmarks and printRatios all call this first, in whatever order they run; only the
    // first call writes the files.
    static bool done = false;
    if (done)
        return;
    done = true;
    qputenv("KELVORA_ORDNER", folder().toLocal8Bit());
    QDir().mkpath(ownFolder());
    // The listing calls below pass a filter but no folder, so this global has to be set before
    // them.
    g_SYSTEM_sEigenOrdner = ownFolder();
    g_WETTART_sUserIni = folder() + QStringLiteral("/USER.INI");
    // Systems of 6 to 13 ways with a few hundred to some thousand rows each.
    for (int s = 0; s < kSystems; ++s) {
        // The two s % 7 terms of dw cancel: s = 8 gives zw 1 and dw 6, s = 13 gives zw 6 and dw 6.
        const int zw = s % 7, dw = 6 - zw + s % 7;
        tipplan::SystemFileContent c;
        // Between 200 and 3199 rows; s = 100 gives 200 + 3700 % 3000 = 900.
        const int rows = 200 + (s * 37) % 3000;
        const std::int32_t last = tipplan::fullCombinationRows(zw + dw);
        // Spreads the row numbers evenly over 1 to last: with last = 1000 and rows = 250 they are
        // 1, 5, 9 up to 997. The product is formed in 64 bits before the division.
        for (int i = 0; i < rows && i < last; ++i)
            c.rows.push_back(1 + std::int32_t((std::int64_t(i) * last) / rows));
        // Sized from the rows really added, since the loop can stop at last before it reaches the
        // wanted number.
        c.status.assign(c.rows.size(), 0);
        c.trailer = tipplan::SystemTrailer::make(0, QByteArray(15, 'D'), zw, dw);
        // Pads to four digits, SYS0000 to SYS0999; the system and its INI share this stem.
        const QString name = ownFolder() + QStringLiteral("SYS%1").arg(s, 4, 10, QLatin1Char('0'));
        platform::writeFileAtomically(name + QStringLiteral(".SYSTEM"), tipplan::encodeSystemFile(c));
        INI_SetString(QStringLiteral("GARANTIE"), QStringLiteral("Pro Rang"),
                      QStringLiteral("3. Rang;10,00%;80,00%;100,00%;100,00%;100,00%;100,00%;100,00%"), name + QStringLiteral(".INI"));
        INI_SetString(QStringLiteral("GARANTIE"), QStringLiteral("Mindestgarantie"), QStringLiteral("3. Rang"), name + QStringLiteral(".INI"));
    }
}

void BM_ListWithKeyData(benchmark::State& state)
{
    setUpLibrary();
    systems::ListFilter f;
    f.kinds[systems::kOwn] = true;
    for (auto _ : state) {
        auto rows = systems::systemListRows(f);
        benchmark::DoNotOptimize(rows.data());
        // A listing that drops or adds a system would make the timing meaningless, so it is
        // reported as an error.
        if (rows.size() != std::size_t(kSystems))
            state.SkipWithError("wrong count");
    }
}

void BM_ReadTrailersOnly(benchmark::State& state)
{
    setUpLibrary();
    for (auto _ : state) {
        int sum = 0;
        const QString local = platform::resolvePath(ownFolder());
        // A file whose key data cannot be read adds nothing to the sum.
        for (const QString& f : platform::listEntries(ownFolder(), QStringLiteral("*.SYSTEM")))
            if (auto k = tipplan::readSystemKeyData(local + f))
                sum += k->rows;
        benchmark::DoNotOptimize(sum);
    }
}

void BM_ReadWholeFiles(benchmark::State& state)
{
    setUpLibrary();
    for (auto _ : state) {
        qsizetype sum = 0;
        const QString local = platform::resolvePath(ownFolder());
        for (const QString& f : platform::listEntries(ownFolder(), QStringLiteral("*.SYSTEM")))
            sum += platform::readLocalFileAs(local + f, platform::FileKind::System).bytes.size();
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(BM_ListWithKeyData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTrailersOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWholeFiles)->Unit(benchmark::kMillisecond);

// The line a script checks: the list with its key data against reading every system file whole.
void printRatios()
{
    setUpLibrary();
    systems::ListFilter f;
    f.kinds[systems::kOwn] = true;
    auto list = [&] {
        // The volatile store keeps the compiler from dropping the result as unused.
        volatile std::size_t n = systems::systemListRows(f).size();
        (void)n;
    };
    auto readAll = [] {
        qsizetype sum = 0;
        const QString local = platform::resolvePath(ownFolder());
        for (const QString& name : platform::listEntries(ownFolder(), QStringLiteral("*.SYSTEM")))
            sum += platform::readLocalFileAs(local + name, platform::FileKind::System).bytes.size();
        volatile qsizetype n = sum;
        (void)n;
    };
    for (int threads : {0, 1}) {
        platform::setPoolThreadLimit(threads);
        // The allowed ratio to reading the files whole is 3 in the first round and 8 with the pool
        // limited to one thread.
        bench::compareWithPass(std::string("system list 1000 systems") + (threads == 0 ? "" : " one core"),
                               threads == 0 ? 3 : 8, list, readAll);
    }
    // Lifts the one-thread limit again so that it does not carry over into whatever runs next.
    platform::setPoolThreadLimit(0);
}

} // namespace

int main(int argc, char** argv) { return bench::ratiosThenBenchmarks(argc, argv, printRatios); }
