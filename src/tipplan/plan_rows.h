#pragma once
// Listing the rows of the tip plan into the row matrix.
#include "core/progress.h"
#include "tipplan/row_matrix.h"
#include <cstdint>

// Writes iFilterKZ into column 0 of every row of the plan of the first
// iAnzSpiele games and lists them in plan order in vvPosNr(1..); sets
// g_TIPP_nAnzKombiTippPlan, g_TIPP_nAnzTippsVorTZ and g_TIPP_logVollsystem.
// Rows outside the plan keep their code (callers give every row 255 first);
// when the matrix has to be rebuilt for more games they all get 255.
void VollVariationTippPlan(int iAnzSpiele, std::uint8_t iFilterKZ,
                           core::Progress& progress = core::noProgress());

namespace tipplan {
// VollVariationTippPlan for a plan that is the whole full variation, without writing the state
// codes: for a caller that gives every row its state right after. Lists the rows in natural
// order and sets the plan counters; false, and nothing changed, for any other plan.
bool listFullPlanOrder(int iAnzSpiele);
} // namespace tipplan

// Marks the rows whose every sign occurs in its game's base tip with
// byKennziffer (all others 255), listed in ascending row order. The matrix must
// hold the full variation of the games (iAnzSpiele, or the bet type's when 0).
void TIPPBASIS_TippPlan_Rekursiv_Markieren(std::uint8_t byCode, int iAnzSpiele);
void TIPPBASIS_TippPlan_Rekursiv_Prüfen(int iStufe);

void TIPPPLAN_Alle_Spiele_Auf_Zweiweg_Setzen();
