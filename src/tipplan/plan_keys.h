#pragma once
// Keyboard entry into the three sign cells of a game row of the plan input grid, as plain
// logic over the row's cells: what a key does to the cells and where the edit goes on.
#include <QString>
#include <array>
#include "tipplan/tipplan_state.h"

// [ALLGEMEIN] "Dreiwegsprung", read when the tip window loads.
inline auto& g_TIPP_logDreiwegsprung = tipPlanState.g_TIPP_logDreiwegsprung;

namespace tipplan {

// Grid columns of the sign cells (numbers of the input grid).
constexpr int kColA = 3;
constexpr int kColB = 4;
constexpr int kColC = 5;

struct PlanKeyOutcome {
    bool handled = false;     // false: the key goes to the grid unchanged
    bool swallowed = false;   // the key never reaches the cell editor
    bool cellsChanged = false;
    int nextRow = 0;          // 0 in either: the edit ends
    int nextCol = 0;
};

// Applies one typed key (KeyAscii) to the cells A, B, C (cells[0..2]) of row `row` of `games`
// rows, the current column `col`. `draw` is the bet type's draw symbol.
PlanKeyOutcome planKeyEntry(std::array<QString, 3>& cells, int row, int col, int keyAscii, int games,
                            const QString& draw, bool threeWayJump);

} // namespace tipplan
