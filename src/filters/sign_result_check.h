#pragma once
// The check of a tip-sign or base-tip block against the entered results: for each criterion
// row, does the result row meet the block's minimum and maximum? Nothing is filtered or
// stored; the verdicts are data that the block panel shows on its fields. Draws compare by
// sign, whatever symbol ("0", "X", "N" or the bet type's) the result or the plan uses.
#include "filters/limit_check.h"

#include <QString>
#include <array>

namespace filters {

// The fixture grid's cells of games 1..15: the result sign ("TotoKZ") and the match day
// ("Spieltag"; "XX" marks a cancelled game).
struct ResultCells {
    QString sign[16];
    QString matchDay[16];
};

// Games whose outcome is settled (a result or cancelled); iAnzahl the cancelled games that
// block iBlockNr of the current kind selects, sHinweis the note about them.
int FILTERKONTROLLE_FUNC_iAusgefalleneSpiele(const ResultCells& cells, int iBlockNr, QString& sHinweis, int& iAnzahl);

// What the check does to a field after the limit validation marked it.
enum class CheckMark {
    Keep,         // left as the validation marked it
    Open,         // colours kept, the "can still come true" tooltip
    Right,        // green
    Wrong,        // red
    Inadmissible, // black with white text: above the block's possible range
};

struct FieldCheck {
    CheckMark mark = CheckMark::Keep;
    QString title;
    QString tip;
};

struct RowCheck {
    LimitCheck limits;      // the validation of the pair
    bool evaluated = false; // the pair was admissible and held a limit
    FieldCheck min;
    FieldCheck max;
};

// Row iZeile (1..12) of block iBlockNr of kind iArt (0 TZ, 1 GT) against the results.
// Uses the block's selection and the possible ranges g_BLOCKFILTER_iBereichMax of the shown block.
RowCheck checkSignRow(int iArt, int iBlockNr, int iZeile, const ResultCells& cells);

} // namespace filters
