#pragma once
// The quick evaluation: the tip's played rows, written in base-tip classes (1 favourite,
// 0 alternative, 2 surprise), are compared with every archived week of the special archive
// statistics and priced with that week's quotes, without recreating the tip per week.
#include "tools/simulation_sections.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tools {

// Signs of one row by game 1..15 (the values 1, 0 and 2); entry 0 unused.
using RowSigns = std::array<std::uint8_t, 16>;

// Every game 1 to 13 of the tip's prediction table has the sign order "1-0-2".
bool quickEvaluationPredictionFits();
// The played rows of the full combination (state 0), gathered once: the same rows apply to every week.
std::vector<RowSigns> playedRowSigns();

// One line of the statistics file priced: the [SIMULATION] value in its 16-field form.
// Sets the prize variables of the fixture list to the line's data, as a week's win evaluation would.
QString quickEvaluationLine(const QString& sStatistikZeile, const std::vector<RowSigns>& rows, int nGespielt,
                            double dGebühr);

// How a quick evaluation ended; the closing message names it.
enum class QuickEvaluationEnd {
    Through,           // every line of the statistics file evaluated
    StatisticsMissing, // the statistics file cannot be read: nothing deleted
    FileRefused,       // the tip's settings file refused the lines
    LineLimit,         // [SIMULATION] is full
};

struct QuickEvaluationOutcome {
    QuickEvaluationEnd end = QuickEvaluationEnd::Through;
    int written = 0;          // week lines in [SIMULATION]
    QString firstBeyondLimit; // "year/week" of the first line no room was left for
};

// Deletes [SIMULATION] of the tip's INI and writes one line per line of the statistics file,
// with the fee and the odds correction of [BREVALON]; after `lineLimit` lines (tests shorten
// it) the run ends and says from which week on.
QuickEvaluationOutcome quickEvaluationRun(const QString& sStatistikDatei, const QString& sIniDatei,
                                          const std::vector<RowSigns>& rows, int nGespielt,
                                          int lineLimit = kResultLineLimit);

} // namespace tools

// The quick evaluation as the tip window starts it: the sign-order check, the simulation
// window for the parameters, and for each start given there a run over the archive statistics,
// a closing message saying how it ended and how many weeks it wrote, and the window again with
// the results. The windows are owned by `owner` (none: the window in front). The silent mode is
// off afterwards, whatever way a run ended.
void SIMULATION_Schnellauswertung(QWidget* owner = nullptr, int lineLimit = tools::kResultLineLimit);
