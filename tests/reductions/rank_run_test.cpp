// The rank reduction run: every removed row is covered by a played row, the per-percent
// figures agree with an independent recount, the targets stop where they should.
#include "rank_fixture.h"

#include "core/numbers.h"
#include "filters/stage.h"
#include "reductions/rank_base_files.h"

#include <cmath>

using namespace kvtest;
using namespace reductions;

namespace {

// Counts the games in which two rows, given by row number, carry different signs. The coverage
// checks below measure with it, independently of the reduction's own arithmetic on row numbers.
int distance(std::int32_t a, std::int32_t b)
{
    int d = 0;
    for (int g = 1; g <= vvTipp.games(); ++g)
        d += vvTipp(a, g) != vvTipp(b, g);
    return d;
}

struct Rows {
    std::vector<std::int32_t> played, removed;
};

// Sorts the plan's rows by state after a run: 0 is played, kCodeRK is removed by the reduction.
// Rows with another code, such as the 5 of filterEvery, land in neither list, so the two sizes add
// up to the rows that were free before.
Rows rowsAfter()
{
    Rows r;
    for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k) {
        const std::int32_t x = vvPosNr[k];
        if (vvTipp.state(x) == 0)
            r.played.push_back(x);
        else if (vvTipp.state(x) == tipplan::kCodeRK)
            r.removed.push_back(x);
    }
    return r;
}

// Rows of `candidates` within `radius` wrong signs of some row of `centres` (brute force).
int coveredCount(const std::vector<std::int32_t>& candidates, const std::vector<std::int32_t>& centres, int radius)
{
    // The break below counts a candidate once, however many centres reach it. A candidate that is
    // itself a centre counts too, at distance 0. The work grows with candidates times centres, so
    // keep this to small plans.
    int covered = 0;
    for (std::int32_t x : candidates)
        for (std::int32_t c : centres)
            if (distance(x, c) <= radius) {
                ++covered;
                break;
            }
    return covered;
}

// Some rows of the plan removed by a tip-sign filter block: every row whose number is a
// multiple of `every`.
void filterEvery(int every)
{
    // 0 stands for no filter and must leave here, as it would otherwise be the divisor of the
    // modulo below.
    if (every <= 0)
        return;
    for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k)
        if (vvPosNr[k] % every == 0)
            vvTipp.state(vvPosNr[k]) = 5;
    // The states were written directly, so the counters the run starts from, g_TIPP_nAnzTippsVorRK
    // among them, have to be brought up to date.
    computeStageCounters();
}

// Rows removed by the rank reduction count as free here, because a new run may use them again;
// only rows filtered for other reasons drop out.
std::vector<std::int32_t> freeRows()
{
    std::vector<std::int32_t> f;
    for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k)
        if (vvTipp.state(vvPosNr[k]) == 0 || vvTipp.state(vvPosNr[k]) == tipplan::kCodeRK)
            f.push_back(vvPosNr[k]);
    return f;
}

// Rounds halves up: 364.5 gives 365, 24.3 gives 24.
int floorHalf(double x) { return int(std::floor(x + 0.5)); }

// One run of the table below; filterEvery 0 leaves the plan unfiltered.
struct PlanCase {
    QStringList plan;
    int filterEvery;
    int rank;
    int mode;
};

} // namespace

class RankRun : public ReductionTest {};

TEST_F(RankRun, FullGuaranteeCoversEveryRemovedRowAndFiguresMatchARecount)
{
    const QStringList three = {"102", "102", "102", "102", "102", "102"};
    const QStringList mixed = {"1", "10", "102", "02", "102", "102", "21"};
    // The plan of six three-ways has 729 rows, the mixed one 1*2*3*2*3*3*2 = 216. The last case
    // has rank 1, where the covering radius is 0 and so no row may be removed.
    for (const PlanCase& c : {PlanCase{three, 0, 2, 1}, PlanCase{three, 0, 2, 3}, PlanCase{three, 7, 2, 2},
                              PlanCase{three, 0, 3, 4}, PlanCase{three, 5, 3, 5}, PlanCase{mixed, 0, 2, 2},
                              PlanCase{mixed, 4, 3, 3}, PlanCase{mixed, 0, 4, 1}, PlanCase{three, 0, 1, 2}}) {
        SCOPED_TRACE(c.plan.join(',').toStdString() + " rank " + std::to_string(c.rank) + " mode " + std::to_string(c.mode));
        plan(c.plan);
        filterEvery(c.filterEvery);
        // Taken before the run, as the later target runs are measured against this same set of
        // rows.
        const std::vector<std::int32_t> before = freeRows();
        const int vor = g_TIPP_nAnzTippsVorRK;
        ASSERT_EQ(int(before.size()), vor);
        wantRank(c.rank, c.mode);
        RK_Rangkürzung_Durchführen(window);

        const Rows r = rowsAfter();
        EXPECT_EQ(int(r.played.size() + r.removed.size()), vor);
        EXPECT_EQ(g_TIPP_nAnzEntfRK, int(r.removed.size()));
        EXPECT_EQ(g_TIPP_nAnzTippsGespielt, int(r.played.size()));
        // A played row at rank r stands for the rows with at most r - 1 wrong signs: one at rank
        // 2, two at rank 3.
        EXPECT_EQ(coveredCount(r.removed, r.played, c.rank - 1), int(r.removed.size()));
        EXPECT_EQ(g_RK_iErreichteGarantie, 100);
        EXPECT_EQ(g_RK_nTippsJeProz[0], int(r.played.size()));
        EXPECT_EQ(g_RK_nTippsJeProz[100], int(r.played.size()));
        EXPECT_EQ(g_RK_iProzAufwand[100], 100);
        // The figures may not fall from one percentage to the next. Entry 0 holds the total of
        // played rows instead of a percentage, so the factor (p > 1) replaces it by 0 when p is 1.
        for (int p = 1; p <= 100; ++p)
            EXPECT_LE(g_RK_nTippsJeProz[std::size_t(p - 1)] * (p > 1), g_RK_nTippsJeProz[std::size_t(p)]);
        // A copy, because each of the following runs overwrites the global figures.
        const std::array<int, 101> full = g_RK_nTippsJeProz;

        // A desired percentage plays exactly the rows the full run needed for it, and they
        // cover at least that share of the rows.
        for (int p : {10, 50, 90, 99}) {
            SCOPED_TRACE(p);
            // Every target run has to start from the same free rows as the full run: first the
            // reduction is taken back, then the counters are renewed, then the new wish is set.
            TIPP_Reduktionen_Zurücknehmen();
            computeStageCounters();
            wantRank(c.rank, c.mode, p);
            RK_Rangkürzung_Durchführen(window);
            const Rows rp = rowsAfter();
            EXPECT_EQ(int(rp.played.size()), full[std::size_t(p)]);
            // Counted over all rows free before, so the played rows are included as covering
            // themselves. With 729 rows and p = 50 at least 365 must be covered.
            const int cov = coveredCount(before, rp.played, c.rank - 1);
            EXPECT_GE(cov, floorHalf(p * vor / 100.0));
            EXPECT_EQ(g_RK_iErreichteGarantie, floorHalf(cov * 100.0 / vor));
            EXPECT_EQ(g_RK_nTippsJeProz[0], int(rp.played.size()));
            // Entry 0 is left out: it holds the rows played in this run, which differ from the
            // full run's, while entries 1 to 100 must be the same.
            EXPECT_TRUE(std::equal(full.begin() + 1, full.end(), g_RK_nTippsJeProz.begin() + 1))
                << "the run always builds the whole cover";
        }
        // A desired number of rows plays that many.
        if (full[100] > 2) {
            TIPP_Reduktionen_Zurücknehmen();
            computeStageCounters();
            // More than 2 rows in the full cover make this at least 1, since 0 would mean no row
            // target, and keep it below the full cover, so the target is really reached.
            const int want = full[100] / 2;
            wantRank(c.rank, c.mode, 100, want);
            RK_Rangkürzung_Durchführen(window);
            const Rows rn = rowsAfter();
            EXPECT_EQ(int(rn.played.size()), want);
            EXPECT_EQ(g_RK_iErreichteGarantie, floorHalf(coveredCount(before, rn.played, c.rank - 1) * 100.0 / vor));
        }
    }
}

TEST_F(RankRun, HitsPerRankAndFirstHitsMatchARecountOfThePlayedRows)
{
    plan({"102", "102", "102", "102", "102", "10"});
    ResultView view;
    view.results = {"1", "0", "2", "2", "1", "0"};
    // The context keeps only the address of the local view, so the change to its results further
    // down reaches the second run without setting it again.
    window.context.rankViewRole = &view;
    wantRank(3, 2);
    RK_Rangkürzung_Durchführen(window);
    const Rows r = rowsAfter();
    // Six right signs give index 1, one right gives 6. No right sign gives 7, which needs its
    // place in the array but is not compared, as the run's figures end at 6.
    std::array<int, 8> hits{}; // index 1..7: 6 - hits + 1
    for (std::int32_t x : r.played) {
        int h = 0;
        for (int g = 1; g <= 6; ++g)
            h += vvTipp(x, g) == view.results[g - 1].toInt();
        ++hits[std::size_t(6 - h + 1)];
    }
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(g_RK_nTrefferRang[0][std::size_t(k)], hits[std::size_t(k)]) << k;
        EXPECT_EQ(g_RK_nTrefferRang[100][std::size_t(k)], hits[std::size_t(k)]) << k;
        // The first-hit figure is a position among the rows counted from 1, so it stays 0 exactly
        // when no played row reached that rank.
        EXPECT_EQ(g_RK_nErsttrefferTippreihe[std::size_t(k)] > 0, hits[std::size_t(k)] > 0) << k;
    }
    // Without every result: no hit figures.
    view.results[3].clear();
    TIPP_Reduktionen_Zurücknehmen();
    computeStageCounters();
    RK_Rangkürzung_Durchführen(window);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(g_RK_nTrefferRang[0][std::size_t(k)], 0);
        EXPECT_EQ(g_RK_nErsttrefferTippreihe[std::size_t(k)], 0);
    }
}

TEST_F(RankRun, RankOneWithAPercentagePlaysTheFirstRowsAndCountsEachOnce)
{
    plan({"102", "102", "102", "10"});
    const int vor = g_TIPP_nAnzTippsVorRK;
    wantRank(1, 1, 40);
    RK_Rangkürzung_Durchführen(window);
    // The plan has 3*3*3*2 = 54 rows; 40 percent is 21.6, so 22 are played.
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, floorHalf(vor * 0.4));
    for (int q = 1; q <= 100; ++q) {
        // At rank 1 a row covers only itself, so a percentage needs as many rows as its rounded
        // share. The lower bound of 1 matters for shares that round to 0, as the first row already
        // meets them.
        const int t = q == 100 ? vor : floorHalf(q * vor / 100.0);
        EXPECT_EQ(g_RK_nTippsJeProz[std::size_t(q)], t >= 1 ? t : 1) << q;
    }
    // 22 of 54 rows are 40.74 percent, reported as 41 and not as the 40 asked for.
    EXPECT_EQ(g_RK_iErreichteGarantie, floorHalf(g_TIPP_nAnzTippsGespielt * 100.0 / vor));
}

TEST_F(RankRun, ThirteenThreeWaysAtRankTwoModeCGiveThePerfectCode)
{
    plan(QStringList(13, QStringLiteral("102")));
    wantRank(2, 3);
    RK_Rangkürzung_Durchführen(window);
    // Each row covers itself and 13*2 = 26 neighbours. 3^13 = 1594323 rows divided by 27 is 59049,
    // so this count is only possible if no row is covered twice.
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, 59049);
    EXPECT_EQ(g_TIPP_nAnzEntfRK, 1594323 - 59049);
    EXPECT_EQ(g_RK_nTippsJeProz[100], 59049);
}

TEST_F(RankRun, DamagedOrMissingBaseFileChangesNoRow)
{
    plan({"102", "102", "102", "102"});
    filterEvery(5);
    // Marks of an earlier run that must survive the refusal.
    vvTipp.state(vvPosNr[1]) = tipplan::kCodeRK;
    computeStageCounters();
    const std::vector<std::uint8_t> before = codes();
    // Four games have 3^4 = 81 rows at one byte each; the file is one byte short.
    folder.writeFile(QStringLiteral("Basen/R400009.DAT"), QByteArray(80, '\x01'));
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("enthält 80 statt 81 Bytes"));
    wantRank(2, 2);
    RK_Rangkürzung_Durchführen(window);
    // The codes include the mark set above, so the run has to refuse before it takes back an
    // earlier reduction.
    EXPECT_EQ(codes(), before);
    EXPECT_EQ(boxes.last().title.trimmed(), QStringLiteral("Abbruch:"));
}

// The base file of a game count is built when the rank reduction first needs it: the hint
// names it with its size, the bar runs to its end; the next run builds nothing.
TEST_F(RankRun, MissingBaseFileIsBuiltOnFirstNeedWithItsSizeAndTheBar)
{
    struct Watched : TipWindow {
        QStringList hints;
        int highestWhileBuilding = 0;   // the bar while the hint tells of the build
        void setHint(const QString& text) override { hints << text; }
        void setValue(int value) override
        {
            // Only bar values set while the build hint is the latest one count; the next hint ends
            // the measurement, so the progress of the reduction itself is not mixed in.
            if (!hints.isEmpty() && hints.last().contains(QStringLiteral("einmalig angelegt")))
                highestWhileBuilding = std::max(highestWhileBuilding, value);
        }
    };
    plan(QStringList(10, QStringLiteral("102")));
    // Makes sure the run really has to build the file; one left in the folder would make the test
    // meaningless.
    ASSERT_FALSE(folder.exists(QStringLiteral("Basen/R1000243.DAT")));
    Watched watched;
    wantRank(2, 5);
    RK_Rangkürzung_Durchführen(watched);
    EXPECT_TRUE(folder.exists(QStringLiteral("Basen/R1000243.DAT")));
    // 3^10 = 59049 bytes are shown as 59 KB, so the hint reckons 1000 bytes to the KB; with 1024
    // it would say 58.
    EXPECT_TRUE(watched.hints.contains(
        QStringLiteral("Die Basisdatei R1000243.DAT der Rangkürzung für 10 Spiele (59 KB) wird einmalig angelegt ...")))
        << watched.hints.join(u'|').toStdString();
    EXPECT_EQ(watched.highestWhileBuilding, 12);
    EXPECT_GT(g_TIPP_nAnzEntfRK, 0);

    Watched again;
    TIPP_Reduktionen_Zurücknehmen();
    computeStageCounters();
    RK_Rangkürzung_Durchführen(again);
    EXPECT_FALSE(again.hints.join(u'|').contains(QStringLiteral("einmalig angelegt")));
}

TEST_F(RankRun, OtherWindowsAndUnwantedRunsChangeNothing)
{
    plan({"102", "102", "102"});
    const std::vector<std::uint8_t> before = codes();
    wantRank(2, 1);
    RK_Rangkürzung_Durchführen(filters::noContext());
    EXPECT_EQ(codes(), before);
    // Even an unwanted run sets the summary figures: all 27 rows played, at 100 percent.
    g_RK_iGewünscht = 0;
    RK_Rangkürzung_Durchführen(window);
    EXPECT_EQ(codes(), before);
    EXPECT_EQ(g_RK_nTippsJeProz[0], 27);
    EXPECT_EQ(g_RK_iProzAufwand[0], 100);
}

// Rows needed for full plans of three-ways per game count, mode and rank (for the notes):
// run with --gtest_also_run_disabled_tests --gtest_filter=*RowsTable*.
TEST_F(RankRun, DISABLED_RowsTable)
{
    // The plan is built once per rank and each mode takes back the one before. At 15 games it has
    // over 14 million rows, so the lines are flushed one by one to show progress.
    for (int n = 4; n <= 15; ++n)
        for (int rank = 2; rank <= 3; ++rank) {
            QString line = QStringLiteral("n=%1 rank=%2:").arg(n).arg(rank);
            plan(QStringList(n, QStringLiteral("102")));
            for (int mode = 1; mode <= 5; ++mode) {
                TIPP_Reduktionen_Zurücknehmen();
                computeStageCounters();
                wantRank(rank, mode);
                RK_Rangkürzung_Durchführen(window);
                line += QStringLiteral(" %1=%2").arg(modeLetter(mode)).arg(g_TIPP_nAnzTippsGespielt);
            }
            std::printf("%s\n", line.toUtf8().constData());
            std::fflush(stdout);
        }
}
