#pragma once
// The rules that keep a game's three prediction inputs consistent after one of them was
// typed: tenths 1..8 summing to 10, whole percentages 1..98 summing to 100, odds above 1.
#include <QString>

namespace predictions {

// Column of the edited value: 1 home, 2 draw, 3 away.
struct Tenths {
    int h = 0, d = 0, a = 0;
};
Tenths balancedTenths(int h, int d, int a, int editedColumn);

struct Percents {
    int p1 = 0, p0 = 0, p2 = 0;
};
Percents balancedPercents(int p1, int p0, int p2, int editedColumn);

// An amount of 100 or more is taken as hundredths (185 = 1,85); 1 or less becomes 3,00.
double acceptedOdds(double amount);

// The odds made fair with the 8 normalising passes and their book percentage (100 x W).
struct FairRow {
    double q1 = 0, q0 = 0, q2 = 0;
    double percent = 0;
};
FairRow fairRow(double q1, double q0, double q2);
// "1,85 - 3,40 - 4,50 = 100,0%"
QString fairRowText(double q1, double q0, double q2, const QString& percent);

// The TAB chain through the input grids. Grids: 0 the results grid (column 2 of the row of the
// last game that is not cancelled), 1 tendencies, 2 percentages, 3 odds; columns 1..3 home,
// draw, away; grid -1: the chain ends.
struct ChainCell {
    int grid = -1, row = 0, column = 0;
};
ChainCell tabTarget(int grid, int row, int column, bool backwards, int games, bool german, int lastPlayedGame);

} // namespace predictions
