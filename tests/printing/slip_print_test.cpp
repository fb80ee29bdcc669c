/*
 * Checks slip printing from the stored layout to the drawn marks, then the panels that show a slip
 * on screen. In the drawing tests a layout becomes positions through computeSlipPositions,
 * setUpSlipPage derives paper, margins and mirroring from it, and drawSlip writes to a recording
 * target whose items are compared with coordinates worked out by hand. The file tests write INI
 * sections into a temporary program folder, read them back and look at what is refused or copied.
 * Lengths are in hundredths of a millimetre, so 20000 is 200 mm. The PDF tests start qpdf,
 * pdftotext and pdfinfo, which must be installed. The row test refills the shared vvTipp and
 * vvPosNr, so no test may rely on what another left there.
 */
#include "printing/pdf_writer.h"
#include "printing/slip_layout.h"
#include "printing/slip_print.h"
#include "printing/slip_print_panels.h"
#include "printing/slip_settings_panels.h"
#include "platform/program_folder.h"

#include "core/bettype_values.h"
#include "core/ini_access.h"
#include "support/program_folder_fixture.h"
#include "tipplan/row_matrix.h"
#include "widgets/data_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "support/qstring_printer.h"

using namespace printing;

namespace {

// The common layout is chosen for round distances: 13 games over 6000 lie 6000 / 12 = 500 apart,
// and 12 fields over 16500 begin 16500 / 11 = 1500 apart. The coordinates expected in the tests
// below follow from these steps, so a change here shifts them all.
tScheinLayout twelveFields()
{
    tScheinLayout L;
    L.nStreckeLangeSeite = 20000;
    L.nStreckeSchmaleSeite = 8200;
    L.nAbstandObenRand = 1500;
    L.nAbstandLinksRand = 1000;
    L.nAnzSpiele = 13;
    L.nStreckeSpiele = 6000;
    L.nAnzTippfelder = 12;
    L.nStreckeTippfelder = 16500;
    L.nAnzBlöcke = 1;
    L.nAbstandObenJaFelder = 7000;
    L.nAbstandObenNeinFelder = 7500;
    L.nAbstandObenScheinNr = 7800;
    // Only the two Spiel 77 boxes and the slip number get a place. The other lottery boxes keep
    // their defaults, which is how a test sees that drawSlip leaves out what the layout does not
    // place.
    L.boxes[Spiel77Ja] = {1, 1, 0, 0, 0};
    L.boxes[Spiel77Nein] = {1, 0, 0, 0, 0};
    L.boxes[ScheinNr] = {2, 1, 0, 0, 0};
    return L;
}

// Counts only text items that match as a whole, so an "X" inside a longer text does not count.
// Each comparison adds 0 or 1 to the sum.
int texts(const platform::PrintRecord& rec, const QString& t)
{
    int n = 0;
    for (const auto& i : rec.items)
        n += i.kind == platform::PrintItem::Text && i.text == t;
    return n;
}

} // namespace

TEST(SlipPrint, TestSlipCrossesEveryBoxAndOnlyPlacedLotteries)
{
    const tScheinLayout L = twelveFields();
    const auto pos = computeSlipPositions(L, {}, {}, PositionUse::Layout, false);
    auto rec = std::make_shared<platform::PrintRecord>();
    platform::RecordingPrintTarget target(rec);
    // The values after the label are, in this order, long side first, centred and turned by 180
    // degrees. All three are off here, so the slip lies in landscape and starts at its own
    // margins.
    const SlipPageGeometry page = setUpSlipPage(target, pos.layout, SlipFeed{QStringLiteral("Standard"), false, false, false, 8});
    drawSlip(target, page, pos, testSheet(13, 12), {true, true, true, true, true, true},
             {testSlipNumberText(QStringLiteral("Bayern")), true});
    // 12 x 13 x 3 boxes and the two Spiel 77 crosses; the other lotteries have no place.
    EXPECT_EQ(texts(*rec, QStringLiteral("X")), 468 + 2);
    // Asserted before the loop, because the loop checks only items it finds and would pass
    // silently if the line were absent.
    ASSERT_EQ(texts(*rec, QStringLiteral("Bayern - Probedruck #1")), 1);
    for (const auto& i : rec->items)
        if (i.text.startsWith(QLatin1String("Bayern"))) {
            EXPECT_EQ(i.colour, 0xFF0000u);
            // Landscape, not centred: the margins and the fixed correction place the line.
            EXPECT_DOUBLE_EQ(i.y, 7800 + 1500 + 45);
            // 1500 is the start of the second field, as ScheinNr is placed at {2, 1}; 1000 is the
            // left margin and 135 the correction for this feed. Together the line begins at 2635.
            EXPECT_DOUBLE_EQ(i.x, 1500 + 1000 + 135);
        }
}

TEST(SlipPrint, MarksOfASlipAtTheirPositionsWithTheLowerBlockLowered)
{
    tScheinLayout L = twelveFields();
    // With a lower block the fields stand six to a row, so the span is 7500: 7500 / 5 keeps the
    // step of 1500 between fields.
    L.nStreckeTippfelder = 7500;
    L.nVertikalblockVorhanden = 1;
    L.nVertikalblockabstand = 9000;
    const auto pos = computeSlipPositions(L, {}, {}, PositionUse::Layout, false);
    SlipSheet sheet = SlipSheet::empty(13, 12);
    sheet.at(2, boxColumn(1, 2)) = SlipCell::Tip;
    // Field 7 is the first of the lower block. It shares its x with field 1 and differs only by
    // the 9000 added to y, which the last expectations show. A Hand cell prints "O", a Tip cell
    // "X".
    sheet.at(2, boxColumn(7, 2)) = SlipCell::Hand;
    auto rec = std::make_shared<platform::PrintRecord>();
    platform::RecordingPrintTarget target(rec);
    const SlipPageGeometry page = setUpSlipPage(target, pos.layout, SlipFeed{QStringLiteral("x"), false, false, false, 8});
    drawSlip(target, page, pos, sheet, {}, {});
    // The empty lottery choice and the empty number add nothing to the page, so the two marks are
    // the only items, in the order upper block, lower block.
    ASSERT_EQ(rec->items.size(), 2u);
    EXPECT_EQ(rec->items[0].text, QStringLiteral("X"));
    EXPECT_DOUBLE_EQ(rec->items[0].y, 500 + page.offsetTop);
    EXPECT_DOUBLE_EQ(rec->items[0].x, 500 + page.offsetLeft);
    EXPECT_EQ(rec->items[1].text, QStringLiteral("O"));
    EXPECT_DOUBLE_EQ(rec->items[1].y, 500 + 9000 + page.offsetTop);
    EXPECT_DOUBLE_EQ(rec->items[1].x, 500 + page.offsetLeft);
}

TEST(SlipPrint, TurnedSlipMirrorsMarksAndTurnsTheNumber)
{
    tScheinLayout L = twelveFields();
    // The number is moved up from 7800 because a turned slip measures from the far edge: 4915 -
    // 7800 would be negative, while 4915 - 3000 leaves 1915 before the text height is added.
    L.nAbstandObenScheinNr = 3000;
    const auto pos = computeSlipPositions(L, {}, {}, PositionUse::Layout, false);
    SlipSheet sheet = SlipSheet::empty(13, 12);
    sheet.at(1, boxColumn(1, 1)) = SlipCell::Tip;
    auto rec = std::make_shared<platform::PrintRecord>();
    platform::RecordingPrintTarget target(rec);
    const SlipPageGeometry page = setUpSlipPage(target, pos.layout, SlipFeed{QStringLiteral("x"), true, true, true, 8});
    // The far edge is the slip's side less both margins and a fixed correction: 8200 - 3000 - 285
    // = 4915 in height and 20000 - 2000 - 240 = 17760 in width. A mark at p is drawn at this value
    // minus p, so the very first box, at 0, lands exactly on it.
    EXPECT_DOUBLE_EQ(page.mirrorHeight, 8200 - 2 * 1500 - 285);
    EXPECT_DOUBLE_EQ(page.mirrorWidth, 20000 - 2 * 1000 - 240);
    drawSlip(target, page, pos, sheet, {}, {slipNumberText(QStringLiteral(" Woche "), 3), false});
    ASSERT_EQ(rec->items.size(), 2u);
    EXPECT_DOUBLE_EQ(rec->items[0].x, page.mirrorWidth + page.offsetLeft);
    EXPECT_DOUBLE_EQ(rec->items[0].y, page.mirrorHeight + page.offsetTop);
    // The blanks around the stored text are trimmed before the slip's number is appended. Unlike
    // the test print's line, this one is drawn in colour 0.
    EXPECT_EQ(rec->items[1].text, QStringLiteral("Woche #3"));
    EXPECT_EQ(rec->items[1].angle, 180);
    EXPECT_EQ(rec->items[1].colour, 0u);
    EXPECT_DOUBLE_EQ(rec->items[1].x, page.offsetLeft + page.mirrorWidth - 1500 + 260);
    // Text turned by 180 degrees runs back from its anchor, so the mirrored position is moved by
    // one text height, which is asked of the target because it depends on the font.
    EXPECT_DOUBLE_EQ(rec->items[1].y, page.offsetTop + page.mirrorHeight - 3000 + target.textHeight());
}

// Both limits belong to the valid range. A size outside it is replaced by 8, not moved to the
// nearest limit: "17" gives 8, not 16, and an empty text gives 8 too.
TEST(SlipPrint, CrossSizeOutsideSixToSixteenIsEight)
{
    for (auto [text, points] : {std::pair{"5", 8}, {"6", 6}, {"16", 16}, {"17", 8}, {"", 8}})
        EXPECT_EQ(crossPoints(QString::fromLatin1(text)), points) << text;
}

TEST(SlipPrint, PrintRowsSlipsAndBoxesOfARow)
{
    ASSERT_TRUE(TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(3));
    // Column 0 marks a row as played when it is 0. Three games give 3 x 3 x 3 = 27 rows, and the
    // even ones, 2 to 26, are the 13 played.
    for (std::ptrdiff_t r = 1; r <= vvTipp.lastRow(); ++r)
        vvTipp(r, 0) = r % 2 == 0 ? 0 : 1;
    std::swap(vvPosNr(1), vvPosNr(4)); // played rows follow the plan order, not the row numbers
    SlipPlan plan{printRows(vvTipp, vvPosNr, 27), 12};
    ASSERT_EQ(plan.rows.size(), 13u);
    EXPECT_EQ(plan.rows[0], 4);
    // Slips are counted by rounding up: 13 rows at 12 a slip need 2, and lastRow stops at 13
    // instead of running on to 24. At 5 a slip the same rows need 3, holding 5, 5 and 3.
    EXPECT_EQ(plan.slips(), 2);
    EXPECT_EQ(plan.lastRow(2), 13);
    plan.perSlip = 5;
    EXPECT_EQ(plan.slips(), 3);

    // slips() and slipSheet read perSlip at the time of the call, so the sheet is built with the 5
    // set just above and not with the 12 the plan began with.
    const SlipSheet sheet = slipSheet(plan, 1, vvTipp, 12, {3, 3, false, QStringLiteral("0-1-2")});
    for (int g = 1; g <= 3; ++g) {
        int crossed = 0;
        for (int b = 1; b <= 3; ++b)
            crossed += sheet.at(g, boxColumn(1, b)) == SlipCell::Tip;
        EXPECT_EQ(crossed, 1);
        // The first field must show row 4, the first in plan order. The expected box comes from
        // signBox, so the test does not depend on which box stands for which sign.
        EXPECT_EQ(sheet.at(g, boxColumn(1, signBox(vvTipp(4, g), false, false, {}))), SlipCell::Tip);
        EXPECT_EQ(sheet.at(g, boxColumn(6, 1)), SlipCell::Empty); // slip 1 holds five rows now
    }
}

// Each test gets a new fixture object, and with it its own program folder holding an empty user
// INI. A test can therefore write any section without clearing up after another.
class SlipLayoutFiles : public ::testing::Test {
protected:
    kvtest::TempProgramFolder folder{false};
    void SetUp() override { folder.writeText(QStringLiteral("INI/USER-DE13.INI"), QString()); }
    QString ini() const { return folder.file(QStringLiteral("INI/USER-DE13.INI")); }
};

TEST_F(SlipLayoutFiles, SavedLayoutLoadsIdentical)
{
    StoredSlipLayout stored;
    stored.layout = twelveFields();
    stored.layout.boxes[Super6Nein] = {4, 2, 1, 333, 444};
    stored.layout.nManuellTKZPositionen = 1;
    for (int f = 1; f <= 12; ++f)
        for (int b = 1; b <= 3; ++b)
            stored.positions.nPosTippKZ[boxColumn(f, b)] = 100 * f + b;
    // All fifteen places are filled although the layout is read back for 13 games. The number
    // given to readSlipLayout is what the list must at least hold, and entries beyond it still
    // come back.
    for (int g = 1; g <= 15; ++g)
        stored.positions.nPosSpiele[g] = 500 * g;
    stored.settings.sScheindrucker = QStringLiteral("Laser");
    stored.settings.sScheinNrText = QStringLiteral("Woche 11");
    stored.settings.iMaxDruckTippsJeSchein = 10;
    stored.settings.logZusatzJa = {true, false, false, true, true, false};
    writeSlipLayout(stored, QStringLiteral("DE"), 2, 3, ini());
    const StoredSlipLayout back = readSlipLayout(QStringLiteral("DE"), 2, 3, ini(), 13);
    EXPECT_TRUE(back.positionsRead);
    EXPECT_EQ(back.layout, stored.layout);
    EXPECT_EQ(back.positions, stored.positions);
    EXPECT_EQ(back.settings, stored.settings);
    const QString text = folder.readText(QStringLiteral("INI/USER-DE13.INI"));
    EXPECT_TRUE(text.contains(QStringLiteral("[TIPPSCHEIN-EINGABEWERTE DE-BY-3]")));
    // The file keeps one list per box number, running over the fields, and pads it with zeros to
    // eighteen entries: twelve positions and six zeros here.
    EXPECT_TRUE(text.contains(QStringLiteral("Druckpositionen Tippkennzeichen 1=101;201;301;401;501;601;701;801;901;1001;1101;1201;0;0;0;0;0;0;")));
    EXPECT_TRUE(text.contains(QStringLiteral("Druckpositionen Spiele=500;")));
}

TEST_F(SlipLayoutFiles, OlderOrientationKeyIsConverted)
{
    folder.writeText(QStringLiteral("INI/USER-DE13.INI"), QStringLiteral("[TIPPSCHEIN-BENUTZER-EINSTELLUNGEN DE-BY-1]\nAusrichtung=1\n"));
    SlipPrintSettings st;
    // Reading also rewrites the file: the old key is replaced by the new one, with true stored as
    // -1. A caller must therefore expect this read to change the INI.
    DRUCKEN_Benutzereinstellungen_Einlesen(st, slipSection(kSectionSettings, QStringLiteral("DE"), 2, 1), ini());
    EXPECT_TRUE(st.logEinzugWaagerecht);
    const QString text = folder.readText(QStringLiteral("INI/USER-DE13.INI"));
    EXPECT_TRUE(text.contains(QStringLiteral("Ausrichtung waagerecht=-1")));
    // The equals sign matters: the new key goes on with a blank after the same word, so only the
    // old key could match this text.
    EXPECT_FALSE(text.contains(QStringLiteral("Ausrichtung=")));
}

// A list of 3 entries for 13 games is rejected as a whole. The first position stays 0 instead of
// becoming 1, so the caller never gets half a list.
TEST_F(SlipLayoutFiles, ShortGameListIsNotTakenOver)
{
    folder.writeText(QStringLiteral("INI/USER-DE13.INI"), QStringLiteral("[TIPPSCHEIN-DRUCKPARAMETER DE-BY-1]\nDruckpositionen Spiele=1;2;3;\n"));
    tScheinLayout L;
    SlipPositions p;
    EXPECT_FALSE(DRUCKEN_Druckparameter_Einlesen(L, p, slipSection(kSectionPositions, QStringLiteral("DE"), 2, 1), ini(), 13));
    EXPECT_EQ(p.nPosSpiele[1], 0);
}

TEST_F(SlipLayoutFiles, MissingUserLayoutsComeFromTheStandardOnce)
{
    const QString betType = folder.file(QStringLiteral("INI/WETTART-DE13.INI"));
    StoredSlipLayout standard;
    standard.layout = twelveFields();
    // Slip number 0 in the bet type's INI holds the standard of a state; the user's own layouts
    // are kept under numbers from 1 in the user INI.
    writeSlipLayout(standard, QStringLiteral("DE"), 2, 0, betType);
    auto created = createMissingSlipLayouts(QStringLiteral("DE"), true, betType, ini(), 13);
    // The result names states, not single layouts: state 2 appears once, though several slips were
    // filled. Slip 4 is read next to show that the copy reached it.
    EXPECT_EQ(created, std::vector<int>{2});
    const StoredSlipLayout user = readSlipLayout(QStringLiteral("DE"), 2, 4, ini(), 13);
    EXPECT_EQ(user.layout, standard.layout);
    // Geometry is taken from the standard, but the printer is not: the user's copy holds a prompt
    // to choose one.
    EXPECT_EQ(user.settings.sScheindrucker, QStringLiteral("Hier Drucker auswählen!"));
    EXPECT_TRUE(createMissingSlipLayouts(QStringLiteral("DE"), true, betType, ini(), 13).empty());
}

TEST_F(SlipLayoutFiles, AStandardWithoutGamePositionsIsNotCopied)
{
    const QString betType = folder.file(QStringLiteral("INI/WETTART-DE13.INI"));
    StoredSlipLayout standard;
    standard.layout = twelveFields();
    writeSlipLayout(standard, QStringLiteral("DE"), 2, 0, betType);
    // The standard is first written in full and then only its game list is spoiled, so nothing but
    // that list can be the ground for the refusal.
    INI_SetString(slipSection(kSectionPositions, QStringLiteral("DE"), 2, 0), QStringLiteral("Druckpositionen Spiele"), QStringLiteral("0;0;"), betType);
    bool written = false;
    QString refused;
    EXPECT_TRUE(createMissingSlipLayouts(QStringLiteral("DE"), true, betType, ini(), 13, &written, &refused).empty());
    EXPECT_TRUE(refused.contains(QStringLiteral("Druckpositionen"))) << refused.toStdString();
    // Nothing counts as present: a mended standard is copied the next time.
    EXPECT_EQ(INI_FUNC_nGetLong(slipSection(kSectionGeometry, QStringLiteral("DE"), 2, 1), QStringLiteral("Lange Seite"), 0, ini()), 0);
    // Taking over a single layout by hand obeys the same rule. It reports the refusal as a
    // non-empty text and leaves slip 3 unwritten, so the length still reads as the default 0.
    EXPECT_FALSE(DRUCKEN_Standardlayout_Übernehmen(QStringLiteral("DE"), 2, 3, betType, ini(), 13).isEmpty());
    EXPECT_EQ(INI_FUNC_nGetLong(slipSection(kSectionGeometry, QStringLiteral("DE"), 2, 3), QStringLiteral("Lange Seite"), 0, ini()), 0);
}

// Both numbers lie outside the 32-bit range, which ends at 2147483647. The damage text must name
// the key concerned, so that the user can find the line. The game list has enough entries for 13
// games, so its length is not what is objected to.
TEST_F(SlipLayoutFiles, PositionsNoLongHoldsAreNamedNotCast)
{
    StoredSlipLayout stored;
    stored.layout = twelveFields();
    writeSlipLayout(stored, QStringLiteral("DE"), 2, 1, ini());
    const struct {
        const char* key;
        const char* list;
    } cases[] = {
        {"Druckpositionen Spiele", "0;10000000000;0;0;0;0;0;0;0;0;0;0;0;0;0;"},
        {"Druckpositionen Tippkennzeichen 0", "-9999999999.5;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Writing the sound layout again removes the damage of the case before. Without it the
        // second case would still carry the first one's bad list.
        writeSlipLayout(stored, QStringLiteral("DE"), 2, 1, ini());
        INI_SetString(slipSection(kSectionPositions, QStringLiteral("DE"), 2, 1), QString::fromUtf8(c.key), QString::fromUtf8(c.list), ini());
        const StoredSlipLayout back = readSlipLayout(QStringLiteral("DE"), 2, 1, ini(), 13);
        const QString damage = damagedSlipLayout(back, 13);
        EXPECT_TRUE(damage.contains(QString::fromUtf8(c.key))) << damage.toStdString();
    }
}

// A game's place follows from its printed number, not from its index: (number - 1) times span /
// (games - 1). With 12 games over 11000 the step is 1000, so game 12, numbered 13, lies at 12000,
// beyond the span, and row 12 stays free.
TEST(SlipLayoutAustria, GamesLieInTheRowsOfTheirNumbers)
{
    const struct {
        const char* what;
        int games;
        int span;
        QStringList numbers;
        std::vector<std::pair<int, int>> expected; // game, position
    } cases[] = {
        {"13 games numbered 1..13", 13, 12000, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"}, {{1, 0}, {2, 1000}, {13, 12000}}},
        {"12 games, number 12 missing", 12, 11000, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "13"}, {{11, 10000}, {12, 12000}}},
        {"a number that is none keeps its place", 12, 11000, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "X", "99999999999"},
         {{10, 9000}, {11, 777}, {12, 777}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SlipPositions p;
        // 777 is no multiple of the step, so it marks the games that were left alone: "X" is no
        // number and 99999999999 is too large, and both keep their old position.
        p.nPosSpiele.fill(777);
        spreadGamesByNumber(p, c.span, c.games, c.numbers);
        for (const auto& [game, position] : c.expected)
            EXPECT_EQ(p.nPosSpiele[std::size_t(game)], position) << "game " << game;
    }
}

TEST_F(SlipLayoutFiles, SaarlandAndSchleswigHolsteinKeepTheirOwnLayouts)
{
    constexpr int saarland = 12, schleswigHolstein = 15;
    EXPECT_EQ(slipSection(kSectionGeometry, QStringLiteral("DE"), saarland, 1), QStringLiteral("TIPPSCHEIN-EINGABEWERTE DE-SL-1"));
    EXPECT_EQ(slipSection(kSectionGeometry, QStringLiteral("DE"), schleswigHolstein, 1), QStringLiteral("TIPPSCHEIN-EINGABEWERTE DE-SH-1"));
    StoredSlipLayout sl, sh;
    sl.layout = twelveFields();
    sh.layout = twelveFields();
    // The two layouts differ in one length, and both are written before either is read. If the
    // states shared a section, Saarland would come back with 21000.
    sh.layout.nStreckeLangeSeite = 21000;
    writeSlipLayout(sl, QStringLiteral("DE"), saarland, 1, ini());
    writeSlipLayout(sh, QStringLiteral("DE"), schleswigHolstein, 1, ini());
    EXPECT_EQ(readSlipLayout(QStringLiteral("DE"), saarland, 1, ini(), 13).layout, sl.layout);
    EXPECT_EQ(readSlipLayout(QStringLiteral("DE"), schleswigHolstein, 1, ini(), 13).layout, sh.layout);
}

TEST_F(SlipLayoutFiles, PdfWriterWritesACheckedFileWithItsText)
{
    const QString path = folder.file(QStringLiteral("brief.pdf"));
    VB2PDF pdf;
    pdf.FileName = path;
    pdf.Title = QStringLiteral("Abrechnung");
    pdf.Author = QStringLiteral("Tippgemeinschaft");
    ASSERT_TRUE(pdf.StartPDF());
    // The text holds an umlaut and parentheses on purpose. Parentheses delimit strings inside a
    // PDF, so they have to be escaped, and the umlaut has to survive the font's encoding.
    pdf.WritePDF(QStringLiteral("Größe (Zeile 1)"), true);
    pdf.WritePDF(QStringLiteral(" fett"), false, 3);
    pdf.NewPage();
    pdf.WritePDF(QStringLiteral("Seite 2"), true);
    ASSERT_TRUE(pdf.EndPDF());
    QProcess check;
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    // With -1 there is no time limit. If the program cannot be started the wait returns false, so
    // the test fails here instead of comparing an empty output.
    ASSERT_TRUE(check.waitForFinished(-1));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(-1));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("Größe (Zeile 1) fett"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("\fSeite 2")) || out.contains(QStringLiteral("Seite 2")));
    // pdftotext ends every page with a form feed, so two of them mean exactly two pages.
    EXPECT_EQ(out.count(QLatin1Char('\f')), 2);
}

TEST(SlipPrint, PaperOfTheSlipByLabelAndFeed)
{
    const tScheinLayout L = twelveFields(); // 20000 x 8200
    const struct {
        const char* label;
        bool longSideFirst;
        double width, height; // 0: A4 as it is
        platform::PrintOrientation orientation;
    } cases[] = {
        {"A4 Laser", true, 0, 0, platform::PrintOrientation::Portrait},
        {"A4 Laser", false, 0, 0, platform::PrintOrientation::Landscape},
        {"Standard", true, 20000, 29700, platform::PrintOrientation::Portrait},
        {"*Schein", true, 20000, 29700, platform::PrintOrientation::Portrait},
        {"Standard", false, 8200, 20000, platform::PrintOrientation::Landscape},
    };
    // The label and the feed decide together. A label with A4 leaves the paper alone and only
    // turns the page; the others set the slip's own width on a sheet 29700 long, or 8200 x 20000
    // when the short side goes first.
    for (const auto& c : cases) {
        auto rec = std::make_shared<platform::PrintRecord>();
        platform::RecordingPrintTarget target(rec);
        setUpSlipPage(target, L, SlipFeed{QString::fromUtf8(c.label), c.longSideFirst, false, false, 8});
        EXPECT_EQ(rec->paperWidth, c.width) << c.label << c.longSideFirst;
        EXPECT_EQ(rec->paperHeight, c.height) << c.label << c.longSideFirst;
        EXPECT_EQ(rec->orientation, c.orientation) << c.label << c.longSideFirst;
    }

    // On a real page the long side of a slip fed long side first runs across.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Schein.pdf"));
    auto target = platform::openPdfFile(path, QStringLiteral("Schein"));
    const SlipPageGeometry page = setUpSlipPage(*target, L, SlipFeed{QStringLiteral("Standard"), true, true, false, 8});
    // The tolerance covers whole points: 200 mm are 566.9 points, and a page of 567 points is
    // 20002.5 wide.
    EXPECT_NEAR(target->pageWidth(), 20000, 5);
    EXPECT_NEAR(page.offsetLeft, 1000 + 30, 5); // centred on a page as wide as the slip
    target->drawText(100, 100, QStringLiteral("X"));
    // The document has to be closed before pdfinfo reads it, since a PDF is complete only once its
    // end is written.
    ASSERT_TRUE(target->endDoc());
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    ASSERT_TRUE(info.waitForFinished(-1));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("567 x 842 pts"))) << out.toStdString(); // 200 mm x 297 mm
}

TEST(SlipPrint, CentredSlipsAreCentredOnThePaperNotOnThePrintableArea)
{
    // A printer that cannot reach 4 mm left and 3 mm top of a 210 x 297 mm sheet.
    class BorderedPrinter : public platform::RecordingPrintTarget {
    public:
        using RecordingPrintTarget::RecordingPrintTarget;
        // Drawing coordinates start at the printable corner, so these borders have to be
        // subtracted from a place measured on the paper.
        double printableOffsetX() const override { return 400; }
        double printableOffsetY() const override { return 300; }
        double paperWidth() const override { return orientation_ == platform::PrintOrientation::Portrait ? 21000 : 29700; }
        double paperHeight() const override { return orientation_ == platform::PrintOrientation::Portrait ? 29700 : 21000; }
        // Paper width and height change places with the orientation, so setUpSlipPage must set it
        // before asking for them. With the portrait height still in force, the second case would
        // centre on 29700 instead of 21000.
        void setOrientation(platform::PrintOrientation o) override
        {
            orientation_ = o;
            RecordingPrintTarget::setOrientation(o);
        }

    private:
        platform::PrintOrientation orientation_ = platform::PrintOrientation::Portrait;
    };
    const tScheinLayout L = twelveFields(); // 20000 x 8200, margins 1500 top, 1000 left
    const struct {
        bool longSideFirst;
        double left, top;
    } cases[] = {
        {true, (21000 - 20000) / 2.0 + 1000 - 400 + 30, 1500 - 300 + 15},
        {false, 1000 - 400 + 135, (21000 - 8200) / 2.0 + 1500 - 300 + 45},
    };
    for (const auto& c : cases) {
        BorderedPrinter target(std::make_shared<platform::PrintRecord>());
        const SlipPageGeometry page = setUpSlipPage(target, L, SlipFeed{QStringLiteral("A4"), c.longSideFirst, true, false, 8});
        EXPECT_DOUBLE_EQ(page.offsetLeft, c.left) << c.longSideFirst;
        EXPECT_DOUBLE_EQ(page.offsetTop, c.top) << c.longSideFirst;
    }
}

// The slip window's "Ordner:" names the tip's folder as the system writes it, not in the stored
// upper-case form with backslashes.
TEST(SlipTipPanelFolder, FolderIsShownAsTheSystemWritesIt)
{
    kvtest::TempProgramFolder folder{false};
    // The file must exist, since its spelling on disk is what the panel has to find again from the
    // upper-case path. Its content does not matter.
    folder.writeText(QStringLiteral("Tipps/DE13/Woche.TIPP"), QString());
    SlipTipPanel panel;
    panel.showTip((platform::programFolder() + QStringLiteral("\\TIPPS\\DE13\\WOCHE.TIPP")).toUpper(), QString());
    const QString shown = panel.findChild<QLabel*>(QStringLiteral("lblSpeicherort"))->text();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("/Tipps/DE13/")) || shown.endsWith(QStringLiteral("/Tipps/DE13"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(u'\\')) << shown.toStdString();
}

// The layout names show whole at the panel's least size, the placeholder of an unused layout too.
TEST(SlipLayoutPanelNames, NamesShowWholeAtTheLeastSize)
{
    SlipLayoutPanel panel;
    panel.resize(panel.minimumSizeHint());
    panel.show();
    for (int n = 1; n <= 4; ++n) {
        auto* name = panel.findChild<QLineEdit*>(QStringLiteral("txtLayoutBezeichnung_%1").arg(n));
        ASSERT_NE(name, nullptr);
        // The 12 pixels leave room for the field's frame and inner margins, which its width
        // includes but the text's advance does not.
        EXPECT_GE(name->width(), name->fontMetrics().horizontalAdvance(name->placeholderText()) + 12) << n;
    }
}

namespace {

// Whether game `game` stands whole in the grid's view.
bool gameInView(const widgets::DataGrid* grid, int game)
{
    // Games count from 1, grid rows from 0. A row scrolled out above has a negative position, and
    // one cut off at the lower edge fails the second condition, so a partly visible game does not
    // count.
    const int top = grid->rowViewportPosition(game - 1);
    return top >= 0 && top + grid->rowHeight(game - 1) <= grid->viewport()->height();
}

void sendKey(QWidget* to, int key)
{
    // sendEvent delivers the key at once, so the caller can check the result without running the
    // event loop.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(to, &press);
}

} // namespace

// The slip preview at its least height shows the first ten games in both grids and scrolls the
// others, where the window of 15 games has no room above the main window's status bar; the
// wheel in the slip or the keys in the pairings bring the last game into view in both grids, and
// the height the panel names shows every game without scrolling.
TEST(SlipPreviewScrolling, TheLastGamesScrollInBothGridsTogether)
{
    for (const int games : {12, 13, 15}) {
        SCOPED_TRACE(games);
        SlipPreviewPanel panel;
        panel.build(12, SlipSigns{games, std::min(games, 13), games == 12, QStringLiteral("0-1-2")});
        panel.fillFixtures();
        panel.resize(1100, panel.minimumSizeHint().height());
        panel.show();
        // The new size takes effect through pending layout events; without this the row positions
        // could still be those from before the resize.
        QApplication::processEvents();
        widgets::DataGrid* fixtures = panel.fixtureGrid();
        widgets::DataGrid* slip = panel.slipGrid();
        const int row = slip->verticalHeader()->defaultSectionSize();
        // Ten games are in view, so the hidden height is 2 rows for 12 games, 3 for 13 and 5 for
        // 15.
        EXPECT_EQ(panel.scrolledGamesHeight(), (games - 10) * row);
        for (const widgets::DataGrid* g : {fixtures, slip}) {
            EXPECT_TRUE(gameInView(g, 10)) << g->objectName().toStdString();
            EXPECT_FALSE(gameInView(g, games)) << g->objectName().toStdString();
        }

        // One notch of the wheel is 120, negative for down. As many notches as games are more than
        // the hidden rows need, and turning on at the end does no harm.
        for (int turn = 0; turn < games; ++turn) {
            const QPointF at(slip->viewport()->rect().center());
            QWheelEvent down(at, slip->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
            QApplication::sendEvent(slip->viewport(), &down);
        }
        EXPECT_TRUE(gameInView(slip, games));
        EXPECT_TRUE(gameInView(fixtures, games));

        fixtures->verticalScrollBar()->setValue(0); // the pairings' bar dragged to the top
        EXPECT_TRUE(gameInView(fixtures, 1));
        EXPECT_TRUE(gameInView(slip, 1));
        // The keys move the current cell, so it is first set to game 1; games - 1 steps down then
        // end on the last one, and the grid scrolls to keep it visible.
        fixtures->setCurrentIndex(fixtures->model()->index(0, 1));
        for (int g = 1; g < games; ++g)
            sendKey(fixtures, Qt::Key_Down);
        EXPECT_TRUE(gameInView(fixtures, games));
        EXPECT_TRUE(gameInView(slip, games));

        // Adding the height the panel reports must leave nothing to scroll: a maximum of 0 means
        // the bar has no way to go in either grid.
        panel.resize(1100, panel.minimumSizeHint().height() + panel.scrolledGamesHeight());
        QApplication::processEvents();
        for (const widgets::DataGrid* g : {fixtures, slip}) {
            EXPECT_EQ(g->verticalScrollBar()->maximum(), 0) << g->objectName().toStdString();
            EXPECT_TRUE(gameInView(g, 1) && gameInView(g, games)) << g->objectName().toStdString();
        }
    }
}
