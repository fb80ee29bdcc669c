#pragma once
// The played rows of the tip slip by slip: how many slips there are, which columns a slip of
// F fields has (a separator after every second field), and the content of one slip page.
#include "evaluation/evaluation_state.h"
#include "widgets/column_key.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace evaluation {

// The number of slips for the played rows and the slip number corrected to it (0 when there
// is no slip; 1 when the number was beyond the last slip or empty while slips exist).
struct SlipCount {
    int slips = 0;
    int current = 0;
};
SlipCount slipCount(int played, int F, int current);

// The grid columns of a slip with F fields: "Tipp<n>" captioned with the last digit of n, and
// after every even field a separator "ZWI<position>". widthTwips keeps the slip's width.
struct SlipColumn {
    widgets::ColumnKey key;
    QString caption;
    bool separator = false;
    int widthTwips = 0;
};
std::vector<SlipColumn> slipColumns(int F);

// One filled field of a slip page: the row, its sign digits, cell explanations and colours,
// and its footer (hits, blue when one more than the lowest prize rank needs).
struct SlipField {
    int column = 0; // grid position (1-based)
    std::int32_t row = 0;
    int hits = 0;
    bool blueFooter = false;
    std::array<QString, 16> text{};    // per game 1..n
    std::array<QString, 16> toolTip{};
    std::array<Colour, 16> back{};
};
struct SlipPage {
    QString caption;    // "Tippschein n von m"
    QString rangeLabel; // "Tippreihen a bis b von c"
    int first = 0, last = 0;
    std::vector<SlipField> fields;
};
// The page of slip `current` (1-based) with F fields; uses the hit table and its colour and
// text tables as they stand.
SlipPage slipPage(int current, int slips, int F);

} // namespace evaluation
