#pragma once
// One computation of the guarantee request for one view: load the rows, compute the
// table, store it in the guarantee file and the per-rank texts beside it. A cancelled
// or failed run stores nothing.
#include "core/progress.h"
#include "systems/guarantee_computation.h"

namespace systems {

enum class RunResult { Stored, Skipped, Cancelled, Failed };

// Uses the request (g_GARANTIE_*); a full system (kind 1) is skipped, it has no file.
// The progress shows "Berechnung läuft" with the bar in twelfths and is polled for a cancel.
// The table computed is left in `table` (also when it could not be stored).
RunResult computeAndStoreGuarantee(core::Progress& progress, int view, bool rankLimit, GuaranteeTable& table);

} // namespace systems
