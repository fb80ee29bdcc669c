#pragma once
// The rows that the guarantee table shows for a view: win cases in reverse order,
// grouped by the summarising option, optionally split into ranges of 100 % each.
#include <QString>
#include <array>
#include <vector>

#include "systems/guarantee_computation.h"

namespace systems {

struct TableRow {
    QString header;                       // row number (view 1) or class value
    std::array<QString, kMaxRanks + 1> ranks{}; // ranks 1..7: "-", a count or "min - max"
    QString count;                        // "Fälle"
    QString percent;                      // "Prozent"
    QString intern;                       // "*" last row of a range, "SUM:" sum row
    int classValue = 0;
    std::int64_t frequency = 0;           // outcomes of the row (a sum row: of its range)
    bool pairB = false;                   // the even colour pair
};

struct TableOptions {
    int view = kViewNormal;
    int summary = 8;       // S: 0 single cases, 1..7 from rank S on, 8 one row per front rank
    int shownRanks = 7;    // M
    bool ranges = false;   // 100 % per range (views 2..5)
};

std::vector<TableRow> buildTableRows(const GuaranteeTable& table, const TableOptions& options);

// Rows that are no sum rows.
int shownRowCount(const std::vector<TableRow>& rows);

// Footer texts of ranks 1..7 from the per-rank texts (rank 1 narrow: "100%").
std::array<QString, kMaxRanks + 1> footerTexts(const std::array<QString, 8>& rankTexts);

} // namespace systems
