#include "filters/run_context.h"

#include "filters/block_filter_ops.h"
#include "filters/pipeline.h"

namespace filters {

namespace {

template <class Role>
Role& emptyRole()
{
    static Role none;
    return none;
}

} // namespace

void PipelineLink::resetTipFrom(const QString& sTeil) { FILTERUNG_FUNC_logTippZurücksetzenAb(context_, sTeil); }
void PipelineLink::countsChanged(int iBlockNr) { BLOCKFILTER_Tippanzahlen_Anzeigen(context_, iBlockNr); }

core::Progress& RunContext::progress() const { return progressRole ? *progressRole : core::noProgress(); }
tipplan::TipWindowLink& RunContext::link() const
{
    static PipelineLink none(noContext());
    return linkRole ? *linkRole : none;
}
BlockFilterView& RunContext::blockView() const { return blockViewRole ? *blockViewRole : emptyRole<BlockFilterView>(); }
WindowFrame& RunContext::frame() const { return frameRole ? *frameRole : emptyRole<WindowFrame>(); }
RunDisplay& RunContext::display() const { return displayRole ? *displayRole : emptyRole<RunDisplay>(); }

const RunContext& noContext()
{
    static const RunContext none;
    return none;
}

} // namespace filters
