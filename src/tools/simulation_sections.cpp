/*
 * Moves the back-test's parameters and week results between typed values and the text of the
 * settings file, and computes a week's cost and return. Both parameter readers go through
 * readShared() and differ in the defaults they hand it. A week's result is turned into text by
 * resultLine(), stored under a numbered key by writeResultLine() and read back by
 * readResultLines(), which stops at the first gap; a run therefore has to number its lines from 1
 * without leaving one out.
 */
#include "tools/simulation_sections.h"

#include "core/ini_access.h"
#include "core/numbers.h"

#include <cmath>

namespace tools {

namespace {

const QString kBrevalon = QStringLiteral("BREVALON");
const QString kSimulation = QStringLiteral("SIMULATION");
const QString kFee = QStringLiteral("SIM Scheingebühr");
const QString kFeeWanted = QStringLiteral("SIM Scheingebühr berücksichtigen");
const QString kCorrection = QStringLiteral("SIM Quotenkorrektur durchführen");
const QString kLevelFrom = QStringLiteral("SIM Quotenniveau von");
const QString kLevelTo = QStringLiteral("SIM Quotenniveau bis");
const QString kQuestion = QStringLiteral("SIM Anzeige Abfrage");

// w blanks in front, then the last w characters.
QString rightIn(const QString& text, int w) { return (QString(w, u' ') + text).right(w); }

QString lineKey(int number) { return QStringLiteral("#") + QString::number(number).rightJustified(4, u'0'); }

// The levels and the question have their ranges; a file value outside them takes the default.
int within(int v, int lo, int hi, int def) { return v >= lo && v <= hi ? v : def; }

// The caller's defaults apply to the two check boxes and the question. Out-of-range values are
// replaced by the default, not moved to the nearest bound: a stored lower level of 9 becomes 1,
// not 7.
void readShared(BacktestParameters& p, const QString& f, int feeWanted, int correction, int question)
{
    p.levelFrom = within(INI_FUNC_iGetInteger(kBrevalon, kLevelFrom, 1, f), 1, 7, 1);
    p.levelTo = within(INI_FUNC_iGetInteger(kBrevalon, kLevelTo, 7, f), 1, 7, 7);
    p.slipFee = INI_FUNC_iGetCheckBox(kBrevalon, kFeeWanted, feeWanted, f) == 1;
    p.oddsCorrection = INI_FUNC_iGetCheckBox(kBrevalon, kCorrection, correction, f) == 1;
    p.feePerSlip = INI_FUNC_dGetDouble(kBrevalon, kFee, 0.5, f);
    p.continueQuestionSeconds = within(INI_FUNC_iGetInteger(kBrevalon, kQuestion, question, f), 0, 99, question);
}

} // namespace

BacktestParameters readRunParameters(const QString& sIniDatei)
{
    const QString& f = sIniDatei;
    BacktestParameters p;
    p.fromYear = INI_FUNC_iGetInteger(kBrevalon, QStringLiteral("SIM von Jahr"), 2004, f);
    p.fromWeek = INI_FUNC_iGetInteger(kBrevalon, QStringLiteral("SIM von Woche"), 32, f);
    p.toYear = INI_FUNC_iGetInteger(kBrevalon, QStringLiteral("SIM bis Jahr"), 2022, f);
    p.toWeek = INI_FUNC_iGetInteger(kBrevalon, QStringLiteral("SIM bis Woche"), 33, f);
    // Fee and odds correction default to off here but to on in readWindowParameters(), so without
    // these keys in the file the two readers give different parameters.
    readShared(p, f, 0, 0, 2);
    return p;
}

BacktestParameters readWindowParameters(const QString& sIniDatei, const BacktestParameters& span)
{
    // Of the copied span just the four year and week fields survive; readShared() overwrites the
    // other six.
    BacktestParameters p = span;
    readShared(p, sIniDatei, 1, 1, 2);
    return p;
}

bool writeParameters(const BacktestParameters& p, const QString& sIniDatei)
{
    const QString& f = sIniDatei;
    bool ok = true;
    // The write stands before "&& ok" so that it still runs after an earlier failure; the other
    // way round, one failed key would skip the rest.
    auto i = [&](const QString& key, int v) { ok = INI_SetInteger(kBrevalon, key, v, f) && ok; };
    i(QStringLiteral("SIM von Jahr"), p.fromYear);
    i(QStringLiteral("SIM von Woche"), p.fromWeek);
    i(QStringLiteral("SIM bis Jahr"), p.toYear);
    i(QStringLiteral("SIM bis Woche"), p.toWeek);
    i(kLevelFrom, p.levelFrom);
    i(kLevelTo, p.levelTo);
    ok = INI_SetCheckBox(kBrevalon, kFeeWanted, p.slipFee ? 1 : 0, f) && ok;
    ok = INI_SetCheckBox(kBrevalon, kCorrection, p.oddsCorrection ? 1 : 0, f) && ok;
    ok = INI_SetDouble(kBrevalon, kFee, p.feePerSlip, f) && ok;
    i(kQuestion, p.continueQuestionSeconds);
    return ok;
}

double weekCost(int nGespielt, double dGebührJeSchein)
{
    // Adding 11 before the division rounds up to started slips: 12 rows give 23/12, one slip, 13
    // rows give 24/12, two, and 0 rows none. At a fee of 0.50, 13 rows cost 6.50 + 1.00 = 7.50.
    return nGespielt * 0.5 + std::floor((nGespielt + 11) / 12.0) * dGebührJeSchein;
}

double returnPercent(double dGewinn, double dKosten)
{
    // Keeps a zero or negative cost out of the division.
    if (dKosten <= 0)
        return 0;
    return std::fabs(dGewinn * 100.0 / dKosten);
}

QString resultLine(const WeekResult& w)
{
    QStringList f;
    f << w.year << w.week << QString::number(w.level);
    // The test is for null, not empty: an untouched QString drops the field, while an empty but
    // assigned one still adds a blank field. With four ranks the line has 15 fields without the
    // sum and 16 with it, and simulationDisplay() tells the two kinds apart by that count.
    if (!w.favouriteSum.isNull())
        f << w.favouriteSum;
    double total = 0;
    for (int t : w.hits)
        f << rightIn(QString::number(t), 5);
    for (double g : w.winnings) {
        f << rightIn(core::Format(g, u"###,##0.00"), 13);
        total += g;
    }
    f << rightIn(core::Format(total, u"###,##0.00"), 13) << rightIn(core::Format(w.cost, u"###,##0.00"), 13)
      << rightIn(core::Format(total - w.cost, u"###,##0.00"), 13)
      << rightIn(core::Format(returnPercent(total, w.cost), u"###,##0.00") + QStringLiteral("%"), 10);
    return f.join(u';');
}

// Without this, a run of 10 lines over an older one of 30 would leave #0011 to #0030 in place, and
// readResultLines() would read them as part of the new run.
bool clearResultLines(const QString& sIniDatei) { return iniDeleteSection(kSimulation, sIniDatei); }

bool writeResultLine(int number, const QString& sZeile, const QString& sIniDatei)
{
    // Beyond the limit the key would grow to five digits and readResultLines() would not look for
    // it.
    if (number < 1 || number > kResultLineLimit)
        return false;
    return INI_SetString(kSimulation, lineKey(number), sZeile, sIniDatei);
}

QStringList readResultLines(const QString& sIniDatei)
{
    QStringList out;
    for (int n = 1; n <= kResultLineLimit; ++n) {
        const QString line = INI_FUNC_sGetString(kSimulation, lineKey(n), QString(), sIniDatei);
        // A missing key and an empty value both end the reading: with #0001, #0002 and #0004
        // stored, two lines come back.
        if (line.isEmpty())
            break;
        out << line;
    }
    return out;
}

} // namespace tools
