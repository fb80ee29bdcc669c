#pragma once
// Program-wide state that the main window and its menu set for the windows they open.

#include <QString>

// Name, code and title of the window that was activated last (title routine, hints).
inline QString g_MAIN_sFormName;
inline QString g_MAIN_sFensterKZ;
inline QString g_MAIN_sFensterTitel;

// Set by the tip overview when the user loads a tip there: the main window's next
// activation opens the tip-creation window at its tip-plan part and clears it.
inline bool g_MAIN_logTippFensterOeffnen = false;

// Which fixture list the fixture-list window opens: 1 current, 2 previous, 3 next,
// 4 archive, 99 a new list.
inline int g_SPIELPLAN_iAnsicht = 0;
