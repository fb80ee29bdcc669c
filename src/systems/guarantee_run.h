#pragma once
// One computation of the guarantee request for one view: load the rows, compute the
// table, store it in the guarantee file and the per-rank texts beside it. A cancelled
// or failed run stores nothing.
#include "core/progress.h"
#include "systems/guarantee_computation.h"

#include <QString>
#include <functional>

namespace systems {

enum class RunResult { Stored, Skipped, Cancelled, Failed };

// The waits of a run. A single run (one view, no batch over the list) shows wait hints,
// each followed by its pause (`hint` does both); `casesBefore` is the number of win cases
// of the table shown before the run. Every run pauses before the table is stored.
struct RunWaits {
    bool single = false;
    std::size_t casesBefore = 0;
    std::function<void(const QString& text)> hint;
};
inline constexpr int kWaitPause = 666;   // after each wait hint, and before storing
inline constexpr int kProgressPause = 266; // with the full bar, before the progress goes
inline constexpr std::size_t kWaitThreshold = 200; // win cases from which hints are worth it

// Uses the request (g_GARANTIE_*); a full system (kind 1) is skipped, it has no file.
// The progress shows "Berechnung läuft" with the bar in twelfths and is polled for a cancel.
// The table computed is left in `table` (also when it could not be stored).
RunResult computeAndStoreGuarantee(core::Progress& progress, int view, bool rankLimit, GuaranteeTable& table,
                                   const RunWaits& waits = {});

} // namespace systems
