/*
 * Moves the odds of a game onto a grid of percentages. oddsOnGrid turns odds into shares, lifts
 * very small ones to one step, rounds the largest share first and derives the others from it, then
 * converts back. The three balance functions do the shifting and leave a total of 100, even if the
 * shares they were given added up to more.
 */
#include "reductions/odds_grid.h"

#include <cmath>
#include <utility>

namespace reductions {

namespace {

constexpr int D = 0, H = 1, A = 2;

double round2(double x) { return std::floor(x * 100.0 + 0.5) / 100.0; }

} // namespace

// With draw 20, home 50, away 30 and a new home share of 60, the draw takes 20/50 of the change of
// -10 and becomes 16; away is the remaining 24. The old home share is needed for the difference,
// so it is overwritten afterwards. If draw and away are both 0, the draw takes half of the change.
void setHomeAndBalance(double dNeu, std::array<double, 3>& p)
{
    const double sum = p[D] + p[A];
    p[D] = p[D] + (sum != 0 ? p[D] / sum : 0.5) * (p[H] - dNeu);
    p[H] = dNeu;
    p[A] = 100 - dNeu - p[D];
}

void setDrawAndBalance(double dNeu, std::array<double, 3>& p)
{
    const double sum = p[A] + p[H];
    p[A] = p[A] + (sum != 0 ? p[A] / sum : 0.5) * (p[D] - dNeu);
    p[D] = dNeu;
    p[H] = 100 - dNeu - p[A];
}

void setAwayAndBalance(double dNeu, std::array<double, 3>& p)
{
    const double sum = p[H] + p[D];
    p[H] = p[H] + (sum != 0 ? p[H] / sum : 0.5) * (p[A] - dNeu);
    p[A] = dNeu;
    p[D] = 100 - p[H] - dNeu;
}

// With divisor 20 the step is 5. Odds of 3.40, 2.10 and 3.60 give shares of 29.41, 47.62 and
// 27.78. Home rounds to 50, the draw is balanced to 28.19 and rounds to 30, and away keeps 20, so
// the result is 3.33, 2.00 and 5.00.
bool oddsOnGrid(Odds& odds, double blockDivisor, bool cancelled)
{
    if (odds[D] <= 0 || odds[H] <= 0 || odds[A] <= 0)
        return false;
    if (cancelled) {
        for (double& q : odds)
            q = round2(q);
        return true;
    }
    if (blockDivisor <= 0)
        return false;
    std::array<double, 3> p = {100 / odds[D], 100 / odds[H], 100 / odds[A]};
    const double s = 100 / blockDivisor;
    // Minimum shares.
    if (p[D] > 0 && p[D] < s) {
        // A share of 2 with a step of 5 would round to 0 and have no odds, so it is first raised
        // to one step at the cost of the other two.
        setDrawAndBalance(s, p);
        if (p[H] < p[A])
            p[H] = 100 - p[D] - p[A];
        else
            p[A] = 100 - p[D] - p[H];
    }
    if (p[H] > 0 && p[H] < s) {
        setHomeAndBalance(s, p);
        if (p[D] >= p[A])
            p[D] = 100 - p[H] - p[A];
        else
            p[A] = 100 - p[H] - p[D];
    }
    if (p[A] > 0 && p[A] < s) {
        setAwayAndBalance(s, p);
        if (p[D] >= p[H])
            p[D] = 100 - p[A] - p[H];
        else
            p[H] = 100 - p[A] - p[D];
    }
    auto r = [s](double x) { return std::floor(x / s + 0.5) * s; };
    if (p[H] >= p[A] && p[H] >= p[D]) {
        setHomeAndBalance(r(p[H]), p);
        // A draw at or below the away share is moved to the middle of both, so 20 and 30 become 25
        // and 25. The swaps after the rounding put the draw between the other two again.
        if (p[D] <= p[A])
            p[D] = (p[D] + p[A]) / 2;
        p[D] = r(p[D]);
        if (p[D] > p[H])
            std::swap(p[H], p[D]);
        p[A] = 100 - p[H] - p[D];
        if (p[A] > p[D])
            std::swap(p[A], p[D]);
    } else if (p[A] >= p[H] && p[A] >= p[D]) {
        setAwayAndBalance(r(p[A]), p);
        if (p[D] <= p[H])
            p[D] = (p[D] + p[H]) / 2;
        p[D] = r(p[D]);
        if (p[D] > p[A])
            std::swap(p[A], p[D]);
        p[H] = 100 - p[A] - p[D];
        if (p[H] > p[D])
            std::swap(p[H], p[D]);
    } else {
        setDrawAndBalance(r(p[D]), p);
        if (p[H] >= p[A]) {
            p[H] = r(p[H]);
            if (p[H] > p[D])
                std::swap(p[H], p[D]);
            p[A] = 100 - p[H] - p[D];
            if (p[A] > p[D])
                std::swap(p[A], p[D]);
            // Restores the order of home and away from before the rounding.
            if (p[A] > p[H])
                std::swap(p[A], p[H]);
        } else {
            p[A] = r(p[A]);
            if (p[A] > p[D])
                std::swap(p[A], p[D]);
            p[H] = 100 - p[A] - p[D];
            if (p[H] > p[D])
                std::swap(p[H], p[D]);
            if (p[H] > p[A])
                std::swap(p[H], p[A]);
        }
    }
    // A share that ends at 0 (or below) has no odds.
    for (double x : p)
        if (x <= 1e-9)
            return false;
    for (int i = 0; i < 3; ++i)
        odds[std::size_t(i)] = round2(100 / p[std::size_t(i)]);
    return true;
}

} // namespace reductions

void ZK_Quoten_In_Prozente_Umrechnen(const std::array<reductions::Odds, 16>& source, std::array<reductions::Odds, 16>& target,
                                     const std::array<QString, 16>& weekday, int iAnzSpiele, double dBlockdivisor)
{
    // Slot 0 is unused, and the limit of 15 keeps the index inside the 16 entries.
    for (int g = 1; g <= iAnzSpiele && g <= 15; ++g) {
        reductions::Odds q = source[std::size_t(g)];
        if (reductions::oddsOnGrid(q, dBlockdivisor, weekday[std::size_t(g)] == QLatin1String("XX")))
            target[std::size_t(g)] = q;
    }
}
