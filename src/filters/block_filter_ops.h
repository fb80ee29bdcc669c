#pragma once
// Block operations of the tip window, dispatched to the block filter of the current kind
// g_BLOCKFILTER_iFilterArtNr (0 TZ, 1 GT, 2 SQ, 3 DF).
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
