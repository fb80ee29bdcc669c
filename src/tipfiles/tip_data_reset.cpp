#include "tipfiles/tip_data_reset.h"

#include "filters/stage.h"
#include "filters/structure_count.h"
#include "fixtures/fixture_list.h"
#include "predictions/prediction_tables.h"
#include "tipfiles/tip_settings.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_basis.h"
#include "tipplan/tip_state.h"

#include <algorithm>

void TIPP_Alle_Tippdaten_Initialisieren()
{
    tipfiles::resetTipDataExceptRows();
    TIPP_Vollvariation_Zurücksetzen(true);
}

void tipfiles::resetTipDataExceptRows()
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
    // The list and its predictions belong to the tip before: the next tip reads its own.
    SPIELPLAN_Spielplan_Zurücksetzen();
    PROGNOSE_Alle_Prognosen_Zurücksetzen();
    filters::resetTipGuarantee();
    for (int s = 0; s < filters::kStageCount; ++s)
        if (filters::Stage* st = filters::stageOf(s))
            st->clearData(true, true, 0, 0);
    TIPPINI_Basisparameter_Zurücksetzen();
}
