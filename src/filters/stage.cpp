/*
 * Keeps the table of stage pointers and maps the same stage numbers to the program-wide pending
 * flags and restart blocks. Registration fills the table, and the later lookups go through
 * stageOf, which answers null for an empty slot or a number out of range. The guarantee reset is a
 * callback installed from outside, so this layer needs no knowledge of the higher one.
 */
#include "filters/stage.h"

#include "tipplan/tip_state.h"

#include <QString>

namespace filters {

namespace {

// The stages registered at start-up and the hook that resets the tip's guarantee.
struct StageWiring {
    Stage* stages[kStageCount] = {};
    std::function<void()> guaranteeReset;
};

StageWiring& stageWiring()
{
    static StageWiring w;
    return w;
}

} // namespace

void registerStage(int iStufe, Stage* stage)
{
    if (iStufe >= 0 && iStufe < kStageCount)
        stageWiring().stages[iStufe] = stage;
}

Stage* stageOf(int iStufe) { return iStufe >= 0 && iStufe < kStageCount ? stageWiring().stages[iStufe] : nullptr; }

bool& pendingFlag(int iStufe)
{
    static bool none = false;
    switch (iStufe) {
    case kStageTZ: return g_TIPP_logTZAusstehend;
    case kStageGT: return g_TIPP_logGTAusstehend;
    case kStageSQ: return g_TIPP_logSQAusstehend;
    case kStageDF: return g_TIPP_logDFAusstehend;
    case kStageWQ: return g_TIPP_logWQAusstehend;
    case kStageRK: return g_TIPP_logRKAusstehend;
    case kStageZK: return g_TIPP_logZKAusstehend;
    }
    // An unknown number gets a dummy flag, set back to false here because an earlier caller may
    // have written true through the reference.
    none = false;
    return none;
}

int* restartBlock(int iStufe)
{
    switch (iStufe) {
    case kStageTZ: return &g_TIPP_iStartBlockTZ;
    case kStageGT: return &g_TIPP_iStartBlockGT;
    case kStageSQ: return &g_TIPP_iStartBlockSQ;
    case kStageDF: return &g_TIPP_iStartBlockDF;
    case kStageWQ: return &g_TIPP_iStartBlockWQ;
    }
    return nullptr;
}

void clearResultsFrom(int iVonStufe)
{
    // From 2 this clears stages 2 to 6; from 7 it does nothing. Empty slots are skipped.
    for (int s = iVonStufe; s < kStageCount; ++s)
        if (Stage* st = stageOf(s))
            st->clearResults();
}

void setTipGuaranteeReset(std::function<void()> reset) { stageWiring().guaranteeReset = std::move(reset); }

void resetTipGuarantee()
{
    // Calling an empty std::function would throw, so without an installed hook nothing happens.
    if (const std::function<void()>& reset = stageWiring().guaranteeReset)
        reset();
}

} // namespace filters
