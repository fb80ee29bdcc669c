#pragma once
// The sequence filter (SQ, block-filter kind 2): per block a set of short sign sequences
// counted in the row's signs at the selected games, with a minimum and a maximum count in
// criterion row 13. Removal code 180 + block.
#include "filters/stage.h"
#include "filters/sequence_kernel.h"

#include "filters/middle_filter_state.h"

#include <QString>

// Settings per block 0..20 (block 0 never holds a condition).
inline auto& g_SQ_iSequenzlänge = sequenceDifferenceState.g_SQ_iSequenzlänge;
inline auto& g_SQ_iAnzeige = sequenceDifferenceState.g_SQ_iAnzeige;
inline auto& g_SQ_iSeparat = sequenceDifferenceState.g_SQ_iSeparat;
inline auto& g_SQ_iFiltermethode = sequenceDifferenceState.g_SQ_iFiltermethode;
inline auto& g_SQ_iTZoderGT = sequenceDifferenceState.g_SQ_iTZoderGT;
// (block, length 0..6, number 0..729): element 0 the count of selected sequences.
inline auto& g_SQ_iSequenzAuswahl = sequenceDifferenceState.g_SQ_iSequenzAuswahl;

// The six alternating sequences per length 2..6.
// (occurrences h 0..14, sequence number 1..729): rows in which the sequence occurs h times.
inline auto& g_SQ_nAnalyseAnzahl = sequenceDifferenceState.g_SQ_nAnalyseAnzahl;
inline auto& g_SQ_iWechselsequenzNr = sequenceDifferenceState.g_SQ_iWechselsequenzNr;
inline auto& g_SQ_iWechselsequenzZeichen = sequenceDifferenceState.g_SQ_iWechselsequenzZeichen;
inline auto& g_SQ_sWechselsequenzListe = sequenceDifferenceState.g_SQ_sWechselsequenzListe;

void SQ_Filterdaten_Initialisieren(bool logEingabewerte, bool logErgebnisse, int iVonBlock, int iBisBlock);
void SQ_Wechselsequenzen_Aufbauen();
void SQ_Blocknummer_Prüfen(int& iBlockNr);
void SQ_Filterdaten_Einlesen(const QString& sTippDatei, bool logErgebnisse);
void SQ_Filterdaten_Schreiben(const QString& sTippDatei);

// The stage: blocks from the restart block to iBisBlock (20 in a complete run).
void SQ_Filterung_Durchführen(const filters::RunContext& oForm, int iBisBlock);
// The row test of one block; false when a cancel was confirmed.
bool SQ_Filterung_EinBlock(const filters::RunContext& oForm, int iBlockNr);
void SQ_Tippergebnisse_Zurücksetzen(const filters::RunContext& oForm, const QString& sBlockNr);

// The analysis of the current block: the tip brought to its state before the block, then per
// sequence of the block's length the played rows by the number of its occurrences.
void SQ_Sequenzenanalyse_Durchführen(const filters::RunContext& oForm);
void SQ_Analyseergebnis_Löschen(const filters::RunContext& oForm);

namespace filters {
// The row test of block b for G selected games: the selected sequences in list order and
// the bounds. Returns the number of sequences listed (-1 when it differs from the counts).
int sequenceBlockTest(int iBlockNr, int iAnzSpiele, sq::BlockTest& t);
// Whether the run leaves block b alone: every sequence of the length of its G games is
// selected (and the method is not "all"), so no row can be judged by it.
bool sequenceBlockSkipped(int iBlockNr, int iAnzSpiele);
Stage& sequenceStage();
// The largest count a block of G games and length L can reach.
int sequenceRangeMax(int games, int length, bool separate);
// Row iZeile's possible range for the current SQ block (only while SQ is the current kind).
void SQ_Bereich_Errechnen(int iZeile);
} // namespace filters
