/*
 * Finds the first line of a win list whose cell in one column begins with a typed text. One search
 * loop, given a test and whether that test reads the row matrix, clamps the range to the list and
 * hands it to firstMatchingLine. The position column is matched on its digits alone, without
 * touching the matrix.
 */
#include "evaluation/line_search.h"

#include "evaluation/grid_columns.h"
#include "tipplan/row_matrix.h"

#include <algorithm>

namespace evaluation {

std::optional<int> findWinLine(const std::vector<TrfRecord>& lines, const widgets::ColumnKey& key, const QString& text, int from, int to)
{
    const std::int32_t last = vvTipp.lastRow();
    const int end = std::min(to, int(lines.size()));
    const auto search = [&](const auto& matches, bool readsRow) {
        return firstMatchingLine(std::max(1, from), end, [&](int line) {
            // The lines' rows lie all over the matrix: the row a few lines ahead is fetched
            // while this one is tested.
            constexpr int kAhead = 48;
            // With line + 48 at most end, and end at most the list's size, the record looked up
            // ahead exists.
            if (readsRow && line + kAhead <= end)
                if (const std::int32_t ahead = lines[std::size_t(line - 1 + kAhead)].nPosNr; ahead > 0 && ahead <= last)
                    __builtin_prefetch(vvTipp.row(ahead));
            const TrfRecord& rec = lines[std::size_t(line - 1)];
            // The position is checked first, so the test runs only on rows 1..last.
            return rec.nPosNr > 0 && rec.nPosNr <= last && matches(rec);
        });
    };
    if (key == columns::kPosNr) {
        DigitsPrefix prefix;
        prefix.prepare(text);
        return search([&](const TrfRecord& rec) { return prefix.matches(rec.nPosNr); }, false);
    }
    TipRowPrefix prefix;
    if (!prefix.prepare(tipRowColumn(key), text))
        return std::nullopt;
    return search([&](const TrfRecord& rec) { return prefix.matches(rec.nPosNr, LinePlace{rec.nLfdNr, rec.nScheinNr, rec.iTippfeld}); },
                  !prefix.needsPlace());
}

} // namespace evaluation
