// The difference filter's comparison file: refused whole or read whole, every value a sign,
// and the table of differences built from it for any selection of games.
#include "fuzz_target.h"

#include "filters/difference_kernel.h"

KV_FUZZ_TARGET(comparison_file)
{
    if (size < 1)
        return 0;
    const int n = 1 + data[0] % 15;
    const QByteArray text = kvfuzz::bytesOf(data + 1, size - 1);
    filters::df::ComparisonRows rows;
    QString error;
    const bool ok = filters::df::parseComparisonText(text, n, rows, error);
    kvfuzz::check(ok == error.isEmpty(), "a refusal says why");
    if (!ok) {
        kvfuzz::check(rows.rows() == 0, "a refused file gives no rows");
        return 0;
    }
    for (std::uint8_t v : rows.values)
        kvfuzz::check(v <= 2, "every value is a sign");
    std::vector<int> columns;
    for (int g = 1; g <= n && g <= 9; ++g)
        if (data[0] & (1 << (g % 8)))
            columns.push_back(g);
    std::uint8_t identity[3][16];
    for (int v = 0; v < 3; ++v)
        for (int g = 0; g < 16; ++g)
            identity[v][g] = std::uint8_t(v);
    const std::vector<std::uint16_t> sets = filters::df::differenceSets(rows, columns, identity);
    for (std::uint16_t s : sets)
        kvfuzz::check(rows.rows() == 0 ? s == 0 : (s != 0 && filters::df::largest(s) <= int(columns.size())),
                      "differences within the selection");
    return 0;
}
