// Base filters: decisions per prefix, the builders over the selected weeks, the favourite-sum
// window, the level files and the window's run from its controls.
#include "tools/base_filter.h"
#include "tools/frm3basisfilter.h"

#include "core/bettype_values.h"
#include "core/core_state.h"
#include "core/ini_access.h"
#include "core/recent_tips.h"
#include "platform/file_io.h"
#include "platform/profile_file.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/qstring_printer.h"
#include "support/recorded_printer.h"
#include "support/tool_window_controls.h"
#include "support/ui_helpers.h"
#include "tipfiles/tipfiles_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

#include <cerrno>
#include <gtest/gtest.h>

using namespace toolcontrols;
using namespace tools;

namespace {

using D = BaseDecision;

// A line of the base-filter list: number, minimum difference, target, nine class fields.
QString listLine(int n, int minDiff, int target, const QStringList& classes)
{
    // The line has twelve fields whatever the length of `classes`: QStringList::value gives an
    // empty string past the end, so listLine(1, 11, 81, {"V"}) becomes 1;11;81;V followed by eight
    // empty fields. A list of more than nine classes would be cut at the ninth.
    QStringList f{QString::number(n), QString::number(minDiff), QString::number(target)};
    for (int k = 0; k < 9; ++k)
        f << classes.value(k);
    return f.join(u';');
}

// Class rows of 13 games: `count` weeks each beginning with `start`, the rest favourites.
QString weeks(const QString& start, int count)
{
    // `start` may be at most 13 characters long, as the padding is 13 minus its length.
    // weeks("10", 3) gives three rows of "10" and eleven 1s, and each row takes 15 bytes with its
    // line end.
    QString s;
    for (int i = 0; i < count; ++i)
        s += (start + QString(13 - start.size(), u'1')) + QStringLiteral("\r\n");
    return s;
}

// 19 weeks: 12 begin with the favourite (8 of them go on with it, 3 with B, 1 with C), 5 with
// B and 2 with C.
QString sampleWeeks()
{
    // The order of the groups matters too: a later test compares the selection file with this text
    // as a whole, so the rows must come out as they went in.
    return weeks("11", 8) + weeks("10", 3) + weeks("12", 1) + weeks("0", 5) + weeks("2", 2);
}

// Sets up an empty program folder for bet type DE13 with 13 games and points the global paths at
// it. The tests work through those globals and through real files, so both have to be renewed
// around every test.
class BaseFilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both folders must exist before a test writes its lists. The folder globals below end in
        // a slash because file names are appended to them directly.
        QDir().mkpath(folder.file("TIPPS/DE13"));
        QDir().mkpath(folder.file("SPIELPLAN/DE13"));
        g_WETTART_iAnzSpiele = 13;
        g_WETTART_sWettartKZ = QStringLiteral("DE13");
        g_WETTART_sTippOrdner = folder.file("TIPPS/DE13") + u'/';
        g_WETTART_sSpielplanOrdner = folder.file("SPIELPLAN/DE13") + u'/';
        g_TIPP_sAktTippMitPfad = g_WETTART_sTippOrdner + QStringLiteral("T.TIPP");
    }
    void TearDown() override
    {
        // The profile cache and the state objects outlive the fixture. Left as they are, the next
        // test would start with values and paths of a folder that is gone.
        platform::profileClearCache();
        betTypeState.reset();
        tipFilesState.reset();
        tipFileState.reset();
        coreState.reset();
    }
    // Gives a run with settings that differ for every length d: d blocks of 81 and a minimum
    // difference of 10 + d. An expected line thus shows which length made it, for example 12 and
    // 162 (2 * 81) for length 2.
    BaseFilterRun sampleRun(int t)
    {
        BaseFilterRun run;
        for (int d = 1; d <= 9; ++d) {
            run.blocks81[std::size_t(d)] = d;
            run.minDiff[std::size_t(d)] = 10 + d;
        }
        run.selectionPath = g_WETTART_sTippOrdner + QStringLiteral("_GT-NIVEAU.TXT");
        // Comes after the settings and the selection path are filled in. For t = 20 it leaves half
        // = 10 and third = 7, the two limits the decision test checks.
        run.start(t);
        return run;
    }
    // Builds the lengths from 1 up to 9, as a longer pattern continues a prefix that a shorter
    // length left open. The stored lines are global and are emptied first, so that an unused place
    // such as number 4 reads as empty afterwards.
    QStringList runAllLengths(BaseFilterRun& run)
    {
        for (QString& s : g_BASISFILTER_sBasiszeilen)
            s.clear();
        for (int d = 1; d <= 9; ++d)
            BASISFILTER_Basisstufe_Aufbauen(run, d);
        return run.listLines;
    }
    kvtest::TempProgramFolder folder{false};
};

TEST_F(BaseFilterTest, DecisionsFollowTheThresholdsOfHalfAndThirdOfT)
{
    // The counts sit on both sides of the limits 10 and 7. In the new method B with 10 is taken
    // while C with 10 stays open; in the old one A is taken at 10 and open at 11. The target is 2
    // * 81 = 162 in the new rows, 7 * 81 = 567 in the old ones, and 0 where all three classes stay
    // open.
    struct Case {
        const char* name;
        bool oldMethod;
        int nA, nB, nC;
        std::array<D, 3> dec;
        int target;
    } const cases[] = {
        {"A split further, B and C joined", false, 12, 5, 2, {D::None, D::Join, D::Join}, 162},
        {"B and C taken, then joined by their sum", false, 8, 6, 2, {D::Take, D::Join, D::Join}, 162},
        {"C at half stays open, B at half is taken", false, 3, 10, 10, {D::Take, D::Take, D::None}, 162},
        {"few weeks are dropped", false, 1, 1, 0, {D::Drop, D::Drop, D::Drop}, 162},
        {"C taken alone", false, 4, 11, 3, {D::Take, D::None, D::Take}, 162},
        {"old: few B and C joined", true, 10, 3, 4, {D::Take, D::Join, D::Join}, 567},
        {"old: B and C above T / 3 + 1 taken", true, 10, 4, 4, {D::Take, D::Take, D::Take}, 567},
        {"old: everything open", true, 11, 15, 6, {D::None, D::None, D::None}, 0},
        {"old: A open, B and C taken", true, 11, 8, 4, {D::None, D::Take, D::Take}, 567},
        {"old: A open, B and C joined", true, 11, 5, 5, {D::None, D::Join, D::Join}, 567},
    };
    for (const Case& c : cases) {
        BaseFilterRun run = sampleRun(20);
        run.oldMethod = c.oldMethod;
        EXPECT_EQ(run.half, 10);
        EXPECT_EQ(run.third, 7);
        const BaseDecisions r = baseLevelDecisions(run, 2, c.nA, c.nB, c.nC);
        EXPECT_EQ(r.dec, c.dec) << c.name;
        EXPECT_EQ(r.targetRows, c.target) << c.name;
    }
}

TEST_F(BaseFilterTest, SmoothingSharesCountsDownwardsPassByPass)
{
    // A pair out of order shares its sum, the odd one going to the upper class. For 5, 3, 9: C and
    // B share 12 as 6 and 6, then B and A share 11 as 6 and 5, which gives 6, 5, 6. C now exceeds
    // B again, so a single pass need not end in falling order, and the second case starts from
    // that result.
    struct Case { std::array<int, 3> in, out; } const cases[] = {
        {{5, 3, 9}, {6, 5, 6}}, // C > B, then B > A
        {{6, 5, 6}, {6, 6, 5}}, // the pass for the next class smooths again
        {{6, 6, 5}, {6, 6, 5}},
        {{2, 7, 0}, {5, 4, 0}},
    };
    for (const Case& c : cases) {
        std::array<int, 3> v = c.in;
        baseSmoothCounts(v[0], v[1], v[2]);
        EXPECT_EQ(v, c.out) << c.in[0] << ' ' << c.in[1] << ' ' << c.in[2];
    }
}

TEST_F(BaseFilterTest, BuildersSettlePatternsTopDownAndNeverReturnToSettledOnes)
{
    folder.writeText("TIPPS/DE13/_GT-NIVEAU.TXT", sampleWeeks());
    BaseFilterRun run = sampleRun(20);
    // Length 1 counts 12, 5 and 2: 12 is above the half of 10 and stays open, while 5 and 2 are
    // joined as V. Length 2 splits the 12 into 8, 3 and 1: 8 is taken and 3 and 1 are joined.
    // Nothing is open after that, so lengths 3 to 9 add no line.
    const QStringList expected{listLine(1, 11, 81, {"V"}), listLine(2, 12, 162, {"1", "1"}), listLine(3, 12, 162, {"1", "V"})};
    EXPECT_EQ(runAllLengths(run), expected);
    // The stored line is the list line without its leading number, since the index already carries
    // it.
    EXPECT_EQ(g_BASISFILTER_sBasiszeilen[1], "11;81;V;;;;;;;;");
    EXPECT_EQ(g_BASISFILTER_sBasiszeilen[3], "12;162;1;V;;;;;;;");
    EXPECT_TRUE(g_BASISFILTER_sBasiszeilen[4].isEmpty());

    // The comparison files are only counted: a second run with them gives the same lines.
    folder.writeText("TIPPS/DE13/_GT_NIV-1-6.txt", weeks("2", 40));
    // Forty rows are far more than the 19 selected ones and the half of 10, so the lines would
    // change if either comparison file took part in the decisions.
    folder.writeText("TIPPS/DE13/_GT_NIV-2-7.txt", weeks("0", 40));
    // The same run object is used again; start() has to put it back to its beginning, or the
    // second pass would not number its lines from 1 again.
    run.start(20);
    EXPECT_EQ(runAllLengths(run), expected);

    // An empty selection gives no lines.
    folder.writeText("TIPPS/DE13/_GT-NIVEAU.TXT", QString());
    run.start(20);
    EXPECT_TRUE(runAllLengths(run).isEmpty());
}

TEST_F(BaseFilterTest, PrintedListShowsTheThreeCountsAndTheDecision)
{
    auto record = kvtest::recordedPrinter();
    folder.writeText("TIPPS/DE13/_GT-NIVEAU.TXT", sampleWeeks());
    // Only the first comparison file is written. Its three B weeks appear in the left column, the
    // selection's own count stands in brackets, and the right column stays 0 for the absent second
    // file.
    folder.writeText("TIPPS/DE13/_GT_NIV-1-6.txt", weeks("0", 3));
    BaseFilterRun run = sampleRun(20);
    run.printing = true;
    BASISFILTER_Basisstufe_Aufbauen(run, 1);
    const QString lines = record->lines().join(u'|');
    EXPECT_TRUE(lines.contains("1 -    0 (12)   0")) << lines.toStdString();
    EXPECT_TRUE(lines.contains("0 -    3  (5)   0   zusammen")) << lines.toStdString();
    EXPECT_TRUE(lines.contains("2 -    0  (2)   0   zusammen")) << lines.toStdString();
    // One length alone must already close its print document, as no further length is built here.
    EXPECT_EQ(record->items.back().kind, platform::PrintItem::EndDoc);
    EXPECT_EQ(record->items.front().font.name, "Courier");
}

TEST_F(BaseFilterTest, FavouriteWindowCoversHalfTheWeeksAroundTheMean)
{
    // The bounds are positions counted from 1 in the ascending sums. For a mean of 410 the next
    // sum upwards is 420, number 5; two back gives 3 and four on gives 7, which is 380 to 480. A
    // window that would pass the end is moved back: 490 leads to number 8 and gives 4 to 8. A mean
    // of 0 takes all eight.
    const std::vector<int> eight{300, 350, 380, 400, 420, 450, 480, 500};
    const std::vector<int> ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    struct Case { const std::vector<int>* sums; int mean; std::optional<std::pair<int, int>> window; } const cases[] = {
        {&eight, 410, std::pair{3, 7}}, {&eight, 250, std::pair{1, 4}}, {&eight, 490, std::pair{4, 8}},
        {&eight, 310, std::pair{0, 4}}, {&eight, 0, std::pair{1, 8}},
        {&ten, 6, std::pair{4, 9}},      // h = 2 (2.5 to even), g = 5
        {&eight, 900, std::pair{4, 8}},  // above every sum: the top end
    };
    for (const Case& c : cases)
        EXPECT_EQ(baseFavouriteWindow(*c.sums, c.mean), c.window) << c.mean;
    // Without sums there is no position to return, so the result is empty rather than a pair that
    // a caller might use as an index.
    EXPECT_EQ(baseFavouriteWindow({}, 410), std::nullopt);
}

TEST_F(BaseFilterTest, LevelFilesCountTheirWeeksAndSortStably)
{
    // The cases rule out a count taken from the file size: short rows with a bare line feed count
    // as weeks, and blank lines do not.
    struct Case { QString text; int weeks; } const cases[] = {
        {weeks("1", 100), 100}, // 1500 bytes of 13 games are 100 weeks, not 115
        {QStringLiteral("1111\n0000\n"), 2},
        {QString(), 0},
        {QStringLiteral("\r\n\r\n"), 0},
    };
    for (const Case& c : cases) {
        folder.writeText("TIPPS/DE13/_GT-NIV3.TXT", c.text);
        EXPECT_EQ(baseLevelWeekCount(baseLevelFilePath(3)), c.weeks);
    }
    // The rows are given out of order and with bare line feeds; sorting puts them in ascending
    // order and writes CR LF. The second sort must leave the file identical byte for byte.
    folder.writeText("TIPPS/DE13/_GT-NIV3.TXT", "2100000000000\n0211111111111\n1000000000000\n");
    ASSERT_TRUE(baseSortLevelFile(baseLevelFilePath(3)));
    const QByteArray once = folder.readFile("TIPPS/DE13/_GT-NIV3.TXT");
    EXPECT_EQ(once, "0211111111111\r\n1000000000000\r\n2100000000000\r\n");
    ASSERT_TRUE(baseSortLevelFile(baseLevelFilePath(3)));
    EXPECT_EQ(folder.readFile("TIPPS/DE13/_GT-NIV3.TXT"), once);
}

TEST_F(BaseFilterTest, WindowRunSelectsWeeksWritesTheListAndReplacesEarlierLines)
{
    // Level 3 holds the sample weeks; level 2 many surprise weeks that are never selected.
    QString spezial;
    // The text ends with a line break, so without SkipEmptyParts a twentieth, empty row would be
    // added to the archive.
    const QStringList rows = sampleWeeks().split("\r\n", Qt::SkipEmptyParts);
    for (const QString& r : rows)
        spezial += QStringLiteral("2020;01;3; %1;1;%2;0\r\n").arg(r.startsWith(u'1') ? 410 : 300).arg(r);
    // These rows carry the sum 410, so the favourite window would let them through as well. Only
    // the level check keeps them out; otherwise C would count 32 instead of 2.
    for (int i = 0; i < 30; ++i)
        spezial += QStringLiteral("2020;02;2; 410;1;2222222222222;0\r\n");
    folder.writeText("SPIELPLAN/DE13/DE13-SPEZIAL.txt", spezial);
    folder.writeText("TIPPS/DE13/_GT-NIV3.TXT", sampleWeeks());
    // Two blocks of 81 for every length make the target 162 even at length 1, unlike in the
    // builder tests. The four stored lines are one more than the run will produce, so the last
    // must be removed and not just overwritten.
    QString params = QStringLiteral("[BASIS-PARAMETER]\r\nAnzahl Treffer je Filterung=20\r\nFavoritensumme 1-9 Mittel=0\r\n");
    for (int n = 1; n <= 7; ++n)
        params += QStringLiteral("Quotenniveau %1=%2\r\n").arg(n).arg(n == 3 ? 1 : 0);
    for (int d = 1; d <= 9; ++d)
        params += QStringLiteral("Anzahl 81er Blöcke %1=2\r\nMindestdifferenz %1=2\r\n").arg(d);
    params += QStringLiteral("[BASIS]\r\n#001=1;81;1\r\n#002=1;81;0\r\n#003=1;81;2\r\n#004=1;81;V\r\n");
    folder.writeText("TIPPS/DE13/T.INI", params);
    const QString ini = g_WETTART_sTippOrdner + QStringLiteral("T.INI");

    auto w = std::make_unique<frm3Basisfilter>();
    kvtest::showWindow(w.get());
    // The 19 in the label is the number of weeks in the level file, whereas the ticks come from
    // the parameters in T.INI.
    EXPECT_EQ(chkQuotenNiveau(*w, 3)->text(), "Quoten-Niveau 3 (19)");
    EXPECT_TRUE(chkQuotenNiveau(*w, 3)->isChecked());
    EXPECT_FALSE(chkQuotenNiveau(*w, 2)->isChecked());
    EXPECT_EQ(txtAnzFavTrf(*w)->value(), 20);
    EXPECT_EQ(txtAnz81(*w, 9)->value(), 2);

    {
        // The sums file does not exist yet. The run tells this once and then goes on without the
        // window, so all 19 weeks of level 3 are selected below.
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("Keine Favoritensummen-Ausrichtung"));
        kvtest::click(cmdBasisaufbauStarten(*w));
        ASSERT_EQ(boxes.boxes().size(), 1u);
        const QString& text = boxes.boxes()[0].text;
        EXPECT_TRUE(text.startsWith("Die Datei ")) << text.toStdString();
        EXPECT_TRUE(text.contains("DE13-FKZ.txt fehlt.")) << text.toStdString();
        // Where the file comes from: the window and the click that make it.
        EXPECT_TRUE(text.contains("Spielplan-Fenster") && text.contains("'Prozenteinteilung bei Überraschungen'")) << text.toStdString();
    }
    EXPECT_EQ(folder.readText("TIPPS/DE13/_GT-NIVEAU.TXT"), sampleWeeks());
    // The empty last element stands for the line break that closes the file.
    EXPECT_EQ(folder.readText("TIPPS/DE13/GTX-FILTER.TXT"),
              QStringList({listLine(1, 2, 162, {"V"}), listLine(2, 2, 162, {"1", "1"}), listLine(3, 2, 162, {"1", "V"}), ""}).join("\r\n"));
    EXPECT_EQ(INI_FUNC_sGetString("BASIS", "#003", "", ini), "2;162;1;V;;;;;;;");
    EXPECT_EQ(INI_FUNC_sGetString("BASIS", "#004", "", ini), "");

    // With the favourite sums the B and C weeks (sum 300) fall outside the window 380 .. 480.
    folder.writeText("SPIELPLAN/DE13/DE13-FKZ.txt", "300\r\n350\r\n380\r\n400\r\n420\r\n450\r\n480\r\n500\r\n");
    txtFavoritenSumme(*w)->setFocus();
    // The field already shows a value read from the parameters, and typed digits would be added to
    // it.
    txtFavoritenSumme(*w)->clear();
    kvtest::typeKeys(txtFavoritenSumme(*w), "410");
    kvtest::click(cmdBasisaufbauStarten(*w));
    // Only the 12 weeks with sum 410 remain. B and C have no week at length 1, so the first V line
    // disappears, while the 8, 3 and 1 of length 2 decide as before. Two lines are left, and the
    // stored third must go.
    EXPECT_EQ(folder.readText("TIPPS/DE13/GTX-FILTER.TXT"),
              QStringList({listLine(1, 2, 162, {"1", "1"}), listLine(2, 2, 162, {"1", "V"}), ""}).join("\r\n"));
    EXPECT_EQ(INI_FUNC_sGetString("BASIS", "#002", "", ini), "2;162;1;V;;;;;;;");
    EXPECT_EQ(INI_FUNC_sGetString("BASIS", "#003", "", ini), "");
    EXPECT_EQ(INI_FUNC_iGetInteger("BASIS-PARAMETER", "Favoritensumme 1-9 Mittel", 0, ini), 410);
    // The bounds are saved as positions in the sums file, 3 and 7, and not as the sums 380 and
    // 480.
    EXPECT_EQ(INI_FUNC_iGetInteger("BASIS-PARAMETER", "Favoritensumme 1-9 von", 0, ini), 3);
    EXPECT_EQ(INI_FUNC_iGetInteger("BASIS-PARAMETER", "Favoritensumme 1-9 bis", 0, ini), 7);
}

} // namespace

namespace {

TEST_F(BaseFilterTest, UnwritableListIsToldAndKeepsTheStoredLines)
{
    folder.writeText("SPIELPLAN/DE13/DE13-SPEZIAL.txt", "2020;01;3; 410;1;1111111111111;0\r\n");
    folder.writeText("SPIELPLAN/DE13/DE13-FKZ.txt", "410\r\n");
    folder.writeText("TIPPS/DE13/T.INI", "[BASIS]\r\n#001=1;81;1\r\n");
    const QString ini = g_WETTART_sTippOrdner + QStringLiteral("T.INI");
    // The fault hits every step but reading, and only for paths that contain GTX-FILTER. Returning
    // 0 lets other files through, so the selection and T.INI stay writable and the kept line below
    // is due to the failed list alone.
    platform::setFileFaultForTest([](platform::FileStep step, const QString& path) {
        return step != platform::FileStep::Read && path.contains(QLatin1String("GTX-FILTER")) ? EACCES : 0;
    });
    BaseFilterInputs in;
    in.levels[3] = 1;
    in.hits = 2;
    kvtest::MessageBoxResponder boxes;
    boxes.expect(QStringLiteral("kann nicht geschrieben werden"));
    EXPECT_FALSE(baseFilterRunAll(in, ini));
    // The fault is global and TearDown does not lift it, so it would reach into the tests that
    // follow.
    platform::setFileFaultForTest({});
    EXPECT_EQ(INI_FUNC_sGetString("BASIS", "#001", "", ini), "1;81;1");
}

// The archive's own sums: a mean near the top end selected no week, a mean beyond the sums is
// told with the file.
TEST_F(BaseFilterTest, FavouriteWindowStaysOnTheSumsAndAMeanBeyondThemIsTold)
{
    // For ten sums the window reaches five places on from its start. The mean 471 leads to 472,
    // number 8, which would end beyond number 10, so the window becomes 5 to 10, or 461 to 488.
    // That takes the weeks with 470 and 488 and leaves out 435.
    folder.writeText("SPIELPLAN/DE13/DE13-FKZ.txt", "435\r\n442\r\n449\r\n454\r\n461\r\n464\r\n470\r\n472\r\n473\r\n488\r\n");
    folder.writeText("SPIELPLAN/DE13/DE13-SPEZIAL.txt", "2020;01;3; 470;1;1111111111111;0\r\n2020;02;3; 488;1;1000000000000;0\r\n"
                                                        "2020;03;3; 435;1;2222222222222;0\r\n");
    folder.writeText("TIPPS/DE13/T.INI", "[BASIS]\r\n");
    const QString ini = g_WETTART_sTippOrdner + QStringLiteral("T.INI");
    BaseFilterInputs in;
    in.levels[3] = 1;
    in.hits = 2;
    // Means outside the sums still select weeks: 900 uses the top end like 471, and 100 uses the
    // bottom end, where only the week with 435 lies. The difference is the message.
    struct Case { int mean; bool told; QString selected; } const cases[] = {
        {471, false, "1111111111111\r\n1000000000000\r\n"},
        {900, true, "1111111111111\r\n1000000000000\r\n"},
        {100, true, "2222222222222\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mean);
        in.favouriteMean = c.mean;
        // A new responder for each mean starts its count of boxes at zero, so the check below also
        // proves that 471 shows none.
        kvtest::MessageBoxResponder boxes;
        if (c.told)
            boxes.expect(QStringLiteral("Favoritensummen-Ausrichtung"), vbOK);
        baseFilterRunAll(in, ini);
        ASSERT_EQ(boxes.boxes().size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_TRUE(boxes.boxes()[0].text.contains(QDir::toNativeSeparators(folder.file("SPIELPLAN/DE13/DE13-FKZ.txt"))))
                << boxes.boxes()[0].text.toStdString();
        }
        EXPECT_EQ(folder.readText("TIPPS/DE13/_GT-NIVEAU.TXT"), c.selected);
    }
}

TEST_F(BaseFilterTest, EmptyLevelFileDisablesItsLevelAndCloseEndsTheWindow)
{
    // Level 5 has a file without weeks and is disabled, while level 4 has no file at all and stays
    // enabled.
    folder.writeText("TIPPS/DE13/_GT-NIV5.TXT", QString());
    // A plain pointer, because the window deletes itself on closing and a smart pointer would
    // delete it a second time. The QPointer turns null at that moment and so shows that it
    // happened.
    auto* w = new frm3Basisfilter();
    QPointer<frm3Basisfilter> alive(w);
    kvtest::showWindow(w);
    EXPECT_EQ(chkQuotenNiveau(*w, 5)->text(), "Quoten-Niveau 5");
    EXPECT_FALSE(chkQuotenNiveau(*w, 5)->isEnabled());
    EXPECT_TRUE(chkQuotenNiveau(*w, 4)->isEnabled());
    EXPECT_EQ(cmdBeenden(*w)->text(), "Schli&eßen");
    kvtest::click(cmdBeenden(*w));
    // No event loop runs here to carry out the deferred deletion, so it is delivered by hand;
    // without this the window would still be alive at the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

} // namespace
