#pragma once
// The archive tools of the fixture-list window: the odds-level recompute, the odds information,
// the three archive buttons, the special statistics and the level files of the archive with
// their printouts. They work on the archive's files; the shown list stays as it is.
#include "fixtures/level_hit_classes.h"

#include <QString>

#include <functional>

class QWidget;

namespace fixturewindow {

class ArchiveWeeks;
class StakesFrame;
struct ArchiveWeekInputs;

// What the tools take of the window.
struct ArchiveToolRoles {
    QWidget* window = nullptr;          // owner of the printer choice
    StakesFrame* stakes = nullptr;      // level tables, prize ranks and payout rule of the shown list
    std::function<bool()> changesSaved; // the question for unsaved changes; false: the tool stops
    std::function<int()> shownOption;   // the prognosis display option shown
    std::function<QString()> eventKey;  // the shown event's key (week/year)
    std::function<QString()> shownPath; // the shown list's file, "" when none
};

class ArchiveTools {
public:
    explicit ArchiveTools(ArchiveToolRoles roles);

    // Rewrites the odds-level tables from the archive after a question and rates the shown list anew.
    void recomputeOddsLevel();
    void showOddsInfo();
    // The archive buttons 1..3: DE13 as GE13, prize numbers from prize data, bank statistics.
    void runTool(int index);
    // Every archived list of the German bet type loaded and rated in turn: one line each in
    // <code>-Spezial.txt and the sorted favourite sums in <code>-FKZ.txt; `progress` gets the captions.
    void writeSpecialStatistics(const std::function<void(const QString&)>& progress);
    // The level hit-class files: class and sign rows of one level range, or the favourite
    // series 0..3; the week details and HIGH-RF.TXT.
    void writeHitClasses(int rank, int from, int to, int favourites);
    void writeFavouriteSeries(int rank);
    void writeWeekDetails(int rank, int from, int to);
    // The printed filter statistics of the per-level class rows and the limit tables of rank 2.
    void printFilterStatistics(int rank, int favourites);
    void printLimitTables();

private:
    // What the tools take of the program and the window for every week.
    ArchiveWeekInputs weekInputs() const;
    // The weeks of the archive, derived on the pool; class errors of the odds level are told
    // once afterwards, on the window's thread.
    ArchiveWeeks weeks() const;
    // Runs a level-file operation over the archive after the question for unsaved changes.
    void overArchive(const std::function<void(const QStringList& paths, const LevelWeekSource&)>& run);

    ArchiveToolRoles roles_;
};

} // namespace fixturewindow
