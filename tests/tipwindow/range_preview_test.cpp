// The range preview: its counts against what the tip-sign and base-tip filters really remove,
// the counting modes, and the lines of the list.
#include "filters/filter_fixture.h"
#include "filters/run_context.h"
#include "tipwindow/range_preview.h"
#include "platform/thread_pool.h"

#include <QRandomGenerator>
#include <algorithm>
#include <utility>
#include <vector>

using namespace kvtest;
using namespace tipwindow;

namespace {

class RangePreviewTest : public FilterTest {
protected:
    // Six games: banks, two-ways in both spellings, a three-way; Kracher and Bomben on some.
    void SetUp() override
    {
        FilterTest::SetUp();
        plan({"1", "02", "X21", "10", "102", "21"});
        g_TIPPPLAN_sKracher[3] = QStringLiteral("2");
        g_TIPPPLAN_sKracher[5] = QStringLiteral("-");
        g_TIPPPLAN_sBomben[5] = QStringLiteral("2");
        g_TIPPPLAN_sBomben[6] = QStringLiteral("1");
        planCodes = codes();
    }
    void ranges(int kind, int block)
    {
        g_BLOCKFILTER_iFilterArtNr = kind;
        g_BLOCKFILTER_iAktBlockNr[kind] = block;
        FILTERUNG_Spielauswahl_Ermitteln(kind, block);
        ASSERT_TRUE(BLOCKFILTER_Bereiche_Errechnen());
    }
    // Runs the filter of the kind with only [m, M] on row r of block 1 (from the plan's
    // codes) and gives the rows that row removed.
    int removedByFilter(int kind, int r, int m, int M)
    {
        for (std::ptrdiff_t row = 1; row < vvTipp.rows(); ++row)
            vvTipp.state(row) = planCodes[std::size_t(row)];
        for (int i = 1; i <= 12; ++i)
            limits(kind, 1, i, QString(), QString());
        limits(kind, 1, r, QString::number(m), QString::number(M));
        if (kind == 0) {
            g_TIPP_iStartBlockTZ = 1;
            g_TIPP_logTZAusstehend = true;
            TZ_Filterung_Durchführen(filters::noContext());
        } else {
            g_TIPP_iStartBlockGT = 1;
            g_TIPP_logGTAusstehend = true;
            GT_Filterung_Durchführen(filters::noContext());
        }
        const std::uint8_t code = std::uint8_t(filters::blockCode(kind, 1, r));
        int n = 0;
        for (int p = 1; p <= g_TIPP_nAnzKombiTippPlan; ++p)
            n += vvTipp.state(vvPosNr(p)) == code;
        return n;
    }
    std::vector<std::uint8_t> planCodes;
};

} // namespace

// The base-tip filter judges classes (base tip, alternative, surprise) and class changes; the
// preview must count the same, not the signs 1, draw, 2.
TEST_F(RangePreviewTest, EveryRangeCountsWhatTheFilterRemoves)
{
    for (int kind : {0, 1})
        for (int negated : {0, 1}) {
            // Games 1, 2, 4, 5, 6: the runs go along the selection across the gap at game 3.
            select(kind, 1, {1, 2, 4, 5, 6});
            g_BLOCKFILTER_iNegierung[kind][1] = negated;
            ranges(kind, 1);
            for (int r = 1; r <= 12; ++r) {
                for (std::ptrdiff_t row = 1; row < vvTipp.rows(); ++row)
                    vvTipp.state(row) = planCodes[std::size_t(row)];
                const RangePreview p = countRangePreview(kind, 1, r, false);
                ASSERT_EQ(p.upper, g_BLOCKFILTER_iBereichMax[r]);
                for (int m = 0; m <= p.upper; ++m)
                    for (int M = m; M <= p.upper; ++M)
                        ASSERT_EQ(p.shown(m, M), removedByFilter(kind, r, m, M))
                            << "kind " << kind << " negated " << negated << " row " << r << " range " << m << "-" << M;
            }
        }
}

TEST_F(RangePreviewTest, AffectedAndRemovableModes)
{
    select(0, 2, {1, 2, 3, 4, 5, 6});
    ranges(0, 2);
    // Not negated, "betroffen": the whole possible range removes nothing, the narrowest the most.
    RangePreview p = countRangePreview(0, 2, 1, false);
    const int K = p.upper;
    ASSERT_GE(K, 3);
    EXPECT_EQ(p.shown(0, K), 0);
    EXPECT_GT(p.shown(1, 1), p.shown(1, 2));

    // After a run with 1..2 on row 1 the set range shows 0 in "entfernbar", a wider one less.
    limits(0, 2, 1, QStringLiteral("1"), QStringLiteral("2"));
    g_TIPP_iStartBlockTZ = 1;
    g_TIPP_logTZAusstehend = true;
    TZ_Filterung_Durchführen(filters::noContext());
    ASSERT_GT(g_BLOCKFILTER_nGefiltert[0][2][1], 0);
    p = countRangePreview(0, 2, 1, true);
    EXPECT_EQ(p.subtrahend, g_BLOCKFILTER_nGefiltert[0][2][1]);
    EXPECT_EQ(p.shown(1, 2), 0);
    EXPECT_LT(p.shown(0, 3), 0);
    // Rows removed by an earlier row of the block stay out of the count of a later row.
    const RangePreview later = countRangePreview(0, 2, 3, true);
    const RangePreview all = countRangePreview(0, 2, 3, false);
    EXPECT_LT(later.shown(1, 1), all.shown(1, 1));

    // An empty plan counts nothing.
    g_TIPP_nAnzKombiTippPlan = 0;
    p = countRangePreview(0, 2, 1, true);
    EXPECT_EQ(p.shown(0, 0), -g_BLOCKFILTER_nGefiltert[0][2][1]);
}

namespace {

// The plain count: every row judged by the filter's criterion test for every range (rows with
// the same signs at the selected games judged once, times their number).
RangePreview plainPreview(int kind, int block, int r, bool removable)
{
    RangePreview p;
    p.upper = std::clamp(g_BLOCKFILTER_iBereichMax[r], 0, kPreviewMaxRange);
    const filters::CountedSigns t = filters::countedSigns(kind, block);
    const bool negated = g_BLOCKFILTER_iNegierung[kind][block] == 1;
    const int first = filters::blockCode(kind, block, r);
    if (removable)
        p.subtrahend = g_BLOCKFILTER_nGefiltert[kind][block][r];
    int combinations = 1;
    for (int j = 0; j < t.k; ++j)
        combinations *= 3;
    std::vector<int> rowsPerSigns(std::size_t(combinations), 0); // by the signs as a base-3 number
    for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k) {
        const int code = vvTipp.state(std::as_const(vvPosNr)(k));
        if (code == 255 || (removable && code >= 1 && code < first))
            continue;
        int index = 0;
        for (int j = t.k - 1; j >= 0; --j)
            index = index * 3 + vvTipp(std::as_const(vvPosNr)(k), t.column[j]);
        ++rowsPerSigns[std::size_t(index)];
    }
    std::uint8_t x[16] = {};
    for (int index = 0; index < combinations; ++index) {
        const int rows = rowsPerSigns[std::size_t(index)];
        if (rows == 0)
            continue;
        for (int j = 0, v = index; j < t.k; ++j, v /= 3)
            x[j] = std::uint8_t(v % 3);
        for (int m = 0; m <= p.upper; ++m)
            for (int M = m; M <= p.upper; ++M)
                p.counts[m][M] += filters::criterionRemoves(t, r, x, m, M, negated) ? rows : 0;
    }
    return p;
}

} // namespace

// Three-way plans in row order (twelve games: many parts per portion; five: no second half;
// nine: a short tail) and a plan with two-way games (positions a subset of the rows), random
// games and codes: every criterion row, normal and negated, in both modes, against the plain
// count on one thread, two and all.
TEST_F(RangePreviewTest, CountsEqualThePlainCountOnEveryThreadCount)
{
    QRandomGenerator rnd(1214);
    QStringList partial(12, QStringLiteral("102"));
    partial[2] = QStringLiteral("10");
    partial[9] = QStringLiteral("X2");
    const QStringList plans[] = {QStringList(12, QStringLiteral("102")), QStringList(5, QStringLiteral("102")),
                                 QStringList(9, QStringLiteral("102")), partial};
    for (const QStringList& tips : plans) {
        const int n = int(tips.size());
        plan(tips);
        for (int g = 1; g <= n; ++g) {
            static const char* const marks[] = {"", "1", "0", "2"};
            g_TIPPPLAN_sKracher[g] = QString::fromLatin1(marks[rnd.bounded(4)]);
            g_TIPPPLAN_sBomben[g] = QString::fromLatin1(marks[rnd.bounded(4)]);
        }
        for (int p = 1; p <= g_TIPP_nAnzKombiTippPlan; ++p)
            if (rnd.bounded(3) == 0)
                vvTipp.state(std::as_const(vvPosNr)(p)) = std::uint8_t(rnd.bounded(2) ? 255 : 1 + rnd.bounded(30));
        // Plans of three-way games list their rows in row order, and the count reads them so.
        ASSERT_EQ(vvPosNr.knownIdentity() >= g_TIPP_nAnzKombiTippPlan, !tips.contains(QStringLiteral("10")));
        for (int round = 0; round < 4; ++round) {
            const int kind = round % 2;
            for (int g = 1; g <= n; ++g)
                g_BLOCKFILTER_iSpielauswahl[kind][1][g] = rnd.bounded(4) ? 1 : 0;
            g_BLOCKFILTER_iSpielauswahl[kind][1][0] = 0;
            g_BLOCKFILTER_iNegierung[kind][1] = round / 2;
            g_BLOCKFILTER_nGefiltert[kind][1][5] = 7;
            ranges(kind, 1);
            for (int r = 1; r <= 12; ++r) {
                const bool removable = (r + round) % 2 == 0;
                const RangePreview want = plainPreview(kind, 1, r, removable);
                for (const int threads : {1, 2, 0}) {
                    platform::setPoolThreadLimit(threads);
                    const RangePreview got = countRangePreview(kind, 1, r, removable);
                    platform::setPoolThreadLimit(0);
                    ASSERT_EQ(got.upper, want.upper);
                    ASSERT_EQ(got.subtrahend, want.subtrahend);
                    for (int m = 0; m <= want.upper; ++m)
                        for (int M = m; M <= want.upper; ++M)
                            ASSERT_EQ(got.counts[m][M], want.counts[m][M])
                                << "plan " << tips.join(',').toStdString() << " kind " << kind << " row " << r << " negated "
                                << round / 2 << " threads " << threads << " range " << m << "-" << M;
                }
            }
        }
    }
}

TEST(RangePreviewLines, HeaderRangesAndTakeOver)
{
    EXPECT_EQ(previewHeader(false, 5),
              QStringList({"NORMAL-FILTERUNG", "Entfernt werden", "diejenigen Tipp-", "reihen, die aus-", "serhalb der jew.",
                           "Bereiche liegen!", "Ausw.=  5 Spiele", "----------------"}));
    EXPECT_EQ(previewHeader(true, 1).at(0), "FILTER-NEGIERUNG");
    EXPECT_EQ(previewHeader(true, 1).at(3), "reihen, die in-");
    EXPECT_EQ(previewHeader(true, 1).at(6), "Ausw.=  1 Spiel");
    EXPECT_EQ(previewHeader(false, 12).at(6), "Ausw.= 12 Spiele");

    EXPECT_EQ(previewRangeLine(0, 3, 1234), "0-3:       1.234");
    EXPECT_EQ(previewRangeLine(10, 15, -56), "10-15:       -56");
    EXPECT_EQ(previewRangeLine(2, 2, 14348907).size(), 16);

    // K = 3 gives ten range lines, then the hint and the note of the mode.
    RangePreview p;
    p.upper = 3;
    const QStringList body = previewBody(p, true);
    EXPECT_EQ(body.at(0), "0-0:           0");
    EXPECT_EQ(body.at(9), "3-3:           0");
    EXPECT_EQ(body.at(10), "----------------");
    EXPECT_EQ(body.at(11), "Der gewünschte");
    EXPECT_EQ(body.last(), "lung angezeigt");
    EXPECT_EQ(previewBody(p, false).last(), "stands angezeigt");

    struct Case {
        const char* line;
        bool ok;
        const char* min;
        const char* max;
    };
    const Case cases[] = {{"0-3:       1.234", true, "0", "3"}, {"10-15:       -56", true, "10", "15"},
                          {"----------------", false, "", ""}, {"Ausw.=  5 Spiele", false, "", ""},
                          {"Bereich kann per", false, "", ""}, {"3-1:           0", false, "", ""}};
    for (const Case& c : cases) {
        QString min, max;
        EXPECT_EQ(parsePreviewRange(QString::fromUtf8(c.line), min, max), c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(min, c.min);
            EXPECT_EQ(max, c.max);
        }
    }
    EXPECT_EQ(previewStep(0), 1);
    EXPECT_EQ(previewStep(40), 2);   // 2.5 to the even neighbour
    EXPECT_EQ(previewStep(1594323), 99645);
}
