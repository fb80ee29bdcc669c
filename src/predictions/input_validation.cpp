#include "predictions/input_validation.h"

#include "core/numbers.h"
#include "predictions/ranking.h"

#include <algorithm>

namespace predictions {

namespace {
int clampTenth(int x) { return std::clamp(x, 1, 8); }
} // namespace

Tenths balancedTenths(int h, int d, int a, int editedColumn)
{
    if (h == 0) h = 1;
    if (d == 0) d = 1;
    if (a == 0) a = 1;
    if (h + d + a != 10) {
        switch (editedColumn) {
        case 1: d = clampTenth(10 - h - a); a = 10 - h - d; break;
        case 2: a = clampTenth(10 - h - d); h = 10 - d - a; break;
        default: d = clampTenth(10 - h - a); h = 10 - d - a; break;
        }
    }
    return {h, d, a};
}

Percents balancedPercents(int p1, int p0, int p2, int editedColumn)
{
    int* edited = editedColumn == 1 ? &p1 : editedColumn == 2 ? &p0 : &p2;
    *edited = std::clamp(*edited, 1, 98);
    const int s = p1 + p0 + p2;
    if (s != 100) {
        if (editedColumn == 1) {
            if (s > 100) {
                p2 = 100 - p1 - p0;
                if (p2 < 1) p2 = 1, p0 = 99 - p1;
            } else {
                p0 = 100 - p1 - p2;
            }
        } else if (editedColumn == 2) {
            p2 = 100 - p1 - p0;
            if (s > 100 && p2 < 1) p2 = 1, p1 = 99 - p0;
        } else {
            p0 = 100 - p1 - p2;
            if (s > 100 && p0 < 1) p0 = 1, p1 = 99 - p2;
        }
    }
    return {p1, p0, p2};
}

double acceptedOdds(double amount)
{
    if (amount >= 100)
        amount /= 100;
    return amount <= 1 ? 3.0 : amount;
}

FairRow fairRow(double q1, double q0, double q2)
{
    FairRow r{q1, q0, q2, 0};
    normaliseOdds(r.q1, r.q0, r.q2, 8);
    if (r.q1 > 0 && r.q0 > 0 && r.q2 > 0)
        r.percent = 100.0 / (1 / r.q1 + 1 / r.q0 + 1 / r.q2);
    return r;
}

QString fairRowText(double q1, double q0, double q2, const QString& percent)
{
    const auto f = [](double q) { return core::Format(q, u"#0.00"); };
    return f(q1) + QStringLiteral(" - ") + f(q0) + QStringLiteral(" - ") + f(q2) + QStringLiteral(" = ") + percent + u'%';
}

ChainCell tabTarget(int grid, int row, int column, bool backwards, int games, bool german, int lastPlayedGame)
{
    if (backwards) {
        if (column <= 1 && row <= 1) {
            if (grid == 3)
                return {2, games, 3};
            if (grid == 2 && german)
                return {1, games, 3};
            return {0, lastPlayedGame, 2};
        }
        if (column <= 1)
            return {grid, row - 1, 3};
        return {grid, row, column - 1};
    }
    if (column >= 3 && row >= games) {
        if (grid == 1 || grid == 2)
            return {grid + 1, 1, 1};
        return {};
    }
    if (column >= 3)
        return {grid, row + 1, 1};
    return {grid, row, column + 1};
}

} // namespace predictions

