#pragma once
// The decisions of the checks against results: would the bounds of a sequence or
// difference block keep the result row? They use the very row tests of the runs, over the
// block's selected games, so that a check never disagrees with the run on the same row.
// The window colours the bound inputs from them (green kept, red removed).
#include "filters/difference_kernel.h"

namespace filters {

struct BoundCheck {
    bool minPresent = false, maxPresent = false;
    bool minKept = true, maxKept = true;
    int decidingRow = -1; // DF: index of the comparison row that decided (-1: none)
    int difference = -1;  // DF: its difference to the result row
};

// Sequence block b for the result signs (sign values 1, 0, 2 at games 1..n). Each bound
// is judged alone; when each alone keeps the row but both together remove it (method any),
// both count as removing. False when the block cannot be judged (no game, no sequence,
// counts that do not match the selection).
bool sequenceCheck(int iBlockNr, const int* resultSigns, BoundCheck& out);

// Difference block b against its comparison rows, differences counted over the selected
// games as in the run; the deciding row is the first in file order that decides each bound.
bool differenceCheck(int iBlockNr, const df::ComparisonRows& rows, const int* resultSigns, BoundCheck& out);

} // namespace filters
