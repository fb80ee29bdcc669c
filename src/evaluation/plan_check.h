#pragma once
// The tip plan against the results: each result cell of the fixture grid is marked when the
// plan did not cover the result, or covered it while no played row carries it; the goal bets
// of a super match get a joint explanation. The marks are kept per game, so a check of one
// game still sees the earlier marks of the others.
#include "evaluation/evaluation_state.h"

#include <QString>
#include <array>

namespace evaluation {

// What the check leaves in the grid: the tooltip of each TotoKZ cell (1..15) and the tag of
// the TotoKZ column. Colours are kept in g_SPIELPLAN_nTotoKZFarbeVorne/-Hinten.
struct PlanCheckMarks {
    std::array<QString, 16> tooltip;
    QString columnTag;
};

// Every game of the range is checked, a game without a plan entry included (it is passed
// over, the games after it are still checked), then the super match.
void checkPlanAgainstResults(PlanCheckMarks& marks, int gridRows, int iVonSpiel, int iBisSpiel);

} // namespace evaluation

// The condition the plan of goal game 14 or 15 sets for that team's goals.
QString SPIELPLAN_FUNC_sTorbedingungText(int iSpiel);
