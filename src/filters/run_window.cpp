/*
 * Forwards a reset from a part on and a refresh of the counts to free functions that receive the
 * window itself; callers without a window share one static instance.
 */
#include "filters/run_window.h"

#include "filters/block_filter_ops.h"
#include "filters/pipeline.h"

namespace filters {

void RunWindow::resetTipFrom(const QString& sTeil)
{
    FILTERUNG_FUNC_logTippZurücksetzenAb(*this, sTeil);
}

void RunWindow::countsChanged(int iBlockNr)
{
    BLOCKFILTER_Tippanzahlen_Anzeigen(*this, iBlockNr);
}

RunWindow& noWindow()
{
    static RunWindow none;
    return none;
}

} // namespace filters
