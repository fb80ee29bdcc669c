#include "evaluation/line_search.h"

#include "evaluation/grid_columns.h"
#include "tipplan/row_matrix.h"

#include <algorithm>

namespace evaluation {

std::optional<int> findWinLine(const std::vector<TrfRecord>& lines, const widgets::ColumnKey& key, const QString& text, int from, int to)
{
    const std::int32_t last = vvTipp.lastRow();
    const auto search = [&](const auto& matches) {
        return firstMatchingLine(std::max(1, from), std::min(to, int(lines.size())), [&](int line) {
            const TrfRecord& rec = lines[std::size_t(line - 1)];
            return rec.nPosNr > 0 && rec.nPosNr <= last && matches(rec);
        });
    };
    if (key == columns::kPosNr) {
        DigitsPrefix prefix;
        prefix.prepare(text);
        return search([&](const TrfRecord& rec) { return prefix.matches(rec.nPosNr); });
    }
    TipRowPrefix prefix;
    if (!prefix.prepare(tipRowColumn(key), text))
        return std::nullopt;
    return search([&](const TrfRecord& rec) { return prefix.matches(rec.nPosNr, LinePlace{rec.nLfdNr, rec.nScheinNr, rec.iTippfeld}); });
}

} // namespace evaluation
