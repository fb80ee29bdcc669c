#pragma once
// The difference filter (DF, block-filter kind 3): per block a comparison file; a row is
// judged by the number of selected games in which it differs from the comparison rows,
// with a minimum and a maximum in criterion row 14. Removal code 200 + block.
#include "filters/difference_kernel.h"
#include "filters/stage.h"

#include "core/program_settings_values.h"
#include "filters/middle_filter_state.h"

#include <QString>

inline auto& g_DF_sVergleichsdatei = sequenceDifferenceState.g_DF_sVergleichsdatei;
inline auto& g_DF_iTZoderGT = sequenceDifferenceState.g_DF_iTZoderGT;
inline auto& g_DF_nAnalyseBetroffenMin = sequenceDifferenceState.g_DF_nAnalyseBetroffenMin;
inline auto& g_DF_nAnalyseEntfernbarMin = sequenceDifferenceState.g_DF_nAnalyseEntfernbarMin;
inline auto& g_DF_nAnalyseBetroffenMax = sequenceDifferenceState.g_DF_nAnalyseBetroffenMax;
inline auto& g_DF_nAnalyseEntfernbarMax = sequenceDifferenceState.g_DF_nAnalyseEntfernbarMax;
inline auto& g_DF_sOrdner = sequenceDifferenceState.g_DF_sOrdner;

void DF_Filterdaten_Initialisieren(bool logEingabewerte, bool logErgebnisse, int iVonBlock, int iBisBlock);
void DF_Filterdaten_Einlesen(const QString& sTippDatei, bool logErgebnisse);
void DF_Filterdaten_Schreiben(const QString& sTippDatei);
void DF_Blocknummer_Prüfen(int& iBlockNr);
// Checks the block's comparison file (a missing or damaged one is forgotten after a message)
// and gives a block without bounds its default bounds. False when the block has no file.
// nZeilen (optional) receives the number of comparison rows.
bool DF_Textdatei_Prüfen_und_Zuweisungen(int iBlockNr, int* nZeilen = nullptr);
bool DF_FUNC_logVergleichsdatei_Vorhanden(int iBlockNr);
// The choice of the current block's comparison file through the file dialog ("*.TXT", start
// folder: the block file's folder, the last folder, the user INI's, the tips folder); with
// logTippTextdatei the batch form below for block 1. True when the block took a new file
// (the results reset from the block, the file checked); the window then shows the block's
// grid and check. logAbbruch is the click event's cancel flag: always set.
bool DF_Vergleichsdatei_Auswählen(const filters::RunContext& oForm, bool& logAbbruch, bool logTippTextdatei);
// The batch form of the file choice: block 1 compares with the current tip's text file,
// which is created empty only when it does not exist yet.
bool compareWithTipTextFile(const filters::RunContext& oForm, const QString& sAktTippMitPfad);

void DF_Filterung_Durchführen(const filters::RunContext& oForm);
void DF_Tippergebnisse_Zurücksetzen(const filters::RunContext& oForm, const QString& sBlockNr);

namespace filters {
// Reads and checks a comparison file for n games; false after the German message.
bool readComparisonFile(const QString& sPfad, int n, df::ComparisonRows& rows, bool logMeldung);
// One block over the plan's rows; `quick` counts only removals (the quick mode).
// False when a cancel was confirmed.
// The Brevalon run (`allMatches`, only with `quick`): the minimum alone, counted over all
// matches of the bet type whatever the block selects.
bool differenceBlock(const RunContext& oForm, int iBlockNr, const df::ComparisonRows& rows, bool quick, bool allMatches = false);
Stage& differenceStage();
} // namespace filters
