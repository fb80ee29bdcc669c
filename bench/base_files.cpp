// Writing the full-system base files of 13 and 15 games against writing the same number of
// bytes sequentially in one plain loop, in the same run and folder.
#include "bettypes/base_files.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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
    std::vector<char> block(1 << 16, 'x');
    for (auto _ : state) {
        FILE* f = std::fopen(path.constData(), "wb");
        long long rest = bytes;
        while (rest > 0) {
            const size_t n = static_cast<size_t>(std::min<long long>(rest, static_cast<long long>(block.size())));
            std::fwrite(block.data(), 1, n, f);
            rest -= static_cast<long long>(n);
        }
        std::fclose(f);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

} // namespace

BENCHMARK(BM_FullSystemFile)->Arg(13)->Arg(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSequentialWrite)->Arg(13)->Arg(15)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
