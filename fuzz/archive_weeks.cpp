// An archived week and the odds-level tables on any bytes, as the archive tools rate them: the
// bytes are split at 0x1E into the week's file and the tables' texts (limits, sums, ranks 1..4).
// Every level stays a class 0..7, each class lookup misses at most once, a winner count beyond a
// whole number is named and keeps the stored level.
#include "fuzz_target.h"

#include "fixturewindow/archive_weeks.h"
#include "fixturewindow/odds_level.h"

KV_FUZZ_TARGET(archive_weeks)
{
    if (size < 1)
        return 0;
    kvfuzz::useBetType(13);
    const QList<QByteArray> parts = kvfuzz::bytesOf(data + 1, size - 1).split('\x1e');
    const auto text = [&](int i) { return i < parts.size() ? QString::fromLatin1(parts[i]) : QString(); };
    fixturewindow::OddsLevelTexts texts;
    texts.limits = text(1);
    texts.sums = text(2);
    for (int k = 1; k <= 4; ++k)
        texts.ranks[std::size_t(k)] = text(2 + k);
    fixturewindow::ArchiveWeekInputs in;
    in.week = predictions::currentWeekOptions(data[0] % 4);
    in.levelTables = fixturewindow::parseOddsLevelTables(texts);
    in.rateLevels = true;
    in.prizeRanks = 1 + data[0] / 4 % 7;
    in.mainGames = 13;
    in.german = true;
    fixturewindow::oddsLevelTablesTooOld(texts);

    const std::optional<predictions::ArchivedWeek> week = predictions::deriveArchivedWeek(parts.value(0), in.week);
    if (!week)
        return 0;
    const fixturewindow::ArchiveWeek a = fixturewindow::archiveWeek(*week, in);
    kvfuzz::check((a.special.level >= 0 && a.special.level <= 7) || a.special.level == week->levels[0], "a class or the stored level");
    // Five lookups can miss a class: ranks 1 to 4 and the event's sum of their positions.
    kvfuzz::check(a.classErrors >= 0 && a.classErrors <= 5, "at most one class error per lookup");
    if (a.winnersUnreadable)
        kvfuzz::check(a.special.level == week->levels[0], "unreadable winners keep the stored level");

    const QString path = kvfuzz::putFile(QStringLiteral("SPIELPLAN/DE13/DE13-SPIELPLAN-2010-01.INI"), parts.value(0));
    const fixturewindow::ArchiveWeeks all({path}, in);
    const fixturewindow::ArchiveWeek* found = all.find(path);
    kvfuzz::check(found && found->winnersUnreadable == a.winnersUnreadable, "the pool derives the same week");
    kvfuzz::check(all.unreadableWinners() == (a.winnersUnreadable ? QStringList{path} : QStringList{}), "unreadable files named");
    return 0;
}
