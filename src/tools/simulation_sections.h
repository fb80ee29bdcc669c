#pragma once
// The back-test's two sections of the tip's settings file: [BREVALON] holds the parameters
// the simulation window writes and the runs read, [SIMULATION] one result line per week.
#include <QString>
#include <QStringList>
#include <vector>

namespace tools {

struct BacktestParameters {
    int fromYear = 2004;
    int fromWeek = 32;
    int toYear = 2022;
    int toWeek = 33;
    int levelFrom = 1;
    int levelTo = 7;
    bool slipFee = false;      // the betting-slip fee is part of a week's cost
    bool oddsCorrection = false;   // the win evaluation uses the odds correction
    double feePerSlip = 0.5;        // per betting slip of 12 rows
    int continueQuestionSeconds = 2;         // seconds of the continue question; 0 none, 99 no countdown

    // The fee that enters the cost: 0 when the fee is not taken into account.
    double feeInForce() const { return slipFee ? feePerSlip : 0.0; }
};

// The parameters with the defaults of the runs.
BacktestParameters readRunParameters(const QString& sIniDatei);
// The six keys the simulation window reads, with its own defaults; the span keeps `span`.
BacktestParameters readWindowParameters(const QString& sIniDatei, const BacktestParameters& span = {});
// All ten keys, in their order; false when a write failed.
bool writeParameters(const BacktestParameters& p, const QString& sIniDatei);

// P rows at 0,50 each plus one fee per started 12 rows.
double weekCost(int nGespielt, double dGebührJeSchein);
// The return in percent of the cost; break-even is 100 % (a cost of 0 gives 0).
double returnPercent(double dGewinn, double dKosten);

struct WeekResult {
    QString year, week;            // as in the fixture list's file name
    int level = 0;
    QString favouriteSum;         // quick evaluation only; empty: the field is left out
    std::vector<int> hits;       // per prize rank 1..n
    std::vector<double> winnings;     // per prize rank 1..n
    double cost = 0;
};
// One [SIMULATION] value: fields joined by ";" in their fixed widths.
QString resultLine(const WeekResult& w);

// Deletes the section before a run writes its first line.
bool clearResultLines(const QString& sIniDatei);
// The most week lines [SIMULATION] holds ("#0001" .. "#9999").
inline constexpr int kResultLineLimit = 9999;
// Line `number` (1..kResultLineLimit) under "#0001" and so on.
bool writeResultLine(int number, const QString& sZeile, const QString& sIniDatei);
// Lines from #0001 up to the first empty one.
QStringList readResultLines(const QString& sIniDatei);

} // namespace tools
