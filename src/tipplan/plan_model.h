#pragma once
// The tip plan: per game its base tip (signs in order of preference), the
// surprise marks, the rank number, and the counts derived from them.
#include <QString>
#include <array>
#include "tipplan/tipplan_state.h"

namespace tipplan { class TipWindowLink; }

// ---- the plan (index = game 1..15, entry 0 unused) ----
inline auto& g_TIPPPLAN_sGrundtipp = tipPlanState.g_TIPPPLAN_sGrundtipp;
inline auto& g_TIPPPLAN_sKracher = tipPlanState.g_TIPPPLAN_sKracher;
inline auto& g_TIPPPLAN_sBomben = tipPlanState.g_TIPPPLAN_sBomben;
inline auto& g_TIPPPLAN_sRangfolge = tipPlanState.g_TIPPPLAN_sRangfolge;

inline auto& g_TIPP_iWegeJeSpiel = tipPlanState.g_TIPP_iWegeJeSpiel; // 0 none, 1 bank, 2 two-way, 3 three-way
inline auto& g_TIPP_iAnzBänke = tipPlanState.g_TIPP_iAnzBänke;
inline auto& g_TIPP_iAnzZweiwege = tipPlanState.g_TIPP_iAnzZweiwege;
inline auto& g_TIPP_iAnzDreiwege = tipPlanState.g_TIPP_iAnzDreiwege;
inline auto& g_TIPP_iAnzWege = tipPlanState.g_TIPP_iAnzWege; // two-ways + three-ways
inline auto& g_TIPP_iAnzSpiele = tipPlanState.g_TIPP_iAnzSpiele; // games with an entry
// (v, g) = 1 when sign value v (0 draw, 1, 2) is in game g's base tip; (3, g) when a sign other than "1" is.
inline auto& g_TIPPPLAN_iZeichenImPlan = tipPlanState.g_TIPPPLAN_iZeichenImPlan;
// 0 none, 1 full combination, 2 standard system, 3 profi system, 4 own system, 5 imported tip.
inline auto& g_TIPP_iBasisSystemart = tipPlanState.g_TIPP_iBasisSystemart;

// "Tipp" or "System": a system window reads and writes only the base tips.
inline auto& g_TIPP_sTippOderSystem = tipPlanState.g_TIPP_sTippOderSystem;

// ---- snapshot for carrying an imported tip's rows over (entry 0 unused) ----
inline auto& g_TIPPPLAN_nAnzTippsGemerkt = tipPlanState.g_TIPPPLAN_nAnzTippsGemerkt;
inline auto& g_TIPPPLAN_iSpielJeRangGemerkt = tipPlanState.g_TIPPPLAN_iSpielJeRangGemerkt;
inline auto& g_TIPPPLAN_sGrundtippJeRangGemerkt = tipPlanState.g_TIPPPLAN_sGrundtippJeRangGemerkt;
inline auto& g_TIPPPLAN_sGrundtippGemerkt = tipPlanState.g_TIPPPLAN_sGrundtippGemerkt;
inline auto& g_TIPPPLAN_iSpielReihenfolge = tipPlanState.g_TIPPPLAN_iSpielReihenfolge;

namespace tipplan {

// Sign value of a base-tip character: "1" 1, "2" 2, the draw in any spelling 0.
inline int signValue(QChar c)
{
    return c == QLatin1Char('1') ? 1 : c == QLatin1Char('2') ? 2 : 0;
}

// Two base tips play the same signs in the same order; "0", "X" and "N" are one sign.
bool sameSigns(const QString& a, const QString& b);

// Rank number of game g: its rank text as 1..n when that is a number in range
// given to no lower game before it, else 0.
int validRank(int g, int n);

// Whether a rank typed for game g may be stored: empty (no rank), or a number
// 1..n that no other game holds.
bool rankAccepted(int g, const QString& text, int n);

} // namespace tipplan

void TIPPPLAN_Initialisieren();
void TIPPPLAN_Wege_Zählen();
// Recomputes the sign table and the counts, then lets the tip window refresh
// its views of the plan (see tipplan::setPlanViewsRefresh).
void TIPPPLAN_Wege_Auswerten();
// Resets the tip from the plan stage and clears the whole plan; ranks stay.
void TIPPPLAN_Änderung_Übernehmen(tipplan::TipWindowLink& oForm);
void TIPPPLAN_Leere_Spiele_Mit_Bank_Füllen();
void TIPPPLAN_Wegeart_Weiterschalten(int iSpiel);
void TIPPPLAN_Spiele_Vertauschen(int iSpielA, int iSpielB);

// Rank order of the main games into g_TIPPPLAN_sRangfolge. The tip window hands
// over what it reads of the prediction: bewertung(g, v) the rating of sign value
// v in game g (from the prediction table chosen for the tip), prognose(g, 0..2)
// the numeric values of the prediction grid's base sign, alternative and
// surprise cells (used for games without an entry).
struct PlanRating {
    double rating[16][3] = {};
    int prediction[16][3] = {};
};
void TIPPPLAN_Prognosegrid_Grundtipp_Anzeigen(const PlanRating& b);

void TIPPPLAN_Hinweis_Eigensystem();
void TIPPPLAN_Hinweis_Importtipp();

void TIPPPLAN_Daten_Einlesen(const QString& sTippDatei);
// False when a value could not be written (the INI layer has told the user).
bool TIPPPLAN_Daten_Schreiben(const QString& sTippDatei);

namespace tipplan {
// The tip window installs what refreshes its plan views after an evaluation
// (basis info, input grid, way buttons, block ranges, structure, guarantee,
// basis options). Empty by default.
using PlanViewsRefresh = void (*)();
void setPlanViewsRefresh(PlanViewsRefresh refresh);
} // namespace tipplan
