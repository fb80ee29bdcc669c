#pragma once
// The odds level of an event: the prize quotes of ranks 1 to 4 rated against the archived
// events on seven classes, from the comparison tables of the bet-type file.
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace fixturewindow {

struct OddsLevelTables {
    std::array<int, 8> limits{};                 // class limits L(1..7)
    std::vector<int> sums;                       // S(1..m), entry 0 unused
    std::array<std::vector<double>, 5> ranks{};  // T(k, 1..n) for k = 1..4, entry 0 unused
    // n: the number of archived events (values of the rank-1 list).
    int positions() const { return ranks[1].empty() ? 0 : int(ranks[1].size()) - 1; }
};

// Texts of the keys "QUOTEN-NIVEAU GRENZEN", "... SUMMEN" and "... RANG 1" to "... RANG 4";
// a missing key is an empty text and gives an empty list (it never borrows the text of the
// key read before it, which would rate ranks against another rank's quotes).
struct OddsLevelTexts {
    QString limits;
    QString sums;
    std::array<QString, 5> ranks{}; // 1..4
};
OddsLevelTables parseOddsLevelTables(const OddsLevelTexts& texts);
// The stored tables are too old when rank 4 holds fewer than 499 values; a missing list takes
// the text of the list before it (rank 3 .. rank 1, the sums), so missing keys are too old.
bool oddsLevelTablesTooOld(const OddsLevelTexts& texts);
// Whether the file holds tables at all: the shipped files hold none, the archive's odds-level
// run writes them.
bool oddsLevelTablesWritten(const OddsLevelTexts& texts);

// Reference quote R(k) of rank k (1..4) for 13 games; R(5) = 1.
double referenceQuote(int k);

// The class 1..7 of a table position, 0 when no limit reaches it.
int levelClass(const std::array<int, 8>& limits, int position);

struct OddsLevelRating {
    std::array<int, 8> levels{}; // 0 the event, 1..4 the ranks; others kept
    int classErrors = 0;         // lookups that found no class
};
// Rates an event from its total stake and its winners of ranks 1..4 (whole numbers).
// Nothing when no rating is possible (stake 0, fewer than 500 archived events); a rank whose
// quote lies above the whole table keeps its class in previous.
std::optional<OddsLevelRating> rateOddsLevel(const OddsLevelTables& t, double stake, const std::array<int, 5>& winners,
                                             const std::array<int, 8>& previous);

// The word of a class in the mail text (" (= durchschnittlich)" for 4); empty for 0.
QString levelWord(int level);

} // namespace fixturewindow
