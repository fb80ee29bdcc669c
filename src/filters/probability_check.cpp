/*
 * Judges one filter bound typed by the user against the result row's p-value or first-rank odds
 * and returns a mark, a title and a German tip text. The basis is filled once from a forecast, and
 * each field check then reads it without changing anything. If every match has a real result, the
 * bound is compared with one exact value, otherwise with a range from lowest to highest. The
 * helpers only word the numbers and the reason for a mixed verdict.
 */
#include "filters/probability_check.h"

#include "core/message_box.h"
#include "core/numbers.h"
#include "filters/result_row_forecast.h"

namespace filters {

namespace {

// Always with the decimal comma and the thousands point, whatever the system's settings.
QString pText(double x) { return core::FormatWith(x, u"0.00", QStringLiteral(","), QStringLiteral(".")); }
QString euroText(double x) { return core::FormatWith(x, u"#,##0", QStringLiteral(","), QStringLiteral(".")); }

// Row 15 selects the p-value wording, any other row the odds wording; the bound appears exactly as
// the caller passed it.
QString explanation(int row, const QString& bound)
{
    QString lines[6] = {
        QString(),
        QStringLiteral("\r\n\r\nWeil in dieser Wettart ausgefallene Spiele als richtig gewertet werden, gibt es nicht"),
        QStringLiteral("nur eine Gewinnreihe, sondern mehrere: Pro ausgefallenem Spiel verdreifacht sich die"),
        row == 15 ? QStringLiteral("Anzahl der Gewinnreihen. Deswegen kann kein exakter p-Wert, sondern nur ein Bereich")
                  : QStringLiteral("Anzahl der Gewinnreihen. Deswegen kann keine exakte Quote, sondern nur ein Bereich"),
        QStringLiteral("ermittelt werden. Da sich die Begrenzung auf ") + bound
            + (row == 15 ? QStringLiteral(" p innerhalb dieses Bereichs befindet,") : QStringLiteral(" € innerhalb dieses Bereichs befindet,")),
        QStringLiteral("sind (oder wären) eine oder mehrere Gewinnreihen herausgefiltert worden!"),
    };
    return YV_FUNC_sZeilen_Verbinden(std::span<QString>(lines), 0);
}

} // namespace

// Index 0 holds the p-value and index 1 the odds, matching row minus 15 in the field check. The
// known count must include the cancelled games, because exactMode subtracts them: 13 known with 1
// cancelled out of 13 gives 12, so the range is used.
ProbabilityCheckBasis probabilityCheckBasis(const ResultRowForecast& f, int known, int cancelled)
{
    ProbabilityCheckBasis b;
    b.matches = f.matches;
    b.known = known;
    b.cancelled = cancelled;
    b.exact[0] = f.pValue;
    b.exact[1] = f.odds[1];
    b.lo[0] = f.pMin;
    b.hi[0] = f.pMax;
    b.lo[1] = f.oddsMin;
    b.hi[1] = f.oddsMax;
    return b;
}

QString knownResultsText(int known, int matches)
{
    // Tested before the singular, so one known result out of one match reads as all results.
    if (known == matches)
        return QStringLiteral("allen Ergebnissen");
    if (known == 1)
        return QStringLiteral("einem bekannten Ergebnis");
    return QString::number(known) + QStringLiteral(" bekannten Ergebnissen");
}

ProbabilityFieldCheck probabilityFieldCheck(int iZeile, bool max, const QString& text, const ProbabilityCheckBasis& b)
{
    ProbabilityFieldCheck out;
    // Other rows and empty inputs return the default: mark Keep, no title, no tip.
    if ((iZeile != 15 && iZeile != 16) || text.isEmpty())
        return out;
    const int i = iZeile - 15;
    // Text that does not parse is judged as a bound of 0.
    const double v = core::parseInForce(text).value_or(0.0);
    const QString notRight = QStringLiteral("Die Filter-Einstellung trifft nicht zu!");
    if (b.exactMode()) {
        const double x = b.exact[i];
        // A bound equal to the value keeps the row.
        const bool wrong = max ? v < x : v > x;
        out.mark = wrong ? ProbabilityMark::Wrong : ProbabilityMark::Right;
        out.title = wrong ? notRight : QStringLiteral("Die Filter-Einstellung trifft zu!");
        out.tip = iZeile == 15 ? QStringLiteral("Der p-Wert liegt bei ") + pText(x) + QStringLiteral(" p")
                               : QStringLiteral("Die Quote liegt bei ") + euroText(x) + QStringLiteral(" Euro");
        return out;
    }
    const double lo = b.lo[i], hi = b.hi[i];
    const bool allKnown = b.known == b.matches;
    const QString s = knownResultsText(b.known, b.matches);
    out.tip = iZeile == 15
        ? QStringLiteral("Der p-Wert liegt nach ") + s + QStringLiteral(" zwischen ") + pText(lo) + QStringLiteral(" p und ")
            + pText(hi) + QStringLiteral(" p")
        : QStringLiteral("Die Quote liegt nach ") + s + QStringLiteral(" zwischen ") + euroText(lo) + QStringLiteral(" und ")
            + euroText(hi) + QStringLiteral(" Euro");
    // With a range of 100 to 300, a maximum of 90 is wrong, 300 is right and 200 is neither; a
    // minimum of 310 is wrong, 100 is right.
    const bool wrong = max ? v < lo : v > hi;
    const bool right = max ? v >= hi : v <= lo;
    if (wrong) {
        out.mark = ProbabilityMark::Wrong;
        out.title = allKnown ? notRight : QStringLiteral("Die Filter-Einstellung kann nicht mehr zutreffen!");
    } else if (right) {
        out.mark = ProbabilityMark::Right;
        out.title = allKnown ? QStringLiteral("Diese Filter-Einstellung trifft zu!")
                             : QStringLiteral("Diese Filter-Einstellung trifft bereits zu!");
    } else if (allKnown) {
        // All results known but still a range: cancelled games leave several winning rows, some
        // kept and some removed.
        out.mark = ProbabilityMark::Mixed;
        out.title = QStringLiteral("Diese Filter-Einstellung war sowohl richtig als auch falsch!");
        out.tip += explanation(iZeile, text);
    } else {
        // The mark stays Keep, since open matches can still decide either way.
        out.title = QStringLiteral("Diese Filter-Einstellung ist zurzeit noch richtig");
    }
    return out;
}

} // namespace filters
