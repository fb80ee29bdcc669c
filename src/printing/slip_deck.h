#pragma once
// The slip-printing window's logic without widgets: the print rows of a tip as the boxes they
// cross, the split into slips, the preview sheet with its crosses set by hand, the yes/no
// pairs of the extra lotteries, the fine-tuning arrows and the drawing of one slip page.
#include "printing/slip_print.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace printing {

// Print row r (1..rows) and game g (1..games): the box (1..3) the row crosses.
struct SlipDeck {
    int games = 0;
    int rows = 0;
    std::vector<std::uint8_t> boxes; // (rows + 1) x (games + 1), row and game 0 unused
    std::uint8_t box(int r, int g) const { return boxes[std::size_t(r) * std::size_t(games + 1) + std::size_t(g)]; }
};
// The played rows (state 0) of positions 1..count of vvPosNr, in that order. The deck is a
// copy: the matrix may be given back or replaced afterwards.
SlipDeck slipDeck(const tipplan::RowMatrix& vvTipp, const tipplan::PosNrList& vvPosNr, int count, const SlipSigns& signs);

// N print rows, M per slip: S slips, slip c holds rows first(c) .. last(c).
struct SlipSplit {
    int rows = 0;
    int perSlip = 0;
    int slips() const { return rows > 0 && perSlip > 0 ? (rows + perSlip - 1) / perSlip : 0; }
    int first(int c) const { return 1 + perSlip * (c - 1); }
    int last(int c) const { return std::min(first(c) + perSlip - 1, rows); }
};

QString rowsUnit(int rows);   // "Tippreihe" / "Tippreihen"
QString slipsUnit(int slips); // "Tippschein" / "Tippscheine"
// "<name>  /  Tippschein c von S  /  Tippreihen a - b von N"; the name loses ".TIPP" and is
// cut to 26 characters and " ..." when longer than 30.
QString previewCaption(const QString& tipFileName, int slip, const SlipSplit& split);
// The texts around the rows-per-slip value: "Alle" .. "Tippfelder bedrucken" at the maximum,
// else "Maximal" .. "der <fields> Felder bedrucken".
struct AroundText {
    QString before, after;
};
AroundText rowsPerSlipText(int value, int fields);

// The preview of one slip: the crosses of its rows, the box each row crosses by itself (the
// tip's own box), and the crosses set by hand.
struct SlipPreview {
    SlipSheet sheet;
    std::vector<std::uint8_t> own; // (fields + 1) x (games + 1): the tip's box, 0 none
    std::uint8_t ownBox(int field, int game) const
    {
        return own[std::size_t(field) * std::size_t(sheet.games + 1) + std::size_t(game)];
    }
};
// Slip c of the deck on a slip of `fields` tip fields; fields beyond the slip's rows stay empty.
SlipPreview slipPreview(const SlipDeck& deck, const SlipSplit& split, int slip, int fields);
// A click in manual mode on the box in `column` of game `game`: a box not crossed becomes
// the cross of its field and row ("X" on the tip's own box, "O" elsewhere), the two other
// boxes of the field lose theirs. False when the click changes nothing (no box, or crossed).
bool crossByHand(SlipPreview& preview, int game, int column);

// The six extra-lottery marks (Spiel 77 Ja, Nein, Super 6 Ja, Nein, Glücksspirale Ja, Nein).
using LotteryMarks = std::array<bool, 6>;
// A click moves the cross between yes and no; the toggle crosses or clears the box alone;
// leaving a crossed box clears its partner. Of a pair at most one stays crossed.
void lotteryClick(LotteryMarks& marks, int box);
void lotteryToggle(LotteryMarks& marks, int box);
void lotteryLeave(LotteryMarks& marks, int box);

// The fine-tuning arrows: in the start mode they shift top and left, in the extent mode they
// shrink or stretch height and width; up and left subtract the step.
enum class Arrow { Up, Down, Left, Right };
void applyArrow(SlipCorrections& corrections, Arrow arrow, bool extentMode, int step);

// Everything one printed slip needs besides its crosses.
struct SlipJob {
    tScheinLayout layout;     // as stored
    SlipPositions positions;  // as stored
    SlipCorrections corrections;
    bool superGameGap = false;
    SlipFeed feed;
    LotteryMarks lotteries{};
    SlipNumberLine number;
};
// What drawing one slip met: a parameter error of the layout, told as `message` under `title`
// (empty when none). A count or distance of 0 still draws the slip; other errors draw nothing.
struct SlipPageResult {
    bool drawn = false;
    QString message;
    QString title;
};
// Draws the slip on the target's current page.
SlipPageResult drawSlipPage(platform::PrintTarget& target, const SlipJob& job, const SlipSheet& sheet);

} // namespace printing
