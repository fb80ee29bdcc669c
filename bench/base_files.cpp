// Writing the full-system base files of 13 and 15 games against writing the same number of
// bytes sequentially in one plain loop, in the same run and folder.
#include "bettypes/base_files.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "platform/thread_pool.h"
#include "full_plan.h"
#include "sequential_pass.h"

#include <cstdio>
#include <vector>

namespace {

long long recordCount(int n)
{
    long long r = 1;
    for (int i = 0; i < n; ++i)
        r *= 3;
    return r;
}

void BM_FullSystemFile(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/VOLL102.TXT");
    for (auto _ : state)
        benchmark::DoNotOptimize(bettypes::writeFullSystemFile(path, n, '1', '0', '2'));
    state.SetBytesProcessed(state.iterations() * recordCount(n) * bettypes::kSatzLaenge);
}

void BM_PlainSequentialWrite(benchmark::State& state)
{
    const long long bytes = recordCount(static_cast<int>(state.range(0))) * bettypes::kSatzLaenge;
    QTemporaryDir dir;
    const QByteArray path = (dir.path() + QStringLiteral("/plain.bin")).toLocal8Bit();
    for (auto _ : state)
        bench::writePlain(path, bytes);
    state.SetBytesProcessed(state.iterations() * bytes);
}

// The lines a script checks: each file against writing as many bytes plainly, alternately.
void printRatios()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/VOLL102.TXT");
    const QByteArray plain = (dir.path() + QStringLiteral("/plain.bin")).toLocal8Bit();
    for (int threads : {0, 1}) {
        platform::setPoolThreadLimit(threads);
        for (int n : {13, 15}) {
            const std::string name = "full-system file " + std::to_string(n) + " games" + (threads == 0 ? "" : " one core");
            const long long bytes = recordCount(n) * bettypes::kSatzLaenge;
            bench::compareWithPass(name, threads == 0 ? 3 : 8, [&] { bettypes::writeFullSystemFile(path, n, '1', '0', '2'); },
                                   [&] { bench::writePlain(plain, bytes); });
        }
    }
    platform::setPoolThreadLimit(0);
}

} // namespace

BENCHMARK(BM_FullSystemFile)->Arg(13)->Arg(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSequentialWrite)->Arg(13)->Arg(15)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::ratiosThenBenchmarks(argc, argv, printRatios); }
