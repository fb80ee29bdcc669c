#pragma once
// Carrying the rows of an imported tip over to a changed plan: every row keeps,
// game by game, the class of its sign (base tip, alternative, surprise) and
// takes the sign that now stands at that place of the game's base tip.
#include "core/progress.h"

// Snapshot of the plan and the tip's row count (after reading a tip and after
// every carrying-over).
void TIPPPLAN_Tippplan_Merken();

// After a prediction was laid onto the plan: games matched by rank number.
void TIPPBASIS_Tippreihen_Auf_Neuen_Grundtipp_Übertragen(core::Progress& progress = core::noProgress());

// After games were swapped or a game's order changed: games matched through
// the record of swaps since the snapshot.
void TIPPBASIS_Tippreihen_Auf_Geänderten_Tippplan_Übertragen(core::Progress& progress = core::noProgress());

// Both leave the tip window to refresh its views and to show the tip as
// editable and changed (g_TIPP_logTippGeändert is set here).
