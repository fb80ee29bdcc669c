#pragma once
// The tip-sign filter (TZ, block-filter kind 0) and its twin, the base-tip filter
// (GT, kind 1). Both judge the signs a row has at the games selected in a block with
// twelve criterion rows: counts (rows 1..4), longest runs (5..8), changes (9) and
// surprise hits (10..12). TZ counts sign values, GT the classes of the signs in the
// game's base tip (A the base tip, B the alternative, C the surprise).
#include "filters/run_window.h"

#include <QString>
#include <cstdint>
#include <vector>

// Settings read by the runs.
inline bool g_FILTERUNG_logErfolgBeiBlockende = false; // results only at the end of a block
inline bool g_FILTERUNG_logErfolgMeldung = false;      // a result box after each block
inline int g_FILTERUNG_iErfolgSekunden = 5;            // seconds the result box stays

// Run state shared by the block-filter runs.
inline int g_FILTERUNG_iLetzterBlock = 0;       // last block from the start block on with a condition
inline int g_FILTERUNG_nFortschrittSchritt = 0; // progress step of the running block
inline int g_FILTERUNG_nFortschrittZähler = 0;  // work done since the last step

// ---- tip-sign filter ----
void TZ_Filterung_Durchführen(filters::RunWindow& oForm);
void TZ_Filterung_EinFilter(filters::RunWindow& oForm, int iBlockNr, int iZeile);
bool TZ_FUNC_logFortschrittUndAbbruch(filters::RunWindow& oForm, int iBlockNr, int iZeile);
void TZ_Tippergebnisse_Zurücksetzen(filters::RunWindow& oForm, const QString& sBlockNr);
void TZ_Filterdaten_Initialisieren(bool logEingabewerte, bool logErgebnisse, int iVonBlock, int iBisBlock);
void TZ_Blocknummer_Prüfen(int& iBlockNr);
// Shows block n of the kind (a number outside 1..20: the current block, else 1) and takes
// over its selection: the count of selected games into element 0 and the possible ranges.
void TZ_Filterblock_Anzeigen(filters::RunWindow& oForm, int iBlockNr, bool logNullWerteAnzeigen);
void TZ_Spielauswahl_Übernehmen(filters::RunWindow& oForm, int iBlockNr);
void TZ_Filterdaten_Einlesen(const QString& sTippDatei, bool logErgebnisse);
void TZ_Filterdaten_Schreiben(const QString& sTippDatei);

// ---- base-tip filter ----
void GT_Filterung_Durchführen(filters::RunWindow& oForm);
void GT_Filterung_EinFilter(filters::RunWindow& oForm, int iBlockNr, int iZeile);
bool GT_FUNC_logFortschrittUndAbbruch(filters::RunWindow& oForm, int iBlockNr, int iZeile);
void GT_Tippergebnisse_Zurücksetzen(filters::RunWindow& oForm, const QString& sBlockNr);
void GT_Filterdaten_Initialisieren(bool logEingabewerte, bool logErgebnisse, int iVonBlock, int iBisBlock);
void GT_Blocknummer_Prüfen(int& iBlockNr);
void GT_Filterblock_Anzeigen(filters::RunWindow& oForm, int iBlockNr, bool logNullWerteAnzeigen);
void GT_Spielauswahl_Übernehmen(filters::RunWindow& oForm, int iBlockNr);
void GT_Filterdaten_Einlesen(const QString& sTippDatei, bool logErgebnisse);
void GT_Filterdaten_Schreiben(const QString& sTippDatei);

namespace filters {

// Sign value of a plan character: 1, 2, the draw in any spelling ("0", "X", "N" or the bet
// type's draw symbol) 0; -1 for any other character.
int signValueOrNone(QChar c);

// State code of criterion row r of block b of kind 0 (TZ) or 1 (GT).
int blockCode(int iArt, int iBlockNr, int iZeile);
// First code of block b of the kind: 1, 13, 25, b + 33 (TZ), 64 more for GT.
int firstBlockCode(int iArt, int iBlockNr);

// Per selected game the signs that count for each criterion row, and the class values
// whose changes row 9 counts. Built from the tip plan for one block; read by the run
// and by the check against results.
struct CountedSigns {
    int k = 0;                       // selected games
    int column[16] = {};             // game number of position j = 0..k-1
    // counts[r][j] bit s set: sign value s at position j counts for row r (1..12, 9 unused)
    std::uint8_t counts[13][16] = {};
    // class value of sign s at position j for row 9: TZ the sign value, GT the class 1..3 or 0
    std::uint8_t value[16][3] = {};
};
CountedSigns countedSigns(int iArt, int iBlockNr);

// Value of criterion row r for the signs x(0..k-1) at the selected games (count, longest
// run or changes).
int criterionValue(const CountedSigns& t, int iZeile, const std::uint8_t* x);
// The removal test of a criterion row with working limits m and M.
bool criterionRemoves(const CountedSigns& t, int iZeile, const std::uint8_t* x, int m, int M, bool logNegiert);

// Working limits of a criterion row: empty minimum 0, empty maximum 999.
int workingMinimum(int iArt, int iBlockNr, int iZeile);
int workingMaximum(int iArt, int iBlockNr, int iZeile);

// Runs the given criterion rows of one block (in ascending order) in one pass over the
// plan's rows: the same codes and counters as running them one after the other.
// Returns false when a cancel was confirmed.
bool runCriteria(RunWindow& oForm, int iArt, int iBlockNr, const std::vector<int>& rows);

} // namespace filters

// Deletes block iVonBlock (= iBisBlock) or all blocks (1..20) of the kind after the question
// (the base-tip filter may leave it out): resets the tip from the first block deleted,
// clears the blocks' settings and shows the first block deleted (block 1 after all).
void TZ_Filterblock_Löschen(filters::RunWindow& oForm, int iVonBlock, int iBisBlock);
void GT_Filterblock_Löschen(filters::RunWindow& oForm, int iVonBlock, int iBisBlock, bool logOhneFrage);
