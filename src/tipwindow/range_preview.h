#pragma once
// The range preview of a criterion row of the tip-sign or base-tip filter: for every range
// [min, max] the row can take, how many rows of the tip plan that range would remove. The
// rows are judged by the filter's own criterion test, so a base-tip row counts classes
// exactly as the base-tip filter does. Plain array code; the panel that shows the list is
// RangePreviewPanel.
#include <QString>
#include <QStringList>

#include <functional>

namespace tipwindow {

// Largest upper range end a criterion row can have (a block has at most 15 games).
constexpr int kPreviewMaxRange = 15;

struct RangePreview {
    int upper = 0;     // K: ranges min = 0..K, max = min..K
    int subtrahend = 0;
    // counts[min][max]: counted rows that range [min, max] would remove
    int counts[kPreviewMaxRange + 1][kPreviewMaxRange + 1] = {};
    int shown(int min, int max) const { return counts[min][max] - subtrahend; }
};

// Portion step of the walk over N rows: N / 16 rounded half to even, at least 1.
int previewStep(int nRows);

// Counts criterion row iZeile (1..12) of block iBlockNr of kind iArt (0 TZ, 1 GT) over the
// rows of the tip plan. logEntfernbar: only rows still played or removed at or after this
// row's own code, minus the rows this row removed in the last run; otherwise every row of
// the plan. portionDone gets the position reached after each portion.
RangePreview countRangePreview(int iArt, int iBlockNr, int iZeile, bool logEntfernbar,
                               const std::function<void(int position)>& portionDone = {});

// The eight header lines of the list (negated block or not, n selected games).
QStringList previewHeader(bool logNegiert, int nAusgewählt);
// One range line: "min-max:" cut/padded to 7 characters, the count right-aligned in 9.
QString previewRangeLine(int min, int max, int count);
// The lines after the header: the ranges (min ascending, max ascending within), then the
// take-over hint or "Es ist keine"/"Auswahl möglich!", then the note of the counting mode.
QStringList previewBody(const RangePreview& p, bool logEntfernbar);

// Reads min and max from a range line ("2-5:     1.234"); false for any other line.
bool parsePreviewRange(const QString& sZeile, QString& sMin, QString& sMax);

} // namespace tipwindow
