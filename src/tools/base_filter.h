#pragma once
// Base filters: the archived weeks of chosen odds levels and favourite sums are split into
// patterns of hit classes of the nine highest favourites ('1' favourite sign came, '0' the
// second sign, '2' the third, 'V' second or third). Each settled pattern becomes a line of
// [BASIS] in the tip's INI and of the list "GTX-FILTER.TXT" in the tips folder.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tools {

// What the window hands to a run.
struct BaseFilterInputs {
    std::array<int, 8> levels{};    // 1..7: 1 when the level's weeks are used
    std::array<int, 10> blocks81{}; // 1..9: target rows / 81 per pattern length
    std::array<int, 10> minDiff{};  // 1..9: minimum difference per pattern length
    int hits = 0;                   // T: weeks from which the thresholds are derived
    int favouriteMean = 0;          // 0: every favourite sum
    bool printing = false, oldMethod = false, smoothing = false;
};

// The state of one run, carried across the nine pattern lengths.
struct BaseFilterRun {
    bool printing = false, oldMethod = false, smoothing = false;
    int hits = 0, half = 0, third = 0;
    int blockSize = 81;
    int lineCount = 0; // n: running number of the last line
    std::array<int, 10> blocks81{}, minDiff{};
    QString selectionPath;
    QStringList listLines;                     // lines of the base-filter list, numbered
    std::array<std::vector<std::uint8_t>, 10> marks; // marks[k]: 3^k flags of settled patterns

    // Sets T and its half and third (both rounded half up) and clears lines and marks.
    void start(int t);
};

// The decisions for one class of position d.
enum class BaseDecision { None, Take, Drop, Join };

// The decisions of a prefix for classes 1, 0, 2 (index 0, 1, 2) and the target rows, from
// the counts nA, nB, nC of its three extensions.
struct BaseDecisions {
    std::array<BaseDecision, 3> dec{};
    int targetRows = 0;
};
// Smoothing of the counts of a prefix: C above B shares B + C, then B above A shares A + B.
void baseSmoothCounts(int& nA, int& nB, int& nC);

BaseDecisions baseLevelDecisions(const BaseFilterRun& run, int d, int nA, int nB, int nC);

// Builds the lines of pattern length d (1..9); the calls for the shorter lengths of the same
// run come first. Counts the selection file and the comparison files of levels 1-6 and 2-7.
void BASISFILTER_Basisstufe_Aufbauen(BaseFilterRun& run, int d);

// The weeks of a level class-row file: its lines that hold something.
int baseLevelWeekCount(const QString& path);
// Rewrites a level class-row file with its lines in ascending order. False when it cannot
// be read or written.
bool baseSortLevelFile(const QString& path);

// Positions lo and hi in the ascending favourite sums F(1..m) around the mean (mean 0: all).
// A mean above every sum places the window at the top end; no sums give no window.
std::optional<std::pair<int, int>> baseFavouriteWindow(const std::vector<int>& sums, int mean);

// The whole run of the window for the tip INI sIni: selection file, lines of lengths 1..9,
// base-filter list and [BASIS]. Tells the user of a missing favourite-sum file, of a mean beyond
// its sums and of files that cannot be written (then false and [BASIS] unchanged).
bool baseFilterRunAll(const BaseFilterInputs& inputs, const QString& sIni);

// Paths of the tips folder and fixture folder of the current bet type.
QString baseLevelFilePath(int level);
QString baseSelectionPath();
QString baseFilterListPath();

} // namespace tools
