#include "predictions/week_derivation.h"

#include "core/bettype_values.h"
#include "core/numbers.h"
#include "fixtures/fixture_file.h"
#include "fixtures/fixture_list.h"
#include "platform/path_resolver.h"
#include "predictions/evaluation.h"
#include "predictions/prediction_tables.h"

#include <algorithm>

namespace predictions {

namespace {

// The draw as the prognosis grid writes it.
QString withDrawSymbol(QString s)
{
    const QString d = g_WETTART_sTippzeichen[0].isEmpty() ? QStringLiteral("0") : g_WETTART_sTippzeichen[0];
    s.replace(u'0', d);
    s.replace(u'X', d);
    return s;
}

} // namespace

std::optional<std::array<fixtures::RankedGame, 16>> archivedWeekGames(const QString& path, int option)
{
    if (path.isEmpty() || !platform::fileExists(path))
        return std::nullopt;
    int mitPrognose = 0;
    TIPPINI_Spielplan_Einlesen(fixtures::kAktuellerSpielplan, path, mitPrognose, false);
    if (g_PROGNOSE_iPrognTab < 1 || g_PROGNOSE_iPrognTab > 6)
        g_PROGNOSE_iPrognTab = 1;
    const int t = g_PROGNOSE_iPrognTab;
    // The same order of derivations as the window's evaluation: each option's table in turn.
    for (int o = ShowNoPrognosis; o <= ShowOdds; ++o)
        deriveOptionTable(o);
    const int table = optionTable(std::clamp(option, 0, 3), t);
    auto& p = fixtures::g_prediction;
    const int outcome[3] = {1, 0, 2};
    std::array<fixtures::RankedGame, 16> games{};
    for (int g = 1; g <= predictions::games(); ++g) {
        const QString order = withDrawSymbol(p.vvGrundtipp[table][g]);
        fixtures::RankedGame& r = games[std::size_t(g)];
        r.rank = g <= mainGames() ? int(core::Val(p.vvRangfolge[table][g])) : 0;
        r.likelySign = order.mid(0, 1);
        r.result = g_SPIELPLAN_sTotoKZ[std::size_t(g)];
        // The third sign is looked at first, as the hit mark of the display.
        if (!r.result.isEmpty())
            r.hitClass = r.result == order.mid(4, 1) ? 'C' : r.result == order.mid(2, 1) ? 'B' : r.result == r.likelySign ? 'A' : 0;
        for (int k = 0; k < 3; ++k)
            r.percent[std::size_t(k)] = core::Val(p.vvProzent[t][g][outcome[k]]);
    }
    return games;
}

} // namespace predictions
