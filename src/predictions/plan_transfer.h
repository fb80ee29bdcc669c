#pragma once
// Transfer of the shown prediction into the tip plan: the signs of each game by its ways,
// optionally after moving the plan's entries to the games the prediction ranks the same.
// The tip plan lies in a higher layer: it installs a TipPlanAccess.
#include <QString>

namespace predictions {

// One game of the tip plan.
struct PlanEntry {
    QString baseTip, kracher, bomben, ranking;
    int ways = 0; // 1 bank, 2 two-way, 3 three-way, 0 not chosen
};

class TipPlanAccess {
public:
    virtual ~TipPlanAccess() = default;
    virtual PlanEntry entry(int game) const = 0;
    virtual void setEntry(int game, const PlanEntry& e) = 0;
    // Every filter stage pending again, the rows out of the tip (reset from the plan part).
    virtual void resetFromPlan() = 0;
    // After the signs changed: imported rows carried over, ways counted, views refreshed.
    virtual void planChanged() = 0;
};
void setTipPlanAccess(TipPlanAccess* access);

// What the prognosis grid shows for a game of table `table`: signs A, B, C in the bet
// type's symbols, the marks ("-" none) and the rank text.
struct PrognosisRow {
    QString a, b, c, kracher, bombe, rank;
};
PrognosisRow prognosisRow(int table, int game);

} // namespace predictions

// Writes the signs of the shown prediction (g_PROGNOSE_iTabElementNrAnzeige) into the plan
// and makes the shown choice the tip's. With logNurAnzeige only the bookkeeping is done.
// A plan with a game without ways is not touched, and the tip is not reset (false).
bool PROGNOSE_Tippzeichen_Auf_Tippplan_Übertragen(bool logNurAnzeige);
// Moves each plan entry to the game the prediction gives its rank, then writes the signs.
bool PROGNOSE_Prognose_Auf_Tippplan_Übertragen();
