#pragma once
// The printout of the Brevalon simulation rows: the tip's title, one line per base-tip filter
// block with a selected game, then per group "09", "18" and "27" the total rows ("GES") by
// number of tip rows with their normalised scores, and the hit sums and mean scores per
// minimum difference 1 to 3.
#include <QString>
#include <QStringList>
#include <vector>

namespace platform {
class PrintTarget;
}

namespace reductions {

// Score of a total row: hits of 13, 12, 11 and 10 weighted by the prize ratios.
double simulationScore(int t13, int t12, int t11, int t10);
// The score scaled to 72 tip rows and rounded; 0 for a row count of 0 or less.
int simulationNormalisedScore(double score, int rows);

// The lines of the printout; each grid line holds its cells in column order (INDEX first).
QStringList simulationPrintLines(const std::vector<QStringList>& gridLines, const QString& sTippName);

// Prints the lines in Courier New 10 on the target and closes the document.
bool printSimulationLines(platform::PrintTarget& target, const QStringList& lines);

} // namespace reductions
