#pragma once
// The result display of the simulation window computed from the [SIMULATION] lines: one row
// per week, a sum row per odds level 1..7 and a total row, the rank shares of the return and
// the two return labels. The window only puts these texts and colours into its grid.
#include "widgets/column_key.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace tools {

// Column keys of the result grid, in order.
extern const std::array<widgets::ColumnKey, 16> kSimulationColumns;

struct SimulationDisplay {
    // Week rows first (16 cells each), then the seven level rows and the total row.
    std::vector<QStringList> rows;
    int weekRows = 0;
    // Per week row: its balance is 0 or more (Bilanz and Gew% blue, else red).
    std::vector<bool> weekPositive;
    // Rank shares of ranks 1..4 (entry 0 unused): the footer text (empty: not set) and
    // whether it reaches the rank's threshold (blue) or not (red).
    std::array<QString, 5> shareText;
    std::array<bool, 5> shareReached{};
    QString totalPercent;            // footer of Gew%; empty when there is no stake
    QString label14, label24;        // "Rücklauf 1-4:  ..." and "Rücklauf 2-4:  ..."
    // The lines as stored after the display: a week line without favourite sum gets "500".
    QStringList storedLines;
    std::vector<int> rewritten;      // indices into storedLines of the lines to store back (none damaged)
    // Numbers (1-based) of the lines whose level or hits do not fit a whole number; in no sum.
    std::vector<int> damaged;
};

// The display of the lines in key order.
SimulationDisplay simulationDisplay(const QStringList& lines);

} // namespace tools
