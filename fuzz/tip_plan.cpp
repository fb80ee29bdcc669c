// [TIPP-PLAN] of a tip INI: what is read is written so that it reads back the same, and
// the block filters' move by rank takes any ranks.
#include "fuzz_target.h"

#include "core/bettype_values.h"
#include "filters/block_filter_model.h"
#include "tipplan/plan_model.h"

KV_FUZZ_TARGET(tip_plan)
{
    kvfuzz::putFile(QStringLiteral("TIPPS/PLAN.INI"), QByteArray("[TIPP-PLAN]\r\n") + kvfuzz::bytesOf(data, size));
    g_WETTART_iAnzSpiele = 13;
    g_TIPP_sTippOderSystem = QStringLiteral("Tipp");
    const QString tip = kvfuzz::folder() + QStringLiteral("/TIPPS/PLAN.TIPP");
    const QString copy = kvfuzz::folder() + QStringLiteral("/TIPPS/KOPIE.TIPP");
    TIPPPLAN_Daten_Einlesen(tip);
    const auto grund = g_TIPPPLAN_sGrundtipp, kracher = g_TIPPPLAN_sKracher, bomben = g_TIPPPLAN_sBomben,
               rang = g_TIPPPLAN_sRangfolge;
    kvfuzz::check(TIPPPLAN_Daten_Schreiben(copy), "plan written");
    TIPPPLAN_Daten_Einlesen(copy);
    kvfuzz::check(g_TIPPPLAN_sGrundtipp == grund && g_TIPPPLAN_sKracher == kracher && g_TIPPPLAN_sBomben == bomben
                      && g_TIPPPLAN_sRangfolge == rang,
                  "plan reads back");
    for (int g = 0; g <= 15; ++g)
        g_BLOCKFILTER_iSpielauswahl[filters::kKindSQ][1][g] = g % 2;
    g_BLOCKFILTER_iSpielauswahl[filters::kKindSQ][1][0] = 3;
    BLOCKFILTER_Spielauswahl_Nach_Rangfolge_Umsetzen(tip, filters::kKindSQ);
    return 0;
}
