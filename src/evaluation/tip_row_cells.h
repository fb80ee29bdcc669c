#pragma once
// The cells of one line of the tip-rows grid: place, signs, hits and chance, the statistics
// of the row with their explanations, p-value, first-rank odds, state code and filter text.
// Computed afresh from the row matrix and the hit table whenever the grid draws the line.
#include "evaluation/row_lists.h"
#include "widgets/column_key.h"

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

namespace evaluation {

// The 52 columns of the tip-rows grid in their order (position = index + 1).
constexpr int kTipRowColumns = 52;
const std::array<widgets::ColumnKey, kTipRowColumns + 1>& tipRowKeys(); // entry 0 unused
int tipRowColumn(const widgets::ColumnKey& key);                        // position, 0 when unknown

struct RowCell {
    QString text, tip;
    Colour back = 0;        // 0: the column's own background
};
using RowCells = std::array<RowCell, kTipRowColumns + 1>;

// The label (Tag) and header tooltip of a column, from the sign symbols, sign names and
// base-tip letters and names in memory; both empty for the columns without them.
struct ColumnLabel {
    QString tag, toolTip;
};
ColumnLabel tipRowColumnLabel(const widgets::ColumnKey& key);

// Where a line stands: its number in the view, slip and field.
struct LinePlace {
    int number = 0, slip = 0, field = 0;
};

// Fills every cell of one row r of the row matrix at a given place; withSlipColours when the
// slip column is shown.
void fillTipRowCells(RowCells& cells, std::int32_t r, const LinePlace& place, bool withSlipColours);

// The text of one cell of row r (column = position), as fillTipRowCells gives it, without
// building the line's other cells and explanations (the searches through many rows).
QString tipRowCellText(int column, std::int32_t r, const LinePlace& place);

// A search text tested against one column's cells without building their texts, for the
// searches through millions of rows: prepared once, then asked row by row. Only the columns
// whose texts are signs or whole numbers (place, signs, hits, chance, counts, runs, changes,
// state code); the answers are those of tipRowCellText(...).startsWith(text, case ignored).
class TipRowPrefix {
public:
    // false when the column's texts must be searched as texts (other columns, empty text).
    bool prepare(int column, const QString& text);
    bool needsPlace() const { return column_ >= 1 && column_ <= 3; }
    bool matches(std::int32_t r, const LinePlace& place) const;

private:
    // How a row's number is had: from the place, one byte of each game looked up and summed
    // (hits, counts), the longest run of games whose looked-up value is 1, the changes of the
    // looked-up value from game to game, or the state code.
    enum class Figure { Place, Sum, Run, Changes, State };
    bool numberMatches(int value) const;

    int column_ = 0;
    int games_ = 0;
    bool never_ = false;          // no cell of the column can begin with the text
    bool signMatches_[3] = {};    // by sign value
    Figure figure_ = Figure::Place;
    int added_ = 0;               // added to a sum (the open games of the chance column)
    std::int16_t byGame_[16][256] = {}; // game, stored byte -> the value looked up
    // A sum of values 0 and 1 is counted on the row's 16 bytes at once: per sign, 1 in the
    // bytes of the games where it adds 1 (bytes beyond the signs count as sign 0).
    bool wordwise_ = false;
    alignas(16) std::uint8_t adds_[3][16] = {};
    std::ptrdiff_t lastWhole_ = -1; // the last row whose 16 bytes lie inside the matrix
    bool small_[64] = {};         // whether the text begins the number, for the small ones
    char text_[16] = {};
    int length_ = 0;
};

// The explanations the win-evaluation grid shares.
QString TIPPREIHEN_FUNC_sTippzeichenAnzahlErklärung(int iArt, std::int32_t nReihe);
QString TIPPREIHEN_FUNC_sGrundtippAnzahlErklärung(int iArt, std::int32_t nReihe);
QString TIPPREIHEN_FUNC_sPWertErklärung(std::int32_t nReihe);
QString TIPPREIHEN_FUNC_sQuote1Erklärung(std::int32_t nReihe);

// p-value (rounded half up to cents) and estimated first-rank odds (whole euros) of a row.
double rowPValue(std::int32_t nReihe);
double rowQuote1(std::int32_t nReihe);

} // namespace evaluation
