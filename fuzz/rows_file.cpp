// The rows-file reader (NAME.TIPP) on any bytes: the first byte chooses the plan (3^n rows,
// n 1..6), the rest is the file. A file taken gives every plan row a known state, never
// writes outside the row matrix, and the per-state counts add up to the plan.
#include "fuzz_target.h"

#include "tipfiles/rows_file.h"

#include <numeric>
#include <vector>

KV_FUZZ_TARGET(rows_file)
{
    if (size < 1)
        return 0;
    const int ways = 1 + data[0] % 6;
    std::int64_t fullRows = 1;
    for (int w = 0; w < ways; ++w)
        fullRows *= 3;
    const std::int64_t plan = (data[0] & 0x80) ? fullRows / 2 + 1 : fullRows;
    tipfiles::ParsedRowsFile file;
    QString reason;
    if (!tipfiles::parseTrailer(data + 1, size - 1, file, reason))
        return 0;
    if (!tipfiles::checkData(file, plan, fullRows, reason))
        return 0;
    const bool guaranteeWindow = data[0] & 0x40;
    const std::uint8_t initial = tipfiles::initialState(file, guaranteeWindow);
    std::vector<std::uint8_t> matrix(std::size_t(fullRows + 1), initial);
    std::vector<std::int32_t> posNr(std::size_t(plan + 1));
    std::iota(posNr.begin(), posNr.end(), 0);
    tipfiles::PlanRows rows{matrix.data(), 1, posNr.data(), plan};
    int perCode[256];
    if (tipfiles::applyDataCounting(file, rows, matrix.data(), 1, initial, plan, perCode)) {
        std::int64_t counted = 0;
        for (int c : perCode) {
            kvfuzz::check(c >= 0, "count not negative");
            counted += c;
        }
        kvfuzz::check(counted == plan, "counts add up to the plan");
    }
    for (std::int64_t k = 1; k <= plan; ++k)
        kvfuzz::check(tipfiles::knownState(rows.state(k)) || rows.state(k) == initial, "every plan row a known state");
    return 0;
}
