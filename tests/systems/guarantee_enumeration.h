/*
 * Builds the guarantee table by brute force. A recursive walk starts at each row, visits the
 * outcomes around it and adds one hit at the rank each of them reaches. Afterwards the counts of
 * an eligible outcome become a text key, and sorting brings equal keys together as one win case
 * with a frequency. The walks for all rows must be finished before the first key is built, because
 * the keys read the shared counts.
 */
#pragma once
// The guarantee as the enumeration around every row finds it: the reference that the
// fast computation must equal. Row numbers, marks and weights as everywhere: position 1
// most significant, sign order 1, 0, 2.
#include "systems/guarantee_computation.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace reference {

struct Enumeration {
    int W = 0, R = 0;
    const std::uint8_t* states = nullptr;
    std::vector<std::int32_t> counts; // (outcome, rank) as outcome * 8 + rank
    std::int32_t outcome = 0;
    int rank = 0;
    int s[16] = {}, a[16] = {}, b[16] = {};

    // With W = 3 a 0 at position 1 adds 9, a 2 adds 18 and a 1 adds nothing, so row 1 is all ones.
    static int weight(int W, int p, int sign)
    {
        int w = 1;
        for (int i = 0; i < W - p; ++i)
            w *= 3;
        return sign == 1 ? 0 : sign == 0 ? w : 2 * w;
    }
    int diff(int p, int to, int from) const { return weight(W, p, to) - weight(W, p, from); }

    // The walk goes on past rank R, so the limit is applied here, before the rank is used as one
    // of the eight slots per outcome.
    void count()
    {
        if (rank <= R && states[outcome] != 255)
            ++counts[std::size_t(outcome) * 8 + std::size_t(rank)];
    }
    // Tries the two other signs at position i, then the row's own, and descends after each change.
    // The three differences add up to zero and rank drops back, so outcome and rank leave as they
    // came in; the levels above depend on that.
    void level(int i)
    {
        outcome += diff(i, a[i], s[i]);
        ++rank;
        if (i == W) count(); else level(i + 1);
        outcome += diff(i, b[i], a[i]);
        if (i == W) count(); else level(i + 1);
        outcome += diff(i, s[i], b[i]);
        --rank;
        if (i == W) count(); else level(i + 1);
    }
};

// Row 5 of two ways is 4 counted from zero, or 11 in base three, so both its marks are 0.
inline int markOf(std::int32_t row, int W, int p)
{
    std::int32_t o = row - 1;
    for (int i = 0; i < W - p; ++i)
        o /= 3;
    return o % 3 == 0 ? 1 : o % 3 == 1 ? 0 : 2;
}

inline systems::GuaranteeTable enumerate(int W, int R, int view, const std::vector<std::int32_t>& rows,
                                         const std::vector<std::uint8_t>& states)
{
    static const int successor[3] = {2, 0, 1};   // 1 -> 0, 0 -> 2, 2 -> 1
    static const int predecessor[3] = {1, 2, 0}; // 1 -> 2, 0 -> 1, 2 -> 0
    const std::int32_t n = std::int32_t(systems::outcomeCount(W));
    Enumeration e;
    e.W = W;
    e.R = R;
    e.states = states.data();
    e.counts.assign(std::size_t(n + 1) * 8, 0);
    for (std::int32_t row : rows) {
        e.outcome = row;
        for (int k = 1; k <= W; ++k) {
            e.s[k] = markOf(row, W, k);
            e.a[k] = successor[e.s[k]];
            e.b[k] = predecessor[e.s[k]];
        }
        // Rank is one more than the number of changed positions: the unchanged row is itself a
        // rank 1 hit.
        e.rank = 1;
        e.level(1);
    }
    std::vector<std::string> keys;
    for (std::int32_t o = 1; o <= n; ++o) {
        if (!systems::isOutcomeState(states[std::size_t(o)]))
            continue;
        int marks[3] = {0, 0, 0};
        for (int p = 1; p <= W; ++p)
            ++marks[markOf(o, W, p)];
        const int cls = systems::classValue(view, marks[1], marks[0], marks[2]);
        std::string key = (cls < 10 ? "0" : "") + std::to_string(cls);
        for (int r = 1; r <= R; ++r) {
            std::string c = std::to_string(e.counts[std::size_t(o) * 8 + std::size_t(r)]);
            // Rank r gets r digits, so that text order equals numeric order and the key can be cut
            // apart again. Class 0 with counts 0, 2, 1 becomes 00 0 02 001 without the blanks. A
            // count must fit its r digits.
            key += std::string(std::size_t(r) - std::min(c.size(), std::size_t(r)), '0') + c;
        }
        keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    systems::GuaranteeTable t;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0 && keys[i] == keys[i - 1]) {
            ++t.cases.back().frequency;
            continue;
        }
        systems::WinCase w;
        w.classValue = std::stoi(keys[i].substr(0, 2));
        std::size_t at = 2;
        // The offset moves on by the old r before r grows: rank 1 is read at 2, rank 2 at 3, rank
        // 3 at 5.
        for (int r = 1; r <= R; at += std::size_t(r), ++r)
            w.counts[std::size_t(r)] = std::stoi(keys[i].substr(at, std::size_t(r)));
        w.frequency = 1;
        t.cases.push_back(w);
    }
    for (const auto& w : t.cases) {
        t.total += w.frequency;
        for (int g = 1; g <= 7; ++g) {
            bool any = false;
            // A case counts once for g if it wins at rank g or better. Ranks above R hold zeros,
            // so the sums stay level from R on.
            for (int r = 1; r <= g; ++r)
                any = any || w.counts[std::size_t(r)] != 0;
            if (any)
                t.cumulative[std::size_t(g)] += w.frequency;
        }
    }
    return t;
}

} // namespace reference
