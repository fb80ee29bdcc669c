#pragma once
// Order of the three signs of a game by likelihood (A base tip, B alternative, C surprise)
// and the surprise marks "Kracher" and "Bombe", per prediction table.
#include "fixtures/prediction_state.h"

#include <QString>

#include <array>

namespace predictions {

enum class Kind { Percentages, Odds, Tendencies };

// Signs at positions 1..3 (index 0 unused) from the values of home, draw and away:
// larger is likelier for percentages and tendencies, smaller for odds. tieRule decides
// only whether away (true) or draw (false) leads when home does not and both are equal.
std::array<int, 4> signOrder(Kind kind, double home, double draw, double away, bool tieRule);

// The value of sign s (0 draw, 1 home, 2 away) in a game of table kind for the shown type t.
double inputValue(Kind kind, int t, int game, int sign);
double inputValue(const fixtures::PredictionState& p, Kind kind, int t, int game, int sign);

// What the derivations take of the bet type and the settings, so that they can run on a
// list of their own outside the program's state.
struct DerivationShape {
    int games = 0, mainGames = 0;
    QString draw;         // the draw's sign symbol
    bool tieRule = false;    // g_PROGNOSE_iGrundtippRegelNull
    bool wqRounding = false; // g_PROGNOSE_logWQRundung: fair odds as plain 100 / percentage
};
// The shape of the bet type and settings in force.
DerivationShape currentShape();

// Order, text and marks of every game of the table of `kind` for the shown type t
// (t is ignored for the tendencies, table 13); the odds also refresh the fair percentage.
void evaluateTable(Kind kind, int t);
void evaluateTable(fixtures::PredictionState& p, const DerivationShape& shape, Kind kind, int t);

} // namespace predictions

// The three evaluations of the fixture-list window, on the shown type g_PROGNOSE_iPrognTab.
void SPIELPLAN_Prozent_Zeichenfolge_Ermitteln();
void SPIELPLAN_Quoten_Zeichenfolge_Ermitteln();
void SPIELPLAN_Tendenz_Zeichenfolge_Ermitteln();
