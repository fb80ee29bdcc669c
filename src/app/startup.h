#pragma once
// Start-up of the program: the start-up procedure and the program-wide values it sets.

#include "core/main_state.h"
#include "core/program_exit.h"

#include <QString>

class QDate;

// Builds the version text from major, minor and revision ("3.0.70").
QString versionText(int iMajor, int iMinor, int iRevision);

// Checks the control components in their order, up to the first that is missing or too old
// (its own message), then shows the catalogue hint for a new installation and gives false.
// `pfPruefen` replaces the check of one component (tests); nullptr: API_FUNC_logKomponenteAktuell.
using ComponentCheck = bool (*)(const QString& sDateiname, const QDate& dtErforderlich);
bool checkComponents(ComponentCheck pfPruefen = nullptr);

// The start-up procedure up to (not including) showing the main window.
// Returns false when start-up was refused (the caller then ends without a window).
bool runStartup();

// The player's folder made ready from the shipped data (`shipped`) and the folder of an earlier
// version (`earlier`), then runStartup: everything before the main window.
bool startProgram(const QString& shipped, const QString& earlier);

// The start-up procedure: everything of runStartup, then load and show the main window.
// Returns false when the program must end without a window.
bool Main();

// Creates the INI folder when missing (with its notice).
void MAIN_Ordner_Pruefen();
