/*
 * Turns the played rows of a tip into marks on a paper slip. printRows picks the rows, slipSheet
 * crosses their boxes for one slip (testSheet crosses every box instead), and drawSlip puts such a
 * sheet on the print target. setUpSlipPage has to run before drawSlip on the same target, since it
 * selects unit and font and returns the offsets that turn a slip position into a printer position.
 */
#include "printing/slip_print.h"

#include <algorithm>

namespace printing {

// Each place of vvPosNr, counted from 1, names a row of vvTipp, and column 0 of that row decides
// whether it is kept. If the places name rows 5, 2, 9 and row 2 has another state than 0, the
// result is 5, 9.
std::vector<std::int32_t> printRows(const tipplan::RowMatrix& vvTipp, const tipplan::PosNrList& vvPosNr, int count)
{
    std::vector<std::int32_t> rows;
    for (int k = 1; k <= count; ++k) {
        const std::int32_t r = std::as_const(vvPosNr)(k);
        if (vvTipp(r, 0) == 0)
            rows.push_back(r);
    }
    return rows;
}

SlipSheet SlipSheet::empty(int games, int fields)
{
    SlipSheet s;
    s.games = games;
    s.fields = fields;
    // Row 0 and column 0 are allocated but stay unused, so that games and columns count from 1.
    // For 13 games and 12 fields that makes 14 * 50 cells; the 50 must agree with the row width in
    // SlipSheet::at.
    s.cells.assign(std::size_t(games + 1) * std::size_t(s.columns() + 1), SlipCell::Empty);
    return s;
}

SlipSheet slipSheet(const SlipPlan& plan, int slip, const tipplan::RowMatrix& vvTipp, int fields, const SlipSigns& signs)
{
    SlipSheet sheet = SlipSheet::empty(signs.games, fields);
    if (slip < 1 || slip > plan.slips())
        return sheet;
    const int first = plan.firstRow(slip);
    // With 12 rows per slip and 30 rows in all, slip 3 takes k = 25..30 and fills fields 1 to 6;
    // the other fields stay empty. The second condition stops a slip that is planned with more
    // rows than it has fields.
    for (int k = first; k <= plan.lastRow(slip) && k - first + 1 <= fields; ++k) {
        const int f = k - first + 1;
        const std::uint8_t* row = vvTipp.row(plan.rows[k - 1]);
        // Column 0 of a row is its state, so the signs start at 1 and the last one lies at stride
        // - 1.
        for (int g = 1; g <= signs.games && g < vvTipp.stride(); ++g) {
            const int box = signBox(row[g], g > signs.mainGames, signs.austrian, signs.superOrder);
            sheet.at(g, boxColumn(f, box)) = SlipCell::Tip;
        }
    }
    return sheet;
}

SlipSheet testSheet(int games, int fields)
{
    SlipSheet sheet = SlipSheet::empty(games, fields);
    for (int g = 1; g <= games; ++g)
        for (int f = 1; f <= fields; ++f)
            for (int b = 1; b <= 3; ++b)
                sheet.at(g, boxColumn(f, b)) = SlipCell::Tip;
    return sheet;
}

// A number outside 6..16 is replaced, not clamped: "20" gives 8, while " 12 " gives 12.
int crossPoints(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok && v >= 6 && v <= 16 ? v : 8;
}

SlipPageGeometry setUpSlipPage(platform::PrintTarget& target, const tScheinLayout& L, const SlipFeed& feed)
{
    SlipPageGeometry page;
    page.turned = feed.turned;
    page.fontPoints = feed.crossPoints;
    page.a4 = feed.layoutLabel.startsWith(QLatin1String("A4"));
    // The unit comes first, because the paper and text sizes read further down are combined with
    // layout values in 1/100 mm.
    target.setUnit(platform::PrintUnit::HundredthMm);
    const bool portrait = feed.longSideFirst;
    page.orientation = portrait ? platform::PrintOrientation::Portrait : platform::PrintOrientation::Landscape;
    target.setOrientation(page.orientation);
    if (!page.a4) {
        // Portrait: the slip's long side is the paper's width and the paper keeps the A4
        // height, so the page stays upright and the long side runs across it. Landscape: the
        // paper is the slip, short side first, turned so that the long side runs across.
        constexpr int kA4Height = 29700;
        page.paperWidth = portrait ? L.nStreckeLangeSeite : L.nStreckeSchmaleSeite;
        page.paperHeight = portrait ? std::max(kA4Height, L.nStreckeLangeSeite) : L.nStreckeLangeSeite;
        target.setPaperSize(page.paperWidth, page.paperHeight);
    }
    platform::PrintFont font;
    font.name = QStringLiteral("Arial");
    font.points = feed.crossPoints;
    target.setFont(font);
    target.setTextColour(0);
    // Measured only after the font is set, as the landscape mirror below depends on the size of an
    // "X".
    const double crossW = target.textWidth(QStringLiteral("X"));
    const double crossH = target.textHeight();
    const double oX = target.printableOffsetX(), oY = target.printableOffsetY();
    double cX = 0, cY = 0, kX = 0, kY = 0;
    if (portrait) {
        // Centred on the paper; the printable area's offset is taken off below.
        if (feed.centre)
            cX = (target.paperWidth() - L.nStreckeLangeSeite) / 2;
        kX = 30;
        kY = 15;
        if (feed.turned) {
            page.mirrorHeight = L.nStreckeSchmaleSeite - 2.0 * L.nAbstandObenRand - 285;
            page.mirrorWidth = L.nStreckeLangeSeite - 2.0 * L.nAbstandLinksRand - 240;
            kX = kY = 0;
        }
    } else {
        if (feed.centre)
            cY = (target.paperHeight() - L.nStreckeSchmaleSeite) / 2;
        kX = 135;
        kY = 45;
        if (feed.turned) {
            // The margin goes off twice because offsetTop adds it once again. With a short side of
            // 8000, margin 1000, cross height 300 and a mark at 500, the mirror is 5700 and the
            // mark moves to 5200: its lower edge at 1000 + 5200 + 300 = 6500 is 1500 from the far
            // edge, just as the unturned mark is from the near one.
            page.mirrorHeight = L.nStreckeSchmaleSeite - 2.0 * L.nAbstandObenRand - crossH;
            page.mirrorWidth = L.nStreckeLangeSeite - 2.0 * L.nAbstandLinksRand - crossW;
            kX = kY = 0;
        }
    }
    page.offsetTop = cY + L.nAbstandObenRand - oY + kY;
    page.offsetLeft = cX + L.nAbstandLinksRand - oX + kX;
    return page;
}

namespace {

// Mirrors within the slip first and adds the page offsets afterwards; the other order would mirror
// the offsets too. A mark that ends up left of or above the origin is left out.
void drawMark(platform::PrintTarget& target, const SlipPageGeometry& page, double top, double left, const QString& mark)
{
    if (page.turned) {
        top = page.mirrorHeight - top;
        left = page.mirrorWidth - left;
    }
    const double x = left + page.offsetLeft, y = top + page.offsetTop;
    if (x < 0 || y < 0)
        return;
    target.drawText(x, y, mark);
}

void drawNumber(platform::PrintTarget& target, const SlipPageGeometry& page, double top, double left,
                const SlipNumberLine& number)
{
    if (number.text.isEmpty())
        return;
    const double h = target.textHeight();
    target.setTextColour(number.red ? 0xFF0000u : 0u);
    if (page.turned) {
        const double x = page.offsetLeft + (page.mirrorWidth - left) + 260;
        const double y = page.offsetTop + (page.mirrorHeight - top) + h;
        if (x >= 0 && y >= 0)
            target.drawTextTurned(x, y, number.text, 180);
    } else {
        const double x = left + page.offsetLeft, y = top + page.offsetTop;
        if (x >= 0 && y >= 0)
            target.drawText(x, y, number.text);
    }
    // Back to black, because the marks drawn next on this target set no colour of their own.
    target.setTextColour(0);
}

} // namespace

void drawSlip(platform::PrintTarget& target, const SlipPageGeometry& page, const SlipPositionResult& pos,
              const SlipSheet& sheet, const std::array<bool, 6>& lotteries, const SlipNumberLine& number)
{
    const tScheinLayout& L = pos.layout;
    // With a vertical block the second half of the tip fields lies one block lower.
    const int upperFields = L.nVertikalblockVorhanden == 1 ? (sheet.fields + 1) / 2 : sheet.fields;
    for (int g = 1; g <= std::min(sheet.games, kMaxSlipGames); ++g)
        for (int c = 1; c <= std::min(sheet.columns(), 73); ++c) {
            const SlipCell cell = sheet.at(g, c);
            if (cell == SlipCell::Empty)
                continue;
            // Columns 2 to 4 give field 1 and columns 6 to 8 field 2; the separator column 5 still
            // counts to field 1.
            const int field = (c - 2) / 4 + 1;
            const double lower = field > upperFields ? L.nVertikalblockabstand : 0;
            drawMark(target, page, pos.positions.nPosSpiele[g] + lower, pos.positions.nPosTippKZ[c],
                     cell == SlipCell::Hand ? QStringLiteral("O") : QStringLiteral("X"));
        }
    for (int b = 0; b < 6; ++b)
        if (lotteries[b] && pos.placed[b])
            drawMark(target, page, pos.top[b], pos.left[b], QStringLiteral("X"));
    if (pos.placed[ScheinNr])
        drawNumber(target, page, pos.top[ScheinNr], pos.left[ScheinNr], number);
}

QString slipNumberText(const QString& text, int slip)
{
    // The outer trim removes the blank before "#" when the text is blank, so that slip 3 reads
    // "#3".
    return (text.trimmed() + QStringLiteral(" #") + QString::number(slip)).trimmed();
}

QString testSlipNumberText(const QString& stateOrCountry)
{
    return stateOrCountry + QStringLiteral(" - Probedruck #1");
}

} // namespace printing
