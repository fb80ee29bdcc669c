#include "tipfiles/tip_data_reset.h"

#include "filters/stage.h"
#include "filters/structure_count.h"
#include "fixtures/fixture_list.h"
#include "predictions/prediction_tables.h"
#include "tipfiles/tip_settings.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_basis.h"
#include "tipplan/tip_state.h"

void TIPP_Alle_Tippdaten_Initialisieren()
{
    tipfiles::resetTipDataExceptRows();
    TIPP_Vollvariation_Zurücksetzen(true);
}

void tipfiles::resetTipDataExceptRows()
{
    // General data of the tip: origin unknown, no notes, no basis, no guarantee. Tip or system
    // is the mode of the window that holds the tip, not data of the tip before: it stays.
    const QString mode = g_TIPP_sTippOderSystem;
    TIPPINI_Allgemein_Zurücksetzen();
    g_TIPP_sTippOderSystem = mode;
    // Key data: stage counters, plan counts and the ways per game; then the structure tables.
    TIPPINI_Eckdaten_Zurücksetzen();
    STRUKTUR_Initialisieren();
    TIPPPLAN_Initialisieren();
    // The list and its predictions belong to the tip before: the next tip reads its own.
    SPIELPLAN_Spielplan_Zurücksetzen();
    PROGNOSE_Alle_Prognosen_Zurücksetzen();
    filters::resetTipGuarantee();
    for (int s = 0; s < filters::kStageCount; ++s)
        if (filters::Stage* st = filters::stageOf(s))
            st->clearData(true, true, 0, 0);
    TIPPINI_Basisparameter_Zurücksetzen();
    // The tip held before is let go: a save of the next one carries nothing of its files.
    tipFilesState.loadedFrom.clear();
}
