#pragma once
// The criteria of the tip-sign filter (TZ) and the base-tip filter (GT): what a block counts
// at its selected games, the value of each criterion row, and the one-pass kernel that judges
// every row of the plan against all criterion rows of a block. Plain array code; the stage
// that drives it (progress, cancel, results) lives in sign_filter.
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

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
