#pragma once
// The plan changes that the input grid's cells make: an edited row of sign cells or rank
// cell taken into the plan, the order switch and the surprise-mark clicks of one game, and
// the header tooltips. Plain logic over the plan model, so that it runs without a grid.
#include <QString>
#include <array>

namespace tipplan {

// Closes the gaps of a row's sign cells (A, B, C) and takes them into game g's base tip and
// ways; marks are dropped when the game keeps no third sign. Recounts the plan.
void takeSignCells(int g, std::array<QString, 3>& cells);

// A rank typed into game r's cell: the other games' rank cells `rf` (index 1..n) give up that
// rank and get the smallest free ranks; game r's plan rank takes the text. A text that is no
// rank 1..n is refused (false) and changes nothing.
bool takeRankCell(int r, std::array<QString, 16>& rf, int n);

// The next order of game g's base tip within its way kind, with its marks following the
// signs. False when the game has no order to switch (nothing changes).
bool switchOrder(int g);

// Kracher or Bombe cell clicked: false for a game that is no three-way (nothing changes).
bool toggleKracher(int g);
bool toggleBombe(int g);

// Title and text of the header tooltip of input-grid column `column` with caption `caption`
// (empty for columns without a tooltip). `swapCaption` is the caption of "Spielauswahl".
struct ColumnInfo {
    QString title;
    QString text;
};
ColumnInfo planColumnInfo(int column, const QString& caption, const QString& captionC);

} // namespace tipplan
