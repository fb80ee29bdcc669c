/*
 * Converts between the text forms of the base-filter batch and its values: numbered INI entries
 * become lines, a line becomes fields, a game's requirement becomes a criterion row, and played
 * rows become digit lines that are later read back as row numbers. The only state kept here is the
 * installed window opener; playedRowLines reads the global tip table.
 */
#include "tipwindow/base_filter_batch.h"

#include "core/ini_access.h"
#include "core/startup_tables.h"
#include "tipplan/row_matrix.h"

#include <algorithm>

namespace tipwindow {

namespace {
std::function<bool()> g_baseFilterWindowOpener;
}

void setBaseFilterWindowOpener(std::function<bool()> opener)
{
    g_baseFilterWindowOpener = std::move(opener);
}

bool openBaseFilterWindow()
{
    // With no opener installed the batch goes on as if its lines had been requested.
    return !g_baseFilterWindowOpener || g_baseFilterWindowOpener();
}

QStringList baseFilterLines(const QString& sIni)
{
    QStringList lines;
    if (sIni.isEmpty())
        return lines;
    for (int i = 1; i <= 999; ++i) {
        const QString s = INI_FUNC_sGetString(QStringLiteral("BASIS"), QStringLiteral("#%1").arg(i, 3, 10, QLatin1Char('0')), QString(), sIni);
        if (s.isEmpty())
            break;
        lines << s;
    }
    return lines;
}

BaseFilterLine splitBaseFilterLine(const QString& sLine, int iAnzSpiele)
{
    const QStringList fields = sLine.split(QLatin1Char(';'));
    // A line with too few fields gives empty ones instead of an access beyond the list.
    auto field = [&](int i) { return i < fields.size() ? fields[i].trimmed() : QString(); };
    BaseFilterLine line;
    line.minDifference = field(0);
    line.target = field(1);
    // Fields 0 and 1 hold the difference and the target, so game 1 stands in field 2; games[0]
    // stays empty.
    for (int g = 1; g <= std::min(iAnzSpiele, 15); ++g)
        line.games[g] = field(1 + g);
    return line;
}

int baseFilterCriterionRow(const QString& sFeld)
{
    if (sFeld == QLatin1String("1"))
        return 1;
    if (sFeld == QLatin1String("0"))
        return 2;
    if (sFeld == QLatin1String("2"))
        return 3;
    if (sFeld == QLatin1String("V"))
        return 4;
    return 0;
}

QByteArray playedRowLines(int iAnzSpiele)
{
    QByteArray text;
    for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k) {
        // Position k of the plan is turned into its row number first; state 0 marks a played row.
        const auto r = std::as_const(vvPosNr)[k];
        if (vvTipp.state(r) != 0)
            continue;
        for (int g = 1; g <= iAnzSpiele; ++g)
            text += char('0' + vvTipp(r, g));
        text += "\r\n";
    }
    return text;
}

std::vector<int> collectedRowNumbers(const QByteArray& text, int iAnzSpiele)
{
    std::vector<int> rows;
    for (QByteArray line : text.split('\n')) {
        // Trimming removes the carriage return that splitting at the line feed leaves behind.
        line = line.trimmed();
        if (line.size() != iAnzSpiele)
            continue;
        int r = 1;
        bool ok = true;
        for (int g = 1; g <= iAnzSpiele && ok; ++g) {
            const char c = line[g - 1];
            ok = c == '1' || c == '0' || c == '2';
            if (ok)
                r += g_TIPP_nReihenGewicht(iAnzSpiele, g, c - '0');
        }
        if (ok)
            rows.push_back(r);
    }
    // std::unique drops only equal neighbours, so sorting comes first: 7, 3, 7 becomes 3, 7.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

} // namespace tipwindow
