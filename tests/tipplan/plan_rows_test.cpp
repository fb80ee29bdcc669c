#include "tips_fixture.h"

#include "support/message_box_responder.h"
#include "platform/thread_pool.h"
#include "tipplan/plan_rows.h"

#include <QRandomGenerator>

#include <vector>

#include <gtest/gtest.h>

using namespace tipstest;

namespace {

struct CountingProgress : core::Progress {
    int values = 0;
    int last = -1;
    int maximum = -1;
    bool bar = false;
    QString hint;
    void setValue(int v) override { ++values; last = v; }
    void setRange(int m) override { maximum = m; }
    void setBarVisible(bool b) override { bar = b; }
    void setHint(const QString& h) override { hint = h; }
};

QList<int> posNr(int bis)
{
    QList<int> out;
    for (int k = 1; k <= bis; ++k)
        out << vvPosNr(k);
    return out;
}

void fresh(int n, const QString& draw = QStringLiteral("0"))
{
    setBetType(n, draw);
    ASSERT_TRUE(TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(n));
    allCodes(255);
}

} // namespace

TEST(PlanRows, ListedInPlanOrder)
{
    fresh(3);
    setPlan({"10", "021", "1"});
    CountingProgress f;
    VollVariationTippPlan(3, 0, f);
    EXPECT_EQ(posNr(6), (QList<int>{4, 7, 1, 13, 16, 10}));
    EXPECT_EQ(playedRows(), (QList<int>{1, 4, 7, 10, 13, 16}));
    EXPECT_EQ(g_TIPP_nAnzKombiTippPlan, 6);
    EXPECT_EQ(g_TIPP_nAnzTippsVorTZ, 6);
    EXPECT_FALSE(g_TIPP_logVollsystem);
    EXPECT_EQ(signs(vvPosNr(1)), "101");
    EXPECT_EQ(signs(vvPosNr(2)), "121");
    EXPECT_EQ(f.maximum, 6);
    EXPECT_EQ(f.last, 6);
    EXPECT_LE(f.values, 9 + 1);
    EXPECT_FALSE(f.bar);
}

TEST(PlanRows, AllBanksGiveOneRow)
{
    fresh(4);
    setPlan({"2", "X", "1", "2"});
    VollVariationTippPlan(4, 0);
    EXPECT_EQ(g_TIPP_nAnzKombiTippPlan, 1);
    EXPECT_EQ(vvPosNr(1), nr("2012"));
    EXPECT_EQ(playedRows(), (QList<int>{nr("2012")}));
}

TEST(PlanRows, FullThreeWayTakesTheShortcutWhateverTheDrawIsWrittenAs)
{
    for (const char* draw : {"0", "X", "N"}) {
        fresh(3, QString::fromUtf8(draw));
        const QByteArray threeWay = QByteArray("1") + draw + "2";
        setPlan({threeWay.constData(), threeWay.constData(), "102"});
        CountingProgress f;
        VollVariationTippPlan(3, 0, f);
        EXPECT_TRUE(g_TIPP_logVollsystem) << draw;
        EXPECT_EQ(f.hint, "Tipp erzeugen ...");
        EXPECT_EQ(g_TIPP_nAnzTippsVorTZ, 27);
        EXPECT_EQ(playedRows().size(), 27);
        for (int k = 1; k <= 27; ++k)
            EXPECT_EQ(vvPosNr(k), k);
    }
    // The draw typed "N" or "X" in a bet type that writes it "0" is the same sign.
    fresh(3);
    setPlan({"1N2", "1X2", "102"});
    VollVariationTippPlan(3, 0);
    EXPECT_TRUE(g_TIPP_logVollsystem);
    EXPECT_EQ(g_TIPPPLAN_sGrundtipp[1], "1N2");

    // "120" is a three-way too, but listed in its own order by the general path.
    fresh(3);
    setPlan({"102", "120", "102"});
    VollVariationTippPlan(3, 0);
    EXPECT_FALSE(g_TIPP_logVollsystem);
    EXPECT_EQ(playedRows().size(), 27);
    EXPECT_EQ(posNr(6), (QList<int>{1, 2, 3, 7, 8, 9}));
}

TEST(PlanRows, Code255OnlyReordersThePositions)
{
    fresh(3);
    setPlan({"10", "021", "1"});
    VollVariationTippPlan(3, 255);
    EXPECT_TRUE(playedRows().isEmpty());
    for (int r = 1; r <= 27; ++r)
        EXPECT_EQ(vvTipp.state(r), 255);
    EXPECT_EQ(posNr(6), (QList<int>{4, 7, 1, 13, 16, 10}));
}

TEST(PlanRows, MoreGamesThanTheBetTypeRebuildsAndMarksTheRestOutside)
{
    fresh(2);
    setPlan({"1", "10", "2"});
    g_TIPP_iWegeJeSpiel[3] = 1; // the bet type counts only its own games
    VollVariationTippPlan(3, 0);
    EXPECT_EQ(g_WETTART_iAnzSpiele, 2);
    EXPECT_EQ(vvTipp.games(), 3);
    EXPECT_EQ(playedRows(), (QList<int>{3, 6}));
    int outside = 0;
    for (int r = 1; r <= 27; ++r)
        outside += vvTipp.state(r) == 255;
    EXPECT_EQ(outside, 25);
}

TEST(PlanRows, ZeroGamesTakeTheShortcut)
{
    fresh(2);
    setPlan({});
    VollVariationTippPlan(0, 0);
    EXPECT_TRUE(g_TIPP_logVollsystem);
    EXPECT_EQ(playedRows().size(), 9);
}

TEST(PlanRows, GameWithoutWaysListsNothing)
{
    fresh(3);
    setPlan({"1", "", "2"});
    VollVariationTippPlan(3, 0);
    EXPECT_EQ(g_TIPP_nAnzKombiTippPlan, 0);
    EXPECT_TRUE(playedRows().isEmpty());
}

TEST(PlanRows, RecursiveMarking)
{
    fresh(2);
    setPlan({"10", "1"});
    TIPPBASIS_TippPlan_Rekursiv_Markieren(0, 2);
    EXPECT_EQ(vvPosNr(1), 1);
    EXPECT_EQ(vvPosNr(2), 4);
    EXPECT_EQ(g_TIPPBASIS_nAnzMarkiert, 2);
    EXPECT_EQ(playedRows(), (QList<int>{1, 4}));
    int outside = 0;
    for (int r = 1; r <= 9; ++r)
        outside += vvTipp.state(r) == 255;
    EXPECT_EQ(outside, 7);
    for (int g = 1; g <= 15; ++g)
        EXPECT_EQ(g_TIPP_iWegeJeSpiel[g], 2);
    EXPECT_EQ(g_TIPP_iAnzZweiwege, 15);
    EXPECT_FALSE(g_TIPP_logVollsystem);

    // The draw written "X" is the same sign as the draw symbol "0".
    fresh(2);
    setPlan({"1X", "1"});
    TIPPBASIS_TippPlan_Rekursiv_Markieren(0, 2);
    EXPECT_EQ(playedRows(), (QList<int>{1, 4}));
}

TEST(PlanRows, NaturalOrderListingRestoresThePositionsHoweverTheyWereChanged)
{
    // The listing skips a position list it knows to be the identity: every way of changing
    // the list must make it list again.
    using Change = void (*)();
    const Change changes[] = {
        [] { vvPosNr[5] = 7; },
        [] { vvPosNr(27) = 1; },
        [] { vvPosNr.data()[12] = 0; },
        [] { VollVariationTippPlan(3, 0); }, // another plan's order
        [] {
            tipplan::PosNrList other;
            other.resize(27);
            for (int k = 0; k <= 27; ++k)
                other[k] = 28 - k;
            vvPosNr.swap(other);
        },
        [] { TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(3); },
    };
    for (std::size_t c = 0; c < std::size(changes); ++c) {
        SCOPED_TRACE(c);
        fresh(3);
        setPlan({"102", "102", "102"});
        ASSERT_TRUE(tipplan::listFullPlanOrder(3));
        setPlan({"10", "021", "1"});
        changes[c]();
        setPlan({"102", "102", "102"});
        ASSERT_TRUE(tipplan::listFullPlanOrder(3));
        for (int k = 1; k <= 27; ++k)
            EXPECT_EQ(vvPosNr(k), k);
    }
}

// Large plans in another order span many parallel stretches: every position holds the row the
// plan's order names (game 1 the slowest, each game's signs in the order of its base tip), and
// every plan row has the code, on one thread, two and all.
TEST(PlanRows, LargePlanListsEveryPositionInPlanOrderOnEveryThreadCount)
{
    const QStringList orders = {"1", "0", "2", "10", "02", "21", "102", "021", "210", "201", "012", "120"};
    QRandomGenerator rnd(20261214);
    // The last plan has more stretches than one round of the pool takes.
    for (int round = 0; round < 3; ++round) {
        const int n = round == 2 ? 13 : 11 + round;
        fresh(n);
        TIPPPLAN_Initialisieren();
        g_TIPP_iWegeJeSpiel.fill(0);
        for (int g = 1; g <= n; ++g) {
            // Most games three-way (many stretches), the last ones of any width.
            const QString& tip = g <= n - 2 ? orders[6 + int(rnd.bounded(5))] : orders[int(rnd.bounded(orders.size()))];
            g_TIPPPLAN_sGrundtipp[g] = round == 2 ? QStringLiteral("021") : tip;
        }
        TIPPPLAN_Wege_Zählen();
        // The expected listing: an odometer over the base tips, row numbers in base 3 with the
        // digits of the signs 1, 0, 2.
        QList<int> want;
        std::vector<int> idx(std::size_t(n) + 1, 0);
        for (bool more = true; more;) {
            int row = 0;
            for (int g = 1; g <= n; ++g) {
                const int sign = g_TIPPPLAN_sGrundtipp[g].at(idx[std::size_t(g)]).unicode() - '0';
                row = row * 3 + (sign == 1 ? 0 : sign == 0 ? 1 : 2);
            }
            want << row + 1;
            int g = n;
            while (g >= 1 && idx[std::size_t(g)] + 1 == g_TIPPPLAN_sGrundtipp[g].size())
                idx[std::size_t(g--)] = 0;
            more = g >= 1;
            if (more)
                ++idx[std::size_t(g)];
        }
        for (const int threads : {1, 2, 0}) {
            allCodes(255);
            platform::setPoolThreadLimit(threads);
            VollVariationTippPlan(n, 7);
            platform::setPoolThreadLimit(0);
            ASSERT_EQ(g_TIPP_nAnzKombiTippPlan, want.size());
            ASSERT_EQ(posNr(int(want.size())), want) << "round " << round << " threads " << threads;
            int coded = 0;
            for (std::ptrdiff_t r = 1; r <= vvTipp.lastRow(); ++r)
                coded += vvTipp.state(r) == 7 ? 1 : vvTipp.state(r) == 255 ? 0 : 1000000;
            ASSERT_EQ(coded, want.size()) << "round " << round << " threads " << threads;
        }
    }
}

// The reset after a plan listing rewrites only the listed positions when it knows the rest to
// be untouched: any change of the list between listing and reset makes it rewrite them all.
TEST(PlanRows, ResetAfterAListingRestoresEveryPosition)
{
    using Change = void (*)();
    const Change changes[] = {
        [] {},
        [] { vvPosNr[20] = 3; },
        [] { vvPosNr(27) = 1; },
        [] { vvPosNr.data()[12] = 0; },
        [] {
            setPlan({"102", "10", "210"}); // a larger plan listed over the first one
            VollVariationTippPlan(3, 0);
        },
        [] {
            tipplan::PosNrList other;
            other.resize(27);
            for (int k = 0; k <= 27; ++k)
                other[k] = 28 - k;
            vvPosNr.swap(other);
        },
    };
    for (std::size_t c = 0; c < std::size(changes); ++c) {
        SCOPED_TRACE(c);
        fresh(3);
        g_WETTART_nAnzVollTipps = 27;
        TIPP_Vollvariation_Zurücksetzen(true);
        setPlan({"10", "021", "1"});
        VollVariationTippPlan(3, 0);
        changes[c]();
        TIPP_Vollvariation_Zurücksetzen(true);
        for (int k = 1; k <= 27; ++k) {
            EXPECT_EQ(vvPosNr(k), k);
            EXPECT_EQ(vvTipp.state(k), 255);
        }
    }
}
