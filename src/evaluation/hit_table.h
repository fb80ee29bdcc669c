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

namespace evaluation {

// The cells of the tip's fixture grid the tables are built from, per game 1..15 (index 0
// unused). The window fills them from its grid; fromFixtureList() from the list in memory,
// which the grid shows.
struct FixtureCells {
    std::array<QString, 16> nummer, landKZ, heim, gast, torErg, totoKZ, spieltag;
};
FixtureCells fromFixtureList();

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
    int operator()(const std::uint8_t* row) const
    {
        if (row + 16 > end_)
            return rowHits(row, n_, tab_);
        std::uint64_t a, b;
        std::memcpy(&a, row, 8);
        std::memcpy(&b, row + 8, 8);
        return constant_ + equalBytes(a ^ want_[0], mask_[0]) + equalBytes(b ^ want_[1], mask_[1]);
    }

private:
    static int equalBytes(std::uint64_t x, std::uint64_t mask)
    {
        constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7FULL;
        const std::uint64_t nonZero = (((x & low7) + low7) | x) & ~low7; // high bit of every byte that differs
        // One bit per counted byte, summed by a multiplication (no popcount instruction needed).
        return int((((~nonZero & mask) >> 7) * 0x0101010101010101ULL) >> 56);
    }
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
