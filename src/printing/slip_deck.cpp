/*
 * Turns the played rows of a tip into printable slips. slipDeck copies the rows into a grid of
 * crossed boxes, a SlipSplit cuts the row numbers into slips, and slipPreview lays one slip out as
 * a sheet that crossByHand may then alter. drawSlipPage takes a finished sheet and a SlipJob,
 * works out the positions and draws. The lottery and arrow functions change only the marks or
 * corrections passed in; nothing is kept between calls.
 */
#include "printing/slip_deck.h"

#include "core/numbers.h"

namespace printing {

SlipDeck slipDeck(const tipplan::RowMatrix& vvTipp, const tipplan::PosNrList& vvPosNr, int count, const SlipSigns& signs)
{
    const std::vector<std::int32_t> rows = printRows(vvTipp, vvPosNr, count);
    SlipDeck deck;
    deck.games = signs.games;
    deck.rows = int(rows.size());
    const std::size_t width = std::size_t(deck.games + 1);
    // One spare row and column let the grid be indexed from 1: with 11 games the width is 12 and
    // row 1 starts at element 12. Games the matrix has no column for keep box 0.
    deck.boxes.assign((rows.size() + 1) * width, 0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::uint8_t* row = vvTipp.row(rows[r]);
        std::uint8_t* out = deck.boxes.data() + (r + 1) * width;
        for (int g = 1; g <= deck.games && g < vvTipp.stride(); ++g)
            out[g] = std::uint8_t(signBox(row[g], g > signs.mainGames, signs.austrian, signs.superOrder));
    }
    return deck;
}

QString rowsUnit(int rows) { return rows == 1 ? QStringLiteral("Tippreihe") : QStringLiteral("Tippreihen"); }
QString slipsUnit(int slips) { return slips == 1 ? QStringLiteral("Tippschein") : QStringLiteral("Tippscheine"); }

QString previewCaption(const QString& tipFileName, int slip, const SlipSplit& split)
{
    QString name = tipFileName;
    name.remove(QStringLiteral(".TIPP"));
    if (name.size() > 30)
        name = name.left(26) + QStringLiteral(" ...");
    auto n = [](int v) { return core::Format(v, u"#,###"); };
    return name + QStringLiteral("  /  Tippschein ") + n(slip) + QStringLiteral(" von ") + n(split.slips())
           + QStringLiteral("  /  Tippreihen ") + n(split.first(slip)) + QStringLiteral(" - ") + n(split.last(slip))
           + QStringLiteral(" von ") + n(split.rows);
}

AroundText rowsPerSlipText(int value, int fields)
{
    if (value == fields)
        return {QStringLiteral("Alle"), QStringLiteral("Tippfelder bedrucken")};
    return {QStringLiteral("Maximal"), QStringLiteral("der ") + QString::number(fields) + QStringLiteral(" Felder bedrucken")};
}

SlipPreview slipPreview(const SlipDeck& deck, const SlipSplit& split, int slip, int fields)
{
    SlipPreview p;
    p.sheet = SlipSheet::empty(deck.games, fields);
    p.own.assign(std::size_t(fields + 1) * std::size_t(deck.games + 1), 0);
    if (slip < 1 || slip > split.slips())
        return p;
    const int first = split.first(slip);
    // The slip's first row lands in field 1: with 10 rows per slip, slip 3 starts at row 21, so
    // row 23 fills field 3. The second condition stops at the sheet's last field when the split
    // puts more rows on a slip than it has fields.
    for (int r = first; r <= split.last(slip) && r - first + 1 <= fields; ++r) {
        const int f = r - first + 1;
        for (int g = 1; g <= deck.games; ++g) {
            const int b = deck.box(r, g);
            if (b < 1 || b > 3)
                continue;
            p.own[std::size_t(f) * std::size_t(deck.games + 1) + std::size_t(g)] = std::uint8_t(b);
            p.sheet.at(g, boxColumn(f, b)) = SlipCell::Tip;
        }
    }
    return p;
}

bool crossByHand(SlipPreview& p, int game, int column)
{
    if (game < 1 || game > p.sheet.games || column < 2 || column > p.sheet.columns() || (column - 1) % 4 == 0)
        return false;
    if (p.sheet.at(game, column) != SlipCell::Empty)
        return false;
    // A field takes four columns, the first of them without a box: column 7 gives field 10 / 4 = 2
    // and box 7 - 4 - 1 = 2.
    const int f = (column + 3) / 4;
    const int m = column - 4 * (f - 1) - 1;
    for (int b = 1; b <= 3; ++b)
        p.sheet.at(game, boxColumn(f, b)) = SlipCell::Empty;
    p.sheet.at(game, column) = m == p.ownBox(f, game) ? SlipCell::Tip : SlipCell::Hand;
    return true;
}

void lotteryClick(LotteryMarks& marks, int box)
{
    // Flipping the lowest bit pairs 0 with 1, 2 with 3 and 4 with 5. The partner takes over the
    // old mark, so a pair without a cross gets one on the clicked box.
    const int partner = box ^ 1;
    const bool was = marks[std::size_t(box)];
    marks[std::size_t(box)] = !was;
    marks[std::size_t(partner)] = was;
}

void lotteryToggle(LotteryMarks& marks, int box)
{
    marks[std::size_t(box)] = !marks[std::size_t(box)];
    if (marks[std::size_t(box)])
        marks[std::size_t(box ^ 1)] = false;
}

void lotteryLeave(LotteryMarks& marks, int box)
{
    if (marks[std::size_t(box)])
        marks[std::size_t(box ^ 1)] = false;
}

void applyArrow(SlipCorrections& k, Arrow arrow, bool extentMode, int step)
{
    const int sign = arrow == Arrow::Up || arrow == Arrow::Left ? -1 : 1;
    const bool vertical = arrow == Arrow::Up || arrow == Arrow::Down;
    int& value = vertical ? (extentMode ? k.height : k.top) : (extentMode ? k.width : k.left);
    value += sign * step;
}

SlipPageResult drawSlipPage(platform::PrintTarget& target, const SlipJob& job, const SlipSheet& sheet)
{
    const SlipPositionResult pos = computeSlipPositions(job.layout, job.positions, job.corrections, PositionUse::Print, job.superGameGap);
    // Message and title are filled before the early return, since an error text can come with ok
    // still set.
    SlipPageResult result{pos.ok, pos.error, pos.error.isEmpty() ? QString() : parameterErrorTitle(pos)};
    if (!pos.ok)
        return result;
    const SlipPageGeometry page = setUpSlipPage(target, pos.layout, job.feed);
    drawSlip(target, page, pos, sheet, job.lotteries, job.number);
    return result;
}

} // namespace printing
