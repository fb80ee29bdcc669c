/*
 * Works out how the rows of the tip plan did against the known results: how many rows have each
 * number of hits, how many can still reach a level, and what the prize ranks pay.
 * computeHitBalance drives it: it has the hit table built from the fixture cells, counts rows
 * through the state filter of viewCodes, and derives quotes, winnings, footers and colours from
 * those counts. Plan, bet type and quotes come from global state, and the counts, the stake factor
 * and the EG flag are written back there. The hit table must be current before any count, because
 * the counters read it.
 */
#include "evaluation/hit_balance.h"
#include "platform/codec.h"

#include "core/bettype_values.h"
#include "core/numbers.h"
#include "core/startup_tables.h"
#include "evaluation/odds.h"
#include "filters/structure_count.h"
#include "fixtures/fixture_list.h"
#include "tipfiles/tipfiles_state.h"
#include "tipplan/row_matrix.h"
#include "tipplan/tip_state.h"
#include "platform/thread_pool.h"

#include <algorithm>
#include <cstring>
#include <vector>
#include <utility>

namespace evaluation {

namespace {

using platform::kCrLf;

// Indexed by the view number, so the order must match the cases of viewCodes: 0 is the unfiltered
// tip, 5 the removed rows and 6 the played ones.
constexpr const char16_t* kViewCaptions[7] = {
    u"Treffer im ungefilterten Tipp",
    u"Treffer nach Tippzeichen-Filter",
    u"Treffer nach Grundtipp-Filter",
    u"Treffer nach Spezial-Filter",
    u"Treffer nach Rangkürzung",
    u"Treffer in entfernten Tippreihen",
    u"Treffer in gespielten Tippreihen",
};

HitBalanceRow levelRow(const QString& level, int hits, bool prize)
{
    HitBalanceRow r;
    r.level = level;
    r.hits = hits;
    r.prize = prize;
    return r;
}

QString countText(int v)
{
    // The pattern has only optional digits, so zero gets its own text here.
    return v > 0 ? core::Format(v, u"#,###") : QStringLiteral("0");
}

// The explanation of one prize level while exactly game G is open.
QString openGameText(int L, int sure, int chance, int G, const int c[3][16], const FixtureCells& cells)
{
    // sure is the number of rows that already have L hits, chance the number with L - 1, which
    // reach L if game G ends as they tipped it. L must be at least 1, since c[s][L - 1] is read
    // below.
    const QString l = QString::number(L);
    const QString T = u' ' + g_TIPPREIHEN_sTrefferName[L];
    // Without a row at L - 1 hits, game G can lift no row to L, so the text ends here and lists no
    // signs.
    if (chance == 0) {
        if (sure == 0)
            return QStringLiteral("Es gibt keine Tippreihen, die noch eine Chance auf ") + l + QStringLiteral(" Richtige haben.");
        const QString tail = kCrLf + QStringLiteral("es gibt jedoch keine weiteren Tippreihen, die noch den ") + T
                             + QStringLiteral(" erreichen können.");
        if (sure == 1)
            return QStringLiteral("Es gibt eine Tippreihe, die schon jetzt sicher mindestens ") + l + QStringLiteral(" Richtige hat,") + tail;
        return QStringLiteral("Es gibt ") + QString::number(sure) + QStringLiteral(" Tippreihen, die schon jetzt sicher mindestens ")
               + l + QStringLiteral(" Richtige haben,") + tail;
    }
    QString head;
    QString W = QStringLiteral(" gibt es noch diese Möglichkeit:");
    if (chance == 1) {
        const QString more = QStringLiteral("Es gibt noch eine weitere Tippreihe mit der Chance auf ") + l + QStringLiteral(" Richtige.") + kCrLf;
        if (sure == 0)
            head = QStringLiteral("Es gibt eine Tippreihe, die noch die Chance auf ") + l + QStringLiteral(" Richtige hat.") + kCrLf;
        else if (sure == 1)
            head = QStringLiteral("Es gibt eine Tippreihe, die schon jetzt sicher mindestens ") + l + QStringLiteral(" Richtige hat.") + kCrLf + more;
        else
            head = QStringLiteral("Es gibt ") + QString::number(sure) + QStringLiteral(" Tippreihe(n), die schon jetzt sicher ") + l
                   + QStringLiteral(" Richtige haben.") + kCrLf + more;
    } else {
        const QString more = QStringLiteral("Es gibt noch ") + QString::number(chance) + QStringLiteral(" weitere Tippreihen mit der Chance auf ")
                             + l + QStringLiteral(" Richtige.") + kCrLf;
        if (sure == 0)
            head = QStringLiteral("Insgesamt haben noch ") + QString::number(chance) + QStringLiteral(" Tippreihen Chancen auf ") + l
                   + QStringLiteral(" Richtige.") + kCrLf;
        else if (sure == 1)
            head = QStringLiteral("Es gibt eine Tippreihe, die schon jetzt sicher ") + l + QStringLiteral(" Richtige hat.") + kCrLf + more;
        else
            head = QStringLiteral("Es gibt ") + QString::number(sure) + QStringLiteral(" Tippreihen, die schon jetzt sicher mindestens ") + l
                   + QStringLiteral(" Richtige haben.") + kCrLf + more;
        // Counts the signs carried by at least one row with L - 1 hits. For L = 12 and c[s][11] of
        // 0, 3 and 2 for the signs 0, 1 and 2 this gives 2, hence the plural heading.
        int signs = 0;
        for (int s = 0; s < 3; ++s)
            signs += c[s][L - 1] > 0 ? 1 : 0;
        if (signs > 1)
            W = QStringLiteral(" gibt es folgende Möglichkeiten:");
    }
    QString x = head + QStringLiteral("Aufgrund des fehlenden Ergebnisses im Spiel Nr. ") + QString::number(G) + W + kCrLf + kCrLf;
    const QString heim = cells.home[G].isEmpty() ? QStringLiteral("die Heimmannschaft") : cells.home[G];
    const QString gast = cells.away[G].isEmpty() ? QStringLiteral("die Gastmannschaft") : cells.away[G];
    // The list reads home win, draw, away win, while c and the sign texts have the draw at index
    // 0.
    for (int s : {1, 0, 2}) {
        const int k = c[s][L - 1];
        if (k <= 0)
            continue;
        // Composed here: " gewinnt) gibt es ", " (also wenn es unentschieden ausgeht) gibt es ".
        QString how;
        if (s == 1)
            how = QStringLiteral(" (also wenn ") + heim + QStringLiteral(" gewinnt)");
        else if (s == 0)
            how = QStringLiteral(" (also wenn es unentschieden ausgeht)");
        else
            how = QStringLiteral(" (also wenn ") + gast + QStringLiteral(" gewinnt)");
        x += QStringLiteral("Bei Tippkennzeichen ") + g_WETTART_sTippzeichen[s] + how + QStringLiteral(" gibt es ") + QString::number(k) + T + kCrLf;
    }
    return x;
}

} // namespace

ViewCodes viewCodes(int iAnsicht)
{
    // State 0 marks a row that is still played. View 6 keeps only that code and view 5 every other
    // code but 255, so together they make up view 0. Views 1 to 4 drop a growing range from 1
    // upward: a row with state 100 is listed in view 1, but not in views 2, 3 and 4.
    ViewCodes v;
    for (int c = 0; c < 256; ++c)
        v.counts[c] = c != 255;
    const auto clear = [&](int from, int to) {
        for (int c = from; c <= to; ++c)
            v.counts[c] = false;
    };
    switch (iAnsicht) {
    case 1: clear(1, 64); break;
    case 2: clear(1, 128); break;
    case 3: clear(1, 239); break;
    case 4: clear(1, 240); break;
    case 5: clear(0, 0); break;
    case 6: clear(1, 254); break;
    // An unknown view number lists the same rows as view 0.
    default: break;
    }
    return v;
}

int countHits(const ViewCodes& codes, std::array<int, 16>& counts)
{
    counts.fill(0);
    const int n = vvTipp.games();
    // Takes the hit table as it stands now, so TIPPREIHEN_Treffertabelle_Aufbauen must have run
    // for the current results.
    const WordHits hits(n, g_TIPPREIHEN_iTrefferTab.data(), vvTipp.data() + vvTipp.bytes());
    // Per part four histograms in turn, so that neighbouring rows with the same hits do not
    // wait on one counter; bins 16..31 take the rows the view does not list (no branch per
    // row). The parts run on the pool; the counts are sums, the same on every thread count.
    using Bins = std::array<std::array<int, 32>, 4>;
    const std::uint8_t* states = vvTipp.states();
    // The hits must stay within 0 to 15, so that bit 4 is free to mark an unlisted row: 11 hits go
    // to bin 11 when the view lists the state and to bin 27 when it does not.
    const auto bin = [&](std::ptrdiff_t r, int h) { return h | int(!codes.counts[states[r]]) << 4; };
    constexpr std::size_t kPartRows = 65536;
    std::vector<Bins> parts;
    // Counts do not depend on the order: a large plan is walked straight through the matrix
    // (rows outside the plan carry 255 and never count), a small one through its positions.
    if (std::ptrdiff_t(g_TIPP_nAnzKombiTippPlan) * 4 >= vvTipp.lastRow()) {
        // The limit is a quarter of the matrix: with 1,000 matrix rows a plan of 250 comes this
        // way, while one of 249 goes through vvPosNr.
        const int stride = vvTipp.stride();
        const std::ptrdiff_t last = vvTipp.lastRow();
        // Rows whose 16 bytes lie inside the matrix: all but the last few of a short row.
        const std::ptrdiff_t whole = std::min<std::ptrdiff_t>(last, (std::ptrdiff_t(vvTipp.bytes()) - 16) / stride);
        // Each part gets its own zeroed histograms, so no two parts write to the same counter.
        // They are added up after the parallel run.
        parts.assign(std::size_t(platform::partCount(std::size_t(last), kPartRows)), Bins{});
        platform::parallelRanges(std::size_t(last), kPartRows, [&](std::size_t begin, std::size_t end, int part) {
            Bins& local = parts[std::size_t(part)];
            // Parts are zero-based half-open ranges while rows are numbered from 1, so begin 0 and
            // end 65536 stand for the rows 1 to 65536.
            std::ptrdiff_t r = std::ptrdiff_t(begin) + 1;
            const std::ptrdiff_t to = std::ptrdiff_t(end), wholeTo = std::min(to, whole);
            const std::uint8_t* row = vvTipp.row(r);
            // unchecked may only be used while all four rows lie at or before whole. The rows left
            // over go through the plain call in the loop below.
            for (; r + 3 <= wholeTo; r += 4, row += 4 * stride) {
                ++local[0][std::size_t(bin(r, hits.unchecked(row)))];
                ++local[1][std::size_t(bin(r + 1, hits.unchecked(row + stride)))];
                ++local[2][std::size_t(bin(r + 2, hits.unchecked(row + 2 * stride)))];
                ++local[3][std::size_t(bin(r + 3, hits.unchecked(row + 3 * stride)))];
            }
            for (; r <= to; ++r, row += stride)
                ++local[0][std::size_t(bin(r, hits(row)))];
        });
    } else {
        // Positions are numbered from 1 like the rows, and a negative plan count is taken as an
        // empty plan.
        const std::int32_t* pos = std::as_const(vvPosNr).data();
        const std::size_t count = std::size_t(std::max(g_TIPP_nAnzKombiTippPlan, 0));
        parts.assign(std::size_t(platform::partCount(count, kPartRows)), Bins{});
        platform::parallelRanges(count, kPartRows, [&](std::size_t begin, std::size_t end, int part) {
            Bins& local = parts[std::size_t(part)];
            for (std::size_t k = begin + 1; k <= end; ++k) {
                const std::uint8_t* row = vvTipp.row(pos[k]);
                // k & 3 moves on to the next of the four histograms with each row, as the four
                // lines of the loop above do.
                ++local[k & 3][std::size_t(bin(pos[k], hits(row)))];
            }
        });
    }
    int total = 0;
    for (int h = 0; h < 16; ++h) {
        // Only bins 0 to 15 are collected. The unlisted rows in bins 16 to 31 fall away here, so
        // total is the number of listed rows, not the size of the plan.
        for (const Bins& local : parts)
            counts[std::size_t(h)] += local[0][std::size_t(h)] + local[1][std::size_t(h)] + local[2][std::size_t(h)]
                + local[3][std::size_t(h)];
        total += counts[std::size_t(h)];
    }
    return total;
}

void countHitsBySign(const ViewCodes& codes, int game, int c[3][16])
{
    // As a parameter c is a pointer, so sizeof(c) would not be the size of the table; it is
    // spelled out instead.
    std::memset(c, 0, sizeof(int) * 3 * 16);
    const int n = vvTipp.games();
    const WordHits hits(n, g_TIPPREIHEN_iTrefferTab.data(), vvTipp.data() + vvTipp.bytes());
    const std::size_t count = std::size_t(std::max(g_TIPP_nAnzKombiTippPlan, 0));
    constexpr std::size_t kPartRows = 65536;
    using Bins = std::array<std::array<int, 16>, 3>;
    std::vector<Bins> parts(std::size_t(platform::partCount(count, kPartRows)), Bins{});
    platform::parallelRanges(count, kPartRows, [&](std::size_t begin, std::size_t end, int part) {
        Bins& local = parts[std::size_t(part)];
        for (std::size_t k = begin + 1; k <= end; ++k) {
            const std::uint8_t* row = vvTipp.row(std::as_const(vvPosNr)[std::ptrdiff_t(k)]);
            // The sign is used as an index, so a byte of 3 or more must be kept out of the three
            // histograms.
            if (codes.counts[vvTipp.state(std::as_const(vvPosNr)[std::ptrdiff_t(k)])] && row[game] < 3)
                ++local[row[game]][std::size_t(hits(row))];
        }
    });
    for (const Bins& local : parts)
        for (int s = 0; s < 3; ++s)
            for (int h = 0; h < 16; ++h)
                c[s][h] += local[std::size_t(s)][std::size_t(h)];
}

double stakeFactor(double dEinsatzJeTipp)
{
    // A stake of 1.00 against a bet type stake of 0.50 gives 2, which doubles the payout. The test
    // for 0 avoids a division by zero.
    return g_WETTART_dEinsatzJeTipp == 0 ? 1.0 : dEinsatzJeTipp / g_WETTART_dEinsatzJeTipp;
}

double payoutPerRow(double quote, double factor)
{
    // Rounding happens for the single row, before the caller multiplies by the number of rows:
    // 7.77 at factor 0.25 is 1.9425, so a row pays 1.94 and three rows pay 5.82, not 5.83.
    return core::RoundHalfUp(quote * factor, 2);
}

double quoteInUse(int rank)
{
    if (g_SPIELPLAN_iQuotenkorrektur != 0 && rank <= g_WETTART_iAnzRaenge)
        return g_SPIELPLAN_dQuoteKorrigiert[rank];
    return g_SPIELPLAN_dGewinnquote[rank];
}

HitBalance computeHitBalance(int iAnsicht, double dEinsatzJeTipp, const FixtureCells& cells, bool logTrefferFärben,
                             const std::function<void(const QString&)>& beforeLongCount)
{
    HitBalance b;
    // The view indexes the captions and the structure counts below, so a number outside 0 to 6 is
    // replaced by 6.
    b.view = iAnsicht < 0 || iAnsicht > 6 ? 6 : iAnsicht;
    g_TIPPREIHEN_nAnzReihenMitTreffern.fill(0);
    // Sets the hit table and the number of open games, so g_TIPPREIHEN_iAnzOffeneSpiele must not
    // be read before this call.
    TIPPREIHEN_Treffertabelle_Aufbauen(cells, logTrefferFärben);
    const int n = g_WETTART_iAnzSpiele;
    const int R = g_WETTART_iAnzRaenge;
    const int o = g_TIPPREIHEN_iAnzOffeneSpiele;
    b.open = o;
    g_TIPPREIHEN_dEinsatzFaktor = stakeFactor(dEinsatzJeTipp);
    // When entry 0 no longer agrees with g_TIPP_nAnzTippsVorTZ, the structure is determined again
    // before the count of this view is taken from it.
    if (g_STRUKTUR_nAnzDivStrukturenSUM[0] != g_TIPP_nAnzTippsVorTZ)
        STRUKTUR_Ermitteln();
    b.caption = QString::fromUtf16(kViewCaptions[b.view]);
    b.emptyText = filters::emptyViewText(b.view);
    b.structureCount = g_STRUKTUR_nAnzDivStrukturenSUM[b.view];
    // The EG row needs every result. While a game is open there is none, so the tooltip code can
    // rely on level L being at index n - L.
    b.egRow = g_WETTART_sLandKZ == QLatin1String("GE") && o == 0;
    g_TIPPREIHEN_iZeileEG = b.egRow ? 1 : 0;

    // The rows of the grid: the prize levels first.
    if (b.egRow) {
        // EG and the level 13 below it both stand for 13 hits; the winners are later put into just
        // one of the two.
        b.rows.push_back(levelRow(QStringLiteral("EG"), 13, true));
        for (int k = 13; k >= 0; --k)
            b.rows.push_back(levelRow(QString::number(k), k, k >= 10));
    } else {
        // Level k ends up at index n - k. With 13 games and 4 ranks, the levels 13 to 10 are the
        // prize rows.
        for (int k = n; k >= 0; --k)
            b.rows.push_back(levelRow(QString::number(k), k, k >= n - R + 1));
    }

    if (b.structureCount == 0) {
        // The level labels are kept, but counts, footers and winnings stay at their defaults and
        // no quote correction is run.
        b.empty = true;
        b.selection = QStringLiteral("0 Tippreihen");
        return b;
    }
    if (g_TIPP_nAnzKombiTippPlan > 177147)
        b.waitText = o > 0 ? QStringLiteral("Die Anzahl Treffer und Chancen werden ermittelt - bitte warten ...")
                           : QStringLiteral("Die Anzahl der Treffer werden ermittelt -") + kCrLf + QStringLiteral("bitte warten ...");
    if (!b.waitText.isEmpty() && beforeLongCount)
        beforeLongCount(b.waitText);

    const ViewCodes codes = viewCodes(b.view);
    std::array<int, 16>& count = b.counts;
    b.rowsCounted = countHits(codes, count);
    g_TIPPREIHEN_nAnzReihenMitTreffern = count;
    double sum = 0;
    for (int k = 0; k <= 15; ++k)
        sum += double(k) * count[k];
    // Two rows with 10 hits and one with 13 give 33 / 3 = 11.00. Without counted rows the average
    // is 0 rather than a division by zero.
    b.averageHits = b.rowsCounted > 0 ? core::RoundHalfUp(sum / b.rowsCounted, 2) : 0.0;

    // The explanation goes through the outcomes of a single game, so it needs exactly one open
    // game, and it speaks of the played rows only.
    if (o == 1 && b.view == 6) {
        int c[3][16];
        countHitsBySign(codes, g_TIPPREIHEN_iLetztesOffenesSpiel, c);
        for (int L = n - R + 1; L <= n; ++L) {
            // A bet type with as many ranks as games or more would get here with level 0, where
            // count[L - 1] lies before the array.
            if (L < 1)
                continue;
            b.rows[n - L].tooltip = openGameText(L, count[L], count[L - 1], g_TIPPREIHEN_iLetztesOffenesSpiel, c, cells);
        }
    }
    b.mismatch = b.rowsCounted != b.structureCount;

    // Must come before setPrize, because quoteInUse may take the corrected quotes.
    SPIELPLAN_Quotenkorrektur_Errechnen(count);

    // Quotes and winnings of the prize rows, from the counts alone.
    const double f = g_TIPPREIHEN_dEinsatzFaktor;
    const int quoteDecimals = (g_WETTART_sLandKZ == QLatin1String("1X") || g_WETTART_sLandKZ == QLatin1String("MB")) ? 4 : 2;
    (void)quoteDecimals; // the column's number format; the cell text is "#0.00" either way
    if (o == 0) {
        // gridRow counts from 1. Each call adds to the total, so a rank must be set only once per
        // fill.
        const auto setPrize = [&](int gridRow, int rank, int rows) {
            const double q = quoteInUse(rank);
            HitBalanceRow& r = b.rows[gridRow - 1];
            r.quoteText = core::Format(q, u"#0.00");
            r.winnings = rows * payoutPerRow(q, f);
            b.total += r.winnings;
        };
        if (b.egRow) {
            // Rows with 13 hits are paid in one place only: as rank 1 in the EG row when
            // g_SPIELPLAN_dAnzGewinner[1] is below 2, otherwise as rank 2 in the row below. The
            // other row gets 0 winners.
            const bool inEG = g_SPIELPLAN_dAnzGewinner[1] < 2;
            setPrize(1, 1, inEG ? count[13] : 0);
            setPrize(2, 2, inEG ? 0 : count[13]);
            // Behind the EG row the ranks are shifted by one: with 13 games, r = 2 puts count[12]
            // into grid row 3 at the quote of rank 3.
            for (int r = 2; r <= R && r + 2 <= 7; ++r)
                setPrize(r + 1, r + 1, count[n - r + 1]);
        } else {
            for (int r = 1; r <= R; ++r)
                setPrize(r, r, count[n - r + 1]);
        }
    }

    // Hits and chances.
    int first = 1;
    if (b.egRow) {
        const bool inEG = g_SPIELPLAN_dAnzGewinner[1] < 2;
        b.rows[0].hitsText = inEG ? core::Format(count[13], u"#,##0") : QStringLiteral("0");
        b.rows[1].hitsText = inEG ? QStringLiteral("0") : core::Format(count[13], u"#,##0");
        b.rows[0].chancesText = b.rows[1].chancesText = QStringLiteral("0");
        // The loop starts behind EG and 13, or it would write the full count of 13 hits into both.
        first = 3;
    }
    for (int i = first; i <= int(b.rows.size()); ++i) {
        const int k = b.rows[i - 1].hits;
        HitBalanceRow& r = b.rows[i - 1];
        r.hitsText = countText(count[k]);
        // The chances of level k are the rows that reach it if all open games come right: with 2
        // open games, level 12 shows count[10]. The test k >= o also keeps the index from going
        // negative.
        r.chancesText = (o > 0 && k >= o && count[k - o] > 0) ? core::Format(count[k - o], u"#,###") : QStringLiteral("0");
    }

    b.footHits = b.footChances = core::Format(b.rowsCounted, u"#,###");
    b.footQuote = QStringLiteral("Treffer ø:  ") + core::Format(b.averageHits, u"#0.00");
    b.footWinnings = core::Format(b.total, u"#,##0.00");

    // Colours: the prize rows stand out; in the played rows those that won stand out more.
    const int prizeRows = R + g_TIPPREIHEN_iZeileEG;
    // The EG row adds one prize row, and the size test covers a bet type with more ranks than
    // there are grid rows.
    for (int i = 1; i <= prizeRows && i <= int(b.rows.size()); ++i) {
        HitBalanceRow& r = b.rows[i - 1];
        if (b.view == 6) {
            // Relies on "0" being the text written above for no hits; with another text for zero
            // the row would be coloured as won.
            const bool won = r.hitsText != QLatin1String("0") && !r.hitsText.isEmpty();
            const bool chance = r.chancesText != QLatin1String("0") && !r.chancesText.isEmpty();
            r.back = won ? kGreen : kLightGreen;
            r.chanceBack = chance ? kYellow : kInfoBackground;
            r.text = kBlue;
            r.bold = true;
        } else {
            r.back = kLightGreen;
            r.chanceBack = kInfoBackground;
        }
    }
    // Taken from the structure count, not from the rows counted, so the two can differ when
    // mismatch is set.
    b.selection = core::Format(b.structureCount, u"#,##0") + (b.structureCount == 1 ? QStringLiteral(" Tippreihe") : QStringLiteral(" Tippreihen"));
    return b;
}

} // namespace evaluation
