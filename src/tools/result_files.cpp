/*
 * Builds semicolon-separated result lines for an evaluated tip and adds them to text files in the
 * tip's folder. Each writer first checks that the week can be evaluated, then takes the file's
 * present text, adds its line and passes the grown text on. Without a batch that text is written
 * at once; with one it stays in memory until commit, and later lines for the same file build on
 * it. The tip line carries running balances that are read back from the last line of the file, so
 * its lines must be added in week order and keep their field layout.
 */
#include "tools/result_files.h"

#include "core/message_box.h"
#include "core/numbers.h"
#include "core/read_failure.h"
#include "core/utilities.h"
#include "core/typed_names.h"
#include "platform/codec.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "core/program_settings_values.h"
#include "predictions/odds_completeness.h"
#include "reductions/random_reduction.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace tools {

namespace {

// One overall balance and one for each level 1 to 7; it must match the size of the sums array.
constexpr int kResultFileSums = 8;

// Right-aligns s in w characters. Longer text loses its left end, so w has to cover the largest
// value expected.
QString resultFileRight(const QString& s, int w)
{
    const QString t = QString(w, u' ') + s;
    return t.right(w);
}

QString resultFileMoney(double x) { return resultFileRight(core::Format(x, u"#,##0.00"), 15); }

// The tip's path with ".TIPP" replaced by the given ending.
QString resultFileBesideTip(const QString& sTippMitPfad, const QString& ending)
{
    // A path without the ending is kept whole and simply gets the new ending added.
    QString s = sTippMitPfad;
    if (s.endsWith(QLatin1String(".TIPP"), Qt::CaseInsensitive))
        s.chop(5);
    return s + ending;
}

// The level range is that of the per-level balances, entries 1 to 7 of the sums.
bool resultFileEvaluable(int level) { return level >= 1 && level <= 7 && PROGNOSE_FUNC_logQuotenVollständig(1); }

QString resultFileNotEvaluable() { return QStringLiteral("die Woche hat kein Quotenniveau oder unvollständige Wettquoten"); }

// The files only grow: the old text, a line break where it lacks one, and the new line.
void resultFileAddLine(QString& text, const QString& line)
{
    if (!text.isEmpty() && !text.endsWith(QStringLiteral("\r\n")))
        text += QStringLiteral("\r\n");
    text += line + QStringLiteral("\r\n");
}

TipResultWrite resultFileWrite(const QString& file, const QString& text)
{
    // The text grew from what the file gave: one there that could not be read gave nothing, and
    // the lines of this run alone never replace it.
    const platform::FileRead there = platform::readFileAs(file, platform::FileKind::Any);
    if (core::toldUnreadable(there, QStringLiteral("Die neuen Zeilen wurden nicht angefügt.")))
        return TipResultWrite::WriteFailed;
    // The whole file is replaced, not extended, so text must hold the old lines as well as the new
    // one.
    if (!platform::writeFileAtomically(file, platform::toCp1252(text))) {
        yvMsgBoxText(QStringLiteral("Die Ergebnisdatei\r\n") + platform::displayPath(file) + QStringLiteral("\r\nkonnte nicht geschrieben werden."),
                     vbExclamation, QStringLiteral("Ergebnisdatei"));
        return TipResultWrite::WriteFailed;
    }
    return TipResultWrite::Written;
}

QString resultFileText(const QString& file)
{
    // The read status is not looked at here: an unreadable file looks like an empty one until
    // resultFileWrite reads it again and refuses.
    const platform::FileRead old = platform::readFileAs(file, platform::FileKind::Any);
    return platform::fromCp1252(old.bytes);
}

// The grown text of the file reaches the disk at once, or at the batch's commit.
TipResultWrite resultFileKeep(const QString& file, const QString& text, ResultFileBatch* batch)
{
    if (!batch)
        return resultFileWrite(file, text);
    // With a batch, Written only means noted for commit. A failed write shows up later, in the
    // result of commit and its missed entry.
    batch->grown(file);
    return TipResultWrite::Written;
}

TipResultWrite resultFileAppend(const QString& file, const QString& line, ResultFileBatch* batch)
{
    // Gives the reference something to bind to when there is no batch. With a batch it points at
    // the batch's own text, so the added line stays there for the next one.
    QString read;
    QString& text = batch ? batch->text(file) : (read = resultFileText(file));
    resultFileAddLine(text, line);
    return resultFileKeep(file, text, batch);
}

// Rows are counted from 1; a row the balance does not have counts as 0 hits.
double resultFileHits(const TipResultInput& in, int row)
{
    return row >= 1 && row <= int(in.balance.rows.size()) ? resultFigure(in.balance.rows[std::size_t(row - 1)].hitsText)
                                                           : 0.0;
}

QString resultFileHitsText(const TipResultInput& in, int row)
{
    return row >= 1 && row <= int(in.balance.rows.size()) ? in.balance.rows[std::size_t(row - 1)].hitsText : QString();
}

} // namespace

// Text that is no number counts as 0, so one odd figure does not stop a line from being built.
double resultFigure(const QString& text)
{
    try {
        return YV_FUNC_dZahl_Aus_Text(text);
    } catch (const core::ConversionError&) {
        return 0.0;
    }
}

QString tipResultFile(const QString& sTippMitPfad)
{
    const QString whole = platform::fileNameOf(sTippMitPfad);
    // Drops the first 8 characters of the file name: "ABCDEFGHTip1.TIPP" leads to "Tip1.TEST".
    // Tips in one folder that differ only in those characters share a result file.
    QString name = whole.mid(8);
    // A name of 8 characters or fewer before ".TIPP" would leave no file name at all.
    if (name.isEmpty() || name.startsWith(u'.'))
        name = whole;
    if (name.endsWith(QLatin1String(".TIPP"), Qt::CaseInsensitive))
        name = name.left(name.size() - 5) + QStringLiteral(".TEST");
    const qsizetype cut = sTippMitPfad.size() - whole.size();
    return sTippMitPfad.left(cut) + name;
}

double tipResultCost(int nGespielt)
{
    if (nGespielt <= 0)
        return 0.0;
    // 0.50 per row plus 0.35 per started dozen, the integer division rounding up: 13 rows give 24
    // / 12 = 2 dozens, so 6.50 + 0.70 = 7.20.
    return nGespielt * 0.50 + double((nGespielt + 11) / 12) * 0.35;
}

std::optional<std::array<double, 8>> tipResultSums(const QString& sInhalt, int ranks)
{
    std::array<double, 8> sums{};
    // The last line that is not blank, looked for from the end: the file grows by a line a week.
    QString last;
    for (qsizetype end = sInhalt.size(); end >= 0 && last.isEmpty();) {
        // Starts two characters before end, so the line break found in the previous pass is not
        // found again. Below 2 the start would be negative, which lastIndexOf counts from the end
        // of the text.
        const qsizetype at = end >= 2 ? sInhalt.lastIndexOf(QStringLiteral("\r\n"), end - 2) : -1;
        last = QStringView(sInhalt).mid(at + 2, end - (at + 2)).trimmed().toString();
        end = at;
    }
    if (last.isEmpty())
        return sums; // a new or empty file starts at 0
    const QStringList f = last.split(u';');
    // Three leading fields, three blocks of one field per rank and three totals stand before the
    // sums. With 4 ranks they start at field 18 and the line has 26 fields; a line written with
    // another rank count is rejected.
    const int first = 6 + 3 * ranks;
    if (f.size() != first + kResultFileSums)
        return std::nullopt;
    // A spreadsheet's error value ("#WERT!") or an overflowed amount gives no sum to carry on.
    for (int k = 0; k < kResultFileSums; ++k) {
        try {
            sums[std::size_t(k)] = YV_FUNC_dZahl_Aus_Text(f[first + k]);
        } catch (const core::ConversionError&) {
            return std::nullopt;
        }
        if (!std::isfinite(sums[std::size_t(k)]))
            return std::nullopt;
    }
    return sums;
}

QString tipResultLine(const TipResultInput& in, std::array<double, 8>& sums)
{
    const int n = std::max(0, in.ranks);
    // A rank without a balance row gives null and is printed as 0.00 or blanks, which keeps the
    // field count that tipResultSums checks.
    const auto row = [&](int k) -> const evaluation::HitBalanceRow* {
        return k >= 1 && k <= int(in.balance.rows.size()) ? &in.balance.rows[std::size_t(k - 1)] : nullptr;
    };
    QStringList f;
    f << core::shownTipName(in.tipPath) + QStringLiteral(".TIPP") << QString::number(in.level)
      << resultFileRight(core::Format(in.played, u"#,##0"), 9);
    for (int k = 1; k <= n; ++k)
        f << resultFileMoney(row(k) ? resultFigure(row(k)->quoteText) : 0.0);
    for (int k = 1; k <= n; ++k)
        f << resultFileRight(row(k) ? row(k)->hitsText : QString(), 9);
    for (int k = 1; k <= n; ++k)
        f << resultFileMoney(row(k) ? row(k)->winnings : 0.0);
    const double cost = tipResultCost(in.played), balance = in.balance.total - cost;
    f << resultFileMoney(in.balance.total) << resultFileMoney(cost) << resultFileMoney(balance);
    // The caller's sums are changed before they are printed, so the line already includes its own
    // week. With 10.00 carried, winnings of 5.00 and a cost of 7.20, the overall balance becomes
    // 7.80.
    sums[0] += balance;
    if (in.level >= 1 && in.level <= 7)
        sums[std::size_t(in.level)] += balance;
    for (double s : sums)
        f << resultFileMoney(s);
    return f.join(u';');
}

// Writes whatever is still waiting. After an explicit commit the list is empty and nothing is
// written twice.
ResultFileBatch::~ResultFileBatch() { commit(); }

QString& ResultFileBatch::text(const QString& file)
{
    // The file is read on the first request only; later ones get the text in memory, including
    // lines not yet on disk.
    auto it = texts_.find(file);
    if (it == texts_.end())
        it = texts_.emplace(file, resultFileText(file)).first;
    return it->second;
}

bool ResultFileBatch::commit()
{
    // Each grown file is tried even after another has failed. Written texts stay in memory for
    // further lines, while a failed one is dropped and read afresh when next asked for.
    bool ok = true;
    for (const QString& file : grown_) {
        if (resultFileWrite(file, texts_[file]) == TipResultWrite::Written)
            continue;
        ok = false;
        missed(file, QStringLiteral("die Datei konnte nicht geschrieben werden"), pending_[file]);
        // What did not reach the disk is not written again with the next lines.
        texts_.erase(file);
    }
    grown_.clear();
    pending_.clear();
    return ok;
}

TipResultWrite TESTDATEI_Tippzeile_Schreiben(const TipResultInput& in, ResultFileBatch* batch)
{
    const QString file = tipResultFile(in.tipPath);
    if (!resultFileEvaluable(in.level)) {
        if (batch)
            batch->missed(file, resultFileNotEvaluable());
        return TipResultWrite::NotEvaluable;
    }
    QString read;
    QString& text = batch ? batch->text(file) : (read = resultFileText(file));
    // Taken before the new line is added. In a batch the text may end with a line not yet on disk,
    // so several weeks in one batch still carry their balances forward.
    std::optional<std::array<double, 8>> sums = tipResultSums(text, in.ranks);
    // Carrying on from 0 here would lose the balances built up so far, so the file is left as it
    // is.
    if (!sums) {
        yvMsgBoxText(QStringLiteral("Die letzte Zeile der Ergebnisdatei\r\n") + platform::displayPath(file)
                         + QStringLiteral("\r\nenthält keine laufenden Salden. Die Zeile dieses Tipps wird nicht angefügt."),
                     vbExclamation, QStringLiteral("Ergebnisdatei"));
        if (batch)
            batch->missed(file, QStringLiteral("ihre letzte Zeile enthält keine laufenden Salden"));
        return TipResultWrite::SumsUnreadable;
    }
    resultFileAddLine(text, tipResultLine(in, *sums));
    return resultFileKeep(file, text, batch);
}

// Keeps the whole tip name, where tipResultFile drops its first 8 characters.
QString weightingResultFile(const QString& sTippMitPfad) { return resultFileBesideTip(sTippMitPfad, QStringLiteral(".TEST")); }

QString weightingResultLine(const TipResultInput& in, int iMindestdifferenz, double dGewichtung, double dAbweichung)
{
    const int n = std::max(0, in.ranks);
    QString line = core::Format(iMindestdifferenz, u"#0").right(1) + u';' + resultFileRight(core::Format(dGewichtung, u"#0.00"), 4)
                   + u';' + resultFileRight(core::Format(dAbweichung, u"#0.00"), 5) + u';';
    // One row more than there are ranks: the hit class just below the last winning one.
    for (int i = 1; i <= n + 1; ++i)
        line += resultFileRight(resultFileHitsText(in, i), 5) + u';';
    // Rows 1..14 cover 13 down to 0 hits; the score weighs each row by its hits plus one.
    double counted = 0, weighted = 0;
    for (int i = 1; i <= 14; ++i) {
        const double hits = resultFileHits(in, i);
        counted += hits;
        weighted += (15 - i) * hits;
    }
    weighted += resultFileHits(in, 14);
    // A score over rows other than the played ones would compare tips on different grounds.
    if (counted > 0 && std::lround(counted) == in.played)
        line += resultFileRight(core::Format(weighted / counted, u"#0.0"), 8);
    return line;
}

QString leagueResultFile(const QString& sTippMitPfad) { return resultFileBesideTip(sTippMitPfad, QStringLiteral("-LIGA.TEST")); }

// The result brings its own semicolon and is four characters wide in each case, so the columns
// line up. "Bundesliga" must match exactly; a longer name containing it falls to DIV.
QString leagueKind(const QString& sLigaSpiel3)
{
    if (sLigaSpiel3.startsWith(QLatin1String("EM")))
        return QStringLiteral("EM ;");
    if (sLigaSpiel3.startsWith(QLatin1String("WM")))
        return QStringLiteral("WM ;");
    if (sLigaSpiel3 == QLatin1String("Bundesliga"))
        return QStringLiteral("BL ;");
    return QStringLiteral("DIV;");
}

QString leagueResultLine(const LeagueResultInput& in)
{
    const TipResultInput& t = in.tip;
    const int n = std::clamp(t.ranks, 0, 7);
    QString line = in.endDate + u';' + in.weekYear + u';' + leagueKind(in.game3League);
    const auto money = [](double x) { return resultFileRight(core::Format(x, u"#,##0.00"), 12); };
    double sum = 0;
    for (int k = 1; k <= n; ++k) {
        const evaluation::HitBalanceRow* r = k <= int(t.balance.rows.size()) ? &t.balance.rows[std::size_t(k - 1)] : nullptr;
        const double gewinn = r ? r->winnings : 0.0;
        sum += gewinn;
        // Four fields per rank: winners, own hits, quote and own winnings.
        line += QString::number(in.winners[std::size_t(k)], 'f', 0) + u';' + resultFileRight(resultFileHitsText(t, k), 7) + u';'
                + money(r ? resultFigure(r->quoteText) : 0.0) + u';' + money(gewinn) + u';';
    }
    // The two rows after the last rank give their hits only; with 4 ranks these are rows 5 and 6.
    line += resultFileRight(resultFileHitsText(t, n + 1), 7) + u';' + resultFileRight(resultFileHitsText(t, n + 2), 7) + u';';
    // The sum covers just the ranks printed above and is not taken from the balance's own total.
    line += money(sum) + u';' + resultFileRight(core::Format(t.played, u"#,##0"), 12) + u';';
    return line;
}

TipResultWrite TESTDATEI_Ergebnis_Schreiben(const TipResultInput& in, ResultFileBatch* batch)
{
    // Entries 1 and 2 of the weighting only choose the kind of line: equal values lead to the line
    // with running balances, different ones to the weighting line, which prints entry 0.
    if (g_ZK_dPrognoseGewichtung[1] == g_ZK_dPrognoseGewichtung[2])
        return TESTDATEI_Tippzeile_Schreiben(in, batch);
    const QString file = weightingResultFile(in.tipPath);
    if (!resultFileEvaluable(in.level)) {
        if (batch)
            batch->missed(file, resultFileNotEvaluable());
        return TipResultWrite::NotEvaluable;
    }
    return resultFileAppend(file, weightingResultLine(in, g_ZK_iInterneMindestdifferenz, g_ZK_dPrognoseGewichtung[0], g_ZK_dAbweichungProzent),
                            batch);
}

TipResultWrite TESTDATEI_Ligazeile_Schreiben(const LeagueResultInput& in, ResultFileBatch* batch)
{
    if (!resultFileEvaluable(in.tip.level)) {
        if (batch)
            batch->missed(leagueResultFile(in.tip.tipPath), resultFileNotEvaluable());
        return TipResultWrite::NotEvaluable;
    }
    // League lines carry no running balances, so the old text is not examined before the line is
    // added.
    return resultFileAppend(leagueResultFile(in.tip.tipPath), leagueResultLine(in), batch);
}

} // namespace tools
