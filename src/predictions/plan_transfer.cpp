#include "predictions/plan_transfer.h"

#include "predictions/prediction_tables.h"
#include "predictions/predictions_state.h"

using fixtures::g_prediction;

namespace predictions {

namespace {
TipPlanAccess*& g_access = predictionsState.tipPlanAccess;

// Every game of the bet type has its ways chosen.
bool planComplete()
{
    for (int g = 1; g <= games(); ++g)
        if (g_access->entry(g).ways == 0)
            return false;
    return true;
}

QString withoutDash(const QString& mark) { return mark == u"-" ? QString() : mark; }

// A game without a prediction has no order of its signs ("000"): its two-way would
// play one sign twice, so such a game keeps the signs the plan gave it.
bool hasSignOrder(const PrognosisRow& r)
{
    return !r.a.isEmpty() && !r.b.isEmpty() && !r.c.isEmpty() && r.a != r.b && r.a != r.c && r.b != r.c;
}

void writeSigns(bool logNurAnzeige)
{
    const int table = std::clamp(g_prediction.iTabElementNrAnzeige, 0, 13);
    if (!logNurAnzeige) {
        for (int g = 1; g <= games(); ++g) {
            PlanEntry e = g_access->entry(g);
            const PrognosisRow r = prognosisRow(table, g);
            if (!hasSignOrder(r))
                continue;
            e.baseTip = e.ways == 1 ? r.a : e.ways == 2 ? r.a + r.b : r.a + r.b + r.c;
            e.kracher = e.ways == 3 ? withoutDash(r.kracher) : QString();
            e.bomben = e.ways == 3 ? withoutDash(r.bombe) : QString();
            g_access->setEntry(g, e);
        }
    }
    auto& p = g_prediction;
    p.iOptionNr = p.iOptionNrTippplan = p.iOptionNrAnzeige;
    p.iTabellenNr = p.iTabellenNrTippplan = p.iTabellenNrAnzeige;
    p.iTabElementNr = p.iTabElementNrTippplan = p.iTabElementNrAnzeige;
    g_access->planChanged();
}

} // namespace

void setTipPlanAccess(TipPlanAccess* access) { g_access = access; }

PrognosisRow prognosisRow(int table, int game)
{
    const auto& p = g_prediction;
    PrognosisRow r;
    r.a = symbol(p.vvZeichenfolge[table][game][1]);
    r.b = symbol(p.vvZeichenfolge[table][game][2]);
    r.c = symbol(p.vvZeichenfolge[table][game][3]);
    r.kracher = p.vvKracher[table][game];
    r.bombe = p.vvBombe[table][game];
    r.rank = p.vvRangfolge[table][game];
    return r;
}

} // namespace predictions

bool PROGNOSE_Tippzeichen_Auf_Tippplan_Übertragen(bool logNurAnzeige)
{
    using namespace predictions;
    // Checked before the reset: a plan that cannot take the prediction keeps the tip as it is.
    if (!g_access || !planComplete())
        return false;
    g_access->resetFromPlan();
    writeSigns(logNurAnzeige);
    return true;
}

bool PROGNOSE_Prognose_Auf_Tippplan_Übertragen()
{
    using namespace predictions;
    if (!g_access || !planComplete())
        return false;
    g_access->resetFromPlan();
    const int table = std::clamp(g_prediction.iTabElementNrAnzeige, 0, 13);
    const int n = games();
    for (int a = 1; a <= n; ++a) {
        const QString rang = g_prediction.vvRangfolge[table][a];
        for (int i = 1; i <= n; ++i)
            if (g_access->entry(i).ranking == rang) {
                if (i != a) {
                    const PlanEntry ea = g_access->entry(a);
                    g_access->setEntry(a, g_access->entry(i));
                    g_access->setEntry(i, ea);
                }
                break;
            }
    }
    writeSigns(false);
    return true;
}
