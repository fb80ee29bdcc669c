#pragma once
// The winnings of a syndicate tip in a week: its winning rows of prize ranks 1 to 4 times the
// prize per winning row of each rank. The tip data, the members' statements and the leader's
// accounting all take a tip's winnings from here, so that every window shows the same amount.
#include <QString>
#include <QStringList>

#include <array>

namespace syndicate {

// Prize per winning row of ranks 1..4 in cents; entry 0 unused.
using RankOdds = std::array<qint64, 5>;
// Winning rows of ranks 1..4; entry 0 unused.
using RankHits = std::array<int, 5>;

struct TipWinnings {
    RankOdds rankCents{}; // winnings per rank, entry 0 unused
    qint64 totalCents = 0;
};

TipWinnings tipWinnings(const RankHits& hits, const RankOdds& odds);

// The odds of a draw-data line split into its fields.
RankOdds drawLineOdds(const QStringList& fields);
// The odds of the week's line in the draw data ("VA-Datum und Quoten"); all 0 without a line.
RankOdds drawOddsOfWeek(const QStringList& drawLines, const QString& year, const QString& week);

// The odds the tip data price a week with: the week's fixture list's, and for a rank the list
// lacks, the draw data's, with which the statements price the same week.
RankOdds tipDataOdds(const RankOdds& fixtureList, const RankOdds& drawData);

} // namespace syndicate
