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

// Version text "3.0.70": last digit of major and minor, revision as two digits.
inline QString g_MAIN_sProgrammVersion;

// Number symbols: the user's before the switch, and those in force after it.
inline QString g_YV_sTausenderzeichenBenutzer;
inline QString g_YV_sDezimalzeichenBenutzer;
inline QString g_YV_sTausenderzeichen = QStringLiteral(".");
inline QString g_YV_sDezimalzeichen = QStringLiteral(",");

// Folders and the program settings file.
// The three system folders keep the case of their names; the sequences folder is upper case.
inline QString g_SYSTEM_sStandardOrdner;   // "<program folder>\StandardSysteme\"
inline QString g_SYSTEM_sProfiOrdner;      // "<program folder>\ProfiSysteme\"
inline QString g_SYSTEM_sEigenOrdner;      // "<program folder>\EigenSysteme\"
inline QString g_SQ_sSequenzenOrdner;      // "<PROGRAM FOLDER>\SEQUENZEN\"
inline QString g_MAIN_sProgrammIni;        // "<program folder>\INI\KelvoraIII.INI"

// Syndicate folders: the root folder and the pick-up folder (ends in "\").
inline QString g_TG_sDropBoxPfad;
inline QString g_TG_sDesktopAufPC;
