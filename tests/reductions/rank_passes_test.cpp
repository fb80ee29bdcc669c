// The rank reduction's passes against the plain algorithm they replace (kept here as the
// reference): the same rows played and removed, the same figures, on random plans (rows
// listed out of row order among them), filters, class tables, ranks and targets, for
// every thread limit.
#include "rank_fixture.h"

#include "platform/thread_pool.h"
#include "reductions/rank_base_files.h"

#include <cmath>
#include <random>

using namespace kvtest;
using namespace reductions;

namespace {
namespace plain {

int floorHalf(double x) { return int(std::floor(x + 0.5)); }

// Row numbers of the rows that differ from a row in chosen games, each with one of the two
// other signs: row - weight(g, s) + weight(g, other).
struct NeighbourSteps {
    int n = 0;
    // step[g][k]: the change of the row number when game g moves from sign value s to
    // its k-th other sign (k = 0, 1), for s = 0..2: steps[g][s][k].
    std::int32_t steps[16][3][2] = {};

    explicit NeighbourSteps(int games) : n(games)
    {
        static const int other[3][2] = {{1, 2}, {0, 2}, {0, 1}};
        std::int32_t power = 1;
        for (int g = n; g >= 1; --g) {
            const std::int32_t w[3] = {power, 0, 2 * power};   // sign values 0 (draw), 1, 2
            for (int s = 0; s < 3; ++s)
                for (int k = 0; k < 2; ++k)
                    steps[g][s][k] = w[other[s][k]] - w[s];
            power *= 3;
        }
    }
};

// Removes (240) every free row within 1..depth wrong signs of row x; returns how many.
int coverAround(const NeighbourSteps& ns, const std::uint8_t* signs, std::int32_t x, int depth, int first,
                std::uint8_t* m, int stride)
{
    int removed = 0;
    for (int g = first; g <= ns.n; ++g) {
        const int s = signs[g];
        for (int k = 0; k < 2; ++k) {
            const std::int32_t y = x + ns.steps[g][s][k];
            std::uint8_t& code = m[std::ptrdiff_t(y) * stride];
            if (code == 0) {
                code = tipplan::kCodeRK;
                ++removed;
            }
            if (depth > 1)
                removed += coverAround(ns, signs, y, depth - 1, g + 1, m, stride);
        }
    }
    return removed;
}


RankRunOutcome referencePasses(const RankRunSettings& s, const std::uint8_t* classes, int iKlassen)
{
    const int n = vvTipp.games();
    const int stride = 1; // the state codes, one byte a row
    std::uint8_t* m = vvTipp.states();
    auto state = [&](std::int32_t r) -> std::uint8_t& { return m[std::ptrdiff_t(r) * stride]; };
    const NeighbourSteps ns(n);

    // Free rows in processing order.
    std::vector<std::int32_t> free;
    free.clear();
    free.reserve(std::size_t(g_TIPP_nAnzKombiTippPlan));
    for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k)
        if (state(vvPosNr[k]) == 0)
            free.push_back(vvPosNr[k]);
    int F = int(free.size());

    const int before = s.rowsBeforeRankReduction;
    int targetKind = s.targetRows > 0 ? 2 : s.targetPercentTo < 100 ? 1 : 0;
    const int targetCover = floorHalf(double(F) * s.targetPercentTo / 100.0);
    int L = s.targetRows > 0 ? s.targetRows : before;
    std::array<int, 101> T{};
    for (int p = 1; p <= 99; ++p)
        T[std::size_t(p)] = floorHalf(double(p) * before / 100.0);
    T[100] = before;
    int M = 0;
    for (int g = 1; g <= n; ++g)
        M += g_TIPP_iWegeJeSpiel[std::size_t(g)] == 3 ? 2 : g_TIPP_iWegeJeSpiel[std::size_t(g)] == 2 ? 1 : 0;

    g_RK_iErreichteGarantie = 100;
    int P = 0, B = 0, R = 0;
    int classMode = 0, lastPos = 0, lastPercent = 0;
    bool stopped = false;
    std::array<int, 7> H{};
    std::array<bool, 7> seen{};
    g_RK_nErsttrefferTippreihe.fill(0);
    std::vector<int> perClass(std::size_t(iKlassen) + 1, 0);

    while (F > 0) {
        // 10. The class of this pass.
        int c = 0;
        if (classMode == 0) {
            int b = 0;
            if (lastPos >= F)
                lastPos = 0;
            int stopAt = 0;
            auto visit = [&](int pos) {
                const std::int32_t x = free[std::size_t(pos - 1)];
                const std::uint8_t* signs = vvTipp.row(x);
                int count = 0;
                for (int g = 1; g <= n; ++g) {
                    const int sg = signs[g];
                    count += state(x + ns.steps[g][sg][0]) == 0;
                    count += state(x + ns.steps[g][sg][1]) == 0;
                }
                if (count > b) {
                    b = count;
                    c = classes[x];
                }
                return b == M;
            };
            for (int pos = lastPos + 1; pos <= F && !stopAt; ++pos)
                if (visit(pos))
                    stopAt = pos;
            for (int pos = 1; pos <= lastPos && !stopAt; ++pos)
                if (visit(pos))
                    stopAt = pos;
            lastPos = stopAt;
            M = b;
            if (c == 0)
                classMode = 1;
        }
        if (classMode == 1) {
            std::fill(perClass.begin(), perClass.end(), 0);
            for (int i = 0; i < F; ++i)
                ++perClass[classes[free[std::size_t(i)]]];
            int most = 0;
            for (int k = 1; k <= iKlassen; ++k)
                if (perClass[std::size_t(k)] > most) {
                    most = perClass[std::size_t(k)];
                    c = k;
                }
        }

        // 11. Sweep the class.
        for (int i = 0; i < F; ++i) {
            const std::int32_t x = free[std::size_t(i)];
            if (classes[x] != c || state(x) != 0)
                continue;
            if (P < L) {
                state(x) = 254;
                ++P;
            } else {
                state(x) = tipplan::kCodeRK;
                ++R;
                ++B;
            }
            const std::uint8_t* signs = vvTipp.row(x);
            if (s.rank >= 2)
                R += coverAround(ns, signs, x, s.rank - 1, 1, m, stride);
            const int C = P + B;
            const int V = R + P;
            if (s.resultsKnown) {
                int hits = 0;
                for (int g = 1; g <= n; ++g)
                    hits += signs[g] == s.result[std::size_t(g)];
                if (hits > n - 6) {
                    const int k = n - hits + 1;
                    ++H[std::size_t(k)];
                    if (!seen[std::size_t(k)]) {
                        g_RK_nErsttrefferTippreihe[std::size_t(k)] = C;
                        seen[std::size_t(k)] = true;
                    }
                }
            }
            while (lastPercent < 100 && V >= T[std::size_t(lastPercent + 1)]) {
                ++lastPercent;
                g_RK_nTippsJeProz[std::size_t(lastPercent)] = C;
                for (int k = 1; k <= 6; ++k)
                    g_RK_nTrefferRang[std::size_t(lastPercent)][std::size_t(k)] = H[std::size_t(k)];
            }
            if ((targetKind == 1 && V >= targetCover) || (targetKind == 2 && C == L)) {
                g_RK_iErreichteGarantie = before > 0 ? floorHalf(double(V) * 100.0 / before) : 100;
                for (int k = 1; k <= 6; ++k)
                    g_RK_nTrefferRang[0][std::size_t(k)] = H[std::size_t(k)];
                L = C;
                targetKind = 0;
                stopped = true;
            }
        }

        // 12. Compaction; the search position moves with its row.
        int kept = 0, newLast = 0;
        for (int i = 0; i < F; ++i) {
            const std::int32_t x = free[std::size_t(i)];
            if (state(x) == 0)
                free[std::size_t(kept++)] = x;
            if (i + 1 == lastPos)
                newLast = kept;
        }
        lastPos = newLast;
        F = kept;
    }

    if (!stopped)
        for (int k = 1; k <= 6; ++k)
            g_RK_nTrefferRang[0][std::size_t(k)] = H[std::size_t(k)];
    g_RK_nTippsJeProz[0] = P;
    return {P, R};
}

} // namespace plain

struct Figures {
    RankRunOutcome out;
    std::vector<std::uint8_t> states;
    std::array<int, 101> rowsPerPercent{};
    std::array<std::array<int, 7>, 101> hitsPerRank{};
    std::array<int, 7> firstHits{};
    int garantie = 0;

    bool operator==(const Figures& o) const
    {
        return out.played == o.out.played && out.removed == o.out.removed && states == o.states &&
               rowsPerPercent == o.rowsPerPercent && hitsPerRank == o.hitsPerRank && firstHits == o.firstHits &&
               garantie == o.garantie;
    }
};

// A random plan of n games (all three-ways when `three`: the list in row order) with some
// rows filtered; its tips.
QStringList randomPlan(std::mt19937& rng, int n, bool three)
{
    static const QStringList ways = {"102", "102", "102", "10", "02", "21", "201", "1", "12", "012"};
    QStringList tips;
    for (int g = 0; g < n; ++g)
        tips << (three ? QStringLiteral("102") : ways[int(rng() % ways.size())]);
    plan(tips);
    const int every = int(rng() % 6);
    for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k)
        if (every > 1 && rng() % std::uint32_t(every) == 0)
            vvTipp.state(vvPosNr[k]) = 5;
    return tips;
}

// Settings of a run at `rank` over the current plan: a random target (none, a percentage
// or a number of rows) and now and then a known result.
RankRunSettings randomSettings(std::mt19937& rng, int rank, int n)
{
    RankRunSettings s;
    s.rank = rank;
    s.rowsBeforeRankReduction = g_TIPP_nAnzTippsVorRK;
    const int target = int(rng() % 3);
    s.targetPercentTo = target == 1 ? 1 + int(rng() % 99) : 100;
    s.targetRows = target == 2 ? 1 + int(rng() % std::max(1, s.rowsBeforeRankReduction)) : 0;
    s.resultsKnown = rng() % 2 == 0;
    for (int g = 1; g <= n; ++g)
        s.result[std::size_t(g)] = int(rng() % 3);
    return s;
}

template <typename Run>
Figures runOn(const std::vector<std::uint8_t>& start, Run run)
{
    for (std::size_t r = 1; r < start.size(); ++r)
        vvTipp.state(std::ptrdiff_t(r)) = start[r];
    RK_Filterdaten_Initialisieren(false, true);
    Figures f;
    f.out = run();
    f.states = codes();
    f.rowsPerPercent = g_RK_nTippsJeProz;
    for (int p = 0; p <= 100; ++p)
        for (int k = 0; k <= 6; ++k)
            f.hitsPerRank[std::size_t(p)][std::size_t(k)] = g_RK_nTrefferRang[std::size_t(p)][std::size_t(k)];
    f.firstHits = g_RK_nErsttrefferTippreihe;
    f.garantie = g_RK_iErreichteGarantie;
    return f;
}

} // namespace

class RankPasses : public ReductionTest {
protected:
    void TearDown() override
    {
        platform::setPoolThreadLimit(0);
        ReductionTest::TearDown();
    }
};

TEST_F(RankPasses, EqualThePlainAlgorithmOnRandomPlans)
{
    std::mt19937 rng(2812);
    for (int round = 0; round < 48; ++round) {
        const int n = 3 + round % 7;
        const QStringList tips = randomPlan(rng, n, round % 4 == 0);
        // Now and then rows outside the plan with state 0.
        if (round % 5 == 4)
            for (std::ptrdiff_t r = 1; r <= vvTipp.lastRow(); ++r)
                if (vvTipp.state(r) == tipplan::kCodeOutside && rng() % 3 == 0)
                    vvTipp.state(r) = 0;
        computeStageCounters();
        const std::vector<std::uint8_t> start = codes();

        // The shipped classes or a random table.
        const int mode = 1 + int(rng() % 5);
        const int K = classesOfMode(mode);
        std::vector<std::uint8_t> classes(std::size_t(power3(n)) + 1, 0);
        if (round % 3 == 0)
            computeClasses(n, mode, classes.data() + 1);
        else
            for (std::size_t r = 1; r < classes.size(); ++r)
                classes[r] = std::uint8_t(1 + rng() % std::uint32_t(K));

        const RankRunSettings s = randomSettings(rng, 1 + int(rng() % 4), n);
        SCOPED_TRACE(tips.join(',').toStdString() + " rank " + std::to_string(s.rank) + " classes " + std::to_string(K) +
                     " round " + std::to_string(round));

        const Figures expected = runOn(start, [&] { return plain::referencePasses(s, classes.data(), K); });
        for (const int threads : {1, 2, 0}) {
            platform::setPoolThreadLimit(threads);
            EXPECT_TRUE(runOn(start, [&] { return rankPasses(s, classes.data(), K); }) == expected) << threads;
        }
    }
}

// Larger full plans, where the search runs round the list in parts on the pool; also with
// about every third row filtered, so that blocks of rows hold rows of both kinds and, with
// 81 or 243 classes, so many classes are swept one by one that the sweeps change from
// reading the classes in row order to lists by class. A known result checks the signs the
// sweep counts on from row to row.
TEST_F(RankPasses, EqualThePlainAlgorithmOnFullPlansInEveryMode)
{
    std::mt19937 rng(2828);
    for (const int n : {8, 10, 11})
        for (const bool filtered : {false, true})
            for (int mode = 1; mode <= 5; ++mode)
                for (int rank = 2; rank <= 3; ++rank) {
                    plan(QStringList(n, QStringLiteral("102")));
                    if (filtered) {
                        for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k)
                            if (rng() % 3 == 0)
                                vvTipp.state(vvPosNr[k]) = 5;
                        computeStageCounters();
                    }
                    const std::vector<std::uint8_t> start = codes();
                    const int K = classesOfMode(mode);
                    std::vector<std::uint8_t> classes(std::size_t(power3(n)) + 1, 0);
                    computeClasses(n, mode, classes.data() + 1);
                    RankRunSettings s;
                    s.rank = rank;
                    s.rowsBeforeRankReduction = g_TIPP_nAnzTippsVorRK;
                    s.resultsKnown = true;
                    for (int g = 1; g <= n; ++g)
                        s.result[std::size_t(g)] = int(rng() % 3);
                    SCOPED_TRACE(std::to_string(n) + " games rank " + std::to_string(rank) + " mode " +
                                 std::to_string(mode) + (filtered ? " filtered" : ""));
                    const Figures expected = runOn(start, [&] { return plain::referencePasses(s, classes.data(), K); });
                    for (const int threads : {1, 2, 0}) {
                        platform::setPoolThreadLimit(threads);
                        EXPECT_TRUE(runOn(start, [&] { return rankPasses(s, classes.data(), K); }) == expected) << threads;
                    }
                }
}

// Rank 2 on plans large enough that a class's rows are swept at once: with rows outside the
// plan left free (removed around a row, never taken), targets that stop the run or switch
// from played to removed rows within a sweep, and random class tables whose rows are
// neighbours, which the sweep must leave to the row-by-row form.
TEST_F(RankPasses, EqualThePlainAlgorithmWhenRank2SweepsAClassAtOnce)
{
    std::mt19937 rng(4848);
    for (int round = 0; round < 10; ++round) {
        const int n = 10 + round % 2;
        QStringList tips;
        for (int g = 0; g < n; ++g)
            tips << (g < 2 && round % 3 == 1 ? QStringLiteral("10") : QStringLiteral("102"));
        plan(tips);
        for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k)
            if (round % 2 == 1 && rng() % 4 == 0)
                vvTipp.state(vvPosNr[k]) = 5;
        for (std::ptrdiff_t r = 1; r <= vvTipp.lastRow(); ++r)
            if (vvTipp.state(r) == tipplan::kCodeOutside && rng() % 2 == 0)
                vvTipp.state(r) = 0;
        computeStageCounters();
        const std::vector<std::uint8_t> start = codes();
        const int mode = 1 + round % 3;
        const int K = classesOfMode(mode);
        std::vector<std::uint8_t> classes(std::size_t(power3(n)) + 1, 0);
        if (round == 9)
            for (std::size_t r = 1; r < classes.size(); ++r)
                classes[r] = std::uint8_t(1 + rng() % std::uint32_t(K));
        else
            computeClasses(n, mode, classes.data() + 1);
        RankRunSettings s;
        s.rank = 2;
        s.rowsBeforeRankReduction = g_TIPP_nAnzTippsVorRK;
        const int target = round % 3;
        s.targetPercentTo = target == 1 ? 1 + int(rng() % 99) : 100;
        s.targetRows = target == 2 ? 1 + int(rng() % std::max(1, s.rowsBeforeRankReduction / 2)) : 0;
        s.resultsKnown = round % 2 == 0;
        for (int g = 1; g <= n; ++g)
            s.result[std::size_t(g)] = int(rng() % 3);
        SCOPED_TRACE("round " + std::to_string(round));
        const Figures expected = runOn(start, [&] { return plain::referencePasses(s, classes.data(), K); });
        for (const int threads : {1, 2, 0}) {
            platform::setPoolThreadLimit(threads);
            EXPECT_TRUE(runOn(start, [&] { return rankPasses(s, classes.data(), K); }) == expected) << threads;
        }
    }
}

// The optimal search finds the rows of every mode at once, side by side: each mode's run
// must equal that mode run alone, on random plans, class tables, ranks 1..3 and targets;
// also where a mode's classes are missing (it runs alone) and where a later run starts from
// other states than the first (it must not take the rows found before).
TEST_F(RankPasses, EveryModeFoundAtOnceEqualsEachModeRunAlone)
{
    std::mt19937 rng(4949);
    for (int round = 0; round < 18; ++round) {
        const bool full = round % 3 == 0;
        const int n = full ? 8 + round % 4 : 3 + round % 7;
        const QStringList tips = randomPlan(rng, n, full);
        computeStageCounters();
        const std::vector<std::uint8_t> start = codes();

        std::array<std::vector<std::uint8_t>, kModes + 1> classes;
        for (int m = 1; m <= kModes; ++m) {
            classes[std::size_t(m)].assign(std::size_t(power3(n)) + 1, 0);
            if (round % 2 == 0)
                computeClasses(n, m, classes[std::size_t(m)].data() + 1);
            else
                for (std::size_t r = 1; r < classes[std::size_t(m)].size(); ++r)
                    classes[std::size_t(m)][r] = std::uint8_t(1 + rng() % std::uint32_t(classesOfMode(m)));
        }
        const int missing = round % 4 == 1 ? 1 + int(rng() % kModes) : 0;
        const RankModeClasses classesOf = [&](int m) -> const std::vector<std::uint8_t>* {
            return m == missing ? nullptr : &classes[std::size_t(m)];
        };
        const RankRunSettings s = randomSettings(rng, 1 + round % 3, n);
        // Now and then the last runs start from other states: a free row filtered.
        std::vector<std::uint8_t> other = start;
        for (std::size_t r = 1; r < other.size(); ++r)
            if (other[r] == 0) {
                other[r] = 5;
                break;
            }
        const bool changed = round % 5 == 2;
        // Or mode E's classes change after they were read for the search: every second row
        // moves to the next class.
        const bool reread = round % 5 == 3;
        std::vector<std::uint8_t> changedClasses = classes[5];
        for (std::size_t r = 1; r < changedClasses.size(); r += 2)
            changedClasses[r] = std::uint8_t(1 + changedClasses[r] % classesOfMode(5));
        auto classesAt = [&](std::size_t at, int m) {
            return reread && m == 5 && at > 0 ? changedClasses.data() : classes[std::size_t(m)].data();
        };
        SCOPED_TRACE(tips.join(',').toStdString() + " rank " + std::to_string(s.rank) + " round " + std::to_string(round) +
                     " missing " + std::to_string(missing) + (changed ? " changed" : "") + (reread ? " reread" : ""));

        // The modes in the order of the search, then the best once more.
        const std::vector<int> order = {1, 2, 3, 4, 5, 2};
        std::vector<Figures> expected;
        for (std::size_t at = 0; at < order.size(); ++at) {
            const int m = order[at];
            const auto& from = changed && at >= 4 ? other : start;
            expected.push_back(runOn(from, [&] {
                return rankPasses(s, classesAt(at, m), classesOfMode(m));
            }));
        }
        for (const int threads : {1, 2, 0}) {
            platform::setPoolThreadLimit(threads);
            openRankModeSearch();
            for (std::size_t at = 0; at < order.size(); ++at) {
                const int m = order[at];
                const auto& from = changed && at >= 4 ? other : start;
                EXPECT_TRUE(runOn(from, [&] {
                    return rankPassesOfMode(s, m, classesAt(at, m), classesOf);
                }) == expected[at]) << threads << " threads, mode " << m;
            }
            closeRankModeSearch();
        }
    }
}
