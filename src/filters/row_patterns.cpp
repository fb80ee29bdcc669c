#include "filters/row_patterns.h"

#include "tipplan/row_matrix.h"

#include <algorithm>

namespace filters {

RowPatterns::RowPatterns(const std::uint32_t (*contribution)[3])
{
    const int n = vvTipp.games();
    const int m = std::clamp(n, 0, 8); // 3^8 = 6561 low entries
    std::uint32_t highSize = 1;
    for (int g = 0; g < m; ++g)
        lowSize_ *= 3;
    for (int g = m; g < n; ++g)
        highSize *= 3;
    reciprocal_ = (std::uint64_t(1) << 40) / lowSize_ + 1;
    auto sum = [&](std::int32_t r, int from, int to) {
        std::uint32_t p = 0;
        for (int g = from; g <= to; ++g)
            p += contribution[g][vvTipp(r, g) % 3];
        return p;
    };
    // Row 1 + t has the first signs at their lowest values, so its last m games give the low
    // part of every row with (r - 1) mod 3^m = t; likewise for the high part.
    low_.resize(lowSize_);
    for (std::uint32_t t = 0; t < lowSize_; ++t)
        low_[t] = sum(std::int32_t(1 + t), n - m + 1, n);
    high_.resize(highSize);
    for (std::uint32_t h = 0; h < highSize; ++h)
        high_[h] = sum(std::int32_t(1 + h * lowSize_), 1, n - m);
}

} // namespace filters
