#include "filters/difference_kernel.h"

#include "platform/thread_pool.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>

namespace filters::df {

bool parseComparisonText(const QByteArray& text, int n, ComparisonRows& out, QString& sFehler)
{
    out.games = n;
    out.values.clear();
    int lineNo = 0;
    for (qsizetype pos = 0; pos < text.size();) {
        qsizetype end = text.indexOf('\n', pos);
        if (end < 0)
            end = text.size();
        qsizetype stop = end;
        if (stop > pos && text.at(stop - 1) == '\r')
            --stop;
        ++lineNo;
        const QByteArray line = text.mid(pos, stop - pos);
        pos = end + 1;
        if (line.contains(',') || line.contains('"')) {
            sFehler = QStringLiteral("Die Zeile %1 der Vergleichsdatei enthält ein Komma oder Anführungszeichen.").arg(lineNo);
            out.values.clear();
            return false;
        }
        if (line.size() < n) {
            sFehler = QStringLiteral("Die Zeile %1 der Vergleichsdatei ist kürzer als %2 Zeichen.").arg(lineNo).arg(n);
            out.values.clear();
            return false;
        }
        out.values.push_back(0);
        for (int g = 0; g < n; ++g) {
            const char c = line.at(g);
            if (c >= '3' && c <= '9') {
                sFehler = QStringLiteral("Die Zeile %1 der Vergleichsdatei enthält das ungültige Zeichen \"%2\".")
                              .arg(lineNo)
                              .arg(QLatin1Char(c));
                out.values.clear();
                return false;
            }
            out.values.push_back(std::uint8_t(c >= '0' && c <= '2' ? c - '0' : 0));
        }
    }
    return true;
}

namespace {

using Lanes = std::uint16_t __attribute__((vector_size(32)));

// The three runs of one game's signs (disjoint, w entries each): each entry takes in the
// differences of the other two, one further away. Sixteen entries at a time in vector lanes:
// at -O2 the compiler leaves the loop scalar, which made the table cost seven times as much.
// Inlined: the runs are often a few entries long.
inline __attribute__((always_inline)) void mixNeighbours(std::uint16_t* __restrict a, std::uint16_t* __restrict b,
                                                         std::uint16_t* __restrict c, std::uint32_t w)
{
    std::uint32_t lo = 0;
    for (; lo + 16 <= w; lo += 16) {
        Lanes va, vb, vc;
        std::memcpy(&va, a + lo, sizeof va);
        std::memcpy(&vb, b + lo, sizeof vb);
        std::memcpy(&vc, c + lo, sizeof vc);
        const Lanes na = va | ((vb | vc) << 1), nb = vb | ((va | vc) << 1), nc = vc | ((va | vb) << 1);
        std::memcpy(a + lo, &na, sizeof na);
        std::memcpy(b + lo, &nb, sizeof nb);
        std::memcpy(c + lo, &nc, sizeof nc);
    }
    for (; lo < w; ++lo) {
        const std::uint16_t na = std::uint16_t(a[lo] | ((b[lo] | c[lo]) << 1));
        const std::uint16_t nb = std::uint16_t(b[lo] | ((a[lo] | c[lo]) << 1));
        const std::uint16_t nc = std::uint16_t(c[lo] | ((a[lo] | b[lo]) << 1));
        a[lo] = na;
        b[lo] = nb;
        c[lo] = nc;
    }
}

// The games of weight `low` and up inside a block of `inner` entries. Compiled also for
// wider vectors, taken where the processor has them.
__attribute__((target_clones("avx2", "default"))) void mixBlock(std::uint16_t* b, std::uint32_t low, std::uint32_t inner)
{
    for (std::uint32_t w = low; w < inner; w *= 3)
        for (std::uint32_t base = 0; base < inner; base += 3 * w)
            mixNeighbours(b + base, b + base + w, b + base + 2 * w, w);
}

// The games of one round over a tile: `rows` runs of `width` entries, `stride` apart.
__attribute__((target_clones("avx2", "default"))) void mixTile(std::uint16_t* origin, std::uint32_t rows,
                                                             std::uint32_t stride, std::uint32_t width)
{
    for (std::uint32_t w = 1; w < rows; w *= 3)
        for (std::uint32_t base = 0; base < rows; base += 3 * w)
            for (std::uint32_t t = base; t < base + w; ++t)
                mixNeighbours(origin + std::size_t(t) * stride, origin + std::size_t(t + w) * stride,
                              origin + std::size_t(t + 2 * w) * stride, width);
}

} // namespace

void differenceSets(const ComparisonRows& rows, const std::vector<int>& columns, const std::uint8_t (*valueOf)[16],
                    std::vector<std::uint16_t>& sets)
{
    const int k = int(columns.size());
    std::uint32_t size = 1;
    for (int j = 0; j < k; ++j)
        size *= 3;
    sets.resize(size);
    std::uint32_t weight[16];
    patternWeights(k, weight);
    std::vector<std::uint32_t> at(std::size_t(rows.rows()));
    for (int i = 0; i < rows.rows(); ++i) {
        const std::uint8_t* c = rows.row(i);
        std::uint32_t p = 0;
        for (int j = 0; j < k; ++j)
            p += weight[j] * valueOf[c[columns[std::size_t(j)]]][columns[std::size_t(j)]];
        at[std::size_t(i)] = p;
    }
    std::sort(at.begin(), at.end());
    // A pattern reaches the differences of its two neighbours at a game plus one, game by game.
    // The games of weight below 3^m only mix patterns inside blocks of 3^m: per block, while it
    // is in the first-level cache, the block is cleared, given its comparison rows and mixed.
    const int m = std::min(k, 7);
    std::uint32_t inner = 1;
    for (int j = 0; j < m; ++j)
        inner *= 3;
    // The first few games, whose passes would run over a few entries at a time, are mixed per
    // comparison row instead (each spread over the patterns that differ from it only there)
    // while there are few enough rows.
    int spread = 0;
    std::uint32_t low = 1;
    while (spread < std::min(m, 3) && std::uint64_t(at.size()) * low * 3 * 4 <= size) {
        ++spread;
        low *= 3;
    }
    std::vector<std::uint8_t> lowDistance(std::size_t(low) * low);
    for (std::uint32_t a = 0; a < low; ++a)
        for (std::uint32_t b = 0; b < low; ++b) {
            int d = 0;
            for (std::uint32_t x = a, y = b, j = 0; j < std::uint32_t(spread); ++j, x /= 3, y /= 3)
                d += x % 3 != y % 3;
            lowDistance[std::size_t(a) * low + b] = std::uint8_t(d);
        }
    std::uint16_t* const data = sets.data();
    const std::uint32_t blocks = size / inner;
    auto innerPasses = [&](std::size_t first, std::size_t last, int) {
        for (std::size_t blk = first; blk < last; ++blk) {
            std::uint16_t* const b = data + blk * inner;
            std::fill(b, b + inner, std::uint16_t(0));
            const std::uint32_t from = std::uint32_t(blk * inner);
            for (auto p = std::lower_bound(at.begin(), at.end(), from); p != at.end() && *p < from + inner; ++p) {
                const std::uint32_t own = *p % low;
                std::uint16_t* const group = b + (*p - from - own);
                const std::uint8_t* const d = lowDistance.data() + std::size_t(own) * low;
                for (std::uint32_t q = 0; q < low; ++q)
                    group[q] = std::uint16_t(group[q] | (1u << d[q]));
            }
            mixBlock(b, low, inner);
        }
    };
    platform::parallelRanges(blocks, 1, innerPasses);
    // The other games four at a time, each round one read and write of the table: a tile holds
    // every combination of the round's games (rows `stride` patterns apart) over a run of the
    // lower patterns, small enough for the second-level cache, with runs long enough that the
    // rows do not each cost a page walk.
    for (int d0 = m; d0 < k; d0 += 4) {
        const int d1 = std::min(k, d0 + 4);
        std::uint32_t stride = 1, rowsPerTile = 1;
        for (int j = 0; j < d0; ++j)
            stride *= 3;
        for (int j = d0; j < d1; ++j)
            rowsPerTile *= 3;
        const std::uint32_t span = stride * rowsPerTile;
        const std::uint32_t run = std::min<std::uint32_t>(stride, 1024);
        const std::uint32_t runs = (stride + run - 1) / run;
        auto round = [&](std::size_t first, std::size_t last, int) {
            for (std::size_t task = first; task < last; ++task) {
                const std::uint32_t c = std::uint32_t(task % runs) * run;
                const std::uint32_t width = std::min(run, stride - c);
                mixTile(data + (task / runs) * span + c, rowsPerTile, stride, width);
            }
        };
        platform::parallelRanges(std::size_t(size / span) * runs, 1, round);
    }
}

std::vector<std::uint16_t> differenceSets(const ComparisonRows& rows, const std::vector<int>& columns,
                                          const std::uint8_t (*valueOf)[16])
{
    std::vector<std::uint16_t> sets;
    differenceSets(rows, columns, valueOf, sets);
    return sets;
}

} // namespace filters::df
