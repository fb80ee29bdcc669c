// The sequence, difference and probability stages in the pipeline, their resets, their tip
// INI sections and the sign-structure count.
#include "filter_fixture.h"
#include "sequence_reference.h"

#include "bettypes/bettype_context.h"
#include "core/ini_access.h"
#include "core/numbers.h"
#include "filters/difference_filter.h"
#include "fixtures/prediction_state.h"
#include "filters/exchange_tables.h"
#include "filters/pipeline.h"
#include "filters/probability_filter.h"
#include "filters/result_checks.h"
#include "filters/row_patterns.h"
#include "filters/sequence_filter.h"
#include "filters/stage_helpers.h"
#include "filters/structure_count.h"
#include "platform/file_io.h"
#include "platform/thread_pool.h"
#include "platform/path_resolver.h"
#include "platform/thread_pool.h"
#include "support/run_roles.h"
#include "support/file_dialog_responder.h"
#include "support/program_folder_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <utility>
#include <vector>
#include <functional>

using namespace kvtest;
using namespace filters;
using namespace tipplan;

namespace {

// Run context handed to the stage functions throughout these tests. It forwards processEvents to a
// replaceable hook and reports itself as the tip window; tests that need to observe captions,
// hints or the wait state derive from it and override one more callback.
class Window : public kvtest::RunRoles {
public:
    // Empty unless a test assigns it. Calling an empty std::function throws
    // std::bad_function_call, so processEvents tests it first, and assigning nullptr is enough to
    // detach a hook between two runs.
    std::function<void()> onEvents;
    void processEvents() override
    {
        if (onEvents)
            onEvents();
    }
    bool isTipWindow() const override { return true; }
};

// A prediction table whose probabilities differ per game and sign.
wq::Table skewedTable(int)
{
    // The table number passed in is ignored, so whichever table a run asks for it gets these
    // values, and probabilityCode can rebuild the same table by passing 1.
    wq::Table t;
    for (int g = 1; g <= 15; ++g) {
        // The home value runs from 0.30 to 0.42 as g % 7 goes from 0 to 6, and away takes the
        // remainder so that the three add up to 1. Game 3 gives home 0.36, draw 0.25, away 0.39.
        const double home = 0.30 + 0.02 * (g % 7), draw = 0.25, away = 1.0 - home - draw;
        // Ordered by sign value, not by the order of the line above: index 0 is the draw, 1 home,
        // 2 away. The row tests index the table directly with vvTipp(row, g), so this order has to
        // match the signs.
        const double p[3] = {draw, home, away};
        for (int s = 0; s < 3; ++s) {
            t.probability[g][s] = p[s];
            t.fairOdds[g][s] = 1.0 / p[s];
        }
    }
    return t;
}

// The filter settings are globals that outlive a test, so this runs in both SetUp and TearDown,
// and again inside tests that go through several cases. Quick mode and the table source are put
// back explicitly because tests switch them.
void clearMiddle()
{
    SQ_Filterdaten_Initialisieren(true, true, 0, 0);
    DF_Filterdaten_Initialisieren(true, true, 0, 0);
    WQ_Filterdaten_Initialisieren(true, true);
    g_DF_logSchnellmodus = 0;
    setPredictionTableSource(nullptr);
}

// Fixture for the sequence, difference and probability stages. Its helpers fill block 1 of a
// filter with a known setting, and a test combines them on top of thirteenGamePlan; calling that
// helper again gives fresh rows with the stages pending once more.
class Middle : public FilterTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so registering stages and clearing
        // filter data both happen while the base state exists.
        FilterTest::SetUp();
        registerMiddleStages();
        // The reductions after W/Q are not part of these tests.
        registerStage(kStageRK, nullptr);
        registerStage(kStageZK, nullptr);
        clearMiddle();
        g_WETTART_iAnzRaenge = 2;
        // Index 0 is a filler, as ranks count from 1. The factor 0.25 at index 1 is the starting
        // value of the odds product in probabilityCode, so changing it shifts which rows exceed
        // the odds bound.
        g_WETTART_dRangFaktor = {0, 0.25, 0.05};
    }
    void TearDown() override
    {
        clearMiddle();
        FilterTest::TearDown();
    }
    TempProgramFolder folder{false};

    // 13 games: banks, two-ways and three-ways (324 rows).
    void thirteenGamePlan()
    {
        // Four two-way and three three-way games give 2^4 * 3^3 = 432 combinations; the other six
        // games are fixed. The row 1110121012110 used by the result checks fits these tips, which
        // rowOf relies on there.
        plan({"1", "10", "102", "0", "12", "2", "102", "01", "1", "20", "102", "1", "0"});
        // A finished run clears these flags and moves the restart blocks. Setting the five flags
        // and putting the restart blocks from TZ to W/Q back to 1 makes the next run start each of
        // these stages at its first block.
        g_TIPP_logTZAusstehend = g_TIPP_logGTAusstehend = g_TIPP_logSQAusstehend = true;
        g_TIPP_logDFAusstehend = g_TIPP_logWQAusstehend = true;
        for (int s = kStageTZ; s <= kStageWQ; ++s)
            *restartBlock(s) = 1;
    }

    // SQ block 1: sequences 10 and 01 over games 2..9, mix, separate, at most 2.
    void sequenceBlock(int method = sq::kMethodMix, const QString& min = {}, const QString& max = QStringLiteral("2"))
    {
        select(kKindSQ, 1, {2, 3, 4, 5, 6, 7, 8, 9});
        // Indexed by block, sequence length and sequence number. Within length 2 the numbers
        // follow the sign order 1, 0, 2: 1 is 11, 2 is 10, 3 is 12, 4 is 01, up to 9 for 22.
        g_SQ_iSequenzAuswahl[1][2][2] = g_SQ_iSequenzAuswahl[1][2][4] = 1;
        // Slot 0 holds how many sequences of this length are selected, so it has to be kept in
        // step with the flags set above it.
        g_SQ_iSequenzAuswahl[1][2][0] = 2;
        g_SQ_iFiltermethode[1] = method;
        // Row 13 is where the sequence filter keeps its bounds and counters; the difference filter
        // uses row 14. Tests read the affected and filtered counts from the same rows.
        limits(kKindSQ, 1, 13, min, max);
    }

    QString comparisonFile(const QByteArray& text)
    {
        // The name is fixed, so a second call overwrites the first file. A block that still holds
        // the returned path then reads the new content.
        folder.writeFile(QStringLiteral("DF/VERGLEICH.TXT"), text);
        // Returned in upper case, the form in which the difference filter stores a chosen file.
        // Code that opens the path itself sends it through platform::resolvePath, as
        // differenceRemoves does.
        return folder.file(QStringLiteral("DF/VERGLEICH.TXT")).toUpper();
    }

    // DF block 1: three comparison rows, games 1..7, differences 2..5.
    void differenceBlock(const QString& min = QStringLiteral("2"), const QString& max = QStringLiteral("5"))
    {
        g_DF_sVergleichsdatei[1] = comparisonFile("1021021021021\r\n1111111111111\r\n0000000000000\r\n");
        // With seven games selected a difference lies between 0 and 7, so a range of 2 to 5 can be
        // missed on both sides.
        select(kKindDF, 1, {1, 2, 3, 4, 5, 6, 7});
        limits(kKindDF, 1, 14, min, max);
    }

    void probabilityBounds()
    {
        // Replacing the source makes the run independent of the prediction tables in memory. The
        // kind 2 and table 1 set below still matter to the test that takes the source away again,
        // because they lead to table 1 there.
        setPredictionTableSource(skewedTable);
        g_WQ_iGewünscht = 1;
        g_WQ_iPrognoseArt = 2;
        g_WQ_iPrognoseTab = 1;
        // Slot 1 of the bounds belongs to the probability value and slot 2 to the odds. The texts
        // use a decimal comma, so this is the 0.5 that probabilityCode compares with, and 400000
        // is its upper limit for the odds.
        g_WQ_sMin[1] = QStringLiteral("0,5");
        g_WQ_sMax[2] = QStringLiteral("400000");
    }
};

// ---- direct transcriptions of the row tests, per plan row ----

QString rowString(int row, int block)
{
    // The exchange table is shared global state, so it is built for this block's setting before
    // the lookup below. The string holds just the selected games: for games 2 to 9 it has eight
    // characters, and signs that are neighbours in it need not come from consecutive games.
    GT_Austauschtabelle_Für_SQ(g_SQ_iTZoderGT[block] == 1);
    QString s;
    for (int g = 1; g <= 15; ++g)
        if (g_BLOCKFILTER_iSpielauswahl[kKindSQ][block][g])
            s += g_GT_sAustauschtabelle[vvTipp(row, g)][g];
    return s;
}

// Finds the smallest and largest number of differing signs between the row and the comparison
// rows, over the selected games. With bounds 2 to 5, distances 3, 4 and 6 remove the row because 6
// exceeds 5. Negation is not considered here.
bool differenceRemoves(int row, int block)
{
    const QByteArray text = *kvtest::readWholeFile(platform::resolvePath(g_DF_sVergleichsdatei[block]));
    // Start values that the first comparison row replaces. If the file holds no row they stay, and
    // neither 999 < min nor -1 > max is true for the bounds in use, so nothing is removed.
    int dmin = 999, dmax = -1;
    for (const QByteArray& line : text.split('\n')) {
        // Splitting at the line feed leaves an empty piece after the last line break. It has to be
        // skipped, because line.at(0) on an empty array is out of range.
        if (line.trimmed().isEmpty())
            continue;
        int d = 0;
        for (int g = 1; g <= 13; ++g)
            if (g_BLOCKFILTER_iSpielauswahl[kKindDF][block][g])
                d += (line.at(g - 1) - '0') != vvTipp(row, g);
        dmin = std::min(dmin, d);
        dmax = std::max(dmax, d);
    }
    const int min = g_BLOCKFILTER_sMinimum[kKindDF][block][14].toInt();
    const QString& maxText = g_BLOCKFILTER_sMaximum[kKindDF][block][14];
    // An empty maximum means no upper limit, which 13 expresses, as 13 games cannot differ in more
    // places. An empty minimum becomes 0 through toInt and likewise excludes nothing.
    const int max = maxText.isEmpty() ? 13 : maxText.toInt();
    return dmin < min || dmax > max;
}

// Recomputes what the W/Q stage should decide for one row. The probability value is the product of
// the sign probabilities times 3^13, so a row of average likelihood gets 1; the odds are the
// product of the fair odds times the first rank factor.
int probabilityCode(int row)
{
    const wq::Table t = skewedTable(1);
    double p = std::pow(3.0, 13), q = g_WETTART_dRangFaktor[1];
    for (int g = 1; g <= 13; ++g) {
        p *= t.probability[g][vvTipp(row, g)];
        q *= t.fairOdds[g][vvTipp(row, g)];
    }
    // Rounds up to two decimals: 0.4901 becomes 50.00999 before floor, hence 0.50, and passes a
    // minimum of 0.5, while an exact 0.49 stays 0.49. The odds are rounded up to whole numbers the
    // same way, so 400000.2 counts as 400001 and fails.
    p = std::floor(p * 100 + 0.99999) / 100;
    q = std::floor(q + 0.99999);
    // The probability bound is tested before the odds bound, so a row that fails both gets the W
    // code. The counters per bound depend on this order.
    if (p < 0.5)
        return kCodeW;
    if (q > 400000)
        return kCodeQ;
    return 0;
}

} // namespace

// Produces the same result in three ways: one run over all pending stages, the stages called one
// after another, and the plain row tests above. Agreement of the first two shows that the joint
// run adds nothing; agreement with the third checks the rules themselves.
TEST_F(Middle, OneRunEqualsTheStagesOneByOneAndTheDescribedRowTests)
{
    thirteenGamePlan();
    select(kKindTZ, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    limits(kKindTZ, 1, 2, QString(), QStringLiteral("5")); // at most five draws
    sequenceBlock();
    differenceBlock();
    probabilityBounds();

    Window w;
    TIPP_Gesamt_Filterung_Durchführen(w);
    EXPECT_FALSE(g_TIPP_logFilterAbbruch);
    EXPECT_FALSE(g_TIPP_logSQAusstehend || g_TIPP_logDFAusstehend || g_TIPP_logWQAusstehend);
    // Snapshot of the removal codes, indexed by row number. It has to be taken before the plan is
    // rebuilt, because that gives the rows fresh codes.
    const std::vector<std::uint8_t> together = codes();

    // The stages one by one from a fresh plan.
    thirteenGamePlan();
    TZ_Filterung_Durchführen(w);
    // The tip sign stage has no plain row test here, so its codes serve as the starting point for
    // the expectation. GT has no block set in this test and is not expected to add any.
    const std::vector<std::uint8_t> afterTZ = codes();
    GT_Filterung_Durchführen(w);
    SQ_Filterung_Durchführen(w, 20);
    DF_Filterung_Durchführen(w);
    WQ_Filterung_Durchführen(w);
    EXPECT_EQ(codes(), together);

    // The described row tests, stage after stage, on the rows TZ left.
    int sq = 0, df = 0, wqW = 0, wqQ = 0;
    for (int p = 1; p <= g_TIPP_nAnzKombiTippPlan; ++p) {
        // Plan positions and row numbers differ: vvPosNr turns a position into the row number
        // under which signs and codes are stored.
        const int r = vvPosNr[p];
        int expected = afterTZ[std::size_t(r)];
        // The chain mirrors the order of the stages. A stage takes a row only while its code is 0,
        // so the first removal wins and later tests are skipped. Code 181 belongs to sequence
        // block 1, 201 to difference block 1.
        if (expected == 0 && ref::count(rowString(r, 1), {QStringLiteral("10"), QStringLiteral("01")}, true) > 2)
            expected = 181;
        if (expected == 0 && differenceRemoves(r, 1))
            expected = 201;
        if (expected == 0)
            expected = probabilityCode(r);
        ASSERT_EQ(together[std::size_t(r)], expected) << "row " << r;
        sq += expected == 181;
        df += expected == 201;
        wqW += expected == kCodeW;
        wqQ += expected == kCodeQ;
    }
    // Without these three checks the comparison could pass on a plan where one of the filters
    // removes nothing at all.
    EXPECT_GT(sq, 0);
    EXPECT_GT(df, 0);
    EXPECT_GT(wqW + wqQ, 0);
    EXPECT_EQ(g_TIPP_nAnzEntfSQ, sq);
    EXPECT_EQ(g_TIPP_nAnzEntfDF, df);
    EXPECT_EQ(g_TIPP_nAnzEntfWQ, wqW + wqQ);
    EXPECT_EQ(g_WQ_nGefiltert[1], wqW);
    EXPECT_EQ(g_BLOCKFILTER_nGefiltertProBlock[kKindSQ][1], sq);
}

// The normal and the quick run take different routes to the same decision, so the complete code
// tables are compared for plain and negated bounds, including a range of just 0.
TEST_F(Middle, DifferenceNormalAndQuickRemoveTheSameRows)
{
    struct Case {
        const char* min;
        const char* max;
        bool negated;
    } cases[] = {{"2", "5", false}, {"1", "13", false}, {"3", "13", false}, {"4", "6", true}, {"0", "0", true}, {"", "0", true}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> result[2];
        for (int quick = 0; quick < 2; ++quick) {
            thirteenGamePlan();
            differenceBlock(QString::fromLatin1(c.min), QString::fromLatin1(c.max));
            g_BLOCKFILTER_iNegierung[kKindDF][1] = c.negated;
            g_DF_logSchnellmodus = quick;
            Window w;
            DF_Filterung_Durchführen(w);
            result[quick] = codes();
            // The affected count includes rows already removed earlier, the filtered count does
            // not. No other stage has run on this fresh plan, so in the normal run both are equal.
            if (quick == 0 && !c.negated) {
                EXPECT_EQ(g_BLOCKFILTER_nBetroffen[kKindDF][1][14], g_BLOCKFILTER_nGefiltert[kKindDF][1][14]);
            }
            for (std::uint8_t code : result[quick])
                EXPECT_NE(code, 254);
        }
        EXPECT_EQ(result[0], result[1]) << c.min << ".." << c.max << " negated " << c.negated;
        // A negated block with minimum 0 has that minimum emptied by the run, since a difference
        // cannot be below 0. Both quick settings have to leave the field empty.
        if (c.negated && QByteArray(c.min) == "0") {
            EXPECT_TRUE(g_BLOCKFILTER_sMinimum[kKindDF][1][14].isEmpty());
        }
    }
}

TEST_F(Middle, DifferenceBrevalonRunCountsTheMinimumOverAllMatches)
{
    // Collects the mode captions in the order shown, so the test can see both the one set for the
    // run and the one restored after it.
    struct CaptionWindow : Window {
        QStringList captions;
        void setDifferenceModeCaption(const QString& s) override { captions << s; }
    };
    const char* const comparison[] = {"1021021021021", "1111111111111", "0000000000000"};
    // Removed when some comparison row differs in fewer than `min` of the given matches.
    auto ruleRemoves = [&](std::int32_t r, int min, int lastGame) {
        for (const char* c : comparison) {
            int d = 0;
            for (int g = 1; g <= lastGame; ++g)
                d += (c[g - 1] - '0') != vvTipp(r, g);
            if (d < min)
                return true;
        }
        return false;
    };
    struct Case {
        int min;
        bool brevalon;   // quick mode with a minimum of 0..6 and no maximum
    };
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{3, true}, Case{6, true}, Case{7, false}}) {
        thirteenGamePlan();
        // The maximum is left empty on purpose: with one set, the run would not choose the mode
        // tested here, even for a minimum of 0 to 6.
        differenceBlock(QString::number(c.min), QString());
        g_DF_logSchnellmodus = 1;
        // Starting from the codes of the fresh plan keeps the values of rows outside the plan, so
        // the whole table can be compared afterwards.
        std::vector<std::uint8_t> expected = codes();
        int removed = 0;
        for (int p = 1; p <= g_TIPP_nAnzKombiTippPlan; ++p) {
            const std::int32_t r = vvPosNr[p];
            // For a minimum up to 6 the distance is taken over all 13 games although seven are
            // selected; for 7 it is taken over the seven selected games.
            if (expected[std::size_t(r)] == 0 && ruleRemoves(r, c.min, c.brevalon ? 13 : 7)) {
                expected[std::size_t(r)] = 201;
                ++removed;
            }
        }
        CaptionWindow w;
        DF_Filterung_Durchführen(w);
        EXPECT_EQ(codes(), expected) << "minimum " << c.min;
        EXPECT_EQ(w.captions, (QStringList{c.brevalon ? QStringLiteral("Brevalonmodus") : QStringLiteral("Schnellmodus"),
                                           QStringLiteral("Schnellmodus")}));
        // In quick mode the removals are booked under the bound that caused them, not under the
        // row's own distance. All of them therefore stand in the slot of the minimum, and the
        // affected count stays 0.
        EXPECT_EQ(g_DF_nAnalyseEntfernbarMin[1][c.min], removed) << "minimum " << c.min;
        EXPECT_EQ(g_BLOCKFILTER_nBetroffen[kKindDF][1][14], 0);
        if (c.min == 0) {
            EXPECT_EQ(removed, 0);
        }
    }
    // Minimum 3: rows near a comparison row in the selected matches only are kept by the
    // Brevalon run and removed by the normal run.
    thirteenGamePlan();
    differenceBlock(QStringLiteral("3"), QString());
    g_DF_logSchnellmodus = 0;
    Window normal;
    DF_Filterung_Durchführen(normal);
    const std::vector<std::uint8_t> byNormal = codes();
    thirteenGamePlan();
    differenceBlock(QStringLiteral("3"), QString());
    g_DF_logSchnellmodus = 1;
    DF_Filterung_Durchführen(normal);
    const std::vector<std::uint8_t> byBrevalon = codes();
    // Example for a counted row: it differs from a comparison row in 2 of games 1 to 7 and in 5 of
    // all 13. The normal run sees 2 < 3 and removes it, the Brevalon run sees 5 and keeps it.
    int keptOnlyByBrevalon = 0;
    for (std::size_t r = 0; r < byNormal.size(); ++r)
        keptOnlyByBrevalon += byNormal[r] == 201 && byBrevalon[r] == 0;
    EXPECT_GT(keptOnlyByBrevalon, 0);
}

TEST_F(Middle, DifferenceQuickModeIsOfferedBeforeTheFileIsReadForItsRun)
{
    // Turns the order of two events into text. Each reading hint gets the number of message boxes
    // shown so far appended, so "@1" proves that the question came before the file was read.
    struct HintWindow : Window {
        // setHint reads through this pointer as soon as a reading hint arrives, so it has to be
        // set before the run starts.
        const MessageBoxResponder* boxes = nullptr;
        QStringList reads; // each reading hint with the number of boxes shown before it
        void setHint(const QString& s) override
        {
            if (s.contains(QStringLiteral("einlesen")))
                reads << s + QLatin1Char('@') + QString::number(boxes->count());
        }
    };
    folder.writeText(QStringLiteral("INI/KelvoraIII.INI"), QStringLiteral("[ALLGEMEIN]\n"));
    // std::exchange stores the temporary path and returns the previous one, which is put back at
    // the end of the test, as the program INI path is a global.
    const QString programIni = std::exchange(g_MAIN_sProgrammIni, folder.file(QStringLiteral("INI/KelvoraIII.INI")));
    // The question appears from 1000 comparison lines on and not at 999. The negated case shows
    // the quick reader's hint, spelled without the full stop after "Diff", although the quick mode
    // flag stays off.
    const struct {
        int lines;
        bool negated;
        int answer; // 0: not asked
        const char* read;
        bool quick;
    } cases[] = {
        {1000, false, vbYes, "Diff-Datei einlesen....@1", true},
        {1000, false, vbNo, "Diff.-Datei einlesen....@1", false},
        {999, false, 0, "Diff.-Datei einlesen....@0", false},
        {999, true, 0, "Diff-Datei einlesen....@0", false},
    };
    for (const auto& c : cases) {
        thirteenGamePlan();
        differenceBlock();
        g_DF_sVergleichsdatei[1] = comparisonFile(QByteArray("1111111111111\r\n").repeated(c.lines));
        g_BLOCKFILTER_iNegierung[kKindDF][1] = c.negated;
        g_DF_logSchnellmodus = 0;
        // Created anew for each case, so its box count starts at 0 and the suffix in the recorded
        // hints refers to this run alone.
        MessageBoxResponder boxes;
        // vbYes and vbNo are both non-zero, which leaves 0 free to mean that no question is
        // expected.
        if (c.answer)
            boxes.expect(QStringLiteral("Schnellmodus einschalten?"), c.answer);
        HintWindow w;
        w.boxes = &boxes;
        DF_Filterung_Durchführen(w);
        EXPECT_EQ(w.reads, QStringList{QString::fromUtf8(c.read)}) << c.lines << c.negated;
        EXPECT_EQ(g_DF_logSchnellmodus != 0, c.quick) << c.lines << c.negated;
    }
    g_MAIN_sProgrammIni = programIni;
}

// Two kinds of file without a usable comparison row: an empty one passes silently, one with commas
// in its rows is reported. The plan must keep its rows in both cases.
TEST_F(Middle, DifferenceComparisonFilesThatRemoveNothing)
{
    MessageBoxResponder boxes;
    // An empty file: no comparison row, nothing removed, no analysis entry.
    thirteenGamePlan();
    differenceBlock();
    g_DF_sVergleichsdatei[1] = comparisonFile("");
    Window w;
    DF_Filterung_Durchführen(w);
    EXPECT_EQ(g_TIPP_nAnzEntfDF, 0);
    for (int d = 0; d < 16; ++d)
        EXPECT_EQ(g_DF_nAnalyseBetroffenMin[1][d], 0);

    // Commas inside rows: a German message, nothing filtered.
    thirteenGamePlan();
    differenceBlock();
    g_DF_sVergleichsdatei[1] = comparisonFile("1,021021021021\r\n");
    boxes.expect(QStringLiteral("Einlesen-Fehler"));
    DF_Filterung_Durchführen(w);
    EXPECT_EQ(g_TIPP_nAnzEntfDF, 0);
    // The direct check names the comma and clears the block's file name, whereas the run before it
    // reported a general reading error.
    boxes.expect(QStringLiteral("Komma"));
    EXPECT_FALSE(DF_Textdatei_Prüfen_und_Zuweisungen(1));
    EXPECT_TRUE(g_DF_sVergleichsdatei[1].isEmpty());
}

// A text file with the tip's base name already exists, so the batch comparison has to use it as it
// stands instead of writing a new one over it.
TEST_F(Middle, DifferenceBatchKeepsAnExistingTextFile)
{
    thirteenGamePlan();
    folder.writeFile(QStringLiteral("TIPPS/MEIN.TXT"), "1021021021021\r\n");
    Window w;
    ASSERT_TRUE(compareWithTipTextFile(w, folder.file(QStringLiteral("TIPPS/MEIN.TIPP")).toUpper()));
    EXPECT_EQ(folder.readFile(QStringLiteral("TIPPS/MEIN.TXT")), QByteArray("1021021021021\r\n"));
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[kKindDF][1][0], 13);
    // With all 13 games selected, a minimum of 1 removes exactly those rows that have no
    // difference to some comparison row, that is, rows already contained in the text file.
    EXPECT_EQ(g_BLOCKFILTER_sMinimum[kKindDF][1][14], QStringLiteral("1"));
}

TEST_F(Middle, DifferenceFileChoiceThroughTheDialog)
{
    thirteenGamePlan();
    g_WETTART_sTippOrdner = folder.file(QStringLiteral("TIPPS")).toUpper() + u'/';
    g_WETTART_sUserIni = folder.file(QStringLiteral("INI/USER-DE.INI"));
    folder.writeFile(QStringLiteral("TIPPS/LEER.TXT"), QByteArray());
    folder.writeFile(QStringLiteral("INI/USER-DE.INI"), QByteArray());
    const QString file = comparisonFile("1021021021021\r\n1111111111111\r\n");
    // The dialog function takes no block number; it works on the current block. Block 2 starts
    // with five selected games so that the change to all 13 becomes visible.
    g_BLOCKFILTER_iAktBlockNr[kKindDF] = 2;
    select(kKindDF, 2, {1, 2, 3, 4, 5});
    Window w;
    FileDialogResponder dialogs;
    // Three answers are queued and used in order: the path in lower case, the same path as stored,
    // and a cancelled dialog. The first is a new file for the block, the other two must leave it
    // as it is.
    dialogs.answer(file.toLower()).answer(file).cancel();
    bool cancel = false;

    // A new file: taken in upper case, its folder remembered, every game selected, the
    // default minimum.
    ASSERT_TRUE(DF_Vergleichsdatei_Auswählen(w, cancel, false));
    // The flag is set even though the file was taken, so it does not tell whether the user
    // cancelled. The return value is what reports a change of the block's file.
    EXPECT_TRUE(cancel);
    EXPECT_EQ(dialogs.requests()[0].title, QStringLiteral("Öffnen..."));
    EXPECT_EQ(dialogs.requests()[0].startFolder, g_WETTART_sTippOrdner);
    EXPECT_EQ(g_DF_sVergleichsdatei[2], file);
    // Cuts off the file name but keeps the separator before it, because the remembered folder is
    // stored with a trailing separator.
    const QString dfFolder = file.left(file.size() - int(QStringLiteral("VERGLEICH.TXT").size()));
    EXPECT_EQ(g_DF_sOrdner, dfFolder);
    // Stored so that it follows the program folder.
    EXPECT_EQ(INI_FUNC_sGetString(QStringLiteral("ALLGEMEIN"), QStringLiteral("DF-Ordner TXT Einlesen"), QString(),
                                  g_WETTART_sUserIni, 2048),
              QStringLiteral("<KV3-ORDNER>\\DF\\"));
    EXPECT_EQ(g_BLOCKFILTER_iSpielauswahl[kKindDF][2][0], 13);
    EXPECT_EQ(g_BLOCKFILTER_sMinimum[kKindDF][2][14], QStringLiteral("1"));

    // The same file again, then a cancelled dialog: nothing changes; the dialog starts in
    // the folder of the block's file.
    g_BLOCKFILTER_sMinimum[kKindDF][2][14] = QStringLiteral("3");
    EXPECT_FALSE(DF_Vergleichsdatei_Auswählen(w, cancel, false));
    EXPECT_EQ(dialogs.requests()[1].startFolder, dfFolder);
    EXPECT_FALSE(DF_Vergleichsdatei_Auswählen(w, cancel, false));
    EXPECT_EQ(g_DF_sVergleichsdatei[2], file);
    EXPECT_EQ(g_BLOCKFILTER_sMinimum[kKindDF][2][14], QStringLiteral("3"));
}

TEST_F(Middle, CancelledProbabilityRunStaysPending)
{
    thirteenGamePlan();
    probabilityBounds();
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Soll die Wahrsch./Quoten-Filterung abgebrochen werden?"), vbYes);
    Window w;
    // The hook is called in other stages as well, so it looks at the current stage and asks for
    // the stop when W/Q is running. The earlier stages complete undisturbed.
    w.onEvents = [] {
        if (g_BLOCKFILTER_iFilterArtNr == kStageWQ)
            g_TIPP_logAbbruchAngefordert = true;
    };
    TIPP_Gesamt_Filterung_Durchführen(w);
    EXPECT_TRUE(g_TIPP_logFilterAbbruch);
    EXPECT_TRUE(g_TIPP_logWQAusstehend);
    EXPECT_EQ(g_TIPP_iStartBlockWQ, 1);
    // A stage that is stopped halfway must not leave part of its codes behind, because it stays
    // pending from block 1 and judges the same rows again.
    for (std::uint8_t c : codes())
        EXPECT_TRUE(c != kCodeW && c != kCodeQ);

    // The next run completes it.
    w.onEvents = nullptr;
    TIPP_Gesamt_Filterung_Durchführen(w);
    EXPECT_FALSE(g_TIPP_logWQAusstehend);
    EXPECT_GT(g_TIPP_nAnzEntfWQ, 0);
}

// Runs the stage first with the injected table and then with the same numbers placed in the
// prediction globals. Equal codes show that the stage picks the right table and reads odds and
// probabilities from the right places.
TEST_F(Middle, ProbabilityRunReadsThePredictionTables)
{
    thirteenGamePlan();
    probabilityBounds();
    Window w;
    WQ_Filterung_Durchführen(w);
    const std::vector<std::uint8_t> expected = codes();

    // The same table, held by the predictions as percentage table A (table 1).
    const wq::Table t = skewedTable(1);
    for (int g = 1; g <= 15; ++g)
        for (int s = 0; s < 3; ++s) {
            // The fair odds and their reciprocals are kept in two arrays, and both have to be
            // filled: the reciprocal is the probability, for example 4.0 and 0.25 for a draw.
            g_PROGNOSE_vvFairQuote[1][g][s] = t.fairOdds[g][s];
            g_PROGNOSE_vvFairQuoteKehrwert[1][g][s] = t.probability[g][s];
        }
    thirteenGamePlan();
    // Removing the source sends the run to the prediction globals. The wanted kind, table number
    // and bounds set earlier stay in force, since building the plan again does not touch them.
    setPredictionTableSource(nullptr);
    WQ_Filterung_Durchführen(w);
    EXPECT_EQ(codes(), expected);
    EXPECT_GT(g_TIPP_nAnzEntfWQ, 0);

    // Odds table A is table 7, never computed here: the starting values 3,00 and 1/3, like
    // table 0 and numbers outside the tables.
    for (int table : {0, 7, 14, -1}) {
        const wq::Table u = predictionTable(table);
        EXPECT_EQ(u.fairOdds[5][1], 3.0) << table;
        EXPECT_EQ(u.probability[5][2], 1.0 / 3.0) << table;
    }
    // Kind 2 with table 1 has to lead to table 1, the one filled above. Had it led to another
    // table, the starting value 3.0 would come back instead of the fair odds.
    EXPECT_EQ(predictionTable(predictionTableNumber(2, 1)).fairOdds[5][1], t.fairOdds[5][1]);
}

TEST_F(Middle, SequenceRunUpToABlockLeavesTheLaterBlocksPending)
{
    thirteenGamePlan();
    sequenceBlock();
    select(kKindSQ, 2, {1, 2, 3});
    // Sequence number 1 is 11. With games 1 to 3 and a maximum of 0, block 2 removes rows with 1
    // in games 1 and 2, so it has work left to do after block 1.
    g_SQ_iSequenzAuswahl[2][2][1] = 1;
    g_SQ_iSequenzAuswahl[2][2][0] = 1;
    limits(kKindSQ, 2, 13, QString(), QStringLiteral("0"));
    Window w;
    // The stage name and block number end the run after sequence block 1. The stage then counts as
    // pending with restart block 2, and the following full run has to pick up there.
    TIPP_Gesamt_Filterung_Durchführen(w, QStringLiteral("SQ"), 1);
    EXPECT_TRUE(g_TIPP_logSQAusstehend);
    EXPECT_EQ(g_TIPP_iStartBlockSQ, 2);
    EXPECT_GT(g_BLOCKFILTER_nGefiltertProBlock[kKindSQ][1], 0);
    EXPECT_EQ(g_BLOCKFILTER_nGefiltertProBlock[kKindSQ][2], 0);
    TIPP_Gesamt_Filterung_Durchführen(w);
    EXPECT_FALSE(g_TIPP_logSQAusstehend);
    EXPECT_GT(g_BLOCKFILTER_nGefiltertProBlock[kKindSQ][2], 0);
}

TEST_F(Middle, ResetsBringBackTheirCodesAndLaterOnes)
{
    thirteenGamePlan();
    sequenceBlock();
    differenceBlock();
    probabilityBounds();
    Window w;
    TIPP_Gesamt_Filterung_Durchführen(w);
    // The number of rows in play after the complete run. The test ends by running everything again
    // and has to arrive at this number.
    const int played = g_TIPP_nAnzTippsGespielt;
    ASSERT_GT(g_TIPP_nAnzEntfDF + g_TIPP_nAnzEntfWQ, 0);

    // The stages are reset from the last to the first. A reset also gives back what later stages
    // removed, so the opposite order would leave nothing to check for W/Q and the difference
    // filter.
    WQ_Tippergebnisse_Zurücksetzen(w, QStringLiteral("1"));
    EXPECT_EQ(g_TIPP_nAnzEntfWQ, 0);
    EXPECT_GT(g_TIPP_nAnzEntfDF, 0); // DF codes stay
    EXPECT_TRUE(g_TIPP_logWQAusstehend && g_TIPP_logRKAusstehend);
    EXPECT_EQ(g_WQ_nGefiltert[1] + g_WQ_nGefiltert[2], 0);

    DF_Tippergebnisse_Zurücksetzen(w, QStringLiteral("1"));
    EXPECT_EQ(g_TIPP_nAnzEntfDF, 0);
    EXPECT_GT(g_TIPP_nAnzEntfSQ, 0);
    SQ_Tippergebnisse_Zurücksetzen(w, QStringLiteral("1"));
    EXPECT_EQ(g_TIPP_nAnzEntfSQ, 0);
    EXPECT_EQ(g_TIPP_iStartBlockSQ, 1);
    // With the removals of sequence, difference and W/Q all undone, the rows in play are those
    // that entered the sequence stage.
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, g_TIPP_nAnzTippsVorSQ);

    TIPP_Gesamt_Filterung_Durchführen(w);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, played);
}

// A reset from the second block of either filter keeps the first block's removals and
// codes, gives back the second block's rows, restarts the later stages, and a reset from a
// later block before the run changes nothing more.
TEST_F(Middle, ResetFromASecondBlockKeepsTheFirst)
{
    // Describes one filter by its kind, counter row, stage, code base and reset function, plus
    // pointers to its restart block and removal counter. The steps below can then be written once
    // for both filters.
    struct Case {
        const char* name;
        int kind, row, stage, codeBase;
        void (*reset)(const RunContext&, const QString&);
        int* startBlock;
        int* removed;
    };
    const Case cases[] = {
        {"sequence", kKindSQ, 13, kStageSQ, kCodeSQBase, SQ_Tippergebnisse_Zurücksetzen, &g_TIPP_iStartBlockSQ, &g_TIPP_nAnzEntfSQ},
        {"difference", kKindDF, 14, kStageDF, kCodeDFBase, DF_Tippergebnisse_Zurücksetzen, &g_TIPP_iStartBlockDF, &g_TIPP_nAnzEntfDF},
    };
    // Counts over all rows of the table instead of the plan, so that a code left on a row anywhere
    // would be noticed.
    auto rowsWithCode = [](int code) {
        int n = 0;
        for (int r = 1; r <= g_WETTART_nAnzVollTipps; ++r)
            n += vvTipp.states()[r] == code;
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second case would otherwise start with the blocks and counters of the first.
        clearMiddle();
        thirteenGamePlan();
        sequenceBlock();
        // Block 2 gets the same sequences as block 1, including the counts in slot 0. Both blocks
        // then differ in their games and their maximum.
        for (int L = 0; L <= 6; ++L)
            std::copy(std::begin(g_SQ_iSequenzAuswahl[1][L]), std::end(g_SQ_iSequenzAuswahl[1][L]), g_SQ_iSequenzAuswahl[2][L]);
        select(kKindSQ, 2, {5, 6, 7, 8, 9, 10, 11, 12});
        limits(kKindSQ, 2, 13, {}, QStringLiteral("1"));
        differenceBlock();
        g_DF_sVergleichsdatei[2] = g_DF_sVergleichsdatei[1];
        select(kKindDF, 2, {8, 9, 10, 11, 12, 13});
        limits(kKindDF, 2, 14, QStringLiteral("2"), QStringLiteral("4"));
        Window w;
        TIPP_Gesamt_Filterung_Durchführen(w);
        const int played = g_TIPP_nAnzTippsGespielt;
        // Both blocks must have removed something. Otherwise keeping the first and undoing the
        // second could not be told apart from doing nothing.
        const int first = g_BLOCKFILTER_nGefiltertProBlock[c.kind][1];
        ASSERT_GT(first, 0);
        ASSERT_GT(g_BLOCKFILTER_nGefiltertProBlock[c.kind][2], 0);

        c.reset(w, QStringLiteral("2"));
        EXPECT_EQ(*c.startBlock, 2);
        EXPECT_EQ(g_BLOCKFILTER_nGefiltertProBlock[c.kind][1], first);
        EXPECT_EQ(g_BLOCKFILTER_nGefiltertProBlock[c.kind][2], 0);
        EXPECT_EQ(g_BLOCKFILTER_nBetroffen[c.kind][2][c.row], 0);
        EXPECT_EQ(*c.removed, first);
        // A block's code is the base of its filter plus the block number, so rows removed by the
        // first and by the second block can be counted separately.
        EXPECT_EQ(rowsWithCode(c.codeBase + 1), first);
        EXPECT_EQ(rowsWithCode(c.codeBase + 2), 0);
        // Later stages worked on rows that the reset has changed, so each has to begin again at
        // block 1 and, like the reset stage itself, count as pending.
        for (int s = c.stage + 1; s <= kStageWQ; ++s)
            EXPECT_EQ(*restartBlock(s), 1) << s;
        for (int s = c.stage; s < kStageCount; ++s)
            EXPECT_TRUE(pendingFlag(s)) << s;

        // Block 2 is already waiting. A reset from block 3 must not move the restart block
        // forward, or block 2 would be left out of the next run.
        c.reset(w, QStringLiteral("3"));
        EXPECT_EQ(*c.startBlock, 2);
        EXPECT_EQ(g_BLOCKFILTER_nGefiltertProBlock[c.kind][1], first);

        TIPP_Gesamt_Filterung_Durchführen(w);
        EXPECT_EQ(g_TIPP_nAnzTippsGespielt, played);
    }
}

// Writes all sections, clears the memory, reads them back and writes them under a second name.
// Identical bytes show that no value is lost or reformatted on the way.
TEST_F(Middle, SectionsRoundTripByteForByte)
{
    thirteenGamePlan();
    sequenceBlock(sq::kMethodAny, QStringLiteral("1"), QStringLiteral("3"));
    g_SQ_iSequenzlänge[1] = 3;
    g_SQ_iSequenzlänge[2] = 2;
    // These flags appear in the file as a list starting with the count from slot 0:
    // "2;0;0;0;0;0;1;0;1", so positions 6 and 8 after the count are 1. Length 3 has 27 sequences,
    // hence 28 values in the line.
    g_SQ_iSequenzAuswahl[1][3][6] = g_SQ_iSequenzAuswahl[1][3][8] = 1;
    g_SQ_iSequenzAuswahl[1][3][0] = 2;
    g_SQ_iTZoderGT[1] = 1;
    differenceBlock();
    g_DF_iTZoderGT[1] = 1;
    g_DF_nAnalyseEntfernbarMax[1][3] = 17;
    probabilityBounds();
    g_WQ_nBetroffen[1] = 5;
    STRUKTUR_Ermitteln();
    folder.writeFile(QStringLiteral("TIPPS/A.INI"), QByteArray());
    const QString tip1 = folder.file(QStringLiteral("TIPPS/A.TIPP"));
    const QString tip2 = folder.file(QStringLiteral("TIPPS/B.TIPP"));
    // The same functions in the same order write both files. The order matters because the files
    // are compared byte for byte, sections included. The tip name ends in .TIPP, while the data go
    // to the INI file of the same base name.
    auto writeAll = [](const QString& tip) {
        SQ_Filterdaten_Schreiben(tip);
        DF_Filterdaten_Schreiben(tip);
        WQ_Filterdaten_Schreiben(tip);
        STRUKTUR_Daten_Schreiben(tip);
    };
    writeAll(tip1);
    const QByteArray first = folder.readFile(QStringLiteral("TIPPS/A.INI"));
    EXPECT_TRUE(first.contains("Sequenzen Groesse=;3;2;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0\r\n"));
    EXPECT_TRUE(first.contains("Sequenzen-Nummer 1-3=2;0;0;0;0;0;1;0;1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0\r\n"));
    EXPECT_TRUE(first.contains("Differenzen TZ oder GT=;1;0;"));
    EXPECT_TRUE(first.contains("Wahrscheinlichkeits-Filter MIN=0,5\r\n"));
    EXPECT_EQ(first.count("Filterbereich Opt "), 43);
    // The comparison file in the program folder is stored so that it follows the folder.
    EXPECT_TRUE(first.contains("Differenzen Tippdatei=;<KV3-ORDNER>\\DF\\VERGLEICH.TXT;;")) << first.toStdString();
    EXPECT_FALSE(first.toUpper().contains(folder.path().toUpper().toUtf8()));

    // Reading into memory that still holds the old values could hide a key that is not read, so
    // filters and structure data are emptied first.
    clearMiddle();
    STRUKTUR_Initialisieren();
    SQ_Filterdaten_Einlesen(tip1, true);
    DF_Filterdaten_Einlesen(tip1, true);
    WQ_Filterdaten_Einlesen(tip1, true);
    STRUKTUR_Daten_Einlesen(tip1);
    EXPECT_EQ(g_DF_sVergleichsdatei[1], folder.file(QStringLiteral("DF/VERGLEICH.TXT")).toUpper());
    EXPECT_EQ(g_SQ_iSequenzAuswahl[1][3][8], 1);
    EXPECT_EQ(g_DF_nAnalyseEntfernbarMax[1][3], 17);
    writeAll(tip2);
    EXPECT_EQ(folder.readFile(QStringLiteral("TIPPS/B.INI")), first);
}

TEST_F(Middle, SequenceSectionDefaults)
{
    folder.writeFile(QStringLiteral("TIPPS/C.INI"),
                     "[SQ-FILTER EINGABEWERTE]\r\nSequenzen eine/alle=;3;-1;2\r\n"
                     "Sequenzen-Nummer 2-2= 2 ;1;;40000;x\r\nSequenzen-Nummer 3-2=1;1;1;1;1;1;1;1;1;1;7;7\r\n");
    // Set to a non-default value beforehand: the key is missing in the file, so the reader has to
    // write 0 and not leave the field alone.
    g_SQ_iSeparat[4] = 1;
    // Fills both lists with 9 to show which cells the reader writes. Length 2 has nine sequences,
    // so slots 0 to 9 belong to it, and slot 10 has to keep its 9 even when the line holds more
    // values.
    for (int b : {2, 3})
        for (short& v : g_SQ_iSequenzAuswahl[b][2])
            v = 9;
    SQ_Filterdaten_Einlesen(folder.file(QStringLiteral("TIPPS/C.TIPP")), false);
    EXPECT_EQ(g_SQ_iSeparat[4], 0); // a missing key reads as overlapping counting
    // The method line holds 3, -1 and 2 for blocks 1 to 3. The first two lie outside the known
    // methods and become 0, the third is taken over.
    EXPECT_EQ(g_SQ_iFiltermethode[1], 0);
    EXPECT_EQ(g_SQ_iFiltermethode[2], 0);
    EXPECT_EQ(g_SQ_iFiltermethode[3], 2);
    // A short list ends in zeros, a long one is cut at the sequences of its length.
    const short shortList[10] = {2, 1, 0, 32767, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(std::equal(shortList, shortList + 10, g_SQ_iSequenzAuswahl[2][2]));
    EXPECT_EQ(g_SQ_iSequenzAuswahl[2][2][10], 9);
    EXPECT_EQ(std::count(g_SQ_iSequenzAuswahl[3][2], g_SQ_iSequenzAuswahl[3][2] + 10, 1), 10);
    EXPECT_EQ(g_SQ_iSequenzAuswahl[3][2][10], 9);
}

TEST(StageHelpers, BoundValueOfPlainDigitsIsThatOfTheNumberParser)
{
    // Plain digits take a shortcut; every text must still give what the parser gives.
    for (const char* text : {"0", "1", "7", "00012", "32767", "32768", "40000", "999999999", "1234567890", "-3",
                             " 7", "7 ", "1 2", "", "  ", "x", "12x", "1,5", "&H10", "0.9"}) {
        SCOPED_TRACE(text);
        const QString t = QString::fromLatin1(text);
        // Blank text gives the fallback 5. Other text goes through the parser and is limited to
        // the range of a 16-bit integer, so 40000 and 999999999 both give 32767.
        const int expected = t.trimmed().isEmpty() ? 5 : int(std::clamp(core::Val(t), -32768.0, 32767.0));
        EXPECT_EQ(filters::boundValue(QStringView(t), 5), expected);
    }
}

TEST_F(Middle, AlternatingSequencesAndBlockNumbers)
{
    betType(13);
    // The bet-type loader's row build (installed at start-up) builds them after the rows.
    ASSERT_TRUE(bettypes::fullVariationBuilder());
    // Calls the installed builder directly with the number of games, because setting the bet type
    // in the fixture does not by itself show that the lists were made.
    bettypes::fullVariationBuilder()(13);
    // In these lists length 3 uses the three signs once each, and length 4 goes on with the first
    // sign again, as in 102 and 1021. A sequence such as 1020 is therefore not among them.
    EXPECT_EQ(g_SQ_sWechselsequenzListe[3], QStringLiteral("102, 120, 012, 021, 210, 201"));
    EXPECT_EQ(g_SQ_sWechselsequenzListe[2], QStringLiteral("10, 12, 01, 02, 21, 20"));
    // In ascending sequence number: 2102 (59) comes before 2012 (65).
    EXPECT_EQ(g_SQ_sWechselsequenzListe[4], QStringLiteral("1021, 1201, 0120, 0210, 2102, 2012"));
    EXPECT_EQ(g_SQ_iWechselsequenzZeichen[1][3][4], 2);

    // An invalid block number is replaced by the current block if that is valid, here 7 for 0. If
    // neither is valid, as with 25 and 0, both become 1.
    g_BLOCKFILTER_iAktBlockNr[kKindSQ] = 7;
    int b = 0;
    SQ_Blocknummer_Prüfen(b);
    EXPECT_EQ(b, 7);
    g_BLOCKFILTER_iAktBlockNr[kKindSQ] = 0;
    b = 25;
    SQ_Blocknummer_Prüfen(b);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(g_BLOCKFILTER_iAktBlockNr[kKindSQ], 1);
}

// Uses a plan of 1 * 2 * 3 = 6 rows, small enough to work out the sums and percentages by hand.
TEST_F(Middle, StructureOfWorkedExamples)
{
    // Nothing filtered: views 0..4 and 6 alike, view 5 empty.
    plan({"1", "10", "102"});
    STRUKTUR_Ermitteln();
    for (int v : {1, 2, 3, 4, 6})
        EXPECT_EQ(g_STRUKTUR_nAnzDivStrukturenSUM[v], 6);
    EXPECT_EQ(g_STRUKTUR_nAnzDivStrukturenSUM[5], 0);
    EXPECT_EQ(g_STRUKTUR_sPrzDivStrukturen[6][1][1], QStringLiteral("100 %"));
    // A sign that is not part of the game's tip shows no text at all, unlike a tipped sign whose
    // rows are all gone, which shows "0 %".
    EXPECT_EQ(g_STRUKTUR_sPrzDivStrukturen[6][1][0], QString());
    // Two of six rows each for the three signs would give 33 percent three times. The missing
    // point goes to sign 1, so that the game adds up to 100.
    EXPECT_EQ(g_STRUKTUR_sPrzDivStrukturen[6][3][1], QStringLiteral("34 %"));
    EXPECT_EQ(g_STRUKTUR_sPrzDivStrukturen[6][3][0], QStringLiteral("33 %"));
    EXPECT_EQ(g_STRUKTUR_sPrzDivStrukturen[5][1][1], QString());

    // W and Q are stages of their own, WQ one counter; a two-way sign with no row left shows "0 %".
    for (int p = 1; p <= g_TIPP_nAnzKombiTippPlan; ++p)
        if (vvTipp(vvPosNr[p], 2) == 0)
            vvTipp.state(vvPosNr[p]) = std::uint8_t(vvTipp(vvPosNr[p], 3) == 1 ? kCodeW : kCodeQ);
    STRUKTUR_Ermitteln();
    EXPECT_EQ(g_STRUKTUR_iAktiveBlöcke[5], 1);
    EXPECT_EQ(g_STRUKTUR_iAktiveBlöcke[6], 1);
    EXPECT_EQ(g_TIPP_nAnzEntfWQ, 3);
    EXPECT_EQ(g_STRUKTUR_sPrzDivStrukturen[6][2][0], QStringLiteral("0 %"));
    EXPECT_EQ(g_TIPP_nAnzTippsVorRK, 3);

    // A TZ code of no block counts in its stage only; every row outside the plan gives zeros.
    vvTipp.state(vvPosNr[1]) = 60;
    STRUKTUR_Ermitteln();
    EXPECT_EQ(g_TIPP_nAnzEntfTZ, 1);
    EXPECT_EQ(g_STRUKTUR_iAktiveBlöcke[1], 0);
    // Takes all rows out of the plan. The counters then drop to 0, and the percentages are empty
    // because there is no total to divide by.
    TIPP_Vollvariation_Zurücksetzen(false);
    STRUKTUR_Ermitteln();
    EXPECT_EQ(g_STRUKTUR_nAnzDivStrukturenSUM[0], 0);
    EXPECT_EQ(g_TIPP_nAnzTippsVorTZ, 0);
    EXPECT_EQ(g_STRUKTUR_sPrzDivStrukturen[0][1][1], QString());
}

TEST_F(Middle, WholePercentagesAndCaptions)
{
    EXPECT_EQ(wholePercentages(1, 1, 1), (std::array<int, 3>{34, 33, 33}));
    EXPECT_EQ(wholePercentages(1, 1, 0), (std::array<int, 3>{50, 50, 0}));
    EXPECT_EQ(wholePercentages(0, 0, 0), (std::array<int, 3>{0, 0, 0}));
    // Of 7 these are 14.3, 28.6 and 57.1 percent, which round to 14, 29 and 57 and already add up
    // to 100, so no correction is needed.
    EXPECT_EQ(wholePercentages(1, 2, 4), (std::array<int, 3>{14, 29, 57}));
    g_WQ_sMin[1] = QStringLiteral("0,5");
    g_WQ_sMax[1] = QStringLiteral("2");
    EXPECT_EQ(probabilityFunctionCaption(), QStringLiteral("Wahrsch.- filter [1]"));
    // A minimum of -1 and an empty maximum do not count as a bound. The odds minimum is then the
    // single filter in use, and the caption changes to it; before, two bounds of the same value
    // counted as one filter.
    g_WQ_sMin[1] = QStringLiteral("-1");
    g_WQ_sMax[1].clear();
    g_WQ_sMin[2] = QStringLiteral("1000");
    EXPECT_EQ(probabilityFunctionCaption(), QStringLiteral("Quoten- filter [1]"));
}

// The result checks must reach the same verdict as the filter runs. For the sequence filter the
// run is made on the very row the check judges; the difference checks compare with distances
// worked out by hand.
TEST_F(Middle, ChecksAgainstResultsAgreeWithTheRuns)
{
    thirteenGamePlan();
    Window w;
    // Sequence block, method any, overlapping, sequences 11 and 22, maximum 1: the result
    // string 11101 holds 11 twice and 22 never. The run keeps the row (22 lies within 0..1), so does the check.
    select(kKindSQ, 1, {1, 2, 3, 4, 5});
    g_SQ_iSequenzAuswahl[1][2][1] = g_SQ_iSequenzAuswahl[1][2][9] = 1;
    g_SQ_iSequenzAuswahl[1][2][0] = 2;
    g_SQ_iFiltermethode[1] = sq::kMethodAny;
    g_SQ_iSeparat[1] = 0;
    limits(kKindSQ, 1, 13, QString(), QStringLiteral("1"));
    // Index 0 is unused and games 1 to 13 follow; the remaining elements become 0 through the
    // initialisation. Read as text the games give 1110121012110, a row of the thirteen-game plan.
    int result[16] = {0, 1, 1, 1, 0, 1, 2, 1, 0, 1, 2, 1, 1, 0};
    BoundCheck check;
    ASSERT_TRUE(sequenceCheck(1, result, check));
    EXPECT_TRUE(check.maxPresent);
    EXPECT_TRUE(check.maxKept);
    // And the run on the same row agrees.
    QString resultText;
    for (int g = 1; g <= 13; ++g)
        resultText += QString::number(result[g]);
    const int r = rowOf(resultText);
    ASSERT_GT(r, 0);
    SQ_Filterung_Durchführen(w, 20);
    EXPECT_EQ(vvTipp.state(r), 0);

    // With minimum 1 and maximum 1 each bound alone keeps it but together they remove it.
    limits(kKindSQ, 1, 13, QStringLiteral("1"), QStringLiteral("1"));
    ASSERT_TRUE(sequenceCheck(1, result, check));
    EXPECT_FALSE(check.minKept || check.maxKept);

    // Difference block with 5 of 13 games: differences count over the selected games only.
    g_DF_sVergleichsdatei[1] = comparisonFile("1110100000000\r\n2222222222222\r\n");
    select(kKindDF, 1, {1, 2, 3, 4, 5});
    limits(kKindDF, 1, 14, QStringLiteral("1"), QString());
    df::ComparisonRows rows;
    ASSERT_TRUE(readComparisonFile(g_DF_sVergleichsdatei[1], 13, rows, true));
    ASSERT_TRUE(differenceCheck(1, rows, result, check));
    EXPECT_FALSE(check.minKept); // the first row equals the result in games 1..5
    EXPECT_EQ(check.decidingRow, 0);
    EXPECT_EQ(check.difference, 0);
    // Negated, one comparison row within the bounds is enough to keep the result. The first row
    // with difference 0 lies within 0..2 and becomes the deciding one.
    g_BLOCKFILTER_iNegierung[kKindDF][1] = 1;
    limits(kKindDF, 1, 14, QString(), QStringLiteral("2"));
    ASSERT_TRUE(differenceCheck(1, rows, result, check));
    EXPECT_TRUE(check.maxKept);
    EXPECT_EQ(check.decidingRow, 0);
    // Negated with a minimum only: the run keeps a row that some comparison row lies within
    // min..n of, so the check is favourable then; with none within the last row read stands.
    struct NegatedMin {
        const char* min;
        bool kept;
    };
    // The second row's difference of 5 meets a minimum of 4 or 5 but not 6. It is also the last
    // row read, so it is reported as deciding in all three cases.
    for (const NegatedMin& t : {NegatedMin{"4", true}, NegatedMin{"5", true}, NegatedMin{"6", false}}) {
        SCOPED_TRACE(t.min);
        limits(kKindDF, 1, 14, QString::fromLatin1(t.min), QString());
        ASSERT_TRUE(differenceCheck(1, rows, result, check));
        EXPECT_EQ(check.minKept, t.kept);
        EXPECT_EQ(check.decidingMin, 1); // the second row differs in all five games
        EXPECT_EQ(check.differenceMin, 5);
    }
}

// A block of two games with every sequence of length two selected is left alone by the run;
// the check of the result row must not claim that the block removes it.
TEST_F(Middle, SkippedSequenceBlockIsJudgedAsKeepingTheResultRow)
{
    thirteenGamePlan();
    Window w;
    // Two games contain exactly one sequence of length 2. With all nine selected, the mixed count
    // would be 1 for any row, and a minimum of 2 would empty the plan if the block were applied.
    select(kKindSQ, 1, {1, 2});
    for (int k = 1; k <= 9; ++k)
        g_SQ_iSequenzAuswahl[1][2][k] = 1;
    g_SQ_iSequenzAuswahl[1][2][0] = 9;
    g_SQ_iFiltermethode[1] = sq::kMethodMix;
    limits(kKindSQ, 1, 13, QStringLiteral("2"), QString());
    int result[16] = {0, 1, 1, 1, 0, 1, 2, 1, 0, 1, 2, 1, 1, 0};
    BoundCheck check;
    ASSERT_TRUE(sequenceCheck(1, result, check));
    EXPECT_TRUE(check.minPresent);
    // Counting alone would give 1 < 2 and an unfavourable verdict. The check has to know that the
    // run leaves such a block out.
    EXPECT_TRUE(check.minKept);

    QString resultText;
    for (int g = 1; g <= 13; ++g)
        resultText += QString::number(result[g]);
    const int r = rowOf(resultText);
    ASSERT_GT(r, 0);
    SQ_Filterung_Durchführen(w, 20);
    EXPECT_EQ(vvTipp.state(r), 0);
    EXPECT_EQ(g_TIPP_nAnzEntfSQ, 0);
}

TEST_F(Middle, ProbabilityAnalysisSimulatesTheRun)
{
    thirteenGamePlan();
    // The analysis sorts rows into value classes, so the class tables are built before it.
    WQ_Klassentabellen_Aufbauen();
    probabilityBounds();
    const std::vector<std::uint8_t> before = codes();
    Window w;
    int open[16];
    std::fill(std::begin(open), std::end(open), -1);
    WQ_Tippanalyse_Durchführen(w, open);
    EXPECT_EQ(codes(), before); // every row keeps its code
    const int rows = g_TIPP_nAnzKombiTippPlan;
    EXPECT_EQ(g_WQ_dPWertAnzahlVorher[0], rows);
    double sum = 0;
    // Slot 0 holds the total and slots 1 to 41 the classes. Their sum equals the total, so each
    // plan row falls into exactly one class.
    for (int m = 1; m <= 41; ++m)
        sum += g_WQ_dPWertAnzahlVorher[m];
    EXPECT_EQ(sum, rows);

    // The run removes exactly what the analysis counted as kept (same rounding).
    const double keptByAnalysis = g_WQ_dQuotenAnzahlNachher[0];
    probabilityBounds(); // the percentile step rewrote the bounds
    WQ_Filterung_Durchführen(w);
    EXPECT_EQ(g_TIPP_nAnzTippsGespielt, int(keptByAnalysis));
}

TEST_F(Middle, ProbabilityAnalysisEdgeCases)
{
    thirteenGamePlan();
    WQ_Klassentabellen_Aufbauen();
    g_WQ_iGewünscht = 1;
    Window w;
    int open[16];
    std::fill(std::begin(open), std::end(open), -1);
    // Table 0: every row has the p-value 1,00 (class 19).
    g_WQ_sMin[1] = QStringLiteral("50");
    g_WQ_sMax[1] = QStringLiteral("250"); // a percentage above 100 takes the last entry
    WQ_Tippanalyse_Durchführen(w, open);
    EXPECT_EQ(g_WQ_dPWertAnzahlVorher[19], g_TIPP_nAnzKombiTippPlan);
    EXPECT_EQ(g_WQ_sMin[1], QStringLiteral("1"));
    EXPECT_EQ(g_WQ_sMax[1], QStringLiteral("1"));

    // A first-rank factor of 0: the message, and the wait state ends all the same.
    struct WaitWindow : Window {
        bool waiting = false;
        void showHintState(bool logWarten, const QString&) override { waiting = logWarten; }
    } ww;
    // With a factor of 0 the odds product would be 0 for each row, so the odds cannot be
    // calculated. SetUp restores the factor for the next test.
    g_WETTART_dRangFaktor[1] = 0;
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Keine Quotenberechnung möglich"));
    WQ_Tippanalyse_Durchführen(ww, open);
    EXPECT_FALSE(ww.waiting);
}

TEST_F(Middle, SequenceAnalysisCountsAndLeavesTheBlockPending)
{
    thirteenGamePlan();
    sequenceBlock();
    // The analysis looks at one sequence length per block, so both blocks are given the length
    // they use.
    g_SQ_iSequenzlänge[1] = 2;
    // Block 2 with 4 games (2, 3, 5, 7) and length 2.
    select(kKindSQ, 2, {2, 3, 5, 7});
    g_SQ_iSequenzlänge[2] = 2;
    g_SQ_iSequenzAuswahl[2][2][1] = 1;
    g_SQ_iSequenzAuswahl[2][2][0] = 1;
    limits(kKindSQ, 2, 13, QString(), QStringLiteral("1"));
    Window w;
    TIPP_Gesamt_Filterung_Durchführen(w);
    ASSERT_GT(g_BLOCKFILTER_nGefiltert[kKindSQ][2][13], 0);

    // The analysis takes no block number and works on the current block. It undoes that block's
    // removals first, which is why block 2 must have filtered something before.
    g_BLOCKFILTER_iAktBlockNr[kKindSQ] = 2;
    MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("Sequenzen-Analyse"), vbYes);
    SQ_Sequenzenanalyse_Durchführen(w);
    // The rows stand before block 2; block 2 stays pending for the next run.
    EXPECT_EQ(g_BLOCKFILTER_nGefiltertProBlock[kKindSQ][2], 0);
    EXPECT_GT(g_BLOCKFILTER_nGefiltertProBlock[kKindSQ][1], 0);
    EXPECT_TRUE(g_TIPP_logSQAusstehend);
    EXPECT_EQ(g_TIPP_iStartBlockSQ, 2);

    // Counts as described: per played row and sequence, the overlapping occurrences.
    std::vector<std::array<int, 10>> expected(4);
    int played = 0;
    for (int p = 1; p <= g_TIPP_nAnzKombiTippPlan; ++p) {
        const int r = vvPosNr[p];
        if (vvTipp.state(r) != 0)
            continue;
        ++played;
        QString s;
        for (int g : {2, 3, 5, 7})
            s += QString::number(vvTipp(r, g));
        for (int v = 1; v <= 9; ++v) {
            // The sequences in the order of their numbers, with an unused entry at 0, so that v
            // can index this list and the analysis table alike.
            static const char* const seq[10] = {"", "11", "10", "12", "01", "00", "02", "21", "20", "22"};
            int h = 0;
            for (int q = 0; q + 2 <= 4; ++q)
                h += s.mid(q, 2) == QLatin1String(seq[v]);
            ++expected[std::size_t(h)][std::size_t(v)];
        }
    }
    ASSERT_GT(played, 0);
    for (int h = 0; h <= 3; ++h)
        for (int v = 1; v <= 9; ++v)
            EXPECT_EQ(g_SQ_nAnalyseAnzahl[h][v], expected[std::size_t(h)][std::size_t(v)]) << h << " " << v;

    // The next run brings block 2 back.
    TIPP_Gesamt_Filterung_Durchführen(w);
    EXPECT_GT(g_BLOCKFILTER_nGefiltertProBlock[kKindSQ][2], 0);
}

namespace {

// Builds the result cells from a text with one character per game. A point leaves the cell empty,
// meaning no result yet, and games beyond the end of the text stay empty too.
ResultCells resultCells(const char* signs)
{
    ResultCells cells;
    for (int g = 1; signs[g - 1] != 0 && g <= 15; ++g)
        cells.sign[g] = signs[g - 1] == '.' ? QString() : QString(QLatin1Char(signs[g - 1]));
    return cells;
}

} // namespace

TEST_F(Middle, DifferenceCheckExplainsTheResultRow)
{
    thirteenGamePlan();
    const char* result = "1110121012110";
    const int r = rowOf(QString::fromLatin1(result));
    // The check looks at the row's current code to word its text. The row therefore has to be in
    // the plan and not removed before the test sets codes by hand.
    ASSERT_EQ(vvTipp.state(r), 0);
    // Measured against the result row: the first line differs in 11 games, the second in none, the
    // third in games 12 and 13. A minimum of 1 fails because of the second line, which the text
    // then names.
    g_DF_sVergleichsdatei[1] = comparisonFile("2222222222222\r\n1110121012110\r\n1110121012102\r\n");
    select(kKindDF, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    limits(kKindDF, 1, 14, QStringLiteral("1"), QString());

    // The block removed the result row, the tip is created: the past forms.
    vvTipp.state(r) = 201;
    // This flag chooses the wording: off means the tip exists and the past forms are used, on
    // means it is still to be created and the conditional forms appear.
    g_TIPP_logErzeugenNotwendig = false;
    BoundMarks m = DF_FILTERKONTROLLE_Durchführen(1, resultCells(result));
    EXPECT_EQ(m.min.mark, CheckMark::Wrong);
    EXPECT_EQ(m.max.mark, CheckMark::Keep);
    EXPECT_EQ(m.min.title, "Diese Filtereinstellung war ungünstig");
    EXPECT_EQ(m.min.tip,
              "Normal-Filterung: Damit eine Tippreihe erhalten bleibt, muss sie den Ver-\r\n"
              "gleich mit allen Tippreihen aus der Vergleichsdatei komplett überstehen.\r\n"
              "Das Ziel ist, damit gleiche oder allzu ähnliche Tippreihen zu entfernen.\r\n\r\n"
              "Bei dieser Filtereinstellung bleibt eine Tippreihe nur dann erhalten, wenn \r\n"
              "sich alle Vergleichstippreihen in mindestens einer Position zu ihr unterscheiden.\r\n\r\n"
              "Die rote Hintergrundfarbe des Eingabefeldes symbolisiert, dass diese Ein-\r\n"
              "stellung ungünstig war, weil dadurch die Ergebnisreihe 111 012 101 211 0\r\n"
              "aus dem Tipp entfernt wurde.\r\n\r\n"
              "Verursacht wurde die Filterung durch die Vergleichsreihe 111 012 101 211 0,\r\n"
              "die genau gleich wie die Ergebnisreihe ist, also keine Differenz hat.");

    // Before the tip is created: conditional forms and the two closing lines.
    vvTipp.state(r) = 0;
    g_TIPP_logErzeugenNotwendig = true;
    m = DF_FILTERKONTROLLE_Durchführen(1, resultCells(result));
    EXPECT_EQ(m.min.title, "Diese Filtereinstellung wäre ungünstig");
    EXPECT_TRUE(m.min.tip.contains("stellung ungünstig wäre, weil dadurch die Ergebnisreihe 111 012 101 211 0\r\naus dem Tipp entfernt würde."));
    EXPECT_TRUE(m.min.tip.contains("Verursacht würde die Filterung"));
    EXPECT_TRUE(m.min.tip.endsWith("\r\n\r\nHinweis: Diese Information ist vorläufig, weil der Tipp noch nicht bzw. erst\r\n"
                                   "teilweise erstellt worden ist (deswegen die Beschreibung mit wäre & würde)."));

    // Negated, maximum 2: the third row (difference 2) keeps the result row.
    g_TIPP_logErzeugenNotwendig = false;
    // The first line differs in 11 games and is out of range, the second in games 12 and 13. With
    // a maximum of 2 it is the one that keeps the result row, so it is named as the cause.
    g_DF_sVergleichsdatei[1] = comparisonFile("2222222222222\r\n1110121012102\r\n");
    g_BLOCKFILTER_iNegierung[kKindDF][1] = 1;
    limits(kKindDF, 1, 14, QString(), QStringLiteral("2"));
    // Removed later by the W/Q stage, or outside the plan.
    struct Case {
        int state;
        const char* line;
    } cases[] = {{230, "nicht aus dem Tipp entfernt würde. Sie wurde allerdings durch eine nach-\r\nfolgende Filterung herausgefiltert."},
                 {255, "nicht gefiltert würde. Sie ist aber im Tipp gar nicht enthalten."},
                 {0, "im Tipp verblieben ist."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        vvTipp.state(r) = std::uint8_t(c.state);
        m = DF_FILTERKONTROLLE_Durchführen(1, resultCells(result));
        EXPECT_EQ(m.max.mark, CheckMark::Right);
        EXPECT_TRUE(m.max.tip.startsWith("Filter-Negierung: "));
        EXPECT_TRUE(m.max.tip.contains("Reihe befindet, die sich maximal in 2 Positionen zu ihr unterscheidet."));
        EXPECT_TRUE(m.max.tip.contains(QString::fromUtf8(c.line))) << m.max.tip.toStdString();
        EXPECT_TRUE(m.max.tip.endsWith("der Erhalt durch die Vergleichsreihe 111 012 101 210 2,\r\n"
                                       "die 2 Differenzen zur Ergebnisreihe hat."));
    }

    // One result missing: no colours, the "open" tooltip.
    m = DF_FILTERKONTROLLE_Durchführen(1, resultCells("111012101211."));
    EXPECT_EQ(m.max.mark, CheckMark::Open);
    EXPECT_EQ(m.max.tip, "Es müssen alle Spiel-Ergebnisse bekannt sein");
    // The formatting drops the underscore and the blank and regroups the remaining 15 signs in
    // threes.
    EXPECT_EQ(DF_FUNC_sReiheGliedern(QStringLiteral("1_1 1012101211022")), "111 012 101 211 022");
}

TEST_F(Middle, SequenceCheckExplainsTheResultRow)
{
    thirteenGamePlan();
    const char* result = "1110121012110";
    const int r = rowOf(QString::fromLatin1(result));
    // Games 1..5 hold 1 1 1 0 1; sequences 11 (number 1) and 22 (number 9), overlapping.
    select(kKindSQ, 1, {1, 2, 3, 4, 5});
    g_SQ_iSequenzlänge[1] = 2;
    g_SQ_iSequenzAuswahl[1][2][1] = g_SQ_iSequenzAuswahl[1][2][9] = 1;
    g_SQ_iSequenzAuswahl[1][2][0] = 2;
    g_SQ_iSeparat[1] = 0;
    g_TIPP_logErzeugenNotwendig = false;
    struct Case {
        int method;
        const char *min, *max;
        int state;
        bool rowsToBuild;
        CheckMark minMark, maxMark;
        const char *title, *tip; // of the last field with a text
    } cases[] = {
        // Mix: 11 twice; kept by the maximum 2, removed earlier by the tip-sign filter.
        {sq::kMethodMix, "", "2", 1, false, CheckMark::Keep, CheckMark::Right, "Diese Filter-Einstellung war günstig!",
         "Die Ergebnisreihe wurde durch diese Filtereinstellung nicht aus dem Tipp entfernt.\r\n"
         "Sie wurde aber bereits durch eine vorangegangene Filterung herausgefiltert."},
        // Outside the plan and failing the maximum 1.
        {sq::kMethodMix, "", "1", 255, false, CheckMark::Keep, CheckMark::Wrong, "Diese Filter-Einstellung war ungünstig!",
         "Die Ergebnisreihe wurde durch diese Filtereinstellung aus dem Tipp entfernt.\r\n"
         "Sie kann aber nicht gefiltert werden, weil sie nicht im Tipp enthalten ist."},
        // Rows still to be built: the conditional forms.
        {sq::kMethodMix, "3", "", 0, true, CheckMark::Wrong, CheckMark::Keep, "Diese Filter-Einstellung wäre ungünstig!",
         "Die Ergebnisreihe würde durch diese Filtereinstellung aus dem Tipp entfernt werden."},
        // All with maximum 0: 22 is missing, so the row stays; removed later by another filter.
        {sq::kMethodAll, "", "0", 230, false, CheckMark::Keep, CheckMark::Right, "Diese Filter-Einstellung war günstig!",
         "Die Ergebnisreihe wurde durch diese Filtereinstellung nicht aus dem Tipp entfernt.\r\n"
         "Sie wurde allerdings durch eine nachfolgende Filterung herausgefiltert."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        g_SQ_iFiltermethode[1] = c.method;
        limits(kKindSQ, 1, 13, QString::fromLatin1(c.min), QString::fromLatin1(c.max));
        // The code is set directly instead of running filters. It decides the second sentence of
        // the text, while the verdict about the block comes from counting the sequences.
        vvTipp.state(r) = std::uint8_t(c.state);
        g_TIPP_logErzeugenNotwendig = c.rowsToBuild;
        const BoundMarks m = SQ_FILTERKONTROLLE_Durchführen(1, resultCells(result));
        EXPECT_EQ(m.min.mark, c.minMark);
        EXPECT_EQ(m.max.mark, c.maxMark);
        // In each case exactly one of the two bounds is filled in, and the field of that bound
        // carries the text to compare.
        const FieldCheck& f = *c.max ? m.max : m.min;
        EXPECT_EQ(f.title, QString::fromUtf8(c.title));
        EXPECT_EQ(f.tip, QString::fromUtf8(c.tip));
    }

    // A cancelled game counts as a result with rule 2; results of the other games missing:
    // the failing maximum says so whatever the rest will be.
    g_SQ_iFiltermethode[1] = sq::kMethodMix;
    limits(kKindSQ, 1, 13, QString(), QStringLiteral("1"));
    // Games 1 to 4 have results and game 5 is cancelled. Without the rule for cancelled games four
    // selected games are known and the verdict is open; with it game 5 counts as sign 0, which
    // completes the five.
    ResultCells cells = resultCells("1110.........");
    cells.matchDay[5] = QStringLiteral("XX");
    EXPECT_EQ(SQ_FUNC_iSpieleMitErgebnis(cells, 1), 4);
    BoundMarks m = SQ_FILTERKONTROLLE_Durchführen(1, cells);
    EXPECT_EQ(m.max.mark, CheckMark::Open);
    EXPECT_EQ(m.max.title, "Die Prüfung dieser Filter-Einstellung ist noch offen!");
    g_WETTART_logSpielausfall2 = true;
    EXPECT_EQ(SQ_FUNC_iSpieleMitErgebnis(cells, 1), 5);
    m = SQ_FILTERKONTROLLE_Durchführen(1, cells);
    EXPECT_EQ(m.max.mark, CheckMark::Wrong); // 1 1 1 0 0: 11 twice
    EXPECT_EQ(m.max.tip, "Egal, wie die restlichen Ergebnisse sein werden, durch diese Filtereinstellung \r\n"
                         "wurde die Ergebnisreihe aus dem Tipp herausgefiltert.");
    m = SQ_FILTERKONTROLLE_Durchführen(1, resultCells("............."));
    EXPECT_EQ(m.min.title, "Filterung nicht möglich!");
    EXPECT_EQ(m.max.tip, "Es sind noch keine Ergebnisse der ausgewählten Spiele bekannt");
}

// Compares the fast sign count with the plain one for several numbers of games and threads. The
// fixed seed keeps the random codes the same from run to run.
TEST_F(Middle, SignCountsInLanesEqualThePlainCount)
{
    std::mt19937 rng(11);
    for (int n : {1, 4, 7, 9, 15}) {
        SCOPED_TRACE(n);
        // 15 games: every row one 16-byte load, codes in long runs (past 255 rows of one code).
        betType(n);
        // The table holds all combinations, 3^n rows: 3 for one game, 14348907 for fifteen.
        const int all = int(vvTipp.lastRow());
        for (int r = 1; r <= all; ++r)
            vvTipp.state(r) = n == 15 ? std::uint8_t((r / 300) % 7 == 6 ? 255 : (r / 300) % 7)
                                   : std::uint8_t(rng() % 4 == 0 ? 255 : rng() % 3 == 0 ? rng() % 255 : 0);
        // Shuffled positions make plan order differ from row order. With 15 games the order is
        // left alone, so consecutive positions address consecutive rows.
        if (n != 15)
            std::shuffle(&vvPosNr[1], &vvPosNr[1] + all, rng);
        // Below 15 games a random part of the positions is counted, at least one, so the count
        // also has to stop correctly at odd lengths.
        const int rows = n == 15 ? all : int(rng() % std::uint32_t(all)) + 1;
        std::memset(g_STRUKTUR_nZeichenJeCode, 0, sizeof g_STRUKTUR_nZeichenJeCode);
        countSignsPerCodePlain(n, rows);
        // Copied out as one flat list of 256 * 16 * 3 counters, because the next count uses the
        // same global table and starts by clearing it.
        std::vector<int> plain(&g_STRUKTUR_nZeichenJeCode[0][0][0], &g_STRUKTUR_nZeichenJeCode[0][0][0] + 256 * 16 * 3);
        for (int threads : {1, 2, 0}) {
            platform::setPoolThreadLimit(threads);
            std::memset(g_STRUKTUR_nZeichenJeCode, 0, sizeof g_STRUKTUR_nZeichenJeCode);
            countSignsPerCode(n, rows);
            // The limit is global, so it is lifted before the comparison; a later step or test
            // would otherwise inherit it.
            platform::setPoolThreadLimit(0);
            std::vector<int> lanes(&g_STRUKTUR_nZeichenJeCode[0][0][0], &g_STRUKTUR_nZeichenJeCode[0][0][0] + 256 * 16 * 3);
            EXPECT_EQ(lanes, plain) << threads;
        }
    }
}

// Random codes (some rows outside the plan) in a shuffled order and in row order: the filter's
// codes and counts against the plain product per row, on one thread, two and all.
TEST_F(Middle, ProbabilityRowsEqualThePlainProductsOnEveryThreadCount)
{
    std::mt19937 rng(29);
    const struct {
        int n;
        bool rowOrder;
    } cases[] = {{2, false}, {3, false}, {10, false}, {11, false}, {4, true}, {10, true}, {11, true}};
    for (const auto& tc : cases) {
        const int n = tc.n;
        SCOPED_TRACE(::testing::Message() << n << (tc.rowOrder ? " in row order" : " shuffled"));
        betType(n);
        const int all = int(vvTipp.lastRow());
        std::vector<std::uint8_t> start(std::size_t(all) + 1);
        // About a fifth of the rows lie outside the plan, a quarter of the rest carry an earlier
        // code from 1 to 200, and the others are still in play. All three groups are treated
        // differently by the counters below.
        for (int r = 1; r <= all; ++r)
            start[std::size_t(r)] = std::uint8_t(rng() % 5 == 0 ? 255 : rng() % 4 == 0 ? 1 + rng() % 200 : 0);
        if (tc.rowOrder)
            vvPosNr.markIdentity(all);
        else
            std::shuffle(&vvPosNr[1], &vvPosNr[1] + all, rng);
        // A plan that ends inside a block of rows sharing all but their last three games.
        g_TIPP_nAnzKombiTippPlan = all - int(rng() % std::uint32_t(all / 4 + 1)) - (tc.rowOrder ? 5 : 0);
        wq::Table t;
        for (int g = 1; g <= 15; ++g) {
            // The first value stays below 0.6 and the second below 0.4, so the third, the
            // remainder to 1, is above 0 and the division for its odds is defined.
            const double a = 0.1 + 0.5 * double(rng() % 1000) / 1000.0, b = 0.1 + 0.3 * double(rng() % 1000) / 1000.0;
            const double p[3] = {b, a, 1.0 - a - b};
            for (int s = 0; s < 3; ++s) {
                t.probability[g][s] = p[s];
                t.fairOdds[g][s] = 1.0 / p[s];
            }
        }
        g_WETTART_dRangFaktor[1] = 0.5;
        const double minW = 0.3, maxW = 2.5, minQ = 20, maxQ = 3000;

        std::vector<std::uint8_t> want = start;
        int betroffen[3] = {}, gefiltert[3] = {};
        for (int k = 1; k <= g_TIPP_nAnzKombiTippPlan; ++k) {
            // Read through the const access, which leaves positions marked as row order in that
            // state; the run is then tested with the mark still set.
            const std::int32_t r = std::as_const(vvPosNr)[k];
            if (want[std::size_t(r)] == 255)
                continue;
            const wq::RowValues v = wq::rowValues(t, vvTipp.row(r), n, std::pow(3.0, n), 0.5);
            // Both values are judged independently, so a row can count as affected for both. It is
            // filtered once at most: under W if that bound fails, otherwise under Q, and not at
            // all if it already has a code.
            const bool outW = v.pValue < minW || v.pValue > maxW, outQ = v.odds < minQ || v.odds > maxQ;
            betroffen[1] += outW;
            betroffen[2] += outQ;
            if (want[std::size_t(r)] == 0 && (outW || outQ)) {
                want[std::size_t(r)] = outW ? kCodeW : kCodeQ;
                ++gefiltert[outW ? 1 : 2];
            }
        }
        // With two or three games there are at most 27 rows, too few to expect removals by both
        // bounds from random tables.
        if (n > 3) {
            EXPECT_GT(gefiltert[1], 0);
            EXPECT_GT(gefiltert[2], 0);
        }
        for (int threads : {1, 2, 0}) {
            SCOPED_TRACE(threads);
            // The run before has changed the codes, so each thread count begins from the same
            // starting codes.
            for (int r = 1; r <= all; ++r)
                vvTipp.state(r) = start[std::size_t(r)];
            platform::setPoolThreadLimit(threads);
            ASSERT_TRUE(probabilityRows(noContext(), t, minW, maxW, minQ, maxQ));
            platform::setPoolThreadLimit(0);
            for (int r = 1; r <= all; ++r)
                ASSERT_EQ(vvTipp.state(r), want[std::size_t(r)]) << r;
            for (int i = 1; i <= 2; ++i) {
                EXPECT_EQ(g_WQ_nBetroffen[i], betroffen[i]);
                EXPECT_EQ(g_WQ_nGefiltert[i], gefiltert[i]);
            }
        }
    }
}

// The pattern of a row is the sum of one number per game, chosen by the game's sign. RowPatterns
// finds it from the row number alone, and the test compares it with the sum over the stored signs.
TEST_F(Middle, RowPatternsFromTheRowNumberEqualTheSumOverTheBytes)
{
    std::mt19937 rng(5);
    for (int n : {1, 3, 8, 9, 11}) {
        SCOPED_TRACE(n);
        betType(n);
        for (int trial = 0; trial < 3; ++trial) {
            // Games that are skipped below keep 0 for all three signs and so add nothing, like
            // games not selected in a block.
            std::uint32_t contribution[16][3] = {};
            for (int g = 1; g <= n; ++g)
                if (rng() % 3 != 0)
                    for (int v = 0; v < 3; ++v)
                        contribution[g][v] = rng() % 100000;
            const RowPatterns patterns(contribution);
            for (std::int32_t r = 1; r <= vvTipp.lastRow(); ++r) {
                std::uint32_t sum = 0;
                for (int g = 1; g <= n; ++g)
                    sum += contribution[g][vvTipp(r, g)];
                ASSERT_EQ(patterns.of(r), sum) << r;
            }
        }
    }
}

// ---- the stages on the pool against the plain row tests, for every thread count ----

namespace {

// Ten games: every row three ways, or six three-way games and four banks (a plan too small
// for a table of every string of ten signs). Every seventh row already removed by an earlier
// stage.
void poolPlan(bool full)
{
    // The full plan has 3^10 = 59049 rows, the small one 3^6 = 729, since its last four games are
    // fixed.
    QStringList tips;
    for (int g = 1; g <= 10; ++g)
        tips << (full || g <= 6 ? QStringLiteral("102") : QStringLiteral("1"));
    plan(tips);
    // Read as const: the full plan keeps its positions known as the row order.
    for (int p = 1; p <= g_TIPP_nAnzKombiTippPlan; p += 7)
        vvTipp.state(std::as_const(vvPosNr)[p]) = 5;
}

// One result of a run. The defaulted comparison covers codes and counters together, so a single
// check finds a difference in either.
struct StageResult {
    std::vector<std::uint8_t> codes;
    std::vector<int> counts;
    bool operator==(const StageResult&) const = default;
};

} // namespace

TEST_F(Middle, SequenceRunEqualsTheDescribedRowTestForEveryThreadCount)
{
    // Sequences in the block's list order (by length, then number), which the method all
    // without separate counting depends on.
    struct Case {
        int method;
        bool separate;
        QStringList seqs;
        const char* min;
        const char* max;
    } cases[] = {
        {sq::kMethodMix, true, {QStringLiteral("10"), QStringLiteral("01"), QStringLiteral("220")}, "1", "2"},
        {sq::kMethodMix, false, {QStringLiteral("11"), QStringLiteral("012")}, "", "2"},
        {sq::kMethodAny, true, {QStringLiteral("10"), QStringLiteral("22"), QStringLiteral("021")}, "1", "1"},
        {sq::kMethodAny, false, {QStringLiteral("11"), QStringLiteral("00")}, "", "1"},
        {sq::kMethodAll, true, {QStringLiteral("10"), QStringLiteral("01")}, "1", "2"},
        {sq::kMethodAll, false, {QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("01")}, "1", ""},
    };
    for (const Case& c : cases)
        for (bool full : {true, false}) {
            const QString min = QString::fromLatin1(c.min), max = QString::fromLatin1(c.max);
            // One complete run with a given thread limit. Plan, filter data and selection are
            // built anew inside, so repeated calls depend on nothing but the number of threads.
            auto run = [&](int threads) {
                platform::setPoolThreadLimit(threads);
                poolPlan(full);
                SQ_Filterdaten_Initialisieren(true, true, 1, 1);
                select(kKindSQ, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
                for (const QString& q : c.seqs) {
                    const int k = sq::sequenceNumber(q.toLatin1().constData(), int(q.size()));
                    // sequenceNumber gives the slot of a sequence within its length, and slot 0 is
                    // raised along with it to keep the number of selected sequences right.
                    g_SQ_iSequenzAuswahl[1][q.size()][k] = 1;
                    ++g_SQ_iSequenzAuswahl[1][q.size()][0];
                }
                g_SQ_iFiltermethode[1] = c.method;
                g_SQ_iSeparat[1] = c.separate;
                limits(kKindSQ, 1, 13, min, max);
                Window w;
                // Calls the single block directly, so pending flags and other stages play no part
                // in the result.
                EXPECT_TRUE(SQ_Filterung_EinBlock(w, 1));
                platform::setPoolThreadLimit(0);
                return StageResult{codes(), {g_BLOCKFILTER_nBetroffen[kKindSQ][1][13], g_BLOCKFILTER_nGefiltert[kKindSQ][1][13]}};
            };
            const StageResult one = run(1);
            // The described row test on the same plan.
            poolPlan(full);
            StageResult expected{codes(), {0, 0}};
            for (int p = 1; p <= g_TIPP_nAnzKombiTippPlan; ++p) {
                const int r = vvPosNr[p];
                if (ref::keeps(rowString(r, 1), c.seqs, c.method, c.separate, min, max))
                    continue;
                // The first counter takes in rows that an earlier stage removed, here those with
                // code 5. The code and the second counter change just for rows still in play.
                ++expected.counts[0];
                if (expected.codes[std::size_t(r)] == 0) {
                    expected.codes[std::size_t(r)] = 181;
                    ++expected.counts[1];
                }
            }
            const std::string what = "method " + std::to_string(c.method) + " separate " + std::to_string(c.separate)
                + " full " + std::to_string(full);
            EXPECT_GT(expected.counts[1], 0) << what;
            EXPECT_TRUE(one == expected) << what;
            // The one-thread result was compared with the plain test, so the other thread counts
            // need to be compared with it alone. A limit of 0 means no limit.
            EXPECT_TRUE(run(2) == one) << what;
            EXPECT_TRUE(run(0) == one) << what;
        }
}

TEST_F(Middle, DifferenceRunEqualsThePlainRowTestForEveryThreadCount)
{
    df::ComparisonRows fixed;
    QString error;
    ASSERT_TRUE(df::parseComparisonText("1021021021\r\n1111111111\r\n0000000000\r\n2201102011\r\n", 10, fixed, error));
    // Random comparison rows over every game: the pattern is then the row number itself.
    std::mt19937 rng(28);
    df::ComparisonRows random;
    random.games = 10;
    for (int i = 0; i < 40; ++i) {
        // Comparison rows are stored one behind the other with 11 values each. The leading 0 fills
        // index 0, so that row(i)[g] can be read with games counted from 1.
        random.values.push_back(0);
        for (int g = 1; g <= 10; ++g)
            random.values.push_back(std::uint8_t(rng() % 3));
    }
    const std::vector<int> some = {1, 2, 3, 5, 6, 8, 9, 10}, every = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    struct Case {
        bool quick, negated;
        int min, max;
        bool allGames;
    } cases[] = {{false, false, 2, 5, false}, {true, false, 2, 5, false}, {false, false, 0, 4, false},
                 {true, true, 3, 4, false},   {false, true, 1, 1, false},  {false, false, 3, 8, true},
                 {true, false, 3, 8, true},   {true, true, 4, 5, true},    {false, true, 4, 5, true}};
    for (const Case& c : cases) {
        const std::vector<int>& games = c.allGames ? every : some;
        const df::ComparisonRows& rows = c.allGames ? random : fixed;
        auto run = [&](int threads) {
            platform::setPoolThreadLimit(threads);
            poolPlan(true);
            DF_Filterdaten_Initialisieren(true, true, 1, 1);
            select(kKindDF, 1, games);
            g_BLOCKFILTER_iNegierung[kKindDF][1] = c.negated;
            limits(kKindDF, 1, 14, QString::number(c.min), QString::number(c.max));
            Window w;
            EXPECT_TRUE(filters::differenceBlock(w, 1, rows, c.quick));
            platform::setPoolThreadLimit(0);
            // The counters are lined up in a fixed order: affected and filtered rows, then four
            // tables of 16 by minimum and maximum. The expectation below sets its pointers to the
            // same places.
            StageResult result{codes(), {g_BLOCKFILTER_nBetroffen[kKindDF][1][14], g_BLOCKFILTER_nGefiltert[kKindDF][1][14]}};
            for (auto* table : {g_DF_nAnalyseBetroffenMin, g_DF_nAnalyseEntfernbarMin, g_DF_nAnalyseBetroffenMax,
                                g_DF_nAnalyseEntfernbarMax})
                result.counts.insert(result.counts.end(), std::begin(table[1]), std::end(table[1]));
            return result;
        };
        const StageResult one = run(1);
        // Each row against every comparison row, counted as the run counts.
        poolPlan(true);
        StageResult expected{codes(), std::vector<int>(2 + 4 * 16, 0)};
        // These pointers look into the vector's storage, which stays valid because the vector,
        // created with all 66 values, is not resized afterwards.
        int* const bMin = &expected.counts[2];
        int* const eMin = bMin + 16;
        int* const bMax = eMin + 16;
        int* const eMax = bMax + 16;
        for (int p = 1; p <= g_TIPP_nAnzKombiTippPlan; ++p) {
            const int r = vvPosNr[p];
            std::uint8_t& code = expected.codes[std::size_t(r)];
            // The quick run passes over rows that are already removed, so they appear in none of
            // its counters; the normal run counts them as affected.
            if (c.quick && code != 0)
                continue;
            int dmin = 99, dmax = -1;
            bool someWithin = false;
            for (int i = 0; i < rows.rows(); ++i) {
                int d = 0;
                for (int g : games)
                    d += rows.row(i)[g] != vvTipp(r, g);
                dmin = std::min(dmin, d);
                dmax = std::max(dmax, d);
                someWithin = someWithin || (d >= c.min && d <= c.max);
            }
            // Negation is not the simple opposite. Normally all comparison rows must lie within
            // the bounds; negated, one within them is enough. With bounds 3..4, distances 3 and 9
            // remove the row normally but keep it when negated.
            const bool removes = c.negated ? !someWithin : dmin < c.min || dmax > c.max;
            // The normal run books each row under its own smallest and largest distance, whether
            // removed or not.
            if (!c.quick) {
                ++bMin[dmin];
                ++bMax[dmax];
                if (code == 0) {
                    ++eMin[dmin];
                    ++eMax[dmax];
                }
                expected.counts[0] += removes;
            } else if (removes) {
                // The quick run books a removal once, under the bound that failed, with the
                // minimum first. With bounds 2..5 and distances 1 and 7 it counts for minimum 2;
                // negated with 3..4, distances 5 and 6 count for maximum 4.
                const bool belowMin = c.negated ? dmin < c.min : (c.min > 0 && dmin < c.min);
                ++(belowMin ? eMin[c.min] : eMax[c.max]);
            }
            if (removes && code == 0) {
                code = 201;
                ++expected.counts[1];
            }
        }
        const std::string what = "quick " + std::to_string(c.quick) + " negated " + std::to_string(c.negated) + " "
            + std::to_string(c.min) + ".." + std::to_string(c.max) + " all games " + std::to_string(c.allGames);
        EXPECT_GT(expected.counts[1], 0) << what;
        EXPECT_TRUE(one == expected) << what;
        EXPECT_TRUE(run(2) == one) << what;
        EXPECT_TRUE(run(0) == one) << what;
    }
    // Without a comparison row no mode removes a row.
    for (const Case& c : cases) {
        poolPlan(true);
        const std::vector<std::uint8_t> before = codes();
        DF_Filterdaten_Initialisieren(true, true, 1, 1);
        select(kKindDF, 1, c.allGames ? every : some);
        g_BLOCKFILTER_iNegierung[kKindDF][1] = c.negated;
        limits(kKindDF, 1, 14, QString::number(c.min), QString::number(c.max));
        Window w;
        // With no comparison row none can lie within the bounds, which by the negated rule alone
        // would remove each row. The run has to treat this as nothing to compare and still report
        // success.
        EXPECT_TRUE(filters::differenceBlock(w, 1, df::ComparisonRows{10, {}}, c.quick));
        EXPECT_EQ(codes(), before);
        EXPECT_EQ(g_BLOCKFILTER_nGefiltert[kKindDF][1][14], 0);
    }
}
