// The tip-sign and base-tip filters: criteria on example rows, the state codes they write,
// the counters, and the one-pass run against a plain row-by-row reference.
#include "filter_fixture.h"

#include "platform/thread_pool.h"
#include "tipplan/plan_rows.h"

#include <QRandomGenerator>
#include <array>

using namespace kvtest;
using namespace filters;

namespace {

std::vector<std::uint8_t> signs(const char* s)
{
    std::vector<std::uint8_t> v;
    for (; *s; ++s)
        v.push_back(std::uint8_t(*s - '0'));
    return v;
}

// ---------------------------------------------------------------------------------------
// The reference: one criterion row at a time, every plan position, a table of counted
// signs per position, the run walk with the run length tested before each sign that does
// not count. Independent of the one-pass kernel on purpose.
int drawAware(QChar c) { return c == QLatin1Char('1') ? 1 : c == QLatin1Char('2') ? 2 : 0; }

struct Reference {
    std::vector<std::uint8_t> code;
    int affected[2][21][15] = {};
    int filtered[2][21][15] = {};
};

void referenceCriterion(Reference& ref, int kindIndex, int b, int r)
{
    std::vector<int> s;
    for (int g = 1; g <= g_WETTART_iAnzSpiele; ++g)
        if (g_BLOCKFILTER_iSpielauswahl[kindIndex][b][g] > 0)
            s.push_back(g);
    const int k = int(s.size());
    const QString& smin = g_BLOCKFILTER_sMinimum[kindIndex][b][r];
    const QString& smax = g_BLOCKFILTER_sMaximum[kindIndex][b][r];
    const int m = smin.isEmpty() ? 0 : smin.toInt();
    const int M = smax.isEmpty() ? 999 : smax.toInt();
    const bool neg = g_BLOCKFILTER_iNegierung[kindIndex][b] == 1;
    const int c = (b <= 3 ? 12 * (b - 1) + r : b + 33) + (kindIndex == 1 ? 64 : 0);

    // counted[j][sign] and, for row 9, the compared value of each sign.
    std::vector<std::array<bool, 3>> counted(static_cast<std::size_t>(k));
    std::vector<std::array<int, 3>> value(static_cast<std::size_t>(k));
    for (int j = 0; j < k; ++j) {
        const int g = s[std::size_t(j)];
        const QString tip = g_TIPPPLAN_sGrundtipp[g];
        const int ways = g_TIPP_iWegeJeSpiel[g];
        int cls[3] = {-1, -1, -1};
        for (int i = 0; i < 3; ++i)
            if (ways > i && tip.size() > i)
                cls[i] = drawAware(tip.at(i));
        const int kr = g_TIPPPLAN_sKracher[g].isEmpty() ? -1 : drawAware(g_TIPPPLAN_sKracher[g].at(0));
        const int bo = g_TIPPPLAN_sBomben[g].isEmpty() ? -1 : drawAware(g_TIPPPLAN_sBomben[g].at(0));
        for (int x = 0; x < 3; ++x) {
            const int group = (r - 1) % 4; // rows 1..4 and 5..8
            bool cnt = false;
            if (r <= 8) {
                if (kindIndex == 0)
                    cnt = group == 0 ? x == 1 : group == 1 ? x == 0 : group == 2 ? x == 2 : (x == 0 || x == 2);
                else
                    cnt = group == 0 ? x == cls[0] : group == 1 ? x == cls[1] : group == 2 ? x == cls[2] : (x == cls[1] || x == cls[2]);
            } else if (r == 10) {
                cnt = x == kr;
            } else if (r == 11) {
                cnt = x == bo;
            } else if (r == 12) {
                cnt = x == kr || x == bo;
            }
            counted[std::size_t(j)][std::size_t(x)] = cnt;
            value[std::size_t(j)][std::size_t(x)] = kindIndex == 0 ? x : x == cls[0] ? 1 : x == cls[1] ? 2 : x == cls[2] ? 3 : 0;
        }
    }

    for (int p = 1; p <= g_TIPP_nAnzKombiTippPlan; ++p) {
        const int row = std::as_const(vvPosNr)[p]; // a read keeps the list known as natural order
        if (ref.code[std::size_t(row)] == 255)
            continue;
        bool remove = false;
        if (r == 9) {
            int v = 0;
            for (int j = 1; j < k; ++j)
                v += value[std::size_t(j - 1)][vvTipp(row, s[std::size_t(j - 1)])] != value[std::size_t(j)][vvTipp(row, s[std::size_t(j)])];
            remove = neg ? (v >= m && v <= M) : (v < m || v > M);
        } else if (r >= 5 && r <= 8) {
            int run = 0, longest = 0;
            for (int j = 0; j < k; ++j) {
                if (counted[std::size_t(j)][vvTipp(row, s[std::size_t(j)])]) {
                    ++run;
                } else {
                    if (neg && run >= m && run <= M)
                        remove = true;
                    run = 0;
                }
                longest = std::max(longest, run);
            }
            if (neg)
                remove = remove || (run >= m && run <= M);
            else
                remove = longest < m || longest > M;
        } else {
            int v = 0;
            for (int j = 0; j < k; ++j)
                v += counted[std::size_t(j)][vvTipp(row, s[std::size_t(j)])];
            remove = neg ? (v >= m && v <= M) : (v < m || v > M);
        }
        if (remove) {
            ++ref.affected[kindIndex][b][r];
            if (ref.code[std::size_t(row)] == 0) {
                ++ref.filtered[kindIndex][b][r];
                ref.code[std::size_t(row)] = std::uint8_t(c);
            }
        }
    }
}

void referenceStage(Reference& ref, int kindIndex)
{
    for (int b = 1; b <= 20; ++b)
        if (g_BLOCKFILTER_iSpielauswahl[kindIndex][b][0] > 0)
            for (int r = 1; r <= 12; ++r)
                if (blockCondition(kindIndex, b, r))
                    referenceCriterion(ref, kindIndex, b, r);
}

} // namespace

TEST(SignFilterCodes, CodesPerBlockAndCriterion)
{
    struct Case {
        int kindIndex, block, row, code;
    } cases[] = {{0, 1, 1, 1},   {0, 3, 12, 36}, {0, 4, 1, 37},   {0, 4, 9, 37},   {0, 20, 5, 53},
                 {1, 1, 12, 76}, {1, 3, 12, 100}, {1, 4, 3, 101}, {1, 20, 1, 117}, {0, 2, 3, 15}};
    for (const Case& c : cases)
        EXPECT_EQ(blockCode(c.kindIndex, c.block, c.row), c.code) << c.kindIndex << "/" << c.block << "/" << c.row;
    EXPECT_EQ(firstBlockCode(0, 3), 25);
    EXPECT_EQ(firstBlockCode(1, 2), 77);
    EXPECT_EQ(firstBlockCode(1, 4), 101);
}

class SignCriteria : public FilterTest {};

TEST_F(SignCriteria, RunsNormalAndNegated)
{
    plan({"102", "102", "102", "102", "102", "102", "102"});
    select(0, 1, {1, 2, 3, 4, 5, 6, 7});
    const CountedSigns t = countedSigns(0, 1);
    struct Case {
        const char* row;
        bool normal, negated;
    } cases[] = {{"1110000", true, true}, {"1110111", true, false}, {"1110112", true, true}};
    for (const Case& c : cases) {
        const auto x = signs(c.row);
        EXPECT_EQ(criterionValue(t, 5, x.data()), 3) << c.row;
        EXPECT_EQ(criterionRemoves(t, 5, x.data(), 0, 2, false), c.normal) << c.row;
        EXPECT_EQ(criterionRemoves(t, 5, x.data(), 0, 2, true), c.negated) << c.row;
    }
}

TEST_F(SignCriteria, ChangesCountsAndSurprises)
{
    plan({"102", "102", "102", "102", "102"});
    g_TIPPPLAN_sKracher[3] = QStringLiteral("2");
    g_TIPPPLAN_sBomben[3] = QStringLiteral("2");
    g_TIPPPLAN_sKracher[1] = QStringLiteral("X"); // the draw in another spelling
    select(0, 1, {1, 2, 3, 4, 5});
    const CountedSigns t = countedSigns(0, 1);
    const auto x = signs("11022");
    EXPECT_EQ(criterionValue(t, 9, x.data()), 2);
    EXPECT_EQ(criterionValue(t, 1, x.data()), 2);
    EXPECT_EQ(criterionValue(t, 2, x.data()), 1);
    EXPECT_EQ(criterionValue(t, 4, x.data()), 3);
    EXPECT_EQ(criterionValue(t, 8, x.data()), 3);
    EXPECT_EQ(criterionValue(t, 12, signs("00211").data()), 2); // Kracher "X" hit, game 3 counted once
    EXPECT_EQ(criterionValue(t, 10, signs("00211").data()), 2);
    EXPECT_EQ(criterionValue(t, 11, signs("00211").data()), 1);

    select(0, 2, {4});
    const CountedSigns one = countedSigns(0, 2);
    EXPECT_EQ(criterionValue(one, 9, signs("2").data()), 0);
}

TEST_F(SignCriteria, BaseTipClasses)
{
    plan({"1", "02", "X21", "10"});
    select(1, 1, {1, 2, 3, 4});
    const CountedSigns t = countedSigns(1, 1);
    // Bank: always class A; the two-way "02" has no class C; "X21" reads as "021".
    const auto x = signs("1002");
    EXPECT_EQ(criterionValue(t, 1, x.data()), 3);  // games 1, 2, 3 play their base tip
    EXPECT_EQ(criterionValue(t, 2, x.data()), 0);
    EXPECT_EQ(criterionValue(t, 3, x.data()), 0);  // the 2 at the two-way "10" is no class at all
    EXPECT_EQ(criterionValue(t, 5, x.data()), 3);
    EXPECT_EQ(criterionValue(t, 3, signs("1221").data()), 0);
    EXPECT_EQ(criterionValue(t, 7, signs("1221").data()), 0);
    EXPECT_EQ(criterionValue(t, 2, signs("1221").data()), 2);  // "02": 2 is B; "X21": 2 is B

    plan({"1", "02"});
    select(1, 1, {1, 2});
    const CountedSigns u = countedSigns(1, 1);
    EXPECT_EQ(criterionValue(u, 9, signs("10").data()), 0); // both class A
    EXPECT_EQ(criterionValue(u, 9, signs("12").data()), 1); // class A then B
}

class SignRun : public FilterTest {};

TEST_F(SignRun, MaximumOnlyAndMinimumOnly)
{
    plan({"102", "102", "102", "102", "102"});
    select(0, 1, {1, 2, 3, 4, 5});
    limits(0, 1, 1, QString(), QStringLiteral("3"));
    g_TIPP_iStartBlockTZ = 1;
    g_TIPP_logTZAusstehend = true;
    TZ_Filterung_Durchführen(noContext());
    // Rows with four or five 1s: 5 * 2 + 1 = 11.
    EXPECT_EQ(g_BLOCKFILTER_nGefiltert[0][1][1], 11);
    EXPECT_EQ(vvTipp.state(rowOf("11110")), 1);
    EXPECT_EQ(vvTipp.state(rowOf("11100")), 0);
    EXPECT_EQ(g_TIPP_nAnzEntfTZ, 11);
    EXPECT_EQ(g_TIPP_nAnzTippsVorGT, 243 - 11);
    EXPECT_FALSE(g_TIPP_logTZAusstehend);
    EXPECT_EQ(g_TIPP_iStartBlockTZ, 0);

    limits(0, 1, 1, QStringLiteral("2"), QString());
    TZ_Tippergebnisse_Zurücksetzen(noContext(), QStringLiteral("1"));
    TZ_Filterung_Durchführen(noContext());
    // Fewer than two 1s: 32 + 5 * 16 = 112.
    EXPECT_EQ(g_BLOCKFILTER_nGefiltert[0][1][1], 112);
}

TEST_F(SignRun, FirstCriterionKeepsItsCode)
{
    plan({"102", "102", "102", "102"});
    select(0, 2, {1, 2, 3, 4});
    limits(0, 2, 1, QString(), QStringLiteral("2"));   // at most two 1s
    limits(0, 2, 3, QString(), QStringLiteral("0"));   // no 2 at all
    g_TIPP_iStartBlockTZ = 1;
    TZ_Filterung_Durchführen(noContext());
    const int row = rowOf("1112");
    EXPECT_EQ(vvTipp.state(row), 13);
    // Row 3 is hit by every row with a 2; those already removed by row 1 count as affected only.
    EXPECT_GT(g_BLOCKFILTER_nBetroffen[0][2][3], g_BLOCKFILTER_nGefiltert[0][2][3]);
    EXPECT_EQ(g_BLOCKFILTER_nBetroffen[0][2][3], 81 - 16);
    EXPECT_EQ(g_BLOCKFILTER_nGefiltert[0][2][3] + g_BLOCKFILTER_nGefiltert[0][2][1], g_TIPP_nAnzEntfTZ);
    // Block 4: one code for all its rows.
    select(0, 4, {1, 2});
    limits(0, 4, 9, QStringLiteral("1"), QString());
    TZ_Tippergebnisse_Zurücksetzen(noContext(), QStringLiteral("4"));
    TZ_Filterung_Durchführen(noContext());
    EXPECT_EQ(vvTipp.state(rowOf("0000")), 37);
}

TEST_F(SignRun, OnePassEqualsRowByRowReference)
{
    // Small plans of 4..6 games, and every sixth round 9..12 games with seven of them open,
    // so that the selected games also reach the row bytes 8..15; full plans of both sizes
    // (positions in row order) and partial ones (positions a subset of the rows).
    const QStringList choices = {"1", "0", "2", "10", "X2", "21", "N1", "102", "X12", "210", "201"};
    const QStringList open = {"10", "X2", "21", "N1", "12", "102", "X12", "210", "201", "021"};
    QRandomGenerator rnd(20261213);
    // Criterion rows that removed rows, per kind, row, negation and block range (1..3, 4..20).
    bool covered[2][13][2][2] = {};
    int roundsRemovingBoth = 0, roundsRemovingGT = 0;
    for (int round = 0; round < 48; ++round) {
        freshState();
        QStringList tips;
        if (round % 6 == 5) {
            const int n = 9 + int(rnd.bounded(4));
            for (int g = 0; g < n; ++g)
                tips << choices[int(rnd.bounded(3))];
            for (int i = 0; i < 7; ++i)
                tips[int(rnd.bounded(n))] = open[int(rnd.bounded(open.size()))];
            // Every twelfth round all games three-way: the pass then spans many parts.
            if (round % 12 == 11)
                for (int g = 0; g < n; ++g)
                    tips[g] = round % 24 == 23 ? (void(rnd.bounded(5)), QStringLiteral("102")) : open[5 + int(rnd.bounded(5))];
        } else {
            const int n = 4 + int(rnd.bounded(3));
            for (int g = 0; g < n; ++g)
                tips << choices[int(rnd.bounded(choices.size()))];
            // Now and then a small full plan: every row in natural order, none in the second half.
            if (round % 12 == 4)
                for (int g = 0; g < n; ++g)
                    tips[g] = QStringLiteral("102");
        }
        const int n = int(tips.size());
        plan(tips);
        for (int g = 1; g <= n; ++g) {
            static const char* const marks[] = {"", "", "1", "0", "2", "X"};
            g_TIPPPLAN_sKracher[g] = QString::fromLatin1(marks[rnd.bounded(6)]);
            g_TIPPPLAN_sBomben[g] = QString::fromLatin1(marks[rnd.bounded(6)]);
        }
        // Every criterion row in turn gets a condition in a block of each range, negated in
        // one of them; the other rows get random conditions.
        const int forced = round % 12 + 1;
        const int negatedLow = (round / 12) % 2;
        // Every fifth round has no tip-sign blocks, so that the base-tip filter meets every row.
        for (int kindIndex = round % 5 == 4 ? 1 : 0; kindIndex < 2; ++kindIndex)
            for (int b : {1, 3, 4, 20}) {
                int count = 0;
                for (int g = 1; g <= n; ++g)
                    if (b == 4 || rnd.bounded(3) > 0) { // block 4: every game, side by side
                        g_BLOCKFILTER_iSpielauswahl[kindIndex][b][g] = 1;
                        ++count;
                    }
                g_BLOCKFILTER_iSpielauswahl[kindIndex][b][0] = count;
                g_BLOCKFILTER_iNegierung[kindIndex][b] = b == 1 ? negatedLow : b == 4 ? 1 - negatedLow : rnd.bounded(3) == 0;
                for (int r = 1; r <= 12; ++r)
                    if (rnd.bounded(5) == 0) {
                        const int lo = int(rnd.bounded(2)), hi = lo + 1 + int(rnd.bounded(4));
                        limits(kindIndex, b, r, rnd.bounded(4) ? QString::number(lo) : QString(),
                               rnd.bounded(4) ? QString::number(hi) : QString());
                    }
                if (b == 1 || b == 4)
                    limits(kindIndex, b, forced, QStringLiteral("1"), QStringLiteral("2"));
            }
        Reference ref;
        ref.code = codes();
        referenceStage(ref, 0);
        referenceStage(ref, 1);

        // The same on one thread, two and all: the larger plans span several parts.
        for (const int threads : {1, 2, 0}) {
            platform::setPoolThreadLimit(threads);
            tipplan::giveBackCodes(1, 254);
            g_TIPP_iStartBlockTZ = g_TIPP_iStartBlockGT = 1;
            TZ_Filterung_Durchführen(noContext());
            GT_Filterung_Durchführen(noContext());
            platform::setPoolThreadLimit(0);
            ASSERT_EQ(codes(), ref.code) << "round " << round << " threads " << threads << " plan " << tips.join(',').toStdString();
            for (int kindIndex = 0; kindIndex < 2; ++kindIndex)
                for (int b = 1; b <= 20; ++b)
                    for (int r = 1; r <= 12; ++r) {
                        ASSERT_EQ(g_BLOCKFILTER_nBetroffen[kindIndex][b][r], ref.affected[kindIndex][b][r]) << round << kindIndex << b << r;
                        ASSERT_EQ(g_BLOCKFILTER_nGefiltert[kindIndex][b][r], ref.filtered[kindIndex][b][r]) << round << kindIndex << b << r;
                        if (ref.affected[kindIndex][b][r] > 0)
                            covered[kindIndex][r][g_BLOCKFILTER_iNegierung[kindIndex][b]][b <= 3 ? 0 : 1] = true;
                    }
        }
        int sum = 0;
        for (int b = 1; b <= 20; ++b)
            sum += g_BLOCKFILTER_nGefiltertProBlock[0][b];
        EXPECT_EQ(sum, g_TIPP_nAnzEntfTZ);
        EXPECT_EQ(g_TIPP_nAnzTippsGespielt, g_TIPP_nAnzTippsVorTZ - g_TIPP_nAnzEntfGesamt);
        roundsRemovingBoth += g_TIPP_nAnzEntfTZ > 0 && g_TIPP_nAnzEntfGT > 0;
        roundsRemovingGT += g_TIPP_nAnzEntfGT > 0;
    }
    EXPECT_GT(roundsRemovingBoth, 0);
    EXPECT_GT(roundsRemovingGT, 5);
    for (int kindIndex = 0; kindIndex < 2; ++kindIndex)
        for (int r = 1; r <= 12; ++r)
            for (int neg = 0; neg < 2; ++neg)
                for (int range = 0; range < 2; ++range)
                    EXPECT_TRUE(covered[kindIndex][r][neg][range]) << kindIndex << "/" << r << "/" << neg << "/" << range;
}
