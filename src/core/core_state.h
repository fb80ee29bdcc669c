#pragma once
// The program-wide state of the program's base: version, number symbols, folders, the
// message boxes, the start-up tables and the window sizes. The names of the program refer
// to its members (declared where they are used).
#include "core/tables.h"

#include <QString>
#include <array>

// Base state; the names declared in main_state.h, message_box.h, startup_tables.h and window_placement.h refer to its members.
struct CoreState {
    QString g_MAIN_sFormName;
    QString g_MAIN_sFensterKZ;
    QString g_MAIN_sFensterTitel;
    bool g_MAIN_logTippFensterOeffnen = false;
    QString g_MAIN_sProgrammVersion;
    QString g_YV_sTausenderzeichenBenutzer;
    QString g_YV_sDezimalzeichenBenutzer;
    QString g_YV_sTausenderzeichen = QStringLiteral(".");
    QString g_YV_sDezimalzeichen = QStringLiteral(",");
    QString g_SYSTEM_sStandardOrdner; // "<program folder>\StandardSysteme\"
    QString g_SYSTEM_sProfiOrdner; // "<program folder>\ProfiSysteme\"
    QString g_SYSTEM_sEigenOrdner; // "<program folder>\EigenSysteme\"
    QString g_SQ_sSequenzenOrdner; // "<PROGRAM FOLDER>\SEQUENZEN\"
    QString g_MAIN_sProgrammIni; // "<program folder>\INI\KelvoraIII.INI"
    QString g_TG_sDropBoxPfad;
    QString g_TG_sDesktopAufPC;
    bool g_YV_logKeineMeldungen = false; // silent mode, switched only by a SilentMessages guard
    int g_YV_iCheckboxWert = 0;
    int g_YV_iAnzPlatzhalter = 0;
    QString g_YV_sPlatzhalter[11][3];
    core::RowWeightTable g_TIPP_nReihenGewicht = core::buildRowWeights();
    core::FullSystemHitTable g_GARANTIE_nVollsystemTreffer = core::buildFullSystemHits();
    core::SysInfoTable g_SYSTEM_nSysInfoTab{};
    std::array<QString, 6> g_SYSTEM_sTippArt = core::tipKinds();
    std::array<QString, 256> g_SYSTEM_sAutor = core::authors();
    std::array<QString, 17> g_DRUCKEN_sBundesland = core::federalStates();
    std::array<QString, 17> g_DRUCKEN_sBundeslandKZ = core::federalStateCodes();
    std::array<QString, 8> g_FILTERUNG_sTeilKZ = core::partCodes();
    std::array<QString, 8> g_FILTERUNG_sTeilName = core::partNames();
    std::array<QString, 4> g_TIPPPLAN_sWegArt = core::wayKinds();
    std::array<QString, 16> g_TIPPREIHEN_sTrefferName = core::hitNames();
    std::array<QString, 4> g_TIPPREIHEN_sZeichenName = core::signNames();
    std::array<QString, 4> g_TIPPREIHEN_sZeichenNamePlural = core::signNamesPlural();
    std::array<QString, 5> g_TIPPREIHEN_sGrundtippName = core::baseTipNames();
    std::array<QString, 5> g_TIPPREIHEN_sGrundtippNamePlural = core::baseTipNamesPlural();
    std::array<QString, 5> g_SPIELPLAN_sAktualitaet = core::fixtureListAges();
    std::array<QString, 8> g_SPIELPLAN_sWochentagKZ = core::weekdayCodes();
    std::array<int, 5> g_SCHEINDRUCK_iSchrittweite = core::stepWidths();
    std::array<int, 3> g_TIPP_iZeichenNachfolger = core::signSuccessors();
    std::array<int, 3> g_TIPP_iZeichenVorgaenger = core::signPredecessors();
    std::array<int, 256> g_FILTERUNG_iFilterArt = core::filterKinds();
    std::array<QString, 4> g_BLOCKFILTER_sFilterArtKZ = core::blockFilterCodes();
    int g_DRUCKEN_iAktBundesland = 0;
    int g_ANZEIGE_nFormGroesse[2] = {0, 0};
    // INI access: depth of in-memory correction scopes, the latest double read (the parser
    // logs and writes back there), and the file whose latest write failed (told only once).
    int iniCorrectionsInMemory = 0;
    QString iniLastDoubleSection;
    QString iniLastDoubleKey;
    QString iniLastDoubleFile;
    QString iniLastFailedFile;

    void reset() { *this = CoreState(); }
};
inline CoreState coreState;
