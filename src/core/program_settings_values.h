#pragma once
// The program-wide values of the program settings file <program folder>\INI\KelvoraIII.INI
// that many parts of the program read. The general-settings reader of the main window sets
// them at every activation of the main window.

#include "core/program_settings_state.h"

#include <QString>
#include <array>

// ---- base-tip letters and filter labels ----
// (1) base tip, (2) alternative, (3) surprise: "A","B","C" or "G","A","Ü"; (4) "V";
// (0) the three joined by "-".
inline auto& g_TIPP_sGrundtippZeichen = shellState.g_TIPP_sGrundtippZeichen;
// (1..12) criterion labels of the tip-sign filter and of the base-tip filter.
inline auto& g_TZ_sFilterBezeichnung = shellState.g_TZ_sFilterBezeichnung;
inline auto& g_GT_sFilterBezeichnung = shellState.g_GT_sFilterBezeichnung;

// ---- switches of the fixture lists and predictions ----
inline auto& g_SPIELPLAN_logAktualitätAutomatisch = shellState.g_SPIELPLAN_logAktualitätAutomatisch;
inline auto& g_SPIELPLAN_logArchivToTipp = shellState.g_SPIELPLAN_logArchivToTipp;
inline auto& g_SPIELPLAN_logArchivToTippAutomatik = shellState.g_SPIELPLAN_logArchivToTippAutomatik;
inline auto& g_SPIELPLAN_logTippToArchiv = shellState.g_SPIELPLAN_logTippToArchiv;
inline auto& g_PROGNOSE_iGrundtippRegelNull = shellState.g_PROGNOSE_iGrundtippRegelNull; // used as a Boolean
inline auto& g_PROGNOSE_logPrognosedatumAnzeigen = shellState.g_PROGNOSE_logPrognosedatumAnzeigen;
inline auto& g_PROGNOSE_logWQRundung = shellState.g_PROGNOSE_logWQRundung;

// ---- filters and reductions ----
inline auto& g_DF_logSchnellmodus = shellState.g_DF_logSchnellmodus; // 0 or 1
inline auto& g_FILTERKONTROLLE_logDeaktiviert = shellState.g_FILTERKONTROLLE_logDeaktiviert;
inline auto& g_BLOCKFILTER_iMarkierteFunktion = shellState.g_BLOCKFILTER_iMarkierteFunktion; // 99: none
inline auto& g_ZK_iWPKuerzungsziel = shellState.g_ZK_iWPKuerzungsziel; // 0 least deviation, 1 higher coverage
inline auto& g_ZK_iBlockdivisor = shellState.g_ZK_iBlockdivisor; // (0) block divisor, (1) minimum percentage
inline auto& g_ZK_dPrognoseGewichtung = shellState.g_ZK_dPrognoseGewichtung; // (1) from, (2) to

// ---- preferred settings ----
inline auto& g_USER_dBevorzugterEinsatz = shellState.g_USER_dBevorzugterEinsatz;
inline auto& g_USER_iBevorzugtePrognoseart = shellState.g_USER_iBevorzugtePrognoseart;
inline auto& g_USER_iWPBevorzugteVerteilung = shellState.g_USER_iWPBevorzugteVerteilung;
