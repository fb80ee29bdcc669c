#pragma once
// The block-filter model shared by the four block filters (kind 0 TZ, 1 GT, 2 SQ, 3 DF):
// per kind 20 blocks, each with its selection of games, criterion rows 1..14 with a
// minimum and a maximum text, the possible range of each row, a negation flag and the
// counts of the last run. Index 0 of blocks, games and rows stays unused (the game
// index 0 of a selection holds the number of selected games).

#include <QString>

#include "tipplan/tip_state.h"
#include "filters/filter_state.h"

namespace filters {
using tipplan::kBlocks;
using tipplan::kGames;
using tipplan::kKindDF;
using tipplan::kKindGT;
using tipplan::kKindSQ;
using tipplan::kKindTZ;
using tipplan::kKinds;
using tipplan::kRows;
} // namespace filters

inline auto& g_BLOCKFILTER_iSpielauswahl = filterState.g_BLOCKFILTER_iSpielauswahl;
inline auto& g_BLOCKFILTER_sMinimum = filterState.g_BLOCKFILTER_sMinimum;
inline auto& g_BLOCKFILTER_sMaximum = filterState.g_BLOCKFILTER_sMaximum;
inline auto& g_BLOCKFILTER_sBereich = filterState.g_BLOCKFILTER_sBereich;
inline auto& g_BLOCKFILTER_iNegierung = filterState.g_BLOCKFILTER_iNegierung;
inline auto& g_BLOCKFILTER_nBetroffen = filterState.g_BLOCKFILTER_nBetroffen;
inline auto& g_BLOCKFILTER_nGefiltert = filterState.g_BLOCKFILTER_nGefiltert;
inline auto& g_BLOCKFILTER_iAktBlockNr = filterState.g_BLOCKFILTER_iAktBlockNr;
inline auto& g_BLOCKFILTER_iBereichMax = filterState.g_BLOCKFILTER_iBereichMax;
// Titles of the criterion frames 1..6 for the part shown; the tip window sets them per part.
inline auto& g_BLOCKFILTER_sRahmenTitel = filterState.g_BLOCKFILTER_sRahmenTitel;
// The part the tip window shows: its function number (99 none), its code, and the back colour
// of the criterion limits (yellow while open, pale yellow while a run or a lock holds the tip).
inline auto& g_BLOCKFILTER_iProgrammfunktion = filterState.g_BLOCKFILTER_iProgrammfunktion;
inline auto& g_ANZEIGE_sAktTeil = filterState.g_ANZEIGE_sAktTeil;
inline auto& g_FILTERKONTROLLE_nFarbeGelb = filterState.g_FILTERKONTROLLE_nFarbeGelb;

// A criterion row has a condition when its minimum or its maximum text is not empty.
bool blockCondition(int iArt, int iBlockNr, int iZeile);

// The number of games flagged in a block (the flags themselves, not the stored count).
int markedGameCount(int iArt, int iBlockNr);

// Makes sure the current block of every kind iVonArt..iBisArt has a selected game:
// otherwise the lowest block with one becomes current (block 1 when none has one).
void BLOCKFILTER_Aktuellen_Block_Prüfen(int iVonArt, int iBisArt);

// Possible range of criterion rows 1..14 for the games in g_FILTERUNG_iAuswahlSpiele
// under the current kind g_BLOCKFILTER_iFilterArtNr: fills g_BLOCKFILTER_iBereichMax and
// files the texts "0...k" under the current block of the current kind only.
// Returns false (nothing done) for kinds above 3. Row 13 is left to the sequence filter
// (kept as it is; 0 for the other kinds).
bool BLOCKFILTER_Bereiche_Errechnen();

// Kind of a section name by its first two letters ("TZ" 0, "GT" 1, "SQ" 2, "DF" 3);
// any other name shows "Bereich ungültig: <section>" titled sProzedur and gives 99.
int BLOCKFILTER_FUNC_iFilterArt_Aus_Sektion(const QString& sSektion, const QString& sProzedur);

// The settings and results sections of one kind in the INI file that belongs to sTippIni.
void BLOCKFILTER_Eingabewerte_Einlesen(const QString& sSektion, const QString& sTippIni);
void BLOCKFILTER_Ergebnisse_Einlesen(const QString& sSektion, const QString& sTippIni);
void BLOCKFILTER_Eingabewerte_Schreiben(const QString& sSektion, const QString& sTippIni);
void BLOCKFILTER_Ergebnisse_Schreiben(const QString& sSektion, const QString& sTippIni);

// Moves the game selections of kind iArt, just read from sTippIni, to the games of the
// current tip that have the same rank in the tip plan.
void BLOCKFILTER_Spielauswahl_Nach_Rangfolge_Umsetzen(const QString& sTippIni, int iArt);

// Clears settings and/or results of blocks iVonBlock..iBisBlock of kind iArt (a from-block
// outside 1..20 means blocks 0..20), criterion rows 0..iBisZeile. Clearing the settings also
// clears the results and sets the kind's current block to 0.
void clearBlockFilterData(int iArt, bool logEingabewerte, bool logErgebnisse,
                                    int iVonBlock, int iBisBlock, int iBisZeile);

// Stage number of the running stage or of the part shown: 0 TZ, 1 GT, 2 SQ, 3 DF, 4 WQ, 5 RK, 6 ZK;
// 99 for parts that are no stage.
inline auto& g_BLOCKFILTER_iFilterArtNr = filterState.g_BLOCKFILTER_iFilterArtNr;

// Games selected in the block being run or shown, ascending (entries 1..k), and k.
inline auto& g_FILTERUNG_iAuswahlSpiele = filterState.g_FILTERUNG_iAuswahlSpiele;
inline auto& g_FILTERUNG_iAnzAuswahlSpiele = filterState.g_FILTERUNG_iAnzAuswahlSpiele;


// Fills g_FILTERUNG_iAuswahlSpiele / g_FILTERUNG_iAnzAuswahlSpiele from the game flags of
// block iBlockNr of kind iArt (0 TZ, 1 GT, 2 SQ, 3 DF).
void FILTERUNG_Spielauswahl_Ermitteln(int iArt, int iBlockNr);
