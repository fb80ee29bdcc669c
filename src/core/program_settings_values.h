#pragma once
// The program-wide values of the program settings file <program folder>\INI\KelvoraIII.INI
// that many parts of the program read. The general-settings reader of the main window sets
// them at every activation of the main window.

#include <QString>
#include <array>

// ---- base-tip letters and filter labels ----
// (1) base tip, (2) alternative, (3) surprise: "A","B","C" or "G","A","Ü"; (4) "V";
// (0) the three joined by "-".
inline std::array<QString, 5> g_TIPP_sGrundtippZeichen{};
// (1..12) criterion labels of the tip-sign filter and of the base-tip filter.
inline std::array<QString, 13> g_TZ_sFilterBezeichnung{};
inline std::array<QString, 13> g_GT_sFilterBezeichnung{};

// ---- switches of the fixture lists and predictions ----
inline bool g_SPIELPLAN_logAktualitätAutomatisch = false;
inline bool g_SPIELPLAN_logArchivToTipp = false;
inline bool g_SPIELPLAN_logArchivToTippAutomatik = false;
inline bool g_SPIELPLAN_logTippToArchiv = false;
inline int g_PROGNOSE_iGrundtippRegelNull = 0;        // used as a Boolean
inline bool g_PROGNOSE_logPrognosedatumAnzeigen = false;
inline bool g_PROGNOSE_logWQRundung = false;

// ---- filters and reductions ----
inline int g_DF_logSchnellmodus = 0;                  // 0 or 1
inline bool g_FILTERKONTROLLE_logDeaktiviert = false;
inline int g_BLOCKFILTER_iMarkierteFunktion = 99;     // 99: none
inline int g_ZK_iWPKuerzungsziel = 0;                 // 0 least deviation, 1 higher coverage
inline std::array<int, 2> g_ZK_iBlockdivisor{};       // (0) block divisor, (1) minimum percentage
inline std::array<double, 3> g_ZK_dPrognoseGewichtung{}; // (1) from, (2) to

// ---- preferred settings ----
inline double g_USER_dBevorzugterEinsatz = 0.0;
inline int g_USER_iBevorzugtePrognoseart = 0;
inline int g_USER_iWPBevorzugteVerteilung = 0;
