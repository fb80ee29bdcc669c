#pragma once
#include <cstdint>

namespace reductions {

// Our own generator: the same seed gives the same numbers on every machine (splitmix64,
// 53-bit doubles in [0, 1)); no library distribution is involved.
class ZkRandom {
public:
    explicit ZkRandom(std::uint64_t seed = 0x4B56335AULL) : state_(seed) {}
    void seed(std::uint64_t s) { state_ = s; }
    std::uint64_t next64()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    double next() { return double(next64() >> 11) * (1.0 / 9007199254740992.0); }

private:
    std::uint64_t state_;
};

} // namespace reductions
