#pragma once
// The tip-sign filter (TZ, block-filter kind 0) and its twin, the base-tip filter
// (GT, kind 1). Both judge the signs a row has at the games selected in a block with
// twelve criterion rows: counts (rows 1..4), longest runs (5..8), changes (9) and
// surprise hits (10..12). TZ counts sign values, GT the classes of the signs in the
// game's base tip (A the base tip, B the alternative, C the surprise).
#include "filters/run_context.h"
#include "filters/sign_criteria.h"

#include <QString>
#include <cstdint>
#include <vector>
#include "filters/filter_state.h"

// Settings read by the runs.
inline auto& g_FILTERUNG_logErfolgBeiBlockende = filterState.g_FILTERUNG_logErfolgBeiBlockende; // results only at the end of a block
inline auto& g_FILTERUNG_logErfolgMeldung = filterState.g_FILTERUNG_logErfolgMeldung; // a result box after each block
inline auto& g_FILTERUNG_iErfolgSekunden = filterState.g_FILTERUNG_iErfolgSekunden; // seconds the result box stays

// Run state shared by the block-filter runs.
inline auto& g_FILTERUNG_iLetzterBlock = filterState.g_FILTERUNG_iLetzterBlock; // last block from the start block on with a condition
inline auto& g_FILTERUNG_nFortschrittSchritt = filterState.g_FILTERUNG_nFortschrittSchritt; // progress step of the running block
inline auto& g_FILTERUNG_nFortschrittZähler = filterState.g_FILTERUNG_nFortschrittZähler; // work done since the last step

// ---- tip-sign filter ----
void TZ_Filterung_Durchführen(const filters::RunContext& oForm);
void TZ_Filterung_EinFilter(const filters::RunContext& oForm, int iBlockNr, int iZeile);
bool TZ_FUNC_logFortschrittUndAbbruch(const filters::RunContext& oForm, int iBlockNr, int iZeile);
void TZ_Tippergebnisse_Zurücksetzen(const filters::RunContext& oForm, const QString& sBlockNr);
void TZ_Filterdaten_Initialisieren(bool logEingabewerte, bool logErgebnisse, int iVonBlock, int iBisBlock);
void TZ_Blocknummer_Prüfen(int& iBlockNr);
// Shows block n of the kind (a number outside 1..20: the current block, else 1) and takes
// over its selection: the count of selected games into element 0 and the possible ranges.
void TZ_Filterblock_Anzeigen(filters::BlockFilterView& oForm, int iBlockNr, bool logNullWerteAnzeigen);
void TZ_Spielauswahl_Übernehmen(filters::BlockFilterView& oForm, int iBlockNr);
void TZ_Filterdaten_Einlesen(const QString& sTippDatei, bool logErgebnisse);
void TZ_Filterdaten_Schreiben(const QString& sTippDatei);

// ---- base-tip filter ----
void GT_Filterung_Durchführen(const filters::RunContext& oForm);
void GT_Filterung_EinFilter(const filters::RunContext& oForm, int iBlockNr, int iZeile);
bool GT_FUNC_logFortschrittUndAbbruch(const filters::RunContext& oForm, int iBlockNr, int iZeile);
void GT_Tippergebnisse_Zurücksetzen(const filters::RunContext& oForm, const QString& sBlockNr);
void GT_Filterdaten_Initialisieren(bool logEingabewerte, bool logErgebnisse, int iVonBlock, int iBisBlock);
void GT_Blocknummer_Prüfen(int& iBlockNr);
void GT_Filterblock_Anzeigen(filters::BlockFilterView& oForm, int iBlockNr, bool logNullWerteAnzeigen);
void GT_Spielauswahl_Übernehmen(filters::BlockFilterView& oForm, int iBlockNr);
void GT_Filterdaten_Einlesen(const QString& sTippDatei, bool logErgebnisse);
void GT_Filterdaten_Schreiben(const QString& sTippDatei);

namespace filters {

// Runs the given criterion rows of one block (in ascending order) in one pass over the
// plan's rows: the same codes and counters as running them one after the other.
// Returns false when a cancel was confirmed.
bool runCriteria(const RunContext& oForm, int iArt, int iBlockNr, const std::vector<int>& rows);

} // namespace filters

// Deletes block iVonBlock (= iBisBlock) or all blocks (1..20) of the kind after the question
// (the base-tip filter may leave it out): resets the tip from the first block deleted,
// clears the blocks' settings and shows the first block deleted (block 1 after all).
void TZ_Filterblock_Löschen(const filters::RunContext& oForm, int iVonBlock, int iBisBlock);
void GT_Filterblock_Löschen(const filters::RunContext& oForm, int iVonBlock, int iBisBlock, bool logOhneFrage);

namespace filters {
class Stage;
// The two stages, registered with the driver at start-up.
Stage& tipSignStage();
Stage& baseTipStage();
} // namespace filters
