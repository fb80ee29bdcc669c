/*
 * Turns a system's row numbers into printable pages. Blocks of up to 48 rows are set as columns,
 * so output line j of a block carries position j of its rows. systemPrintPages opens a page with
 * the header when none is open, and its finishPage pads and closes it; lines and blocksOnPage
 * describe the page at pages.back() and must follow what is pushed there.
 */
#include "systems/system_printout.h"

#include "core/numbers.h"
#include "systems/system_overview.h"

namespace systems {

namespace {

// Width of a row line without margin and trailing gap: 6 characters of label, 48 signs and three
// gaps of 3 make 63. Changing kRowsPerBlock or kGroup changes that sum.
constexpr int kRuleWidth = 63;
constexpr int kRowsPerBlock = 48;
constexpr int kGroup = 12;
constexpr int kLastBodyLine = 53;
const QString kMargin(5, QLatin1Char(' '));

QString centred(const QString& s)
{
    // A text of 20 characters yields 21.5, rounded to 22 spaces; one wider than the rule gets the
    // margin only.
    const int k = int(core::RoundHalfEven((kRuleWidth - double(s.size())) / 2));
    return kMargin + (k > 0 ? QString(k, QLatin1Char(' ')) : QString()) + s;
}

} // namespace

QString printCountsLine(int twoWays, int dw, int rows)
{
    QString t;
    if (twoWays == 1)
        t += QStringLiteral("1 Zweiweg ");
    else if (twoWays > 1)
        t += QString::number(twoWays) + QStringLiteral(" Zweiwege ");
    if (twoWays > 0 && dw > 0)
        t += QStringLiteral("und ");
    if (dw == 1)
        t += QStringLiteral("1 Dreiweg ");
    else if (dw > 1)
        t += QString::number(dw) + QStringLiteral(" Dreiwege ");
    return t + QStringLiteral("in ") + core::Format(rows, u"#,##0") + QStringLiteral(" Systemreihen");
}

std::vector<PrintPage> systemPrintPages(const QString& sName, int twoWays, int dw, const std::int32_t* rows, int count)
{
    const int W = twoWays + dw;
    std::vector<PrintPage> pages;
    if (W < 1 || count < 1)
        return pages;
    std::vector<QString> signs(static_cast<std::size_t>(count));
    for (int c = 0; c < count; ++c)
        signs[std::size_t(c)] = rowSigns(rows[c], W);
    // A block takes W lines and two blanks; 49 is the 53 body lines less 6 header lines, plus the
    // two blanks left out after the block that fills the page. W = 10 gives 4 blocks and 6 + 4 *
    // 12 - 2 = 52 lines, padded to 53.
    const int blocksPerPage = std::max(1, 49 / (W + 2));
    int lines = 0, blocksOnPage = 0, printed = 0;
    auto finishPage = [&] {
        PrintPage& page = pages.back();
        for (; lines < kLastBodyLine; ++lines)
            page.push_back({});
        page.push_back({kMargin + QString(kRuleWidth, QLatin1Char(' ')), 5});
        const QString label = (QString(10, QLatin1Char(' ')) + QStringLiteral("Seite: ") + core::Format(int(pages.size()), u"#,##0")).right(10);
        page.push_back({kMargin + QString(53, QLatin1Char(' ')) + label, 5});
        page.push_back({});
        lines = 0;
        blocksOnPage = 0;
    };
    while (printed < count) {
        if (blocksOnPage == 0) {
            pages.emplace_back();
            const QString rule = kMargin + QString(kRuleWidth, QLatin1Char('='));
            pages.back() = {{}, {rule}, {centred(QStringLiteral("KelvoraIII-System \"") + sName + QLatin1Char('"'))},
                            {centred(printCountsLine(twoWays, dw, count))}, {rule}, {}};
            lines = 6;
        }
        const int inBlock = std::min(kRowsPerBlock, count - printed);
        for (int j = 1; j <= W; ++j) {
            QString line = kMargin + QStringLiteral("%1").arg(j, 2) + QStringLiteral(":   ");
            for (int k = 0; k < inBlock; ++k) {
                line += signs[std::size_t(printed + k)][j - 1];
                if ((k + 1) % kGroup == 0)
                    line += QStringLiteral("   ");
            }
            pages.back().push_back({line});
        }
        lines += W;
        printed += inBlock;
        ++blocksOnPage;
        // When a full block both fills the page and ends the system, the page closes here and the
        // loop ends, so no empty page follows.
        if (blocksOnPage == blocksPerPage && inBlock == kRowsPerBlock) {
            finishPage();
        } else {
            pages.back().push_back({});
            pages.back().push_back({});
            lines += 2;
            if (printed >= count)
                finishPage();
        }
    }
    return pages;
}

} // namespace systems
