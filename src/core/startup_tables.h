#pragma once
// Program-wide tables filled once at start-up: vocabulary (names, codes, key words),
// the row weights that number the rows of the full combination, the hit counts of
// full systems and the system information read from \INI\SysInfoTab.ini.

#include "core/tables.h"
#include "core/core_state.h"



// ---- numeric tables ----
inline auto& g_TIPP_nReihenGewicht = coreState.g_TIPP_nReihenGewicht;
inline auto& g_GARANTIE_nVollsystemTreffer = coreState.g_GARANTIE_nVollsystemTreffer;
inline auto& g_SYSTEM_nSysInfoTab = coreState.g_SYSTEM_nSysInfoTab;

// ---- vocabulary tables (index base as used: entries the program never uses stay empty) ----
// They hold their values from program start; the fill routines below set them again
// (the bet-type loader rewrites entry 0 of the sign names).


inline auto& g_SYSTEM_sTippArt = coreState.g_SYSTEM_sTippArt;
inline auto& g_SYSTEM_sAutor = coreState.g_SYSTEM_sAutor;
inline auto& g_DRUCKEN_sBundesland = coreState.g_DRUCKEN_sBundesland;
inline auto& g_DRUCKEN_sBundeslandKZ = coreState.g_DRUCKEN_sBundeslandKZ;
inline auto& g_FILTERUNG_sTeilKZ = coreState.g_FILTERUNG_sTeilKZ;
inline auto& g_FILTERUNG_sTeilName = coreState.g_FILTERUNG_sTeilName;
inline auto& g_TIPPPLAN_sWegArt = coreState.g_TIPPPLAN_sWegArt;
inline auto& g_TIPPREIHEN_sTrefferName = coreState.g_TIPPREIHEN_sTrefferName;
inline auto& g_TIPPREIHEN_sZeichenName = coreState.g_TIPPREIHEN_sZeichenName;
inline auto& g_TIPPREIHEN_sZeichenNamePlural = coreState.g_TIPPREIHEN_sZeichenNamePlural;
inline auto& g_TIPPREIHEN_sGrundtippName = coreState.g_TIPPREIHEN_sGrundtippName;
inline auto& g_TIPPREIHEN_sGrundtippNamePlural = coreState.g_TIPPREIHEN_sGrundtippNamePlural;
inline auto& g_SPIELPLAN_sAktualitaet = coreState.g_SPIELPLAN_sAktualitaet;
inline auto& g_SPIELPLAN_sWochentagKZ = coreState.g_SPIELPLAN_sWochentagKZ;
inline auto& g_SCHEINDRUCK_iSchrittweite = coreState.g_SCHEINDRUCK_iSchrittweite;
inline auto& g_TIPP_iZeichenNachfolger = coreState.g_TIPP_iZeichenNachfolger;
inline auto& g_TIPP_iZeichenVorgaenger = coreState.g_TIPP_iZeichenVorgaenger;
inline auto& g_FILTERUNG_iFilterArt = coreState.g_FILTERUNG_iFilterArt;
inline auto& g_BLOCKFILTER_sFilterArtKZ = coreState.g_BLOCKFILTER_sFilterArtKZ;

// Index into g_DRUCKEN_sBundesland of the current federal state; 0 for bet types that are not German.
inline auto& g_DRUCKEN_iAktBundesland = coreState.g_DRUCKEN_iAktBundesland;

// Tip kinds and author names (start-up step 8).
void fillTipKindsAndAuthors();
// The other vocabulary tables, in their fixed order (start-up step 12).
void fillVocabularyTables();

void MAIN_Reihengewichte_Aufbauen();
void MAIN_SysInfoTab_Einlesen();
void MAIN_Vollsystemtreffer_Aufbauen();

// Sets g_DRUCKEN_iAktBundesland from the user settings of the bet type and returns the state's name.
QString MAIN_FUNC_sAktuellesBundesland();
