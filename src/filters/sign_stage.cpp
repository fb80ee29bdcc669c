// The tip-sign filter and the base-tip filter as stages of the pipeline.
#include "filters/sign_filter.h"
#include "filters/stage.h"

#include <QString>

namespace filters {

namespace {

// One adapter serves both sign filters: gt_, fixed at construction, picks the GT_ or the TZ_
// function in each override. The object holds no other state, so a new override must branch on gt_
// as well.
class SignStage : public Stage {
public:
    explicit SignStage(bool gt) : gt_(gt) {}

    // The last-block argument is unnamed and not passed on, so a caller cannot shorten a run of
    // these two stages through it.
    void run(const RunContext& oForm, int) override
    {
        if (gt_)
            GT_Filterung_Durchführen(oForm);
        else
            TZ_Filterung_Durchführen(oForm);
    }
    // Block range 0 to 0 lies outside 1..20, which the stage contract reads as all blocks; the
    // first flag stays false so that the settings survive.
    void clearResults() override { clearData(false, true, 0, 0); }
    void clearData(bool logEingabewerte, bool logErgebnisse, int iVon, int iBis) override
    {
        if (gt_)
            GT_Filterdaten_Initialisieren(logEingabewerte, logErgebnisse, iVon, iBis);
        else
            TZ_Filterdaten_Initialisieren(logEingabewerte, logErgebnisse, iVon, iBis);
    }
    void resetFromBlock(const RunContext& oForm, int iBlockNr) override
    {
        // The reset routines take the block number as text, hence the conversion.
        if (gt_)
            GT_Tippergebnisse_Zurücksetzen(oForm, QString::number(iBlockNr));
        else
            TZ_Tippergebnisse_Zurücksetzen(oForm, QString::number(iBlockNr));
    }

    void showBlock(BlockFilterView& oForm, int iBlockNr) override
    {
        if (gt_)
            GT_Filterblock_Anzeigen(oForm, iBlockNr, true);
        else
            TZ_Filterblock_Anzeigen(oForm, iBlockNr, true);
    }
    void takeSelection(BlockFilterView& oForm, int iBlockNr) override
    {
        if (gt_)
            GT_Spielauswahl_Übernehmen(oForm, iBlockNr);
        else
            TZ_Spielauswahl_Übernehmen(oForm, iBlockNr);
    }

    void deleteBlocks(const RunContext& oForm, int iVon, int iBis) override
    {
        if (gt_)
            GT_Filterblock_Löschen(oForm, iVon, iBis, false);
        else
            TZ_Filterblock_Löschen(oForm, iVon, iBis);
    }

private:
    bool gt_;
};

} // namespace

Stage& tipSignStage()
{
    // Built on the first call and kept until program end, so a pointer to it stays valid in the
    // stage table.
    static SignStage stage(false);
    return stage;
}

Stage& baseTipStage()
{
    static SignStage stage(true);
    return stage;
}

} // namespace filters
