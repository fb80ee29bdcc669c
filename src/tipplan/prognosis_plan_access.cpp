#include "tipplan/prognosis_plan_access.h"

#include "fixtures/prediction_state.h"
#include "tipplan/carry_over.h"
#include "tipplan/plan_model.h"

namespace tipplan {

predictions::PlanEntry PrognosisPlanAccess::entry(int g) const
{
    if (g < 1 || g > 15)
        return {};
    return {g_TIPPPLAN_sGrundtipp[g], g_TIPPPLAN_sKracher[g], g_TIPPPLAN_sBomben[g], g_TIPPPLAN_sRangfolge[g],
            g_TIPP_iWegeJeSpiel[g]};
}

void PrognosisPlanAccess::setEntry(int g, const predictions::PlanEntry& e)
{
    if (g < 1 || g > 15)
        return;
    g_TIPPPLAN_sGrundtipp[g] = e.baseTip;
    g_TIPPPLAN_sKracher[g] = e.kracher;
    g_TIPPPLAN_sBomben[g] = e.bomben;
    g_TIPPPLAN_sRangfolge[g] = e.ranking;
    g_TIPP_iWegeJeSpiel[g] = e.ways;
}

void PrognosisPlanAccess::resetFromPlan()
{
    if (reset_)
        reset_();
}

void PrognosisPlanAccess::planChanged()
{
    // Asked to keep the rows: they stay as they are, this once. Otherwise the imported rows
    // follow their games by rank: the transfer moves whole plan entries without a swap record.
    if (g_PROGNOSE_logOhneTippreihenÜbertragung)
        g_PROGNOSE_logOhneTippreihenÜbertragung = false;
    else if (g_TIPP_iBasisSystemart == 5)
        TIPPBASIS_Tippreihen_Auf_Neuen_Grundtipp_Übertragen(progress_ ? progress_() : core::noProgress());
    TIPPPLAN_Wege_Auswerten();
}

} // namespace tipplan
