/*
 * Prices one set of played rows against each week line of a statistics text and stores one result
 * line per week. quickEvaluationRun reads the whole text, clears the old result lines, then hands
 * line after line to quickEvaluationLine and numbers the results from 1. Pricing goes through the
 * global prize variables of the fixture list, so weeks are worked one after the other, each
 * overwriting the one before. The bet type's game and rank counts must be set before a line is
 * priced.
 */
#include "tools/quick_evaluation.h"

#include "core/bettype_values.h"
#include "core/numbers.h"
#include "evaluation/evaluation_state.h"
#include "evaluation/odds.h"
#include "fixtures/fixture_list.h"
#include "fixtures/prediction_state.h"
#include "platform/file_io.h"
#include "platform/profile_file.h"
#include "tipplan/row_matrix.h"

#include <algorithm>

namespace tools {

namespace {

// A line with too few fields reads as 0 from the missing field on; i must not be negative.
double quickField(const QStringList& f, int i)
{
    return i < f.size() ? core::Val(f.at(i)) : 0.0;
}

} // namespace

bool quickEvaluationPredictionFits()
{
    const int t = g_PROGNOSE_iTabElementNr;
    if (t < 0 || t > 13)
        return false;
    for (int g = 1; g <= 13; ++g)
        if (g_PROGNOSE_vvGrundtipp[t][g] != QLatin1String("1-0-2"))
            return false;
    return true;
}

std::vector<RowSigns> playedRowSigns()
{
    std::vector<RowSigns> rows;
    const int n = std::clamp(g_WETTART_iAnzSpiele, 0, 15);
    // Row 0 is never read, and a tip count larger than the matrix stops at its last row.
    const std::ptrdiff_t last = std::min<std::ptrdiff_t>(g_WETTART_nAnzVollTipps, vvTipp.rows() - 1);
    for (std::ptrdiff_t r = 1; r <= last; ++r) {
        if (vvTipp.state(r) != 0)
            continue;
        RowSigns s{};
        for (int g = 1; g <= n; ++g)
            s[std::size_t(g)] = vvTipp(r, g);
        rows.push_back(s);
    }
    return rows;
}

QString quickEvaluationLine(const QString& sStatistikZeile, const std::vector<RowSigns>& rows, int nGespielt,
                            double dGebühr)
{
    // Thousands points go before the decimal comma becomes a point: 1.234,50 turns into 1234.50.
    // The other order would strip the decimal point too.
    QString text = sStatistikZeile;
    text.remove(QLatin1Char('.'));
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const QStringList f = text.split(QLatin1Char(';'));
    auto field = [&](int i) { return i < f.size() ? f.at(i) : QString(); };

    const int n = std::clamp(g_WETTART_iAnzSpiele, 0, 15);
    const int R = std::clamp(g_WETTART_iAnzRaenge, 0, 4);
    std::array<int, 16> perHits{};
    std::array<int, 5> perRank{};
    const QString classes = field(5);
    for (const RowSigns& row : rows) {
        int hits = 0;
        // Row signs are numbers and the class text holds digits, so sign 2 is compared as '2'.
        // Games past the end of the text count as misses.
        for (int g = 1; g <= n && g <= classes.size(); ++g)
            hits += classes.at(g - 1) == QLatin1Char(char('0' + row[std::size_t(g)]));
        // All games right is rank 1: with 13 games, 11 hits give 14 - 11 = rank 3. Ranks beyond R
        // are left out of both counts.
        const int rank = n + 1 - hits;
        if (rank >= 1 && rank <= R) {
            ++perRank[std::size_t(rank)];
            ++perHits[std::size_t(hits)];
        }
    }

    g_SPIELPLAN_dJPVorwoche.fill(0.0);
    for (int k = 1; k <= 4; ++k) {
        g_SPIELPLAN_dAnzGewinner[std::size_t(k)] = quickField(f, 5 + k);
        g_SPIELPLAN_dGewinnquote[std::size_t(k)] = quickField(f, 9 + k);
    }
    g_SPIELPLAN_dGesamtEinsatz = quickField(f, 14);
    g_SPIELPLAN_dJPVorwoche[1] = quickField(f, 15);
    g_SPIELPLAN_dJPVorwoche[2] = quickField(f, 16);
    // The line's prize data is in place before this call and the corrected quotes are read after
    // it; keep that order.
    SPIELPLAN_Quotenkorrektur_Errechnen(perHits);

    WeekResult w;
    w.year = field(0);
    w.week = field(1);
    w.level = core::CLngOrZero(core::Val(field(2)));
    w.favouriteSum = field(3).isNull() ? QStringLiteral("") : field(3);
    for (int k = 1; k <= R; ++k) {
        w.hits.push_back(perRank[std::size_t(k)]);
        w.winnings.push_back(perRank[std::size_t(k)] * g_SPIELPLAN_dQuoteKorrigiert[k]);
    }
    w.cost = weekCost(nGespielt, dGebühr);
    return resultLine(w);
}

QuickEvaluationOutcome quickEvaluationRun(const QString& sStatistikDatei, const QString& sIniDatei,
                                          const std::vector<RowSigns>& rows, int nGespielt, int lineLimit)
{
    QuickEvaluationOutcome o;
    const platform::TextRead text = platform::readCp1252File(sStatistikDatei);
    if (!text.ok()) {
        o.end = QuickEvaluationEnd::StatisticsMissing;
        return o;
    }
    const BacktestParameters p = readRunParameters(sIniDatei);
    g_SPIELPLAN_iQuotenkorrektur = p.oddsCorrection ? 1 : 0;
    // Lines of an earlier run left in place would mix with this run's.
    if (!clearResultLines(sIniDatei)) {
        o.end = QuickEvaluationEnd::FileRefused;
        return o;
    }
    lineLimit = std::min(lineLimit, kResultLineLimit);
    // The lines reach the disk together: one write of the tip's settings per line would cost
    // more than the evaluation.
    platform::ProfileWriteBatch batch;
    const QStringList lines = text.text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        // Tested only when another non-blank line is waiting, so a text of exactly lineLimit weeks
        // still ends as Through.
        if (o.written == lineLimit) {
            o.end = QuickEvaluationEnd::LineLimit;
            o.firstBeyondLimit = line.section(QLatin1Char(';'), 0, 0).trimmed() + QLatin1Char('/')
                                 + line.section(QLatin1Char(';'), 1, 1).trimmed();
            break;
        }
        if (!writeResultLine(o.written + 1, quickEvaluationLine(line, rows, nGespielt, p.feeInForce()), sIniDatei)) {
            o.end = QuickEvaluationEnd::FileRefused;
            break;
        }
        ++o.written;
    }
    // Also reached after a break, so the lines collected before it are still committed. A failed
    // commit overrides an earlier LineLimit.
    if (!batch.commit()) {
        // Nothing of the batch reached the disk.
        o.end = QuickEvaluationEnd::FileRefused;
        o.written = 0;
    }
    return o;
}

} // namespace tools
