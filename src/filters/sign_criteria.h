#pragma once
// The criteria of the tip-sign filter (TZ) and the base-tip filter (GT): what a block counts
// at its selected games, the value of each criterion row, and the one-pass kernel that judges
// every row of the plan against all criterion rows of a block. Plain array code; the stage
// that drives it (progress, cancel, results) lives in sign_filter.
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace filters {

// Sign value of a plan character: 1, 2, the draw in any spelling ("0", "X", "N" or the bet
// type's draw symbol) 0; -1 for any other character.
int signValueOrNone(QChar c);

// State code of criterion row r of block b of kind 0 (TZ) or 1 (GT).
int blockCode(int iArt, int iBlockNr, int iZeile);
// First code of block b of the kind: 1, 13, 25, b + 33 (TZ), 64 more for GT.
int firstBlockCode(int iArt, int iBlockNr);

// Per selected game the signs that count for each criterion row, and the class values
// whose changes row 9 counts. Built from the tip plan for one block; read by the run
// and by the check against results.
struct CountedSigns {
    int k = 0;                       // selected games
    int column[16] = {};             // game number of position j = 0..k-1
    // counts[r][j] bit s set: sign value s at position j counts for row r (1..12, 9 unused)
    std::uint8_t counts[13][16] = {};
    // class value of sign s at position j for row 9: TZ the sign value, GT the class 1..3 or 0
    std::uint8_t value[16][3] = {};
};
CountedSigns countedSigns(int iArt, int iBlockNr);

// A row's signs at the selected games as two base-3 numbers, one per 8-byte half of the row
// (columns 1..7 and 8..15): digit i of a half is the sign at its i-th selected game. A table
// per half then holds what the half contributes to every criterion.
class HalfDigits {
public:
    explicit HalfDigits(const CountedSigns& t);
    int games(int half) const { return count_[half]; }
    int size(int half) const { return size_[half]; } // 3^games
    // Per mask of a row's eight bytes of the half (the bytes whose sign bit is set), the sum of
    // the weights of the selected games among them.
    const std::uint16_t* byteWeights(int half) const { return one_[half]; }
    // The signs of the half's games for an index.
    void signsOf(int half, unsigned index, std::uint8_t* signs) const;
    // The two indices of a row of the matrix (16 bytes readable from row; signs 0..2).
    void of(const std::uint8_t* row, unsigned& a, unsigned& b) const
    {
#if defined(__SSE2__)
        // Bit 0 of every byte (sign 1) and bit 1 (sign 2) moved to the top of their bytes.
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row));
        const unsigned one = unsigned(_mm_movemask_epi8(_mm_slli_epi16(v, 7)));
        const unsigned two = unsigned(_mm_movemask_epi8(_mm_slli_epi16(v, 6)));
        a = one_[0][one & 0xffu] + 2u * one_[0][two & 0xffu];
        b = one_[1][one >> 8] + 2u * one_[1][two >> 8];
#else
        unsigned index[2] = {0, 0};
        for (int h = 0; h < 2; ++h)
            for (int i = 0; i < count_[h]; ++i)
                index[h] += weight_[h][i] * (row[column_[h][i]] % 3u);
        a = index[0];
        b = index[1];
#endif
    }

private:
    int count_[2] = {};
    int size_[2] = {1, 1};
    std::uint8_t column_[2][8] = {};
    std::uint16_t weight_[2][8] = {};
    std::uint16_t one_[2][256] = {}; // per byte mask: the weights of the selected games set in it
};

// Value of criterion row r for the signs x(0..k-1) at the selected games (count, longest
// run or changes).
int criterionValue(const CountedSigns& t, int iZeile, const std::uint8_t* x);
// The removal test of a criterion row with working limits m and M.
bool criterionRemoves(const CountedSigns& t, int iZeile, const std::uint8_t* x, int m, int M, bool logNegiert);

// Working limits of a criterion row: empty minimum 0, empty maximum 999.
int workingMinimum(int iArt, int iBlockNr, int iZeile);
int workingMaximum(int iArt, int iBlockNr, int iZeile);

// Called after each chunk of plan rows with the criterion work done (rows x criteria) and the
// last criterion row; true stops the pass (a confirmed cancel).
using ChunkDone = std::function<bool(int units, int lastRow)>;

// Runs criterion rows 1..12 of one block (ascending, valid rows only) in one pass over the
// plan's rows: the same codes and counters as running them one after the other. Returns false
// when chunkDone stopped it.
bool runCriteriaPass(int iArt, int iBlockNr, const std::vector<int>& rows, const ChunkDone& chunkDone);

} // namespace filters
