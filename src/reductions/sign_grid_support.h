#pragma once
// What the two grids of the random-reduction panel share: one row per game, the three sign
// columns 1, 0, 2 (2 shown second in the 1-2-X order), the plan and result colours.
#include "widgets/data_grid.h"
#include "reductions/grid_columns.h"

#include <QString>
#include <QStringList>

namespace reductions {

// Column keys by column index 1..3 (signs 1, 0, 2); index 0 unused.
inline const widgets::ColumnKey kSignKeys[4]
    = {widgets::ColumnKey(), reductions::columns::kWPRZ1, reductions::columns::kWPRZ0, reductions::columns::kWPRZ2};
// Sign of column index 1..3.
constexpr int kSignOfColumn[4] = {0, 1, 0, 2};

int signGridGames();
// The sign is in the plan of game g: its symbol occurs in the game's base tip.
bool signInPlan(int g, int s);

// Columns, grid settings and one row per game (rows already there are cleared).
void setUpSignGrid(widgets::DataGrid* grid, const QString& headerSuffix, bool editable);
void fillGameRows(widgets::DataGrid* grid);

// Step "plan colours": in-plan cells on the tooltip colour, others white.
void paintPlan(widgets::DataGrid* grid);
// Step "result colours": the entered result sign of each game (resultSigns[g - 1]) green with
// blue bold text, the other in-plan cells orange; games without a result stay as they are.
void paintResults(widgets::DataGrid* grid, const QStringList& resultSigns);

} // namespace reductions
