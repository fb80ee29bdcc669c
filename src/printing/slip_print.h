#pragma once
// What goes onto one paper slip and where: the print rows of a tip slip by slip, the boxes a
// slip crosses, the page set-up that turns slip positions into printer positions, and the
// drawing of a slip (or the test slip) on a print target. No widgets here.
#include "printing/slip_positions.h"
#include "platform/print_target.h"
#include "tipplan/row_storage.h"

#include <cstdint>
#include <vector>

namespace printing {

// Played rows (state code 0) of the tip in vvPosNr order; slip s holds rows (s-1)M+1 .. sM.
struct SlipPlan {
    std::vector<std::int32_t> rows;
    int perSlip = 1;
    int slips() const { return perSlip > 0 ? int((rows.size() + perSlip - 1) / perSlip) : 0; }
    int firstRow(int slip) const { return (slip - 1) * perSlip + 1; }
    int lastRow(int slip) const { return std::min<int>(slip * perSlip, int(rows.size())); }
};
std::vector<std::int32_t> printRows(const tipplan::RowMatrix& vvTipp, const tipplan::PosNrList& vvPosNr, int count);

// The crosses of one slip: per game row 1..games and column 1..4*fields+1.
enum class SlipCell : std::uint8_t { Empty, Tip, Hand }; // Tip prints "X", Hand (manual mode) prints "O"
struct SlipSheet {
    int games = 0;
    int fields = 0;
    std::vector<SlipCell> cells;
    int columns() const { return 4 * fields + 1; }
    SlipCell& at(int game, int column) { return cells[std::size_t(game) * (columns() + 1) + column]; }
    SlipCell at(int game, int column) const { return cells[std::size_t(game) * (columns() + 1) + column]; }
    static SlipSheet empty(int games, int fields);
};
struct SlipSigns {
    int games = 0;
    int mainGames = 0;
    bool austrian = false;
    QString superOrder;
};
SlipSheet slipSheet(const SlipPlan& plan, int slip, const tipplan::RowMatrix& vvTipp, int fields, const SlipSigns& signs);
// Every box of every tip field crossed: the test slip.
SlipSheet testSheet(int games, int fields);

// How a slip lies in the printer.
struct SlipFeed {
    QString layoutLabel;     // "A4..." prints on A4, "*..." on paper of the slip's size
    bool longSideFirst = false; // optEinzugWaagerecht: portrait
    bool centre = true;
    bool turned = false;        // printed turned by 180 degrees
    int crossPoints = 8;
};
struct SlipPageGeometry {
    bool a4 = true;
    platform::PrintOrientation orientation = platform::PrintOrientation::Landscape;
    double paperWidth = 0, paperHeight = 0; // 1/100 mm; 0: A4
    int fontPoints = 8;
    double offsetLeft = 0, offsetTop = 0, mirrorWidth = 0, mirrorHeight = 0;
    bool turned = false;
};
// The font size of the crosses: 6..16 as given, otherwise 8.
int crossPoints(const QString& text);
// Sets the target up for the slip (unit, paper, orientation, font) and derives the offsets.
SlipPageGeometry setUpSlipPage(platform::PrintTarget& target, const tScheinLayout& corrected, const SlipFeed& feed);

// One slip on the target as one page: the crosses of the sheet, the extra-lottery crosses that
// are on (Spiel77Ja..GluecksspiraleNein) and the slip-number line (empty text: none).
struct SlipNumberLine {
    QString text;
    bool red = true;
};
void drawSlip(platform::PrintTarget& target, const SlipPageGeometry& page, const SlipPositionResult& pos,
              const SlipSheet& sheet, const std::array<bool, 6>& lotteries, const SlipNumberLine& number);

// "<text> #<n>", trimmed; the test slip reads "<state or country> - Probedruck #1".
QString slipNumberText(const QString& text, int slip);
QString testSlipNumberText(const QString& stateOrCountry);

} // namespace printing
