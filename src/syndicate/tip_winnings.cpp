/*
 * Prices a tip's winning rows in whole cents, with the odds taken from a draw-data line or from a
 * fixture list whose gaps the draw data fill.
 */
#include "syndicate/tip_winnings.h"

#include "syndicate/syndicate_tables.h"

namespace syndicate {

TipWinnings tipWinnings(const RankHits& hits, const RankOdds& odds)
{
    TipWinnings w;
    for (int r = 1; r <= 4; ++r) {
        // 3 winning rows at 250 cents give 750 cents for the rank.
        w.rankCents[r] = hits[r] * odds[r];
        w.totalCents += w.rankCents[r];
    }
    return w;
}

RankOdds drawLineOdds(const QStringList& fields)
{
    RankOdds odds{};
    // Ranks 1 to 4 stand in fields 7 to 10, hence the test for 11 fields in drawOddsOfWeek; an
    // unparsable amount counts as 0.
    for (int r = 1; r <= 4; ++r)
        odds[r] = parseCents(fields.value(6 + r)).value_or(0);
    return odds;
}

RankOdds drawOddsOfWeek(const QStringList& drawLines, const QString& year, const QString& week)
{
    for (const QString& l : drawLines) {
        const QStringList f = splitLine(l);
        if (f.size() >= 11 && f[0].trimmed() == year.trimmed() && f[1].trimmed() == week.trimmed())
            return drawLineOdds(f);
    }
    return {};
}

RankOdds tipDataOdds(const RankOdds& fixtureList, const RankOdds& drawData)
{
    RankOdds odds = fixtureList;
    for (int r = 1; r <= 4; ++r)
        if (odds[r] == 0)
            odds[r] = drawData[r];
    return odds;
}

} // namespace syndicate
