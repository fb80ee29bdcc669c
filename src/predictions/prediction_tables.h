#pragma once
// Resets of the prediction tables and the table number of a prognosis choice. The tables
// themselves are fixtures/prediction_state.h.
#include "fixtures/prediction_state.h"

#include <QString>

namespace predictions {

// Games of the bet type, clamped to the arrays.
int games();
int mainGames();

// Sign symbol of a sign value 0, 1, 2 (the draw in the bet type's symbol).
QString symbol(int sign);

// Receives the per-game texts the fixture-list window's grids show after a reset
// (its grids install it); empty = no window shows them.
struct GridView {
    virtual ~GridView() = default;
    virtual void showTendency(int game, const QString& tendency) = 0;
    virtual void showPercentages(int game, const QString& home, const QString& draw, const QString& away) = 0;
    virtual void showOdds(int game, double home, double draw, double away) = 0;
};
void setGridView(GridView* view);
GridView* gridView();

} // namespace predictions

// The global clear of all prediction inputs and results (fair odds and ranking values stay).
void PROGNOSE_Alle_Prognosen_Zurücksetzen();
// Neutral order 1, 0, 2, no marks, rank = game number for every game of table iTab.
void PROGNOSE_Ergebnistabelle_Zurücksetzen(int iTab);
// Tendencies "4-3-3" and table 13 reset.
void SPIELPLAN_Tendenzen_Zurücksetzen();
// The handicap results of every game emptied.
void SPIELPLAN_Handicap_Löschen();
// Percentages 34/33/33 of types iVonTab..iBisTab and their tables reset.
void SPIELPLAN_Prozentprognose_Zurücksetzen(int iVonTab, int iBisTab);
// Odds 3,00 and fair percentage "100,0" of types iVonTab..iBisTab and their odds tables reset.
void SPIELPLAN_Quotenprognose_Zurücksetzen(int iVonTab, int iBisTab);

// Table number 0..13 of a choice: option 1 tendencies 13, 2 percentages (letter), 3 odds
// (letter + 6); an impossible letter is told and gives 0.
int PROGNOSE_FUNC_iPrognTabElementNr_Ermitteln(int iOption, int iTabBuchstabe, const QString& sBuchstabe);
// Table number of the current tip's choice.
int PROGNOSE_FUNC_iPrognoseTabNr();
