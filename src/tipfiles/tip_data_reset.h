#pragma once
// The reset of every datum of the current tip before a new tip is begun or a tip is loaded.

// General data (origin, notes, basis, last edit), key data and stage counters, structure
// tables, tip plan, the fixture list in memory with its predictions, the guarantee texts, the
// settings and results of every stage, the basis parameters, and every row of the row matrix
// outside the plan in natural order. The pipeline's run state and the tip/system mode stay.
void TIPP_Alle_Tippdaten_Initialisieren();

namespace tipfiles {
// The same without the pass over the row matrix, for a reader that lists every row of the
// matrix itself right after.
void resetTipDataExceptRows();
} // namespace tipfiles
