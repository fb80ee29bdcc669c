/*
 * Turns the simulation grid's cells into fixed-width text lines and sends them to a printer,
 * breaking pages as needed. simulationPrintLines() writes the title and filter lines, then for
 * each group gathers its GES rows, scores each run with simulationScore() and
 * simulationNormalisedScore(), and writes the run lines and the sums. printSimulationLines()
 * receives only finished lines, so the layout is settled before the target is touched.
 */
#include "reductions/simulation_print.h"

#include "core/numbers.h"
#include "filters/block_filter_model.h"
#include "platform/print_target.h"
#include "tipplan/plan_model.h"

#include <array>

namespace reductions {

namespace {

// Right-aligns in four characters: 7 becomes three blanks and 7, while longer text keeps its last
// four characters.
QString rightInFour(const QString& text)
{
    return (QStringLiteral("    ") + text).right(4);
}

// Column numbers count from 1; a column the row does not have gives 0.
int cellNumber(const QStringList& cells, int column)
{
    return column - 1 < cells.size() ? core::CLngOrZero(core::Val(cells.at(column - 1))) : 0;
}

QString simulationRule(QChar c)
{
    return QStringLiteral("    ") + QString(89, c);
}

QString boundText(const QString& text)
{
    return text.isEmpty() ? QStringLiteral(".") : text;
}

void baseTipFilterLines(QStringList& out)
{
    const int gt = filters::kKindGT;
    for (int b = 1; b <= 20; ++b) {
        if (markedGameCount(gt, b) == 0)
            continue;
        QString ranks;
        // Looks up the game holding rank e, so the ranks print in ascending order. The search ends
        // at the first such game, selected or not.
        for (int e = 1; e <= 15; ++e)
            for (int j = 1; j <= 15; ++j)
                if (core::CLngOrZero(core::Val(g_TIPPPLAN_sRangfolge[std::size_t(j)])) == e) {
                    if (g_BLOCKFILTER_iSpielauswahl[gt][b][j] > 0)
                        ranks += QString::number(e) + QLatin1Char(' ');
                    break;
                }
        // Padded or cut to 19 characters, so the bounds after it line up.
        QString line = QStringLiteral("    GT-Filter RF: ") + (ranks + QString(19, QLatin1Char(' '))).left(19);
        static const char* const names[5] = {"", "  Anz A: ", "  Anz B: ", "  Anz C: ", "  Anz V: "};
        for (int r = 1; r <= 4; ++r)
            line += QString::fromLatin1(names[r]) + boundText(g_BLOCKFILTER_sMinimum[gt][b][r]) + QStringLiteral(" - ")
                    + boundText(g_BLOCKFILTER_sMaximum[gt][b][r]);
        out << line;
    }
}

} // namespace

double simulationScore(int t13, int t12, int t11, int t10)
{
    // One 12, two 11s and three 10s give 28.27 + 8.15 + 3 = 39.42.
    return t13 * 424.0 + t12 * 424.0 / 15.0 + t11 * 424.0 / 104.0 + t10;
}

int simulationNormalisedScore(double score, int rows)
{
    if (rows <= 0)
        return 0;
    // Adding 0.5 rounds to the nearest whole number: 39.42 from 36 rows gives 78.84 + 0.5, so 79.
    return int(core::Int(score * 72.0 / rows + 0.5));
}

QStringList simulationPrintLines(const std::vector<QStringList>& gridLines, const QString& sTippName)
{
    // These must follow the column table in simulation_grid.cpp, counted from 1.
    enum { kDiff = 3, kRows = 4, kTrf13 = 11, kLast = 16 };
    QStringList out;
    out << simulationRule(QLatin1Char('='))
        << QStringLiteral("    ") + sTippName + QStringLiteral("  Simulationen mit der Brevalonkürzung")
        << simulationRule(QLatin1Char('='));
    baseTipFilterLines(out);
    out << simulationRule(QLatin1Char('-'));
    for (const char* group : {"09", "18", "27"}) {
        // Whole numbers throughout: the sums of many runs and the weighted hits do not fit 16 bits.
        std::array<std::array<long long, 4>, 4> hits{};
        std::array<long long, 4> scores{};
        // Indexed by the row count, with 0 unused, so the runs print in ascending order without a
        // sort; runs with equal counts share one line.
        std::vector<QString> byRows(1001);
        int count = 0;
        for (const QStringList& cells : gridLines) {
            if (cells.size() < 2 || !cells.at(0).startsWith(QLatin1String(group)) || cells.at(1) != QLatin1String("GES"))
                continue;
            ++count;
            const int r = cellNumber(cells, kRows);
            const int d = cellNumber(cells, kDiff);
            int t[4];
            for (int k = 0; k < 4; ++k)
                t[k] = cellNumber(cells, kTrf13 + k);
            const int p = simulationNormalisedScore(simulationScore(t[0], t[1], t[2], t[3]), r);
            // A run outside 1..1000 tip rows has no line, one outside 0..3 no sums.
            if (r >= 1 && r <= 1000) {
                QString& line = byRows[std::size_t(r)];
                for (int c = kDiff; c <= kLast && c <= cells.size(); ++c)
                    if (!cells.at(c - 1).isEmpty())
                        line += rightInFour(cells.at(c - 1));
                line += rightInFour(QString::number(p)) + QStringLiteral("    ");
            }
            // Difference 0 is added up as well, but the sums line shows only 1 to 3.
            if (d >= 0 && d <= 3) {
                for (int k = 0; k < 4; ++k)
                    hits[std::size_t(d)][std::size_t(k)] += t[k];
                scores[std::size_t(d)] += p;
            }
        }
        for (int r = 1; r <= 1000; ++r)
            if (!byRows[std::size_t(r)].isEmpty())
                out << byRows[std::size_t(r)] + QLatin1Char(' ');
        out << simulationRule(QLatin1Char('-'));
        // Takes the runs as spread evenly over the three differences: 10 runs give 3.33, so the
        // divisor is 3. A single run gives 0, and the mean is left out.
        const int g = int(core::RoundHalfEven(count / 3.0));
        QString sums(9, QLatin1Char(' '));
        for (int d = 1; d <= 3; ++d) {
            if (d > 1)
                sums += QString(12, QLatin1Char(' '));
            for (int k = 0; k < 4; ++k)
                sums += rightInFour(QString::number(hits[std::size_t(d)][std::size_t(k)]));
            if (g > 0)
                sums += rightInFour(QString::number(qint64(core::Int(double(scores[std::size_t(d)]) / g))));
        }
        out << sums << simulationRule(QLatin1Char('='));
    }
    return out;
}

bool printSimulationLines(platform::PrintTarget& target, const QStringList& lines)
{
    target.setFont(platform::PrintFont{QStringLiteral("Courier New"), 10.0});
    for (const QString& line : lines) {
        // Checked before printing, so a line that would cross the bottom edge starts the next page
        // instead.
        if (target.currentY() + target.textHeight() > target.pageHeight()) {
            target.newPage();
            target.setCurrentX(0);
            target.setCurrentY(0);
        }
        target.printLine(line);
    }
    return target.endDoc();
}

} // namespace reductions
