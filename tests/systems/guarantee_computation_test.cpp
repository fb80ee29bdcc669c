#include "guarantee_enumeration.h"

#include "systems/guarantee_computation.h"
#include "systems/guarantee_texts.h"
#include "platform/thread_pool.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <map>
#include <random>

using namespace systems;

namespace {

std::vector<std::uint8_t> allOutcomes(int W)
{
    std::vector<std::uint8_t> s(std::size_t(outcomeCount(W) + 1), 0);
    s[0] = 255;
    return s;
}

GuaranteeTable fast(int W, int R, int view, const std::vector<std::int32_t>& rows,
                    const std::vector<std::uint8_t>& states, std::size_t cacheBytes = 0)
{
    GuaranteeTable t;
    const GuaranteeInput in{W, R, view, rows.data(), rows.size(), states.data()};
    EXPECT_EQ(computeGuarantee(in, t, {}, cacheBytes), GuaranteeResult::Done);
    return t;
}

// The pool back to all cores after a test that limits it.
struct ThreadLimit {
    explicit ThreadLimit(int threads) { platform::setPoolThreadLimit(threads); }
    ~ThreadLimit() { platform::setPoolThreadLimit(0); }
};

void expectSameTable(const GuaranteeTable& a, const GuaranteeTable& b, int R)
{
    ASSERT_EQ(a.cases.size(), b.cases.size());
    for (std::size_t i = 0; i < a.cases.size(); ++i) {
        EXPECT_EQ(a.cases[i].classValue, b.cases[i].classValue) << "case " << i + 1;
        EXPECT_EQ(a.cases[i].counts, b.cases[i].counts) << "case " << i + 1;
        EXPECT_EQ(a.cases[i].frequency, b.cases[i].frequency) << "case " << i + 1;
    }
    EXPECT_EQ(a.total, b.total);
    EXPECT_EQ(a.cumulative, b.cumulative);
    EXPECT_EQ(rankTexts(a, R), rankTexts(b, R));
}

// The enumeration's table at 1, 2 and all threads; progress ends at the whole work and
// never passes it.
void expectEnumeratedTable(int W, int R, int view, const std::vector<std::int32_t>& rows,
                           const std::vector<std::uint8_t>& states, std::size_t cacheBytes = 0)
{
    SCOPED_TRACE(::testing::Message() << "W " << W << " view " << view << " R " << R << " rows " << rows.size()
                                      << " cache " << cacheBytes);
    const auto expected = reference::enumerate(W, R, view, rows, states);
    for (const int threads : {1, 2, 0}) {
        SCOPED_TRACE(threads);
        const ThreadLimit limit(threads);
        GuaranteeTable t;
        std::int64_t last = -1, whole = 0;
        const GuaranteeInput in{W, R, view, rows.data(), rows.size(), states.data()};
        const auto progress = [&](std::int64_t done, std::int64_t total) {
            EXPECT_LE(done, total);
            last = done;
            whole = total;
            return true;
        };
        ASSERT_EQ(computeGuarantee(in, t, progress, cacheBytes), GuaranteeResult::Done);
        EXPECT_EQ(last, whole);
        expectSameTable(t, expected, R);
    }
}

// Every outcome played, reduced or filtered at random.
std::vector<std::uint8_t> randomStates(int W, std::mt19937& rng)
{
    std::vector<std::uint8_t> states(std::size_t(outcomeCount(W) + 1), 255);
    for (std::size_t o = 1; o < states.size(); ++o)
        states[o] = std::uint8_t(rng() % 3 == 0 ? 1 + rng() % 239 : rng() % 2 ? 0 : 240 + rng() % 15);
    return states;
}

// The rows in order, each once, and played.
void playRows(std::vector<std::int32_t>& rows, std::vector<std::uint8_t>& states)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const std::int32_t r : rows)
        states[std::size_t(r)] = 0;
}

// Rows 11, 00 and 22 of two three-ways.
const std::vector<std::int32_t> kExampleRows = {1, 5, 9};

} // namespace

TEST(GuaranteeComputation, WorkedExampleGivesTwoWinCasesAndTheTexts)
{
    const auto t = fast(2, maxRankFor(2, false, 4), kViewNormal, kExampleRows, allOutcomes(2));
    ASSERT_EQ(t.cases.size(), 2u);
    EXPECT_EQ(t.cases[0].counts, (std::array<std::int32_t, 8>{0, 0, 2, 1, 0, 0, 0, 0}));
    EXPECT_EQ(t.cases[0].frequency, 6);
    EXPECT_EQ(t.cases[1].counts, (std::array<std::int32_t, 8>{0, 1, 0, 2, 0, 0, 0, 0}));
    EXPECT_EQ(t.cases[1].frequency, 3);
    EXPECT_EQ(t.total, 9);
    const RankTexts texts = rankTexts(t, 3);
    EXPECT_EQ(texts, (RankTexts{"2. Rang", "33,33%", "100,00%", "100,00%", "-", "-", "-", "-"}));

    // By base-tip errors, outcomes with 0, 1 and 2 marks other than 1 fall apart.
    const auto gtf = fast(2, 3, kViewGtf, kExampleRows, allOutcomes(2));
    std::vector<std::pair<int, int>> classAndFrequency;
    for (const auto& w : gtf.cases)
        classAndFrequency.emplace_back(w.classValue, w.frequency);
    EXPECT_EQ(classAndFrequency, (std::vector<std::pair<int, int>>{{0, 1}, {1, 4}, {2, 2}, {2, 2}}));
}

TEST(GuaranteeComputation, MaximumRankFollowsTheLimit)
{
    EXPECT_EQ(maxRankFor(2, true, 4), 3);
    EXPECT_EQ(maxRankFor(10, true, 4), 4);
    EXPECT_EQ(maxRankFor(10, false, 4), 7);
    EXPECT_EQ(maxRankFor(10, true, 6), 6);
}

// Random systems (a plan of banks, two-ways and three-ways, rows drawn from it) and tips
// (plan rows played, reduced or filtered) in all views, with and without the rank limit.
// Small cache sizes split the passes into more sweeps of smaller blocks and runs; from 8
// ways on the slices run on the pool, with every thread limit.
TEST(GuaranteeComputation, EqualsTheEnumerationOnRandomSystemsAndTips)
{
    std::mt19937 rng(20261213);
    for (int round = 0; round < 60; ++round) {
        const int W = 3 + round % 8;
        const bool tip = round % 2 == 1;
        const std::int64_t n = outcomeCount(W);
        bool allowed[16][3] = {};
        for (int p = 1; p <= W; ++p) {
            const int ways = 1 + int(rng() % 3);
            const int first = int(rng() % 3);
            for (int k = 0; k < ways; ++k)
                allowed[p][(first + k) % 3] = true;
        }
        std::vector<std::uint8_t> states(std::size_t(n + 1), 255);
        std::vector<std::int32_t> rows;
        const unsigned share = 1 + rng() % (W <= 6 ? 60 : W == 7 ? 12 : W == 8 ? 3 : 1); // percent of plan rows taken
        for (std::int64_t o = 0; o < n; ++o) {
            bool inPlan = true;
            std::int64_t rest = o;
            for (int p = W; p >= 1; --p, rest /= 3)
                inPlan = inPlan && allowed[p][rest % 3];
            if (!inPlan)
                continue;
            const bool row = rng() % 100 < share;
            std::uint8_t s = 0;
            if (tip)
                s = row ? 0 : std::uint8_t(rng() % 2 ? 240 + rng() % 15 : 1 + rng() % 239);
            states[std::size_t(o + 1)] = s;
            if (row)
                rows.push_back(std::int32_t(o + 1));
        }
        const int view = 1 + round % 5;
        const int R = maxRankFor(W, round % 3 == 0, 3 + int(rng() % 4));
        const std::size_t cache = std::array<std::size_t, 5>{0, 64, 700, 2000, 20000}[rng() % 5];
        expectEnumeratedTable(W, R, view, rows, states, cache);
    }
}

// A few rows among many outcomes: the outcomes near the rows are listed row by row and the
// rest counted per class, in every view, with played, reduced and filtered outcomes.
TEST(GuaranteeComputation, FewRowsEqualTheEnumeration)
{
    std::mt19937 rng(20261215);
    for (int round = 0; round < 20; ++round) {
        const int W = 9 + round % 4;
        const int R = 1 + round % 5;
        const int view = 1 + round % 5;
        const std::int64_t n = outcomeCount(W);
        std::vector<std::uint8_t> states = randomStates(W, rng);
        std::vector<std::int32_t> rows;
        for (int k = 0, count = 1 + int(rng() % 4); k < count; ++k)
            rows.push_back(std::int32_t(1 + rng() % std::uint64_t(n)));
        if (round % 4 == 0) // rows next to each other share outcomes
            rows.push_back(rows[0] % 3 == 0 ? rows[0] - 1 : rows[0] + 1);
        playRows(rows, states);
        expectEnumeratedTable(W, R, view, rows, states);
    }
    // Below seven ways the whole outcome is the low part of the class lookup.
    for (const auto& [W, R] : {std::pair{5, 1}, std::pair{6, 1}, std::pair{6, 2}}) {
        std::vector<std::uint8_t> states = randomStates(W, rng);
        std::vector<std::int32_t> rows{std::int32_t(1 + rng() % std::uint64_t(outcomeCount(W)))};
        playRows(rows, states);
        for (int view = 1; view <= 5; ++view)
            expectEnumeratedTable(W, R, view, rows, states);
    }
}

// Rows drawn at random over 8 to 11 ways at every rank limit, in every view, with played,
// reduced and filtered outcomes: few rows give few distinct cases, more rows many, in
// narrow and wide keys.
TEST(GuaranteeComputation, RandomRowsAtEveryRankEqualTheEnumeration)
{
    std::mt19937 rng(20261216);
    for (int round = 0; round < 28; ++round) {
        const int R = 1 + round % 7, W = 8 + round / 7;
        const int view = 1 + int(rng() % 5);
        const std::int64_t n = outcomeCount(W);
        std::vector<std::uint8_t> states = randomStates(W, rng);
        // The enumeration visits every outcome around each row: 30 million visits at most.
        const std::int64_t wanted = n >> (1 + rng() % 7), count = std::max<std::int64_t>(8, std::min(wanted, 30000000 / n));
        std::vector<std::int32_t> rows;
        for (std::int64_t k = 0; k < count; ++k)
            rows.push_back(std::int32_t(1 + rng() % std::uint64_t(n)));
        playRows(rows, states);
        expectEnumeratedTable(W, R, view, rows, states);
    }
}

// A full system of 13 three-ways: counts too large for 16 bits from rank 7 on, so large that
// the keys need more than 64 bits. Every outcome has the full system's hits; the classes
// split them by the numbers of their marks.
TEST(GuaranteeComputation, LargeFullSystemGivesItsHitsInEveryClass)
{
    const int W = 13;
    const auto states = allOutcomes(W);
    std::vector<std::int32_t> rows(std::size_t(outcomeCount(W)));
    for (std::size_t r = 0; r < rows.size(); ++r)
        rows[r] = std::int32_t(r + 1);
    const WinCase full = fullSystemTable(0, W).cases[0];
    for (const int R : {6, 7})
        for (int view = 1; view <= 5; ++view) {
            std::map<int, std::int32_t> byClass;
            for (std::int64_t o = 0; o < outcomeCount(W); ++o) {
                int marks[3] = {0, 0, 0};
                for (std::int64_t rest = o, p = 0; p < W; ++p, rest /= 3)
                    ++marks[rest % 3];
                ++byClass[classValue(view, marks[0], marks[1], marks[2])];
            }
            GuaranteeTable expected;
            for (const auto& [cls, frequency] : byClass) {
                WinCase w;
                w.classValue = cls;
                for (int r = 1; r <= R; ++r)
                    w.counts[std::size_t(r)] = full.counts[std::size_t(r)];
                w.frequency = frequency;
                expected.cases.push_back(w);
            }
            expected.settleTotals();
            SCOPED_TRACE(::testing::Message() << "R " << R << " view " << view);
            for (const int threads : {1, 2, 0}) {
                SCOPED_TRACE(threads);
                const ThreadLimit limit(threads);
                expectSameTable(fast(W, R, view, rows, states), expected, R);
            }
        }
}

TEST(GuaranteeComputation, NoOutcomeGivesDashesAndNone)
{
    std::vector<std::uint8_t> states(28, 7); // every row removed by a filter
    const auto t = fast(3, 4, kViewNormal, {}, states);
    EXPECT_TRUE(t.cases.empty());
    EXPECT_EQ(rankTexts(t, 4), (RankTexts{"<keine>", "-", "-", "-", "-", "-", "-", "-"}));
}

TEST(GuaranteeComputation, ShareThatRoundsToHundredCountsAsGuarantee)
{
    GuaranteeTable t;
    WinCase hit, miss;
    hit.counts[1] = 1;
    hit.frequency = 59048;
    miss.frequency = 1;
    t.cases = {miss, hit};
    t.settleTotals();
    EXPECT_EQ(rankTexts(t, 1)[1], "100,00%");
    EXPECT_EQ(rankTexts(t, 1)[0], "1. Rang");
}

TEST(GuaranteeComputation, CancelStopsAndBadRowsAreRefused)
{
    const auto states = allOutcomes(9);
    const std::vector<std::int32_t> rows = {1, 200, 5000};
    GuaranteeTable t;
    t.total = 42;
    int calls = 0;
    const GuaranteeInput in{9, 7, kViewNormal, rows.data(), rows.size(), states.data()};
    const ThreadLimit limit(2);
    EXPECT_EQ(computeGuarantee(in, t, [&](std::int64_t, std::int64_t) { return ++calls < 3; }), GuaranteeResult::Cancelled);
    EXPECT_EQ(t.total, 42); // nothing handed out

    for (const std::vector<std::int32_t>& bad : {std::vector<std::int32_t>{3, 2}, std::vector<std::int32_t>{19684}}) {
        const GuaranteeInput badIn{9, 7, kViewNormal, bad.data(), bad.size(), states.data()};
        EXPECT_EQ(computeGuarantee(badIn, t), GuaranteeResult::BadInput);
    }
}

TEST(GuaranteeComputation, FullSystemTableIsDerived)
{
    const auto t = fullSystemTable(2, 1);
    ASSERT_EQ(t.cases.size(), 1u);
    EXPECT_EQ(t.cases[0].frequency, 12);
    EXPECT_EQ(t.cases[0].counts, (std::array<std::int32_t, 8>{0, 1, 4, 5, 2, 0, 0, 0}));
    EXPECT_EQ(rankTexts(t, 4), (RankTexts{"1. Rang", "100,00%", "100,00%", "100,00%", "100,00%", "-", "-", "-"}));
    // The same as computing the full system of 2 two-ways and 1 three-way.
    std::vector<std::uint8_t> states(28, 255);
    std::vector<std::int32_t> rows;
    for (std::int32_t o = 1; o <= 27; ++o)
        if ((o - 1) / 9 != 2 && (o - 1) / 3 % 3 != 2) { // two-ways 1/0 at positions 1 and 2
            states[std::size_t(o)] = 0;
            rows.push_back(o);
        }
    expectSameTable(fast(3, 4, kViewNormal, rows, states), t, 4);
}
