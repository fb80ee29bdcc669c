#pragma once
// Odds of one prognosis type turned into odds whose implied percentages lie on a coarse grid
// (steps of 100 / "Blockdivisor"), the three adding up to 100 and the draw never the
// smallest. Signs are indexed as in the prediction tables: 0 draw, 1 home, 2 away.
#include <QString>
#include <array>

namespace reductions {

using Odds = std::array<double, 3>;

// The three "set one percentage and balance" rules of the predictions (p[0] draw, p[1] home,
// p[2] away): the named sign takes dNeu, one other sign takes over the difference in
// proportion, the last is the remainder to 100.
void setHomeAndBalance(double dNeu, std::array<double, 3>& p);
void setDrawAndBalance(double dNeu, std::array<double, 3>& p);
void setAwayAndBalance(double dNeu, std::array<double, 3>& p);

// One game: the odds on the grid, rounded to two decimals. A cancelled game keeps its odds
// (rounded). Odds of 0 or below, a divisor of 0 or below, or a grid share that ends at 0
// cannot be turned into odds: false, and `odds` is left as it was.
bool oddsOnGrid(Odds& odds, double blockDivisor, bool cancelled);

} // namespace reductions

// Every game 1..iAnzSpiele: the odds of quelle on the grid into ziel (games whose odds cannot be
// converted keep the target's odds). spieltag: the weekday codes ("XX" = cancelled).
void ZK_Quoten_In_Prozente_Umrechnen(const std::array<reductions::Odds, 16>& source, std::array<reductions::Odds, 16>& target,
                                     const std::array<QString, 16>& weekday, int iAnzSpiele, double dBlockdivisor);
