#pragma once
// The hit balance of one stage view of the tip: rows per number of hits, the chances while
// results are missing, and once every result is known the quote and the winnings of each
// prize rank at the user's stake. Winnings come from the hit counts and the quotes only.
#include "evaluation/hit_table.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace evaluation {

// The state codes a stage view (0..6) lists; code 255 (outside the plan) never.
struct ViewCodes {
    bool counts[256];
};
ViewCodes viewCodes(int iAnsicht);

// Rows of the plan per number of hits (counts cleared first) in a view; returns the rows counted.
int countHits(const ViewCodes& codes, std::array<int, 16>& counts);
// The same per sign (0..2) the rows carry in one game: c[s][h].
void countHitsBySign(const ViewCodes& codes, int game, int c[3][16]);

// Stake per row of the window over the bet type's stake; 1 when the bet type has none.
double stakeFactor(double dEinsatzJeTipp);
// Payout per winning row at the stake factor, rounded half up to cents.
double payoutPerRow(double quote, double factor);
// The quote in use for a rank: the corrected one when the correction is on (ranks 1..R).
double quoteInUse(int rank);

struct HitBalanceRow {
    QString level;                 // fixed-column text: the number of hits or "EG"
    int hits = 0;                  // the level the row stands for (13 for "EG")
    bool prize = false;
    QString hitsText, chancesText, quoteText;
    double winnings = 0;
    QString tooltip;               // explanation of TREFFER and CHANCEN (one open game)
    Colour back = kLightOrange;    // TREFFER, QUOTE and GEWINN
    Colour chanceBack = kLightOrange;
    Colour text = rgb(0, 0, 0);
    bool bold = false;
};

struct HitBalance {
    int view = 6;
    QString caption, emptyText, waitText;
    bool empty = false;
    int open = 0;
    bool egRow = false;
    int rowsCounted = 0;           // N
    int structureCount = 0;        // the structure count of the view
    bool mismatch = false;         // N differs from the structure count
    double averageHits = 0;
    double total = 0;
    std::array<int, 16> counts{};
    std::vector<HitBalanceRow> rows;
    QString footHits, footChances, footQuote, footWinnings;
    QString selection;             // "<count> Tippreihe(n)"
};

// The whole computation of one fill: hit table, counts, quotes, rows, footers and colours.
// Leaves the counts in g_TIPPREIHEN_nAnzReihenMitTreffern and sets the stake factor.
// beforeLongCount gets the wait text just before a count of a large plan starts.
HitBalance computeHitBalance(int iAnsicht, double dEinsatzJeTipp, const FixtureCells& cells, bool logTrefferFärben = true,
                             const std::function<void(const QString&)>& beforeLongCount = {});

} // namespace evaluation
