#pragma once
// Result entry in the tip's fixture grid: the key filter of the goal and Toto columns, the
// goal result turned into a Toto code (and the two goal games of the super match), the
// handicap check and the deletion of all results. Works on the grid's result cells.
#include <QString>
#include <array>

namespace evaluation {

// The result cells of the fixture grid, per game 1..15.
struct ResultCells {
    std::array<QString, 16> score, resultSign, handicapScore, weekday;
};
ResultCells resultCellsFromFixtureList();
// Stores the cells of games from..to into the fixture list in memory.
void storeResults(const ResultCells& cells, int from, int to);

enum class ResultColumn { TorErg = 9, TotoKZ = 10 };

// The key typed into a column: the character to use, or a null QChar when it is refused.
QChar filterResultKey(ResultColumn column, QChar key);

// The Toto code of a goal result "h:g" in the bet type's symbols.
QString totoCodeOf(const QString& sTorErg);

// A finished edit of game r: cells updated (the super-match goal games included) and stored
// into the fixture list. Returns true when the Toto code of r changed against sTotoKZVorher.
bool evaluateResultEdit(ResultCells& cells, int r, ResultColumn column, const QString& sText, const QString& sTotoKZVorher);

// The goal result to keep for a game with a handicap; "" clears it. Asks the user.
QString SPIELPLAN_FUNC_sHandicapPrüfen(const QString& sHandicap, const QString& sErgebnis, int iSpiel);

// The next game to enter after r, cancelled games skipped under the bet type's rule 2; 0 after the last.
int nextResultGame(const ResultCells& cells, int r);
// The game to enter before r by the same rule; 0 before the first.
int previousResultGame(const ResultCells& cells, int r);

} // namespace evaluation
