#pragma once
// The tip's run state in the filter pipeline, its stage counters and its state codes.
// The pipeline runs its stages in the fixed order TZ, GT, SQ, DF, WQ, RK, ZK;
// every stage removes rows only by writing its code into column 0 of vvTipp,
// and every reset gives rows back by writing 0.

#include <QString>
#include <array>
#include "tipplan/tipplan_state.h"

// ---- pending flags and restart blocks of the stages ----
inline auto& g_TIPP_logTZAusstehend = tipPlanState.g_TIPP_logTZAusstehend;
inline auto& g_TIPP_logGTAusstehend = tipPlanState.g_TIPP_logGTAusstehend;
inline auto& g_TIPP_logSQAusstehend = tipPlanState.g_TIPP_logSQAusstehend;
inline auto& g_TIPP_logDFAusstehend = tipPlanState.g_TIPP_logDFAusstehend;
inline auto& g_TIPP_logWQAusstehend = tipPlanState.g_TIPP_logWQAusstehend;
inline auto& g_TIPP_logRKAusstehend = tipPlanState.g_TIPP_logRKAusstehend;
inline auto& g_TIPP_logZKAusstehend = tipPlanState.g_TIPP_logZKAusstehend;

// First block (1..20) a block-filter stage runs next time; 0 = nothing to redo, 1 = all blocks.
inline auto& g_TIPP_iStartBlockTZ = tipPlanState.g_TIPP_iStartBlockTZ;
inline auto& g_TIPP_iStartBlockGT = tipPlanState.g_TIPP_iStartBlockGT;
inline auto& g_TIPP_iStartBlockSQ = tipPlanState.g_TIPP_iStartBlockSQ;
inline auto& g_TIPP_iStartBlockDF = tipPlanState.g_TIPP_iStartBlockDF;
inline auto& g_TIPP_iStartBlockWQ = tipPlanState.g_TIPP_iStartBlockWQ; // 1 = WQ must run again

inline auto& g_TIPP_logErzeugenNotwendig = tipPlanState.g_TIPP_logErzeugenNotwendig; // rows must be built before any stage runs
inline auto& g_TIPP_logTippPlanZurückgesetzt = tipPlanState.g_TIPP_logTippPlanZurückgesetzt; // reset from the plan, not run since
inline auto& g_TIPP_logFilterAbbruch = tipPlanState.g_TIPP_logFilterAbbruch; // stop flag of the current run
inline auto& g_TIPP_logAbbruchAngefordert = tipPlanState.g_TIPP_logAbbruchAngefordert; // cancel request (the cancel button)
inline auto& g_TIPP_logFilterungLäuft = tipPlanState.g_TIPP_logFilterungLäuft; // the driver runs
inline auto& g_TIPP_logTippGesperrt = tipPlanState.g_TIPP_logTippGesperrt; // the tip may not be changed at all
inline auto& g_TIPP_logTippGeändert = tipPlanState.g_TIPP_logTippGeändert; // unsaved changes
inline auto& g_TIPP_logBearbeitungGesperrt = tipPlanState.g_TIPP_logBearbeitungGesperrt; // a stored tip is shown, not yet released
inline auto& g_TIPP_logSperreAngezeigt = tipPlanState.g_TIPP_logSperreAngezeigt; // the window shows the editing lock

// ---- stage counters (32-bit; stored in the tip INI section [ECKDATEN]) ----
inline auto& g_TIPP_nAnzTippsVorTZ = tipPlanState.g_TIPP_nAnzTippsVorTZ;
inline auto& g_TIPP_nAnzTippsVorGT = tipPlanState.g_TIPP_nAnzTippsVorGT;
inline auto& g_TIPP_nAnzTippsVorSQ = tipPlanState.g_TIPP_nAnzTippsVorSQ;
inline auto& g_TIPP_nAnzTippsVorDF = tipPlanState.g_TIPP_nAnzTippsVorDF;
inline auto& g_TIPP_nAnzTippsVorWQ = tipPlanState.g_TIPP_nAnzTippsVorWQ;
inline auto& g_TIPP_nAnzTippsVorRK = tipPlanState.g_TIPP_nAnzTippsVorRK;
inline auto& g_TIPP_nAnzTippsVorZK = tipPlanState.g_TIPP_nAnzTippsVorZK;
inline auto& g_TIPP_nAnzEntfTZ = tipPlanState.g_TIPP_nAnzEntfTZ;
inline auto& g_TIPP_nAnzEntfGT = tipPlanState.g_TIPP_nAnzEntfGT;
inline auto& g_TIPP_nAnzEntfSQ = tipPlanState.g_TIPP_nAnzEntfSQ;
inline auto& g_TIPP_nAnzEntfDF = tipPlanState.g_TIPP_nAnzEntfDF;
inline auto& g_TIPP_nAnzEntfWQ = tipPlanState.g_TIPP_nAnzEntfWQ;
inline auto& g_TIPP_nAnzEntfRK = tipPlanState.g_TIPP_nAnzEntfRK;
inline auto& g_TIPP_nAnzEntfZK = tipPlanState.g_TIPP_nAnzEntfZK;
inline auto& g_TIPP_nAnzEntfGesamt = tipPlanState.g_TIPP_nAnzEntfGesamt;
inline auto& g_TIPP_nAnzTippsGespielt = tipPlanState.g_TIPP_nAnzTippsGespielt;

// Kinds, blocks, criterion rows and games of the block filters (kind 0 TZ, 1 GT, 2 SQ, 3 DF).
namespace tipplan {
constexpr int kKinds = 4;
constexpr int kBlocks = 20;
constexpr int kRows = 14;
constexpr int kGames = 15;
constexpr int kKindTZ = 0, kKindGT = 1, kKindSQ = 2, kKindDF = 3;
} // namespace tipplan

// Rows removed per block of each block-filter kind (the stage recount fills it).
inline auto& g_BLOCKFILTER_nGefiltertProBlock = tipPlanState.g_BLOCKFILTER_nGefiltertProBlock;

// Per stage (1 TZ, 2 GT, 3 SQ, 4 DF, 5 W, 6 Q) the number of blocks that removed rows.
inline auto& g_STRUKTUR_iAktiveBlöcke = tipPlanState.g_STRUKTUR_iAktiveBlöcke;

// Recomputes the rows-before counters, the played rows and the removed total from
// g_TIPP_nAnzTippsVorTZ and the seven removed counters.
void TIPP_Summe_Aller_Entfernten_Filterarten_Errechnen();

// Every row of the full variation outside the plan (code 255); with logPosNrNeu the
// processing order becomes the natural order. Removed counters 0, counters recomputed.
void TIPP_Vollvariation_Zurücksetzen(bool logPosNrNeu);

// Clears the pipeline's run state: pending flags, restart blocks, build and plan-reset flags.
// The stop flag and the cancel request are left as they are.
void FILTERUNG_Filterstatus_Löschen();

// Recounts the stage counters from the state codes of the plan's rows: removed rows per
// stage, played rows, the rows-before chain from the bottom, the removed rows per block of
// TZ, GT, SQ and DF and the blocks per stage that removed rows.
void computeStageCounters();

// Undo of the reductions: codes 240..254 (rank and random) or 241..254 (random only) back to 0.
void TIPP_Reduktionen_Zurücknehmen();
void FILTERUNG_Zufallskürzung_Zurücknehmen();

namespace tipplan {

// The stage counters in the tip INI section [ECKDATEN] ("Max. Kombi Tipp-Plan",
// "Tipps vor TZ-Filter" .. "Tippreihen Rest"), for the tip reader and writer; a missing key
// reads as 0.
void writeCounterKeys(const QString& sTippDatei);
// Each rows-before counter from g_TIPP_nAnzTippsVorTZ down, less the previous stage's removed rows.
void rowsBeforeChain();
// The stage counters from rows per stage (1..9 removed by TZ, GT, SQ, DF, W, Q, RK, ZK and the
// reductions' working marks) and the played rows, then the rows-before chain.
void setCountersFromStages(const int* perStage, int played);
// computeStageCounters from rows per state code already counted over the plan's
// rows (for a caller that counted them while writing the rows).
void setCountersFromCodes(const int (&perCode)[256]);
void readCounterKeys(const QString& sTippDatei);

} // namespace tipplan

// Code ranges of the stages.
namespace tipplan {
constexpr int kCodeTZFirst = 1, kCodeTZLast = 64;
constexpr int kCodeGTFirst = 65, kCodeGTLast = 128;
constexpr int kCodeSQBase = 180, kCodeDFBase = 200;
constexpr int kCodeW = 233, kCodeQ = 237, kCodeRK = 240, kCodeZK = 241;
constexpr int kCodeOutside = 255;

// Gives every plan row whose code lies in [from, to] the code 0 (255 never).
// The rows walked are the plan's positions 1..g_TIPP_nAnzKombiTippPlan.
void giveBackCodes(int from, int to);
} // namespace tipplan
