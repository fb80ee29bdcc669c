#pragma once
// The program-wide state of the row engine: the row matrix and its order, the tip plan, the
// tip basis, the run state and stage counters of the tip and the system rows read. The names
// of the program refer to its members (declared where they are used).
#include "tipplan/row_storage.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// Row-engine state; the names are declared in row_matrix.h, plan_model.h, tip_basis.h, tip_state.h, system_file.h and system_texts.h.
struct TipPlanState {
    tipplan::RowMatrix vvTipp;
    tipplan::PosNrList vvPosNr;
    int g_TIPP_nAnzKombiTippPlan = 0;
    bool g_TIPP_logVollsystem = false;
    int g_TIPPBASIS_iZeichenFolge[4] = {0, 1, 0, 2};
    int g_TIPPBASIS_iZeichenVektor[16] = {};
    int g_TIPPBASIS_iRekursionsTiefe = 0;
    int g_TIPPBASIS_nReihe = 0;
    int g_TIPPBASIS_iZeichenErlaubt[16][3] = {};
    std::uint8_t g_TIPPBASIS_byKennziffer = 0;
    int g_TIPPBASIS_nAnzMarkiert = 0;
    int g_STRUKTUR_nAnzahlJeCode[256] = {};
    int g_MAIN_nAnzahlVorCode[256] = {};
    std::array<QString, 16> g_TIPPPLAN_sGrundtipp{};
    std::array<QString, 16> g_TIPPPLAN_sKracher{};
    std::array<QString, 16> g_TIPPPLAN_sBomben{};
    std::array<QString, 16> g_TIPPPLAN_sRangfolge{};
    std::array<int, 16> g_TIPP_iWegeJeSpiel{}; // 0 none, 1 bank, 2 two-way, 3 three-way
    int g_TIPP_iAnzBänke = 0;
    int g_TIPP_iAnzZweiwege = 0;
    int g_TIPP_iAnzDreiwege = 0;
    int g_TIPP_iAnzWege = 0; // two-ways + three-ways
    int g_TIPP_iAnzSpiele = 0; // games with an entry
    int g_TIPPPLAN_iZeichenImPlan[4][16] = {};
    int g_TIPP_iBasisSystemart = 0;
    bool g_TIPP_logDreiwegsprung = true; // the third sign of a row moves the entry to the next game
    QString g_TIPP_sTippOderSystem = QStringLiteral("Tipp");
    int g_TIPPPLAN_nAnzTippsGemerkt = 0;
    std::array<int, 16> g_TIPPPLAN_iSpielJeRangGemerkt{};
    std::array<QString, 16> g_TIPPPLAN_sGrundtippJeRangGemerkt{};
    std::array<QString, 16> g_TIPPPLAN_sGrundtippGemerkt{};
    std::array<int, 16> g_TIPPPLAN_iSpielReihenfolge{};
    int g_TIPP_iBasisGarantie = 0; // guaranteed prize rank 1..7 (1 = full combination)
    QString g_TIPP_sUrsprung; // "Vollsystem", the system file, "import..." or "unbekannt"
    std::array<QString, 8> g_SYSTEM_sGarantieProRang{};
    QString g_SYSTEM_sMindestgarantie;
    bool g_TIPP_logTZAusstehend = false;
    bool g_TIPP_logGTAusstehend = false;
    bool g_TIPP_logSQAusstehend = false;
    bool g_TIPP_logDFAusstehend = false;
    bool g_TIPP_logWQAusstehend = false;
    bool g_TIPP_logRKAusstehend = false;
    bool g_TIPP_logZKAusstehend = false;
    int g_TIPP_iStartBlockTZ = 0;
    int g_TIPP_iStartBlockGT = 0;
    int g_TIPP_iStartBlockSQ = 0;
    int g_TIPP_iStartBlockDF = 0;
    int g_TIPP_iStartBlockWQ = 0; // 1 = WQ must run again
    bool g_TIPP_logErzeugenNotwendig = false; // rows must be built before any stage runs
    bool g_TIPP_logTippPlanZurückgesetzt = false; // reset from the plan, not run since
    bool g_TIPP_logFilterAbbruch = false; // stop flag of the current run
    bool g_TIPP_logAbbruchAngefordert = false; // cancel request (the cancel button)
    bool g_TIPP_logFilterungLäuft = false; // the driver runs
    bool g_TIPP_logTippGesperrt = false; // the tip may not be changed at all
    bool g_TIPP_logTippGeändert = false; // unsaved changes
    bool g_TIPP_logBearbeitungGesperrt = false; // a stored tip is shown, not yet released
    bool g_TIPP_logSperreAngezeigt = false; // the window shows the editing lock
    int g_TIPP_nAnzTippsVorTZ = 0;
    int g_TIPP_nAnzTippsVorGT = 0;
    int g_TIPP_nAnzTippsVorSQ = 0;
    int g_TIPP_nAnzTippsVorDF = 0;
    int g_TIPP_nAnzTippsVorWQ = 0;
    int g_TIPP_nAnzTippsVorRK = 0;
    int g_TIPP_nAnzTippsVorZK = 0;
    int g_TIPP_nAnzEntfTZ = 0;
    int g_TIPP_nAnzEntfGT = 0;
    int g_TIPP_nAnzEntfSQ = 0;
    int g_TIPP_nAnzEntfDF = 0;
    int g_TIPP_nAnzEntfWQ = 0;
    int g_TIPP_nAnzEntfRK = 0;
    int g_TIPP_nAnzEntfZK = 0;
    int g_TIPP_nAnzEntfGesamt = 0;
    int g_TIPP_nAnzTippsGespielt = 0;
    int g_BLOCKFILTER_nGefiltertProBlock[4][21] = {};
    std::array<int, 11> g_STRUKTUR_iAktiveBlöcke{};
    int g_SYSTEM_nAnzReihen = 0;
    std::vector<std::int32_t> g_SYSTEM_nReihenPosNr;

    void (*planViewsRefresh)() = nullptr; // the open tip window's plan views

    void reset() { *this = TipPlanState(); }
};
inline TipPlanState tipPlanState;
