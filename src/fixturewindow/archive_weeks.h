#pragma once
// The weeks of the archive as the archive tools take them: every list derived from its file
// alone, side by side on the thread pool, with what the window's boxes and labels would show
// of it (odds level, prize texts, end date, league, p-value of its own predictions). The
// shown list is never touched.
#include "fixtures/level_hit_classes.h"
#include "fixtures/special_statistics.h"
#include "fixturewindow/odds_level.h"
#include "predictions/week_derivation.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace fixturewindow {

// Everything a week's derivation takes of the program and the window: taken once, on the
// window's thread, before the weeks are derived.
struct ArchiveWeekInputs {
    predictions::WeekOptions week;
    OddsLevelTables levelTables; // rate the level as the prize boxes do (German bet types)
    bool rateLevels = false;
    int prizeRanks = 0;          // ranks with winner and quote boxes
    int mainGames = 0;
    bool german = false;
};

struct ArchiveWeek {
    fixtures::LevelWeek level;
    fixtures::SpecialWeek special;
    int classErrors = 0; // level lookups that found no class (the class is 0)
    bool winnersUnreadable = false; // a winner count of ranks 1..4 beyond a whole number
    bool levelDamaged = false;      // a stored level beyond the classes 0..7: the week counts as unrated
};

// One week from the bytes of its file.
ArchiveWeek archiveWeek(const predictions::ArchivedWeek& w, const ArchiveWeekInputs& in);

// The weeks of the files, derived on the pool and kept in file order; nothing for a file
// that cannot be read.
class ArchiveWeeks {
public:
    ArchiveWeeks(const QStringList& paths, const ArchiveWeekInputs& in);
    const ArchiveWeek* find(const QString& path) const;
    // The files, as given.
    const QStringList& paths() const { return paths_; }
    // Class errors of all weeks: the window tells them once, after the run.
    int classErrors() const;
    // The files whose winner counts do not fit: their stored level is kept, the window names them.
    QStringList unreadableWinners() const;
    // The files whose stored odds level is no class: they count as unrated, the window names them.
    QStringList damagedLevels() const;

private:
    QStringList pathsOf(bool ArchiveWeek::*flag) const;
    QStringList paths_;
    std::vector<std::optional<ArchiveWeek>> weeks_;
    QHash<QString, int> index_;
};

// The files of the bet type's archive, as the archive tools visit them.
QStringList archiveFiles();

} // namespace fixturewindow
