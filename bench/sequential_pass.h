#pragma once
// The yardstick of the benchmarks: a plain sequential pass over every byte of the row matrix.
#include "tipplan/row_matrix.h"

#include <cstddef>
#include <cstdint>

namespace bench {

inline std::uint64_t sequentialPass()
{
    const std::uint64_t* p = reinterpret_cast<const std::uint64_t*>(vvTipp.data());
    const std::size_t words = vvTipp.bytes() / sizeof(std::uint64_t);
    std::uint64_t a = 0, b = 0, c = 0, d = 0;
    std::size_t i = 0;
    for (; i + 4 <= words; i += 4) {
        a += p[i];
        b ^= p[i + 1];
        c += p[i + 2];
        d ^= p[i + 3];
    }
    for (; i < words; ++i)
        a += p[i];
    return a + b + c + d;
}

} // namespace bench

#include <QByteArray>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

// The yardstick of a file written: `bytes` bytes in one plain loop of 64 KB blocks.
inline void writePlain(const QByteArray& path, long long bytes)
{
    static const std::vector<char> block(1 << 16, 'x');
    FILE* f = std::fopen(path.constData(), "wb");
    if (!f)
        return;
    for (long long rest = bytes; rest > 0;) {
        const size_t n = static_cast<size_t>(std::min<long long>(rest, static_cast<long long>(block.size())));
        std::fwrite(block.data(), 1, n, f);
        rest -= static_cast<long long>(n);
    }
    std::fclose(f);
}

} // namespace bench

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// Whether the line `name` runs: all of them, or with KV_BENCH_LINE set only those whose name
// contains it (one line at a time under a profiler).
inline bool wanted(const std::string& name)
{
    const char* only = std::getenv("KV_BENCH_LINE");
    return !only || name.find(only) != std::string::npos;
}

struct Timing {
    double min = 0.0;
    double median = 0.0;
};

inline Timing summarise(std::vector<double> seconds)
{
    std::sort(seconds.begin(), seconds.end());
    return {seconds.front(), seconds[seconds.size() / 2]};
}

// Prints the line of compareWithPass from the seconds of the kernel's and the yardstick's
// rounds and returns the ratio of their minima.
inline double printComparison(const std::string& name, double aim, const std::vector<double>& kernel,
                              const std::vector<double>& pass)
{
    const Timing kt = summarise(kernel), pt = summarise(pass);
    const double ratio = kt.min / std::max(pt.min, 1e-9);
    std::printf("%s %.2f ms (median %.2f ms) pass %.2f ms (median %.2f ms) ratio %.1fx aim %.1fx\n", name.c_str(),
                kt.min * 1e3, kt.median * 1e3, pt.min * 1e3, pt.median * 1e3, ratio, aim);
    std::fflush(stdout);
    return ratio;
}

// Times `kernel` alternately with `pass` (the yardstick over the same rows), `rounds` times
// each, and prints one line a script can check:
//   <name> <kernel min> ms (median <m> ms) pass <pass min> ms (median <m> ms) ratio <r>x aim <a>x
// The ratio compares the minima. `prepare` runs untimed before every kernel round.
inline double compareWithPass(const std::string& name, double aim, const std::function<void()>& kernel,
                              const std::function<void()>& pass = [] { volatile auto s = sequentialPass(); (void)s; },
                              int rounds = 5, const std::function<void()>& prepare = {})
{
    if (!wanted(name))
        return 0;
    std::vector<double> k, p;
    for (int r = 0; r < rounds; ++r) {
        auto t0 = std::chrono::steady_clock::now();
        pass();
        p.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (prepare)
            prepare();
        t0 = std::chrono::steady_clock::now();
        kernel();
        k.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return printComparison(name, aim, k, p);
}

} // namespace bench
