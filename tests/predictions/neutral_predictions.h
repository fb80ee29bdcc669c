#pragma once
// A DE bet type of n games with neutral prediction tables (34/33/33, 3,00, "4-3-3") and
// fixed surprise limits, shown type A.
#include "bettypes/bettype_context.h"
#include "core/program_settings_values.h"
#include "predictions/prediction_tables.h"

namespace kvtest {

inline void neutralPredictions(int n)
{
    fixtures::g_prediction.reset();
    g_WETTART_sLandKZ = QStringLiteral("DE");
    g_WETTART_iAnzSpiele = g_WETTART_iLetzteSpielNr = n;
    setDerivedBetTypeValues(QStringLiteral("0"));
    g_PROGNOSE_iGrundtippRegelNull = 0;
    g_PROGNOSE_logWQRundung = false;
    g_PROGNOSE_iPrognTab = 1;
    SPIELPLAN_Prozentprognose_Zurücksetzen(1, 6);
    SPIELPLAN_Quotenprognose_Zurücksetzen(1, 6);
    SPIELPLAN_Tendenzen_Zurücksetzen();
    for (int t = 1; t <= 6; ++t)
        for (int o = 0; o <= 2; ++o) {
            g_PROGNOSE_vvKracherProzent[t][o] = 20;
            g_PROGNOSE_vvBombeProzent[t][o] = 10;
            g_PROGNOSE_vvKracherQuote[t][o] = 5.0;
            g_PROGNOSE_vvBombeQuote[t][o] = 10.0;
        }
}

} // namespace kvtest
