#include "tipwindow/range_preview.h"

#include "core/numbers.h"
#include "filters/block_filter_model.h"
#include "filters/sign_criteria.h"
#include "tipplan/row_matrix.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tipwindow {

int previewStep(int nRows) { return std::max(1, int(core::RoundHalfEven(double(nRows) / 16.0))); }

RangePreview countRangePreview(int iArt, int iBlockNr, int iZeile, bool logEntfernbar,
                               const std::function<void(int position)>& portionDone)
{
    RangePreview p;
    if (iArt < filters::kKindTZ || iArt > filters::kKindGT || iBlockNr < 1 || iBlockNr > filters::kBlocks || iZeile < 1
        || iZeile > 12)
        return p;
    p.upper = std::clamp(g_BLOCKFILTER_iBereichMax[iZeile], 0, kPreviewMaxRange);
    const filters::CountedSigns t = filters::countedSigns(iArt, iBlockNr);
    const bool negated = g_BLOCKFILTER_iNegierung[iArt][iBlockNr] == 1;

    // Rows counted by their state code.
    bool counted[256];
    std::fill(std::begin(counted), std::end(counted), true);
    counted[255] = false;
    if (logEntfernbar) {
        const int first = filters::blockCode(iArt, iBlockNr, iZeile);
        for (int c = 1; c < first && c < 255; ++c)
            counted[c] = false;
        p.subtrahend = g_BLOCKFILTER_nGefiltert[iArt][iBlockNr][iZeile];
    }

    // Rows with the same key (changes: their number; else the mask of counted positions)
    // are judged alike, so each key is judged once on the first row that has it.
    const bool byValue = iZeile == 9;
    const std::size_t keys = byValue ? std::size_t(kPreviewMaxRange + 1) : std::size_t(1) << t.k;
    std::vector<int> hits(keys, 0);
    std::vector<std::int32_t> sample(keys, 0);
    const int n = std::max(0, g_TIPP_nAnzKombiTippPlan);
    const int step = previewStep(n);
    std::uint8_t x[16] = {};
    for (int from = 1; from <= n; from += step) {
        const int to = std::min(n, from + step - 1);
        for (int i = from; i <= to; ++i) {
            const std::int32_t row = vvPosNr(i);
            if (!counted[vvTipp(row, 0)])
                continue;
            const std::uint8_t* bytes = vvTipp.row(row);
            for (int j = 0; j < t.k; ++j)
                x[j] = bytes[t.column[j]];
            std::size_t key = 0;
            if (byValue) {
                key = std::size_t(std::clamp(filters::criterionValue(t, iZeile, x), 0, kPreviewMaxRange));
            } else {
                for (int j = 0; j < t.k; ++j)
                    if (t.counts[iZeile][j] & (1u << (x[j] % 3)))
                        key |= std::size_t(1) << j;
            }
            if (hits[key]++ == 0)
                sample[key] = row;
        }
        if (portionDone)
            portionDone(to);
    }

    for (std::size_t key = 0; key < keys; ++key) {
        if (hits[key] == 0)
            continue;
        const std::uint8_t* bytes = vvTipp.row(sample[key]);
        for (int j = 0; j < t.k; ++j)
            x[j] = bytes[t.column[j]];
        for (int m = 0; m <= p.upper; ++m)
            for (int M = m; M <= p.upper; ++M)
                if (filters::criterionRemoves(t, iZeile, x, m, M, negated))
                    p.counts[m][M] += hits[key];
    }
    return p;
}

QStringList previewHeader(bool logNegiert, int nAusgewählt)
{
    QString games = (nAusgewählt > 0 ? QStringLiteral(" ") : QString()) + QString::number(nAusgewählt);
    games = games.right(2);
    return {logNegiert ? QStringLiteral("FILTER-NEGIERUNG") : QStringLiteral("NORMAL-FILTERUNG"),
            QStringLiteral("Entfernt werden"),
            QStringLiteral("diejenigen Tipp-"),
            logNegiert ? QStringLiteral("reihen, die in-") : QStringLiteral("reihen, die aus-"),
            logNegiert ? QStringLiteral("nerhalb der jew.") : QStringLiteral("serhalb der jew."),
            QStringLiteral("Bereiche liegen!"),
            QStringLiteral("Ausw.= ") + games + QStringLiteral(" Spiel") + (nAusgewählt == 1 ? QString() : QStringLiteral("e")),
            QStringLiteral("----------------")};
}

QString previewRangeLine(int min, int max, int count)
{
    const QString range = (QString::number(min) + QLatin1Char('-') + QString::number(max) + QLatin1Char(':')).leftJustified(7, u' ', true);
    return range + core::Format(count, u"#,##0").rightJustified(9, u' ').right(9);
}

QStringList previewBody(const RangePreview& p, bool logEntfernbar)
{
    QStringList lines;
    for (int m = 0; m <= p.upper; ++m)
        for (int M = m; M <= p.upper; ++M)
            lines << previewRangeLine(m, M, p.shown(m, M));
    if (lines.isEmpty())
        lines << QStringLiteral("Es ist keine") << QStringLiteral("Auswahl möglich!");
    else
        lines << QStringLiteral("----------------") << QStringLiteral("Der gewünschte") << QStringLiteral("Bereich kann per")
              << QStringLiteral("Doppelklick be-") << QStringLiteral("quem in die Ein-") << QStringLiteral("gabefelder über-")
              << QStringLiteral("nommen werden.");
    lines << QStringLiteral("----------------");
    if (logEntfernbar)
        lines << QStringLiteral("Bei 'entfernbar'") << QStringLiteral("wird die Anzahl") << QStringLiteral("d.Tippreihen als")
              << QStringLiteral("Diff.z.aktuellen") << QStringLiteral("Filtereinstel-") << QStringLiteral("lung angezeigt");
    else
        lines << QStringLiteral("Bei 'betroffen'") << QStringLiteral("wird die Anzahl") << QStringLiteral("der Tippreihen")
              << QStringLiteral("aufgrund des un-") << QStringLiteral("gefilterten Zu-") << QStringLiteral("stands angezeigt");
    return lines;
}

bool parsePreviewRange(const QString& sZeile, QString& sMin, QString& sMax)
{
    const int dash = sZeile.indexOf(QLatin1Char('-'));
    const int colon = sZeile.indexOf(QLatin1Char(':'));
    if (dash <= 0 || colon <= dash + 1)
        return false;
    bool okMin = false, okMax = false;
    const int m = sZeile.left(dash).trimmed().toInt(&okMin);
    const int M = sZeile.mid(dash + 1, colon - dash - 1).trimmed().toInt(&okMax);
    if (!okMin || !okMax || m < 0 || M < m || M > kPreviewMaxRange)
        return false;
    sMin = QString::number(m);
    sMax = QString::number(M);
    return true;
}

} // namespace tipwindow
