#pragma once
// Block operations of the tip window, dispatched to the block filter of the current kind
// g_BLOCKFILTER_iFilterArtNr (0 TZ, 1 GT, 2 SQ, 3 DF), and the reset of all tip data.
#include "filters/run_context.h"

// Makes iBlockNr the current block of the current kind and shows it.
void BLOCKFILTER_Filterblock_Anzeigen(const filters::RunContext& oForm, int iBlockNr);
// After the game selection of the current block of the current kind changed: that kind's
// take-over of the selection (count, ranges, displays).
void BLOCKFILTER_Spielauswahl_Aktualisieren(const filters::RunContext& oForm);
// Deletes block iBlockNr of the current kind; above 20: blocks 1 to 20.
void BLOCKFILTER_Filterblock_Löschen(const filters::RunContext& oForm, int iBlockNr);
// Resets the tip from block iBlockNr of the current kind on.
void Blockfilter_Tippergebnisse_Zurücksetzen(const filters::RunContext& oForm, int iBlockNr);
// Recomputes the stage counters and shows the counts on the tip window.
void BLOCKFILTER_Tippanzahlen_Anzeigen(const filters::RunContext& oForm, int iBlockNr);

// Resets every datum of the current tip before a new tip is begun or a tip is loaded:
// stage counters, tip plan, the settings and results of every stage, and every row of the
// row matrix outside the plan in natural order. The pipeline's run state stays.
void TIPP_Alle_Tippdaten_Initialisieren();
// The same without the pass over the row matrix, for a reader that lists every row of the
// matrix itself right after.
void resetTipDataExceptRows();
