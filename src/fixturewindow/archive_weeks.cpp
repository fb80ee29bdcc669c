#include "fixturewindow/archive_weeks.h"

#include "fixtures/fixture_file.h"

#include "core/bettype_values.h"
#include "core/numbers.h"
#include "filters/probability_filter.h"
#include "filters/result_row_forecast.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "platform/thread_pool.h"

#include <QDir>

namespace fixturewindow {

ArchiveWeek archiveWeek(const predictions::ArchivedWeek& w, const ArchiveWeekInputs& in)
{
    ArchiveWeek a;
    // A stored level beyond the seven classes is damage, not a class: the week is unrated.
    std::array<int, 8> stored = w.storedLevels;
    std::array<int, 8> levels = w.levels;
    a.levelDamaged = fixtures::oddsLevelsDamaged(stored);
    if (a.levelDamaged)
        stored.fill(0), levels.fill(0);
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
    l.level = stored;
    l.endDate = w.endDate;
    l.eventText = w.eventKey;
    l.league3 = fixtures::leagueKind(w.leagues[3]);
    // The p-value alone: the odds of the ranks, the costly part of a forecast, are not shown.
    l.pValueText = filters::forecastPValueText(filters::resultRowPValue(
        filters::tableOfFairOdds(w.fairOdds, w.fairInverse), in.mainGames,
        [&](int g) { return g >= 1 && g <= 15 ? w.games[std::size_t(g)].result : QString(); }));
    l.prizeTexts[0] = core::Format(w.stake, u"#,##0.00");
    for (int r = 1; r <= std::min(4, in.prizeRanks); ++r) {
        l.prizeTexts[std::size_t(2 * r - 1)] = core::Format(w.winners[std::size_t(r)], u"#,##0");
        l.prizeTexts[std::size_t(2 * r)] = core::Format(w.quotes[std::size_t(r)], u"#,##0.00");
    }
    return a;
}

ArchiveWeeks::ArchiveWeeks(const QStringList& paths, const ArchiveWeekInputs& in) : paths_(paths)
{
    const std::size_t n = std::size_t(paths.size());
    weeks_.resize(n);
    const auto derive = [&](std::size_t i, const QString& local) {
        const platform::FileRead bytes = platform::readLocalFileAs(local, platform::FileKind::Any);
        if (!bytes.ok())
            return false;
        if (const auto week = predictions::deriveArchivedWeek(bytes.bytes, in.week))
            weeks_[i] = archiveWeek(*week, in);
        return true;
    };
    // A path that names its file as it is written (as the archive's listing gives them) is what
    // the resolver would give for it: read on the pool as it is. The others are resolved here
    // afterwards, since the resolver's cache is this thread's.
    std::vector<char> unread(n, 0);
    platform::parallelRanges(n, 1, [&](std::size_t begin, std::size_t end, int) {
        for (std::size_t i = begin; i < end; ++i) {
            const QString& path = paths[qsizetype(i)];
            const bool local = path.startsWith(u'/') && !path.contains(u'\\') && QDir::cleanPath(path) == path;
            unread[i] = !(local && derive(i, path));
        }
    });
    for (std::size_t i = 0; i < n; ++i)
        if (unread[i])
            derive(i, platform::resolvePath(paths[qsizetype(i)]));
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

QStringList ArchiveWeeks::pathsOf(bool ArchiveWeek::*flag) const
{
    QStringList paths;
    for (auto it = index_.constBegin(); it != index_.constEnd(); ++it)
        if (const auto& w = weeks_[std::size_t(*it)]; w && (*w).*flag)
            paths << it.key();
    paths.sort();
    return paths;
}

QStringList ArchiveWeeks::unreadableWinners() const { return pathsOf(&ArchiveWeek::winnersUnreadable); }

QStringList ArchiveWeeks::damagedLevels() const { return pathsOf(&ArchiveWeek::levelDamaged); }

QStringList archiveFiles() { return platform::listMatchingFiles(g_WETTART_sSpielplanOrdner + g_WETTART_sWettartKZ + QStringLiteral("*.INI")); }

} // namespace fixturewindow
