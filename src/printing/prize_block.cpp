/*
 * Lays out the prize block of a printout as fixed-width text rows, each closed by a bar on its
 * right edge. prizeBlockLines takes amounts and counts that are already text and reads a few of
 * them back as numbers, only to decide where a jackpot is shown. The functions keep no state, so
 * they can be called in any order.
 */
#include "printing/prize_block.h"

#include "core/numbers.h"
#include "printing/fixture_list_printout.h"

namespace printing {

namespace {

QString rightCut(const QString& text, int w) { return rightField(text, w, w); }

// Text that is empty or not a number counts as 0: as a stake it rules out the jackpot mark, as a
// winner count it means no winners.
double boxNumber(const QString& text) { return core::parseInForce(text.trimmed()).value_or(0); }

} // namespace

QString oddsLevelName(int k)
{
    static const char* const names[8] = {"Quotenniveau noch unbekannt",   "Volksquoten",
                                         "stark unterdurchschn. Quoten",  "leicht unterdurchschn. Quoten",
                                         "durchschnittliche Quoten",      "leicht überdurchschn. Quoten",
                                         "stark überdurchschn. Quoten",   "Extremquoten"};
    // A level outside 0 to 7 gets the text of level 0. The padding to 31 makes row 13 come out at
    // 7 + 31 + 1 = 39 characters, like its neighbours.
    return QString::fromUtf8(names[k >= 0 && k <= 7 ? k : 0]).leftJustified(31, u' ');
}

std::array<QString, 14> prizeBlockLines(const PrizeBlockInput& in)
{
    // Row 0 stays empty; the text starts at index 1.
    std::array<QString, 14> l;
    const QString end = QStringLiteral(" ¦");
    l[1] = QStringLiteral("Anzahl gesp. Tippreihen: ") + rightCut(in.totalRows, 9) + QStringLiteral("  x ¦");
    // stakePerRow goes in unpadded, so the bar lines up only when it has four characters: 4 + 21 +
    // 12 + 2 = 39.
    l[2] = in.stakePerRow + QStringLiteral(" EUR = Spieleinsatz: ") + rightCut(in.totalStake, 12) + end;
    l[3] = QStringLiteral("davon Ausschüttung ") + rightCut(QString::number(in.payoutPercent), 2) +
           QStringLiteral("% : ") + rightCut(in.payout, 12) + end;
    l[4] = QStringLiteral("JP 1. Rang aus Vorwoche: ") + rightCut(in.jackpotLastWeek[1], 12) + end;
    l[5] = QStringLiteral("JP 2. Rang aus Vorwoche: ") + rightCut(in.jackpotLastWeek[2], 12) + end;
    l[6] = QStringLiteral("NIV. Gew.Rang:  Anz.Gew.  Gewinnquote ¦");
    const bool stake = boxNumber(in.totalStake) > 0;
    // Rank 2 is marked as a jackpot only if rank 1 has no winners either; ranks 3 and 4 never are.
    const bool none1 = boxNumber(in.winners[1]) == 0, none2 = boxNumber(in.winners[2]) == 0;
    for (int r = 1; r <= 4; ++r) {
        const QString head = QStringLiteral("[Q") + QString::number(in.oddsLevel[r]) + QStringLiteral("]  %1. Rang: ").arg(r);
        // Composed here: "]  1. Rang:  JP   0 x ", "]  2. Rang:  JP   0 x ".
        const bool jackpot = stake && ((r == 1 && none1) || (r == 2 && none1 && none2));
        // The jackpot text is seven characters wide, like the winner count it replaces.
        l[6 + r] = head + (jackpot ? QStringLiteral(" JP   0") : rightCut(in.winners[r], 7)) + QStringLiteral(" x ") +
                   rightCut(in.quotes[r], 12) + end;
    }
    l[11] = QStringLiteral("------------------------------------- ¦");
    l[12] = QStringLiteral("Quotenniveau lt. KelvoraIII-Bewertung ¦");
    l[13] = QStringLiteral("[Q") + QString::number(in.oddsLevel[0]) + QStringLiteral("] = ") + oddsLevelName(in.oddsLevel[0]) +
            QStringLiteral("¦");
    return l;
}

QString rankOneQuoteWithoutJackpot(double dGesamtEinsatz, double dFaktorRang1, double dAnzGewinner1)
{
    // No winners divides by 1, giving the whole pot: 1000 at factor 0.1 yields 100 for none or
    // one, 50 for two.
    return core::Format(dGesamtEinsatz * dFaktorRang1 / (dAnzGewinner1 == 0 ? 1 : dAnzGewinner1), u"#,###,##0");
}

} // namespace printing
