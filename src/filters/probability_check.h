#pragma once
// The check of the W/Q bounds against the results: would the p-value bounds (row 15) and the
// first-rank odds bounds (row 16) keep the result row? While matches are open, or cancelled
// matches count as right for every sign, the row's values are only known as a range, so a
// bound is certainly kept, certainly removed, or still open. The verdicts are data; the
// probability panel colours its inputs from them.
#include <QString>

namespace filters {

struct ResultRowForecast;

// What the check knows of the result row.
struct ProbabilityCheckBasis {
    int matches = 0;   // n
    int known = 0;     // k: results known, cancelled games included where they count as right
    int cancelled = 0; // c: cancelled games that count as right
    double exact[2] = {};    // row 15 p-value, row 16 first-rank odds
    double lo[2] = {}, hi[2] = {};
    bool exactMode() const { return known - cancelled == matches; }
};

ProbabilityCheckBasis probabilityCheckBasis(const ResultRowForecast& f, int known, int cancelled);

enum class ProbabilityMark { Keep, Right, Wrong, Mixed };

struct ProbabilityFieldCheck {
    ProbabilityMark mark = ProbabilityMark::Keep;
    QString title;
    QString tip;
};

// "allen Ergebnissen", "einem bekannten Ergebnis" or "<k> bekannten Ergebnissen".
QString knownResultsText(int known, int matches);

// The verdict of one filled bound input (row 15 or 16) for its text.
ProbabilityFieldCheck probabilityFieldCheck(int iZeile, bool max, const QString& text, const ProbabilityCheckBasis& b);

} // namespace filters
