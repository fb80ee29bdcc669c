#pragma once
// The hit table of the current results: which sign counts as right in each game, how many
// games are open, the base-tip class of every sign, the colours and texts the result views
// share. A row's hits are a sum of n table entries indexed by its stored signs.
#include "evaluation/evaluation_state.h"

#include <QString>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>

namespace evaluation {

// The cells of the tip's fixture grid the tables are built from, per game 1..15 (index 0
// unused). The window fills them from its grid; fromFixtureList() from the list in memory,
// which the grid shows.
struct FixtureCells {
    std::array<QString, 16> number, countryCode, home, away, score, resultSign, weekday;
};
FixtureCells fromFixtureList();

// A view's "colour hits" switch: the window's check box of that view; on while none is installed.
struct HitColouring {
    std::function<bool()> source;
    bool operator()() const { return !source || source(); }
};

// Hits of one row of the row matrix (its first byte the state code, then n signs).
inline int rowHits(const std::uint8_t* row, int n, const std::int16_t* tab)
{
    int h = 0;
    for (int g = 1; g <= n; ++g)
        h += tab[row[g] * 16 + g];
    return h;
}

// The same hits counted on whole words: a row's 16 bytes compared with the right sign of
// every game at once, the equal bytes counted (the per-position hit counts). Gives exactly
// rowHits; a row whose 16 bytes would reach past the end of the matrix is counted plainly.
class WordHits {
public:
    WordHits(int n, const std::int16_t* tab, const std::uint8_t* matrixEnd);
    int operator()(const std::uint8_t* row) const { return whole(row) ? unchecked(row) : rowHits(row, n_, tab_); }
    // True when the row's 16 bytes lie inside the matrix.
    bool whole(const std::uint8_t* row) const { return row + 16 <= end_; }
    // The hits of a whole row, without a branch: the right bytes of both words marked in
    // their low bit, added byte by byte and summed by one multiplication (no popcount needed;
    // a byte sum stays at most 16).
    int unchecked(const std::uint8_t* row) const
    {
        std::uint64_t a, b;
        std::memcpy(&a, row, 8);
        std::memcpy(&b, row + 8, 8);
        const std::uint64_t right = (equalBytes(a ^ want_[0]) & mask_[0]) + (equalBytes(b ^ want_[1]) & mask_[1]);
        return constant_ + int((right * 0x0101010101010101ULL) >> 56);
    }

    // The hits of the rows at positions pos[0..count) into out[0..count).
    void gather(const std::uint8_t* base, int stride, const std::int32_t* pos, int count, std::uint8_t* out) const
    {
        for (int i = 0; i < count; ++i) {
            const std::uint8_t* row = base + std::ptrdiff_t(pos[i]) * stride;
            out[i] = std::uint8_t((*this)(row));
        }
    }

    // The two words every row is compared with: byte g the right sign of game g where exactly
    // one sign is right; counted() holds 1 in the bytes of those games. The games right for
    // every sign add constant() to every row.
    const std::uint64_t* want() const { return want_; }
    const std::uint64_t* counted() const { return mask_; }
    int constant() const { return constant_; }

private:
    // Bit 0 of every byte of x that is zero, for bytes 0..3 (a sign 0..2 against the right
    // sign); the bits other bytes leave there are masked off.
    static std::uint64_t equalBytes(std::uint64_t x) { return ~(x | (x >> 1)); }
    static_assert(std::endian::native == std::endian::little, "the byte positions assume little-endian words");
    int n_;
    const std::int16_t* tab_;
    const std::uint8_t* end_;
    std::uint64_t want_[2] = {};
    std::uint64_t mask_[2] = {};
    int constant_ = 0;
};

} // namespace evaluation

// Builds the hit table, the open games, the base-tip classes and the colour tables.
// logTrefferFärben is the state of the colour switch; the caption of the hits label is
// written to sLabel when the coloured path sets one.
void TIPPREIHEN_Treffertabelle_Aufbauen(const evaluation::FixtureCells& cells, bool logTrefferFärben = true,
                                        QString* sLabel = nullptr);
// The explanation of each hit count 0..n (after the hit table).
void TIPPREIHEN_Treffertexte_Aufbauen();
// The explanation of each sign cell of the main games.
void TIPPREIHEN_Spieltexte_Aufbauen(const evaluation::FixtureCells& cells);
