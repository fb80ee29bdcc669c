#pragma once
// The decisions of the checks against results: would the bounds of a sequence or
// difference block keep the result row? They use the very row tests of the runs, over the
// block's selected games, so that a check never disagrees with the run on the same row.
// The window colours the bound inputs from them (green kept, red removed).
#include "filters/difference_kernel.h"
#include "filters/sign_result_check.h"

namespace filters {

struct BoundCheck {
    bool minPresent = false, maxPresent = false;
    bool minKept = true, maxKept = true;
    int decidingRow = -1; // DF: index of the comparison row that decided (-1: none)
    int difference = -1;  // DF: its difference to the result row
    // DF, per bound: the row that decided it (the last row when none did) and its difference.
    int decidingMin = -1, differenceMin = -1;
    int decidingMax = -1, differenceMax = -1;
};

// Sequence block b for the result signs (sign values 1, 0, 2 at games 1..n). Each bound
// is judged alone; when each alone keeps the row but both together remove it (method any),
// both count as removing. False when the block cannot be judged (no game, no sequence,
// counts that do not match the selection).
bool sequenceCheck(int iBlockNr, const int* resultSigns, BoundCheck& out);

// Difference block b against its comparison rows, differences counted over the selected
// games as in the run; the deciding row is the first in file order that decides each bound.
bool differenceCheck(int iBlockNr, const df::ComparisonRows& rows, const int* resultSigns, BoundCheck& out);

// ---- the marks of the bound inputs (rows 13 and 14) against the entered results ----

// The result row as the explanations see it.
struct ResultRowState {
    int rowNumber = 0;        // 0: not every game has its result
    int state = 0;            // its state code (Filterkennziffer) when rowNumber >= 1
    bool rowsToBuild = false; // the tip's rows must still be built: "wäre"/"würde" forms
};
ResultRowState resultRowState(const ResultCells& cells);

struct BoundMarks {
    FieldCheck min;
    FieldCheck max;
};

// Games selected in sequence block b whose outcome is known: a result, or with the
// cancelled-game rule 2 a cancelled game.
int SQ_FUNC_iSpieleMitErgebnis(const ResultCells& cells, int iBlockNr);
// The check of sequence block b (row 13) after its bounds were found admissible.
BoundMarks SQ_FILTERKONTROLLE_Durchführen(int iBlockNr, const ResultCells& cells);

// The row without blanks and "_", a blank after the 3rd, 6th, 9th and 12th sign.
QString DF_FUNC_sReiheGliedern(const QString& sReihe);

// What the difference explanations say about the result row and the deciding row.
struct DifferenceTextContext {
    QString resultRow;    // R, grouped
    QString decidingRow;  // C, grouped
    bool inPlan = true;
    bool removedEarlier = false;
    bool removedLater = false;
    bool notCreated = false;
    mutable bool conditional = true; // set by the builders: false in the past case
};
QString DF_FUNC_sTextNormalUngünstig(const DifferenceTextContext& c, const QString& sMin, const QString& sMax, int iDifferenz);
QString DF_FUNC_sTextNegiertUngünstig(const DifferenceTextContext& c, const QString& sMin, const QString& sMax, int iDifferenz);
QString DF_FUNC_sTextNormalGünstig(const DifferenceTextContext& c, const QString& sMin, const QString& sMax, int iDifferenz);
QString DF_FUNC_sTextNegiertGünstig(const DifferenceTextContext& c, const QString& sMin, const QString& sMax, int iDifferenz);
// The check of difference block b (row 14) after its bounds were found admissible.
BoundMarks DF_FILTERKONTROLLE_Durchführen(int iBlockNr, const ResultCells& cells);

} // namespace filters
