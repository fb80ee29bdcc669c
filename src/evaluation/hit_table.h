#pragma once
// The hit table of the current results: which sign counts as right in each game, how many
// games are open, the base-tip class of every sign, the colours and texts the result views
// share. A row's hits are a sum of n table entries indexed by its stored signs.
#include "evaluation/evaluation_state.h"

#include <QString>
#include <array>
#include <cstdint>

namespace evaluation {

// The cells of the tip's fixture grid the tables are built from, per game 1..15 (index 0
// unused). The window fills them from its grid; fromFixtureList() from the list in memory,
// which the grid shows.
struct FixtureCells {
    std::array<QString, 16> nummer, landKZ, heim, gast, torErg, totoKZ, spieltag;
};
FixtureCells fromFixtureList();

// Hits of one row of the row matrix (its first byte the state code, then n signs).
inline int rowHits(const std::uint8_t* row, int n, const std::int16_t* tab)
{
    int h = 0;
    for (int g = 1; g <= n; ++g)
        h += tab[row[g] * 16 + g];
    return h;
}

} // namespace evaluation

// Builds the hit table, the open games, the base-tip classes and the colour tables.
// logTrefferFärben is the state of the colour switch; the caption of the hits label is
// written to sLabel when the coloured path sets one.
void TIPPREIHEN_Treffertabelle_Aufbauen(const evaluation::FixtureCells& cells, bool logTrefferFärben = true,
                                        QString* sLabel = nullptr);
// The explanation of each hit count 0..n (after the hit table).
void TIPPREIHEN_Treffertexte_Aufbauen();
// The explanation of each sign cell of the main games.
void TIPPREIHEN_Spieltexte_Aufbauen(const evaluation::FixtureCells& cells);
