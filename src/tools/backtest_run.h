#pragma once
// The back-test: the current tip replayed over the archived fixture lists of a span of weeks
// and a range of odds levels. Each week's list becomes the tip's list, the tip is created anew
// through the whole filter pipeline in the tip window, the played rows are evaluated against
// the week's results and quotes, and one result line per week goes into [SIMULATION].
#include "evaluation/hit_balance.h"
#include "filters/run_context.h"
#include "predictions/ranking.h"
#include "platform/file_io.h"
#include "tools/result_files.h"
#include "tools/simulation_sections.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace tools {

// One archived fixture list the run replays.
struct BacktestWeek {
    QString file;          // file name inside the fixture folder
    QString year, week;    // as in the file name
    int level = 0;         // "Quotenniveau" of [SPIEL-PLAN]; 0 when missing
    bool levelDamaged = false; // the level is none of the classes 0..7: the week is named, not replayed
};

// Year and week of an archived list's name "<code>-SPIELPLAN-<year>-<week>.INI"; false when
// either is not a number at its place.
bool backtestWeekOfName(const QString& sDateiname, const QString& sWettartKZ, int& year, int& week);

// The lists of the fixture folder inside the span (bounds included, year first) and the
// level range (and those whose level is none of the classes 0..7, whatever the range, to be
// named), in ascending order of their names. `inSpan` (optional) counts the lists inside
// the span whatever their level, `withoutLevel` those of them without an odds level that the
// level range therefore leaves out.
std::vector<BacktestWeek> backtestWeeks(const BacktestParameters& p, int* inSpan = nullptr, int* withoutLevel = nullptr);


// What the win evaluation of one week gives for the played rows.
struct BacktestEvaluation {
    bool created = false;           // the tip's rows could be created
    int played = 0;               // played rows
    std::vector<int> hits;       // per prize rank 1..n
    std::vector<double> winnings;     // per prize rank 1..n
    double total = 0;
    evaluation::HitBalance balance; // the hit balance the week's figures come from
};

// Why an archived list cannot be replayed (empty when it can): unreadable, without its event
// key, a result that is no sign of the bet type, a prize figure that is no number, or its
// results or prize lines cut short. Read as it is, such a list would stand as a week without hits.
QString backtestWeekDamage(const QString& sDatei);
// The same from the list's bytes (none: unreadable); touches nothing shared.
QString backtestWeekDamage(const platform::FileRead& bytes);
// What a week takes of its list alone, prepared ahead: why it cannot be replayed, else its
// predictions with their fair odds.
struct BacktestPreparedWeek {
    QString damage;
    predictions::PreparedPredictions predictions;
};
// The weeks [begin, end) of the list, prepared side by side on the thread pool.
std::vector<BacktestPreparedWeek> backtestPrepareWeeks(const std::vector<BacktestWeek>& weeks, std::size_t begin, std::size_t end);

inline constexpr int kBacktestLineLimit = kResultLineLimit;

// A week the win evaluation can rate: every result known and a prize quote for some rank.
bool backtestWeekRateable(const BacktestEvaluation& e);

// Makes the week's list (with its predictions) the tip's fixture list, the way the tip
// window's archive exchange does for a replay: a changed ranking takes the week's prediction
// into the plan and moves the block games with their ranking positions. Runs silently.
// With `prepared` the list's predictions come from there instead of being read and rated here.
void backtestLoadWeek(const QString& sDatei, const predictions::PreparedPredictions* prepared = nullptr);
// Creates the tip anew from its plan through every stage of the pipeline, in the context of
// the window the run belongs to: the reductions run only in the tip window's context.
bool backtestCreateTip(const filters::RunContext& context);
// The hit balance of the played rows with the week's quotes (corrected when
// g_SPIELPLAN_iQuotenkorrektur is 1).
BacktestEvaluation backtestEvaluate();

// Appends the evaluated week to the tip's result files (weighting or tip file, and league file),
// at once or at the batch's commit.
void backtestWriteResultFiles(const BacktestEvaluation& e, ResultFileBatch* batch = nullptr);

// What the run needs of the tip window.
struct BacktestHooks {
    // Shows the simulation window modally; a start there switches the silent mode on.
    std::function<void()> showSimulationWindow;
    // After the start, before anything is changed: false ends the run unstarted (the tip is
    // not stored as it stands, and the user would not store it). May be empty.
    std::function<bool()> tipStored;
    // The tip window's odds-correction check box.
    std::function<bool()> oddsCorrectionChecked;
    // After each week (for the window to refresh); may be empty.
    std::function<void(const BacktestWeek&)> weekDone;
    // Asked before each week: true ends the run there (the tip window was to be closed). May be empty.
    std::function<bool()> stopWanted;
    // After each run, before its closing message: the tip window reads its tip back as stored.
    // May be empty.
    std::function<void()> restoreTip;
    // The tip window's run context, in which each week's tip is created as by its create
    // button; empty: no window (the rank and random reductions then do not run).
    std::function<const filters::RunContext&()> runContext;
};

// The back-test: the simulation window, and for each start given there a run, the tip read
// back, a closing message saying how the run ended and how many weeks it wrote and skipped,
// and the simulation window again with the results. Gives the number of week lines the last
// run wrote, or -1 when none was started (the window closed without a start, or the tip was
// not stored). The silent mode is off when it returns, whatever ended a run. After
// `lineLimit` lines (tests shorten it) a run ends and tells so.
int SIMULATION_Wochen_Durchlaufen(const BacktestHooks& hooks, int lineLimit = kBacktestLineLimit);

} // namespace tools
