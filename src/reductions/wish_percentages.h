#pragma once
// The desired percentages of one WP kind per game and sign (slots 0..6 of
// g_ZK_sWunschprozente), from their sources: official tendencies, a percentage table, an odds
// table, equal shares, the individual values or the state before the random reduction.
#include <QString>
#include <array>

namespace reductions {

// What the kinds read of the predictions and the fixture list (filled by the tip window from
// the prediction tables of the tip); indices by game 1..15, outcomes 0 draw, 1 home, 2 away.
struct WishSources {
    std::array<QString, 16> tendenz{};                   // "4-3-3"; empty reads as "4-3-3"
    std::array<std::array<QString, 3>, 16> percent{};    // texts of the chosen percentage table
    std::array<std::array<double, 3>, 16> odds{};       // odds of the chosen odds table
    std::array<QString, 16> weekday{};                  // weekday codes, "XX" = cancelled
    std::array<std::array<QString, 3>, 16> percentA{};   // texts of prognosis table 1 (letter A)
    // Percent texts per game and sign of the rows left after the rank reduction ("" = no row
    // with that sign); structureBeforeRandom() fills them from the row matrix.
    std::array<std::array<QString, 3>, 16> structure{};
};

// The percent texts of the rows before the random reduction (played, or removed by it).
void structureBeforeRandom(WishSources& sources);

} // namespace reductions

// Fills slot iWPArt for games 1..n, then the desired counts of slots 7 and 8.
void ZK_Wunschprozente_Errechnen(const reductions::WishSources& sources, int iWPArt);

// Kind 5 as the weighted mix of prognosis table 1 with the state after the earlier stages
// (instead of the individual table): fills slot 5, then slots 7 and 8. False when a game's
// third share came out negative (the message has been shown; later games keep their texts).
bool mixWishPercentagesWeighted(const reductions::WishSources& sources);

namespace reductions {
// The weight of the mix: "WP Interne Gewichtung" (0 becomes 2.25), or the letter marks of a
// tip named with "-YV".
double mixWeight();
} // namespace reductions
