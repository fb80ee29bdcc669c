#include "predictions/week_derivation.h"

#include "core/ini_access.h"
#include "core/numbers.h"
#include "core/utilities.h"
#include "fixtures/fixture_file.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/profile_file.h"
#include "predictions/evaluation.h"
#include "predictions/odds_completeness.h"
#include "predictions/prediction_tables.h"
#include "predictions/ranking.h"

#include <algorithm>
#include <memory>

namespace predictions {

namespace {

const QString kListSection = QStringLiteral("SPIEL-PLAN");

// A whole number as the INI layer reads it: thousands marks dropped, 0 outside 16 bits.
int storedInteger(const platform::ProfileText& text, const QString& key)
{
    QString s = text.get(kListSection, key, QStringLiteral("0"));
    s.remove(u'.').remove(u'\'').remove(u',');
    const double v = core::Val(s);
    return v >= -32767.0 && v <= 32767.0 ? YV_FUNC_iCIntOhneFehler(s) : 0;
}

double storedDouble(const platform::ProfileText& text, const QString& key)
{
    try {
        return INI_FUNC_dDouble_Aus_Text(text.get(kListSection, key, QStringLiteral("0")), false);
    } catch (const core::ConversionError&) {
        return 0;
    }
}

} // namespace

WeekOptions currentWeekOptions(int option)
{
    WeekOptions o;
    o.shape = currentShape();
    o.option = std::clamp(option, 0, 3);
    o.shownType = g_PROGNOSE_iPrognTab >= 1 && g_PROGNOSE_iPrognTab <= 6 ? g_PROGNOSE_iPrognTab : 1;
    o.today = platform::today().toString(QStringLiteral("dd.MM.yyyy"));
    return o;
}

namespace {

std::optional<ArchivedWeek> derive(const QByteArray& bytes, const WeekOptions& o, const fixtures::PredictionKeySelection& keys)
{
    const platform::ProfileText text(bytes);
    const auto get = [&](const QString& key, const QString& def) { return text.get(kListSection, key, def); };
    ArchivedWeek w;
    // The header in its present form, else in the older one.
    const QString kennung = get(QStringLiteral("VA Kennung"), QString());
    const bool older = kennung.isEmpty() && text.find(kListSection, QStringLiteral("Woche/Jahr"));
    w.eventKey = older ? get(QStringLiteral("Woche/Jahr"), QString()) : kennung;
    w.endDate = get(older ? QStringLiteral("VA-Datum bis") : QStringLiteral("VA Ende Datum"), QString());
    if (w.endDate == u"00:00:00")
        w.endDate = o.today;
    w.leagues = fixtures::splitGameList(get(QStringLiteral("Bemerkungen"), QString()));
    const auto results = fixtures::splitGameList(get(QStringLiteral("Toto-Kennziffer"), QString()));

    w.stake = storedDouble(text, QStringLiteral("Gesamter Spieleinsatz"));
    w.jackpots = fixtures::rankValues(get(QStringLiteral("JP Vorwoche Rang 16"), QString()));
    w.winnersText = get(QStringLiteral("Anzahl Gewinner"), QStringLiteral(";;;;;;;"));
    w.winners = fixtures::rankValues(w.winnersText);
    w.quotes = fixtures::rankValues(get(QStringLiteral("Gewinnquoten"), QString()));
    w.storedLevels[0] = storedInteger(text, QStringLiteral("Quotenniveau"));
    for (int r = 1; r <= 7; ++r)
        w.storedLevels[std::size_t(r)] = storedInteger(text, QStringLiteral("Quotenniveau Rang %1").arg(r));
    const bool quotes = std::any_of(w.quotes.begin() + 1, w.quotes.end(), [](double q) { return q > 0; });
    if (!(w.storedLevels[0] > 0 && !quotes))
        w.levels = w.storedLevels;

    // The tables are large: one list's worth on the heap, not on a worker's stack.
    auto p = std::make_unique<fixtures::PredictionState>();
    fixtures::readPredictionKeys(get, *p, keys);
    const DerivationShape& shape = o.shape;
    const int t = o.shownType;
    switch (o.option) {
    case ShowTendencies: evaluateTable(*p, shape, Kind::Tendencies, 0); break;
    case ShowPercentages: evaluateTable(*p, shape, Kind::Percentages, t); break;
    case ShowOdds: evaluateTable(*p, shape, Kind::Odds, t); break;
    default: break; // no prognosis: the plain order 1, draw, 2
    }
    rankOptionTable(*p, shape, o.option, t);
    w.oddsComplete1 = oddsComplete(*p, shape.games, 1);

    const int table = optionTable(o.option, t);
    // The evaluation ends with the fair odds of the week's own values; the notes of
    // percentages not summing to 100 belong to the window's editing, not to the archive.
    computeFairOdds(*p, shape.games, shape.wqRounding, table);
    std::copy(&p->vvFairQuote[table][0][0], &p->vvFairQuote[table][0][0] + 16 * 3, &w.fairOdds[0][0]);
    std::copy(&p->vvFairQuoteKehrwert[table][0][0], &p->vvFairQuoteKehrwert[table][0][0] + 16 * 3, &w.fairInverse[0][0]);
    const int outcome[3] = {1, 0, 2};
    const QString plain = QStringLiteral("1-") + shape.draw + QStringLiteral("-2");
    for (int g = 1; g <= shape.games; ++g) {
        QString order = o.option == ShowNoPrognosis ? plain : p->vvGrundtipp[table][g];
        // The draw as the prognosis grid writes it.
        const QString d = shape.draw.isEmpty() ? QStringLiteral("0") : shape.draw;
        order.replace(u'0', d).replace(u'X', d);
        fixtures::RankedGame& r = w.games[std::size_t(g)];
        r.rank = g <= shape.mainGames ? core::FixOrZero(core::Val(p->vvRangfolge[table][g])) : 0;
        r.likelySign = order.mid(0, 1);
        r.result = results[std::size_t(g)];
        // The third sign is looked at first, as the hit mark of the display.
        if (!r.result.isEmpty())
            r.hitClass = r.result == order.mid(4, 1) ? 'C' : r.result == order.mid(2, 1) ? 'B' : r.result == r.likelySign ? 'A' : 0;
        for (int k = 0; k < 3; ++k)
            r.percent[std::size_t(k)] = core::Val(p->vvProzent[t][g][outcome[k]]);
    }
    return w;
}

} // namespace

std::optional<ArchivedWeek> deriveArchivedWeek(const QByteArray& bytes, const WeekOptions& o)
{
    // The option's table is derived from the tendencies and the values of the shown type; the
    // odds of type 1 tell whether the odds are complete. The other hundred keys of a list stay
    // unread.
    const int t = o.shownType, table = optionTable(o.option, t);
    fixtures::PredictionKeySelection keys;
    keys.types = 1u << 1 | (t >= 1 && t <= 6 ? 1u << t : 0u);
    keys.tables = table >= 0 && table <= 13 ? 1u << table : 0u;
    return derive(bytes, o, keys);
}

std::optional<ArchivedWeek> deriveArchivedWeekFromEveryKey(const QByteArray& bytes, const WeekOptions& o) { return derive(bytes, o, {}); }

std::optional<std::array<fixtures::RankedGame, 16>> archivedWeekGames(const QString& path, int option)
{
    if (path.isEmpty() || !platform::fileExists(path))
        return std::nullopt;
    const platform::FileRead bytes = platform::readFileAs(path, platform::FileKind::Any);
    if (!bytes.ok())
        return std::nullopt;
    return deriveArchivedWeek(bytes.bytes, currentWeekOptions(option))->games;
}

} // namespace predictions
