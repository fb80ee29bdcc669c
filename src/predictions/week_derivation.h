#pragma once
// The predictions of one archived list as the fixture-list window shows them, derived without
// the window: the archive tools need only these values and not the window's display.
#include "fixtures/special_statistics.h"

#include <QString>

#include <array>
#include <optional>

namespace predictions {

// Reads the list into memory (as the window loads it) and derives the sign orders and rankings
// of every prediction option. For each game: ranking position and likely sign of the option's
// table, the result sign, its hit class and the percentages of the shown type. Nothing when the
// file is missing.
std::optional<std::array<fixtures::RankedGame, 16>> archivedWeekGames(const QString& path, int option);

} // namespace predictions
