#pragma once
// The probability and odds filter (W/Q): every row of the plan gets its p-value and forecast
// first-rank odds from a prediction table; played rows outside the W bounds get 233,
// outside the Q bounds 237.
#include "filters/probability_kernel.h"
#include "filters/stage.h"

#include "filters/middle_filter_state.h"

#include <QString>
#include <functional>

inline auto& g_WQ_iGewünscht = probabilityStructureState.g_WQ_iGewünscht;
inline auto& g_WQ_iPrognoseArt = probabilityStructureState.g_WQ_iPrognoseArt;
inline auto& g_WQ_iPrognoseTab = probabilityStructureState.g_WQ_iPrognoseTab;
inline auto& g_WQ_sMin = probabilityStructureState.g_WQ_sMin;
inline auto& g_WQ_sMax = probabilityStructureState.g_WQ_sMax;
inline auto& g_WQ_nBetroffen = probabilityStructureState.g_WQ_nBetroffen;
inline auto& g_WQ_nGefiltert = probabilityStructureState.g_WQ_nGefiltert;
inline auto& g_WQ_dPWertAnzahlVorher = probabilityStructureState.g_WQ_dPWertAnzahlVorher;
inline auto& g_WQ_dPWertAnzahlNachher = probabilityStructureState.g_WQ_dPWertAnzahlNachher;
inline auto& g_WQ_dQuotenAnzahlVorher = probabilityStructureState.g_WQ_dQuotenAnzahlVorher;
inline auto& g_WQ_dQuotenAnzahlNachher = probabilityStructureState.g_WQ_dQuotenAnzahlNachher;
inline auto& g_WQ_dPWertSchnittVorher = probabilityStructureState.g_WQ_dPWertSchnittVorher;
inline auto& g_WQ_dPWertSchnittNachher = probabilityStructureState.g_WQ_dPWertSchnittNachher;
inline auto& g_WQ_dQuoteSchnittVorher = probabilityStructureState.g_WQ_dQuoteSchnittVorher;
inline auto& g_WQ_dQuoteSchnittNachher = probabilityStructureState.g_WQ_dQuoteSchnittNachher;
// Class bounds of the analysis, built on first use.
inline auto& g_WQ_dQuotenklassen = probabilityStructureState.g_WQ_dQuotenklassen;
inline auto& g_WQ_dPWertKlassen = probabilityStructureState.g_WQ_dPWertKlassen;

void WQ_Filterdaten_Initialisieren(bool logEingabewerte, bool logErgebnisse);
void WQ_Filterdaten_Einlesen(const QString& sTippDatei, bool logErgebnisse);
void WQ_Filterdaten_Schreiben(const QString& sTippDatei);
void WQ_Klassentabellen_Aufbauen();
// Caption of the W/Q part button for the bounds.
QString probabilityFunctionCaption();

void WQ_Filterung_Durchführen(const filters::RunContext& oForm);

// The analysis of what the W/Q bounds would do: rows per p-value and odds class before and
// after, averages, the counts beside the bounds, percentile bounds and the result-row report
// (result signs 1..n, -1 for an open match). Row codes stay as they were.
void WQ_Tippanalyse_Durchführen(const filters::RunContext& oForm, const int* resultSigns);
void WQ_Wahrscheinlichkeitsanalyse_Löschen(const filters::RunContext& oForm);
void WQ_Quotenanalyse_Löschen(const filters::RunContext& oForm);
void WQ_Tippergebnisse_Zurücksetzen(const filters::RunContext& oForm, const QString& sStufe);

// Weights and odds per rank of one row (nReihe above 0: a row of vvTipp, else vZeichen 1..n).
void WQ_PWert_Und_Quoten_Je_Rang_Errechnen(int nReihe, const int* vZeichen, double* dGewichtJeRang,
                                           double* dQuoteJeRang, int iAnzRänge, int iPrognTab);

namespace filters {
// Table number of a prediction basis (0 none, 1 tendencies, 2 percentages, 3 odds) and letter.
int predictionTableNumber(int iPrognoseArt, int iPrognoseTab);
// Whether condition 1 (p-value) or 2 (odds) has a bound: its MIN and MAX add up above 0.
bool probabilityConditionSet(int i);
// The prediction table iPrognTab 1..13 (fair odds and their inverses of the predictions);
// table 0 and numbers outside are the even table. A source installed here replaces the
// predictions (tests); nullptr goes back to them.
void setPredictionTableSource(std::function<wq::Table(int iPrognTab)> source);
wq::Table predictionTable(int iPrognTab);
wq::Table tableOfPredictions(int iPrognTab);
// The table of one prediction table's fair odds and inverses (of the list in memory or of an
// archived week).
wq::Table tableOfFairOdds(const double (&fairOdds)[16][3], const double (&inverses)[16][3]);
// The row pass of the run: counts and codes 233 / 237 for the bounds; false when a cancel
// was confirmed.
bool probabilityRows(const RunContext& oForm, const wq::Table& table, double minW, double maxW, double minQ, double maxQ);
Stage& probabilityStage();
} // namespace filters
