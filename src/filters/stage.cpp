#include "filters/stage.h"

#include "filters/pipeline_state.h"
#include "filters/sign_filter.h"

#include <QString>

namespace filters {

namespace {

class SignStage : public Stage {
public:
    explicit SignStage(bool gt) : gt_(gt) {}

    void run(RunWindow& oForm, int) override
    {
        if (gt_)
            GT_Filterung_Durchführen(oForm);
        else
            TZ_Filterung_Durchführen(oForm);
    }
    void clearResults() override { clearData(false, true, 0, 0); }
    void clearData(bool logEingabewerte, bool logErgebnisse, int iVon, int iBis) override
    {
        if (gt_)
            GT_Filterdaten_Initialisieren(logEingabewerte, logErgebnisse, iVon, iBis);
        else
            TZ_Filterdaten_Initialisieren(logEingabewerte, logErgebnisse, iVon, iBis);
    }
    void resetFromBlock(RunWindow& oForm, int iBlockNr) override
    {
        if (gt_)
            GT_Tippergebnisse_Zurücksetzen(oForm, QString::number(iBlockNr));
        else
            TZ_Tippergebnisse_Zurücksetzen(oForm, QString::number(iBlockNr));
    }

    void showBlock(RunWindow& oForm, int iBlockNr) override
    {
        if (gt_)
            GT_Filterblock_Anzeigen(oForm, iBlockNr, true);
        else
            TZ_Filterblock_Anzeigen(oForm, iBlockNr, true);
    }
    void takeSelection(RunWindow& oForm, int iBlockNr) override
    {
        if (gt_)
            GT_Spielauswahl_Übernehmen(oForm, iBlockNr);
        else
            TZ_Spielauswahl_Übernehmen(oForm, iBlockNr);
    }

    void deleteBlocks(RunWindow& oForm, int iVon, int iBis) override
    {
        if (gt_)
            GT_Filterblock_Löschen(oForm, iVon, iBis, false);
        else
            TZ_Filterblock_Löschen(oForm, iVon, iBis);
    }

private:
    bool gt_;
};

SignStage g_tz(false);
SignStage g_gt(true);

Stage* g_stages[kStageCount] = {&g_tz, &g_gt, nullptr, nullptr, nullptr, nullptr, nullptr};

} // namespace

void registerStage(int iStufe, Stage* stage)
{
    if (iStufe >= 0 && iStufe < kStageCount)
        g_stages[iStufe] = stage;
}

Stage* stageOf(int iStufe) { return iStufe >= 0 && iStufe < kStageCount ? g_stages[iStufe] : nullptr; }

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
    for (int s = iVonStufe; s < kStageCount; ++s)
        if (Stage* st = stageOf(s))
            st->clearResults();
}

} // namespace filters
