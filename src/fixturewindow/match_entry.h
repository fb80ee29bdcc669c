#pragma once
// Entry rules of the match grid: which cells may be edited, the check of a typed country
// code with the choice of the country's main league, and where the editor goes on Tab.
// Columns are numbered 1 country, 2 league, 3 home, 4 dash, 5 away.
#include <QString>

#include <functional>
#include <optional>

namespace fixturewindow {

struct MatchCell {
    int row = 0;
    int column = 0;
    bool operator==(const MatchCell&) const = default;
};

// The texts of one game's row as the checks read and change them.
struct MatchRowTexts {
    QString country, league, home, away;
    bool hasTeam() const { return !home.isEmpty() || !away.isEmpty(); }
};

// The two goal-count cells of "DE15" hold fixed texts: away of game 14, home of game 15.
bool isFixedGoalCountCell(MatchCell c, bool de15);

enum class MatchEditRefusal { None, NoCountry, Fixed };
// Whether a cell may be edited (the league needs a country code; the dash never).
MatchEditRefusal matchEditRefusal(MatchCell c, bool countryEmpty, bool de15);

// Result of the country-code check: the code to keep (empty: dropped), or a wish to correct.
struct CountryCheck {
    QString code;
    bool correct = false;    // the user wants to correct the entry
    bool mainLeague = false; // the main league was put in (or the row has no teams)
};
// How an entry's refusal is told: `tell` shows its box (the grid's tellRefusal, which drops the
// keys typed on after the refused entry; without one, the box is shown as it is).
using RefusalTeller = std::function<void(const std::function<void()>& tell)>;
// Checks code p for a row; may change the row's league and teams after the user's answers. An
// unknown code is refused through `refusal`.
CountryCheck SPIELPLAN_FUNC_sLandKZ_Prüfen(const QString& p, MatchRowTexts& row, const RefusalTeller& refusal = {});

// Shift+Tab: the cell before c (the dash skipped); none in the country cell of game 1.
std::optional<MatchCell> previousMatchCell(MatchCell c);
// The target of a move corrected past the fixed cells of "DE15".
MatchCell skipGoalCountCells(MatchCell target, bool backwards, bool de15);

} // namespace fixturewindow
