#pragma once
// The rows and outcomes of a guarantee request, loaded into arrays of the guarantee's
// own: the open tip, its plan, the row matrix and the bet type's game counts stay as
// they are (the rows of a system are read into the system rows, as every reader does).
#include "core/progress.h"
#include "systems/guarantee_computation.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace systems {

struct GuaranteeRows {
    int ways = 0;
    std::vector<std::int32_t> rows;     // row numbers 1..3^W, ascending
    std::vector<std::uint8_t> states;   // rows 0..3^W; outcomes 0 and 240..254
    std::array<QString, kMaxWays + 1> baseTips{}; // derived plan of a system, per position
    int banks = 0, twoWays = 0, threeWays = 0;
    bool structureCounted = false; // a system without a stored structure: counted from its rows

    GuaranteeInput input(int maxRank, int view) const
    {
        return GuaranteeInput{ways, maxRank, view, rows.data(), rows.size(), states.data()};
    }
};

enum class RowsLoad { Ok, Failed, Invalid };

// A system file of W ways: its rows, and as outcomes the plan derived from the marks
// that occur per position (the ways analysis); the stored sign structure of its settings,
// or when there is none the structure counted from its rows. Failed after the reader's
// message; Invalid (a row beyond 3^W) after "Ungültiges System".
RowsLoad loadSystemRows(core::Progress& progress, const QString& sPfad, int ways, GuaranteeRows& out);

// A tip's rows file of W games: played rows (state 0) are the rows; played and reduced
// rows (240..254) are the outcomes. Failed after a message.
RowsLoad loadTipRows(const QString& sPfad, int ways, GuaranteeRows& out);

} // namespace systems
