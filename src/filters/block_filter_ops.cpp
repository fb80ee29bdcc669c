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

void TIPP_Alle_Tippdaten_Initialisieren()
{
    resetTipDataExceptRows();
    TIPP_Vollvariation_Zurücksetzen(true);
}

void resetTipDataExceptRows()
{
    // General data of the tip: origin unknown, no basis, no guarantee.
    g_TIPP_sUrsprung = QStringLiteral("unbekannt");
    g_TIPP_iBasisSystemart = 0;
    g_TIPP_iBasisGarantie = 0;
    // Key data: stage counters, plan counts and the ways per game.
    g_TIPP_nAnzKombiTippPlan = 0;
    g_TIPP_nAnzTippsVorTZ = 0;
    g_TIPP_nAnzEntfTZ = g_TIPP_nAnzEntfGT = g_TIPP_nAnzEntfSQ = g_TIPP_nAnzEntfDF = 0;
    g_TIPP_nAnzEntfWQ = g_TIPP_nAnzEntfRK = g_TIPP_nAnzEntfZK = 0;
    g_TIPP_iWegeJeSpiel.fill(0);
    g_TIPP_iAnzBänke = g_TIPP_iAnzZweiwege = g_TIPP_iAnzDreiwege = g_TIPP_iAnzWege = g_TIPP_iAnzSpiele = 0;
    // Structure tables.
    std::fill(std::begin(g_STRUKTUR_nAnzahlJeCode), std::end(g_STRUKTUR_nAnzahlJeCode), 0);
    g_STRUKTUR_iAktiveBlöcke.fill(0);
    TIPP_Summe_Aller_Entfernten_Filterarten_Errechnen();
    TIPPPLAN_Initialisieren();
    for (int s = 0; s < kStageCount; ++s)
        if (Stage* st = stageOf(s))
            st->clearData(true, true, 0, 0);
    resetTipGuarantee();
}
