#pragma once
// Shared set-up of the evaluation tests: a bet type of n games with R prize ranks, a plan
// whose rows are all played, and results per game.
#include "core/bettype_values.h"
#include "evaluation/hit_table.h"
#include "filters/filter_fixture.h"
#include "filters/structure_count.h"
#include "fixtures/fixture_list.h"

#include <QStringList>

namespace kvtest {

// The plan of `games` three-way games.
inline QStringList threeWayPlan(int games)
{
    QStringList plan;
    for (int g = 1; g <= games; ++g)
        plan << QStringLiteral("102");
    return plan;
}

inline void evaluationTip(const QStringList& plan, int ranks, const QStringList& results = {})
{
    freshState();
    kvtest::plan(plan);
    g_WETTART_iAnzRaenge = ranks;
    g_WETTART_sLandKZ = QStringLiteral("DE");
    g_WETTART_logDeutsch = true;
    g_WETTART_dEinsatzJeTipp = 0.5;
    for (int g = 1; g <= int(plan.size()); ++g) {
        g_SPIELPLAN_sTotoKZ[g] = g <= int(results.size()) ? results[g - 1] : QString();
        g_SPIELPLAN_sHeim[g] = QStringLiteral("Heim") + QString::number(g);
        g_SPIELPLAN_sGast[g] = QStringLiteral("Gast") + QString::number(g);
        g_SPIELPLAN_sLandKZ[g] = QStringLiteral("D");
        g_SPIELPLAN_sSpielnummer[g] = QString::number(g);
    }
    STRUKTUR_Ermitteln();
}

} // namespace kvtest
