#pragma once
// The searches of the row grids through millions of lines: the first line whose cell begins
// with a typed text, tested line by line on the row matrix and the lines' records without
// building a text, on the program's thread pool.
#include "evaluation/row_lists.h"
#include "evaluation/tip_row_cells.h"
#include "widgets/column_key.h"

#include "platform/thread_pool.h"

#include <QString>

#include <optional>
#include <vector>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <charconv>

namespace evaluation {

// The first line of from..to for which matches(line) holds, 0 when none: the line a plain
// loop finds, whatever the number of threads. `matches` runs on several threads at once.
template <class Match>
int firstMatchingLine(int from, int to, const Match& matches)
{
    if (from > to)
        return 0;
    const std::size_t count = std::size_t(to - from + 1);
    std::atomic<int> best{0};
    platform::parallelRanges(count, 16384, [&](std::size_t begin, std::size_t end, int) {
        for (std::size_t i = begin; i < end; ++i) {
            const int line = from + int(i);
            // A part behind a line found already has nothing to add.
            if ((i & 1023) == 0) {
                const int found = best.load(std::memory_order_relaxed);
                if (found != 0 && found < line)
                    return;
            }
            if (matches(line)) {
                int found = best.load(std::memory_order_relaxed);
                while ((found == 0 || line < found) && !best.compare_exchange_weak(found, line, std::memory_order_relaxed)) {
                }
                return;
            }
        }
    });
    return best.load();
}

// A typed text tested against the decimal digits of whole numbers ("12" begins "1234").
class DigitsPrefix {
public:
    void prepare(const QString& text)
    {
        length_ = int(text.size());
        never_ = length_ == 0 || length_ >= int(sizeof text_);
        for (int i = 0; i < length_ && !never_; ++i) {
            const char16_t ch = text.at(i).unicode();
            never_ = ch >= 128;
            text_[i] = char(ch);
        }
    }
    bool matches(std::int64_t value) const
    {
        if (never_)
            return false;
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        return end - digits >= length_ && std::memcmp(digits, text_, std::size_t(length_)) == 0;
    }

private:
    bool never_ = true;
    char text_[16] = {};
    int length_ = 0;
};

// The first of lines from..to (numbered from 1) of a win list whose cell in the column of `key`
// begins with `text` (case ignored), 0 when none; nullopt when that column is searched through
// its texts (the p-value, odds and winnings). A line naming no row of the matrix shows nothing.
std::optional<int> findWinLine(const std::vector<TrfRecord>& lines, const widgets::ColumnKey& key, const QString& text, int from, int to);

} // namespace evaluation
