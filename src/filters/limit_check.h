#pragma once
// Whether the limits typed into a criterion row may be used: the verdict is data (per field
// admissible or not, with the title and text to show), so that a panel shows it and a run
// asks it, never a control's colour.
#include <QColor>
#include <QString>

namespace filters {

struct FieldVerdict {
    bool inadmissible = false;
    QString title;
    QString text;
};

struct LimitCheck {
    bool evaluate = false; // the row has a limit and may be run
    FieldVerdict min;
    FieldVerdict max;
    bool blocksRun() const { return min.inadmissible || max.inadmissible; }
};

// The colours every filter check marks with: muted while the tip is locked, the lock is shown
// or a run is going on.
struct CheckColours {
    QColor text;
    QColor green;
    QColor red;
    QColor yellow;
};
CheckColours checkColours(bool muted);
// The normal colour of a muted marking once the window is free again; any other colour stays.
QColor releasedColour(const QColor& colour);

// A block-filter row (TZ/GT 1..12, SQ 13, DF 14) with `games` games selected in the block.
LimitCheck checkBlockLimits(const QString& minText, const QString& maxText, int games);
// A probability/odds row (15, 16): decimal values, no game limit.
LimitCheck checkDecimalLimits(const QString& minText, const QString& maxText);

// Row iZeile of block iBlockNr of kind iArt, as the model holds it.
LimitCheck checkModelLimits(int iArt, int iBlockNr, int iZeile);

} // namespace filters
