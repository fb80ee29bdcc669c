#include "fixturewindow/archive_weeks.h"

#include "core/bettype_values.h"
#include "core/numbers.h"
#include "filters/probability_filter.h"
#include "filters/result_row_forecast.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/thread_pool.h"

namespace fixturewindow {

ArchiveWeek archiveWeek(const predictions::ArchivedWeek& w, const ArchiveWeekInputs& in)
{
    ArchiveWeek a;
    std::array<int, 8> levels = w.levels;
    if (in.rateLevels) {
        std::array<int, 5> winners{};
        for (int k = 1; k <= std::min(4, in.prizeRanks); ++k) {
            const std::optional<int> n = core::CLngChecked(w.winners[std::size_t(k)]);
            a.winnersUnreadable = a.winnersUnreadable || !n;
            winners[std::size_t(k)] = n.value_or(0);
        }
        // A count beyond any number of winners rates nothing: the stored level stays.
        if (const auto rating = a.winnersUnreadable ? std::nullopt : rateOddsLevel(in.levelTables, w.stake, winners, levels)) {
            levels = rating->levels;
            a.classErrors = rating->classErrors;
        }
    }
    fixtures::SpecialWeek& s = a.special;
    s.games = w.games;
    s.eventKey = w.eventKey;
    s.level = levels[0];
    s.winners = w.winnersText;
    s.quotes = w.quotes;
    s.stake = w.stake;
    s.jackpot1 = w.jackpots[1];
    s.jackpot2 = w.jackpots[2];

    fixtures::LevelWeek& l = a.level;
    l.games = w.games;
    l.valid = w.games[1].hitClass != 0 && w.stake != 0 && w.oddsComplete1;
    l.level = w.storedLevels;
    l.endDate = w.endDate;
    l.eventText = w.eventKey;
    l.league3 = fixtures::leagueKind(w.leagues[3]);
    const filters::ResultRowForecast fc = filters::resultRowForecast(
        filters::tableOfFairOdds(w.fairOdds, w.fairInverse), in.mainGames,
        [&](int g) { return g >= 1 && g <= 15 ? w.games[std::size_t(g)].result : QString(); }, in.german, false, false);
    l.pValueText = filters::forecastPValueText(fc.pValue);
    l.prizeTexts[0] = core::Format(w.stake, u"#,##0.00");
    for (int r = 1; r <= std::min(4, in.prizeRanks); ++r) {
        l.prizeTexts[std::size_t(2 * r - 1)] = core::Format(w.winners[std::size_t(r)], u"#,##0");
        l.prizeTexts[std::size_t(2 * r)] = core::Format(w.quotes[std::size_t(r)], u"#,##0.00");
    }
    return a;
}

ArchiveWeeks::ArchiveWeeks(const QStringList& paths, const ArchiveWeekInputs& in)
{
    // Names are resolved here: the resolver keeps a cache, the reads on the pool do not.
    QStringList local;
    for (const QString& path : paths)
        local << platform::resolvePath(path);
    weeks_.resize(std::size_t(paths.size()));
    platform::parallelRanges(std::size_t(paths.size()), 1, [&](std::size_t begin, std::size_t end, int) {
        for (std::size_t i = begin; i < end; ++i)
            if (const auto bytes = platform::readLocalFile(local[qsizetype(i)]))
                if (const auto week = predictions::deriveArchivedWeek(*bytes, in.week))
                    weeks_[i] = archiveWeek(*week, in);
    });
    for (int i = 0; i < paths.size(); ++i)
        index_.insert(paths[i], i);
}

const ArchiveWeek* ArchiveWeeks::find(const QString& path) const
{
    const auto it = index_.constFind(path);
    return it == index_.constEnd() || !weeks_[std::size_t(*it)] ? nullptr : &*weeks_[std::size_t(*it)];
}

int ArchiveWeeks::classErrors() const
{
    int n = 0;
    for (const auto& w : weeks_)
        n += w ? w->classErrors : 0;
    return n;
}

QStringList ArchiveWeeks::unreadableWinners() const
{
    QStringList paths;
    for (auto it = index_.constBegin(); it != index_.constEnd(); ++it)
        if (const auto& w = weeks_[std::size_t(*it)]; w && w->winnersUnreadable)
            paths << it.key();
    paths.sort();
    return paths;
}

QStringList archiveFiles() { return platform::listMatchingFiles(g_WETTART_sSpielplanOrdner + g_WETTART_sWettartKZ + QStringLiteral("*.INI")); }

} // namespace fixturewindow
