#pragma once
// The stakes and prize block that heads the first prediction section of the fixture-list
// printout: thirteen lines of 39 characters, closed by "¦".
#include <QString>

#include <array>

namespace printing {

// The window's texts and values the block shows.
struct PrizeBlockInput {
    QString totalRows, stakePerRow, totalStake, payout;
    std::array<QString, 3> jackpotLastWeek;  // items 1, 2
    std::array<QString, 5> winners, quotes; // items 1..4
    int payoutPercent = 0;
    std::array<int, 8> oddsLevel{}; // element 0 the event, 1..7 the ranks
};

// The class name of an odds level, 31 characters; a class outside 0..7 reads as unknown.
QString oddsLevelName(int iKlasse);

// Lines 1..13 (index 0 unused), without the lead text.
std::array<QString, 14> prizeBlockLines(const PrizeBlockInput& in);

// The rank-1 quote without jackpot: stake x share of rank 1 / winners of rank 1 (1 when
// none), "#,###,##0".
QString rankOneQuoteWithoutJackpot(double dGesamtEinsatz, double dFaktorRang1, double dAnzGewinner1);

} // namespace printing
