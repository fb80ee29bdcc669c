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
