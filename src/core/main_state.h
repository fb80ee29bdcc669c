#pragma once
// Program-wide state that the main window and its menu set for the windows they open.

#include <QString>
#include "core/fixture_slots.h"
#include "core/core_state.h"

// Name, code and title of the window that was activated last (title routine, hints).
inline auto& g_MAIN_sFormName = coreState.g_MAIN_sFormName;
inline auto& g_MAIN_sFensterKZ = coreState.g_MAIN_sFensterKZ;
inline auto& g_MAIN_sFensterTitel = coreState.g_MAIN_sFensterTitel;

// Set by the tip overview when the user loads a tip there: the main window's next
// activation opens the tip-creation window at its tip-plan part and clears it.
inline auto& g_MAIN_logTippFensterOeffnen = coreState.g_MAIN_logTippFensterOeffnen;

// Which fixture list the fixture-list window opens: 1 current, 2 previous, 3 next,
// 4 archive, 99 a new list.
inline auto& g_SPIELPLAN_iAnsicht = fixtureState.g_SPIELPLAN_iAnsicht;

// Version text "3.0.70": last digit of major and minor, revision as two digits.
inline auto& g_MAIN_sProgrammVersion = coreState.g_MAIN_sProgrammVersion;

// Number symbols: the user's before the switch, and those in force after it.
inline auto& g_YV_sTausenderzeichenBenutzer = coreState.g_YV_sTausenderzeichenBenutzer;
inline auto& g_YV_sDezimalzeichenBenutzer = coreState.g_YV_sDezimalzeichenBenutzer;
inline auto& g_YV_sTausenderzeichen = coreState.g_YV_sTausenderzeichen;
inline auto& g_YV_sDezimalzeichen = coreState.g_YV_sDezimalzeichen;

// Folders and the program settings file.
// The three system folders keep the case of their names; the sequences folder is upper case.
inline auto& g_SYSTEM_sStandardOrdner = coreState.g_SYSTEM_sStandardOrdner; // "<program folder>\StandardSysteme\"
inline auto& g_SYSTEM_sProfiOrdner = coreState.g_SYSTEM_sProfiOrdner; // "<program folder>\ProfiSysteme\"
inline auto& g_SYSTEM_sEigenOrdner = coreState.g_SYSTEM_sEigenOrdner; // "<program folder>\EigenSysteme\"
inline auto& g_SQ_sSequenzenOrdner = coreState.g_SQ_sSequenzenOrdner; // "<PROGRAM FOLDER>\SEQUENZEN\"
inline auto& g_MAIN_sProgrammIni = coreState.g_MAIN_sProgrammIni; // "<program folder>\INI\KelvoraIII.INI"

// Syndicate folders: the root folder and the pick-up folder (ends in "\").
inline auto& g_TG_sDropBoxPfad = coreState.g_TG_sDropBoxPfad;
inline auto& g_TG_sDesktopAufPC = coreState.g_TG_sDesktopAufPC;
