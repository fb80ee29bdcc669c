#pragma once
// Start-up and exit of the program: the start-up procedure, the program-wide values it sets,
// the single-instance rule and the one exit routine.

#include <QString>

class QDate;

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

// Builds the version text from major, minor and revision ("3.0.70").
QString MAIN_FUNC_sVersionstext(int iMajor, int iMinor, int iRevision);

// Checks the control components in their order, up to the first that is missing or too old
// (its own message), then shows the catalogue hint for a new installation and gives false.
// `pfPruefen` replaces the check of one component (tests); nullptr: API_FUNC_logKomponenteAktuell.
using KomponentenPruefung = bool (*)(const QString& sDateiname, const QDate& dtErforderlich);
bool MAIN_FUNC_logKomponentenPruefen(KomponentenPruefung pfPruefen = nullptr);

// The start-up procedure up to (not including) showing the main window.
// Returns false when start-up was refused (the caller then ends without a window).
bool MAIN_Starten();

// The start-up procedure: everything of MAIN_Starten, then load and show the main window.
// Returns false when the program must end without a window.
bool Main();

// Creates the INI folder when missing (with its notice).
void MAIN_Ordner_Pruefen();

// Single-instance rule. Returns true when this instance may run.
bool MAIN_FUNC_logEinzelinstanzPruefen();
// Releases the instance lock (exit routine, tests).
void MAIN_Instanzsperre_Freigeben();

// The exit routine. Restores the number symbols, deletes the temporary list files of the
// loaded bet type's tips folder, unloads every window and ends the process at once.
// It does not return, except when a test has replaced the process end.
void API_Programm_Beenden();

// The part of the exit routine that runs before the process ends (tests call it directly).
void API_Programm_Beenden_Aufraeumen();

// Seam for tests: replaces the final process end (default: end the process at once).
// nullptr restores the default.
using ProgrammEndeFunktion = void (*)();
void API_Programm_Beenden_EndeSetzen(ProgrammEndeFunktion pfEnde);
