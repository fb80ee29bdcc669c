#include "filters/difference_kernel.h"

#include <QByteArray>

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

// The three runs of one game's signs (disjoint, w entries each): each entry takes in the
// differences of the other two, one further away.
void mixNeighbours(std::uint16_t* __restrict a, std::uint16_t* __restrict b, std::uint16_t* __restrict c, std::uint32_t w)
{
    for (std::uint32_t lo = 0; lo < w; ++lo) {
        const std::uint16_t na = std::uint16_t(a[lo] | ((b[lo] | c[lo]) << 1));
        const std::uint16_t nb = std::uint16_t(b[lo] | ((a[lo] | c[lo]) << 1));
        const std::uint16_t nc = std::uint16_t(c[lo] | ((a[lo] | b[lo]) << 1));
        a[lo] = na;
        b[lo] = nb;
        c[lo] = nc;
    }
}

} // namespace

std::vector<std::uint16_t> differenceSets(const ComparisonRows& rows, const std::vector<int>& columns,
                                          const std::uint8_t (*valueOf)[16])
{
    const int k = int(columns.size());
    std::uint32_t size = 1;
    for (int j = 0; j < k; ++j)
        size *= 3;
    std::vector<std::uint16_t> sets(size, 0);
    std::uint32_t weight[16];
    patternWeights(k, weight);
    for (int i = 0; i < rows.rows(); ++i) {
        const std::uint8_t* c = rows.row(i);
        std::uint32_t p = 0;
        for (int j = 0; j < k; ++j)
            p += weight[j] * valueOf[c[columns[std::size_t(j)]]][columns[std::size_t(j)]];
        sets[p] = 1;
    }
    // Game by game: a pattern reaches the differences of its two neighbours at that game plus one.
    auto pass = [&](std::uint32_t from, std::uint32_t to, std::uint32_t w) {
        const std::uint32_t block = w * 3;
        for (std::uint32_t base = from; base < to; base += block)
            mixNeighbours(sets.data() + base, sets.data() + base + w, sets.data() + base + 2 * w, w);
    };
    // The games of weight below 3^m only mix patterns inside blocks of 3^m: their passes run
    // block by block while the block is in the first-level cache; the rest over the whole table.
    const int m = std::min(k, 7);
    std::uint32_t inner = 1;
    for (int j = 0; j < m; ++j)
        inner *= 3;
    for (std::uint32_t start = 0; start < size; start += inner)
        for (std::uint32_t w = 1; w < inner; w *= 3)
            pass(start, start + inner, w);
    for (std::uint32_t w = inner; w < size; w *= 3)
        pass(0, size, w);
    return sets;
}

} // namespace filters::df
