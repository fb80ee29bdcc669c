#include "platform/random.h"

#include <cstring>

namespace platform {

namespace {

// A small 24-bit linear congruential generator: reproducible sequences from a seed.
quint32 state = 0x50000;

} // namespace

void randomize(double seed)
{
    quint64 bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    // splitmix64 finaliser: every seed picks its own starting point on the cycle.
    bits += 0x9E3779B97F4A7C15ull;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9ull;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBull;
    bits ^= bits >> 31;
    state = quint32(bits) & 0xFFFFFFu;
}

double rnd()
{
    state = (state * 1140671485u + 12820163u) & 0xFFFFFFu;
    return double(state) / 16777216.0;
}

} // namespace platform
