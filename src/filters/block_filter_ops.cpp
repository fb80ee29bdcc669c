/*
 * Routes the block operations of the tip window to the Stage that stageOf returns for
 * g_BLOCKFILTER_iFilterArtNr. That number is checked with blockKind before it serves as an index
 * or reaches stageOf, and a null stage ends the call quietly. Showing a block writes
 * g_BLOCKFILTER_iAktBlockNr for the kind, and taking over a selection reads the block from there
 * instead of a parameter.
 */
#include "filters/block_filter_ops.h"

#include "core/message_box.h"
#include "filters/block_filter_model.h"
#include "tipplan/tip_state.h"
#include "filters/stage.h"
#include "tipplan/plan_model.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_basis.h"

#include <algorithm>

using namespace filters;

namespace {

bool blockKind(int kindIndex) { return kindIndex >= kKindTZ && kindIndex <= kKindDF; }

} // namespace

void BLOCKFILTER_Filterblock_Anzeigen(const RunContext& oForm, int iBlockNr)
{
    const int kindIndex = g_BLOCKFILTER_iFilterArtNr;
    if (!blockKind(kindIndex)) {
        yvMsgBoxText(QStringLiteral("g_BLOCKFILTER_iFilterArtNr =") + QString::number(kindIndex), vbOKOnly);
        return;
    }
    // Stored before the stage is called, so the number is already current while showBlock runs.
    g_BLOCKFILTER_iAktBlockNr[kindIndex] = iBlockNr;
    if (Stage* st = stageOf(kindIndex))
        st->showBlock(oForm.blockView(), iBlockNr);
}

void BLOCKFILTER_Spielauswahl_Aktualisieren(const RunContext& oForm)
{
    const int kindIndex = g_BLOCKFILTER_iFilterArtNr;
    if (!blockKind(kindIndex))
        return;
    if (Stage* st = stageOf(kindIndex))
        st->takeSelection(oForm.blockView(), g_BLOCKFILTER_iAktBlockNr[kindIndex]);
}

void BLOCKFILTER_Filterblock_Löschen(const RunContext& oForm, int iBlockNr)
{
    const int kindIndex = g_BLOCKFILTER_iFilterArtNr;
    if (!blockKind(kindIndex))
        return;
    if (Stage* st = stageOf(kindIndex)) {
        // The delete menu of the panel passes 1 to 21: 7 becomes the range 7 to 7, while 21 lies
        // above kBlocks and becomes 1 to 20.
        if (iBlockNr > kBlocks)
            st->deleteBlocks(oForm, 1, kBlocks);
        else
            st->deleteBlocks(oForm, iBlockNr, iBlockNr);
    }
}

void Blockfilter_Tippergebnisse_Zurücksetzen(const RunContext& oForm, int iBlockNr)
{
    const int kindIndex = g_BLOCKFILTER_iFilterArtNr;
    if (!blockKind(kindIndex)) {
        yvMsgBoxText(QStringLiteral("Blockfilter_Tippergebnisse_Zurücksetzen"), vbOKOnly);
        return;
    }
    if (Stage* st = stageOf(kindIndex))
        st->resetFromBlock(oForm, iBlockNr);
}

void BLOCKFILTER_Tippanzahlen_Anzeigen(const RunContext& oForm, int iBlockNr)
{
    TIPP_Summe_Aller_Entfernten_Filterarten_Errechnen();
    if (oForm.frame().isTipWindow())
        oForm.blockView().showCounts(iBlockNr);
}
