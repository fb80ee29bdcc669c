/*
 * Checks how played tip rows become printed betting slips, from the split into slips up to the
 * marks that reach a print target. Plan rows go through slipDeck into a table of box numbers,
 * slipPreview lays one slip of that table on a sheet, and crossByHand then edits the sheet;
 * drawSlipPage turns a sheet plus a layout into print items. The preview and hand-cross tests use
 * the deck of deckOf, whose boxes can be worked out by hand. One test fills the global tables
 * vvTipp and vvPosNr, and two read layouts from the INI files under KV_DATA_DIR.
 */
#include "printing/slip_deck.h"

#include "core/startup_tables.h"
#include "platform/path_resolver.h"
#include "support/program_folder_fixture.h"
#include "tipplan/row_matrix.h"

#include <gtest/gtest.h>

#include <tuple>

#include "support/qstring_printer.h"

using namespace printing;

namespace {

// A deck of n rows of 13 games; row r crosses box (r + g) % 3 + 1 in game g.
SlipDeck deckOf(int rows)
{
    SlipDeck d;
    d.games = 13;
    d.rows = rows;
    // Rows and games count from 1 in a table 14 wide, so row 0 and column 0 stay unused: row 1,
    // game 1 lies at index 15. The extra line keeps the last row inside the table.
    d.boxes.assign(std::size_t(rows + 1) * 14, 0);
    for (int r = 1; r <= rows; ++r)
        for (int g = 1; g <= 13; ++g)
            d.boxes[std::size_t(r) * 14 + std::size_t(g)] = std::uint8_t((r + g) % 3 + 1);
    return d;
}

// Looks only at game 1 and leaves the box loop at the first mark, so a field counts once however
// many of its boxes are marked.
int crossedFields(const SlipSheet& s)
{
    int n = 0;
    for (int f = 1; f <= s.fields; ++f)
        for (int b = 1; b <= 3; ++b)
            if (s.at(1, boxColumn(f, b)) != SlipCell::Empty) {
                ++n;
                break;
            }
    return n;
}

} // namespace

TEST(SlipDeck, SlipsFollowRowsAndRowsPerSlip)
{
    const struct {
        int rows, perSlip, slips, firstOfLast, lastOfLast;
    } cases[] = {{25, 12, 3, 25, 25}, {24, 12, 2, 13, 24}, {25, 5, 5, 21, 25}, {0, 12, 0, 0, 0}, {1, 12, 1, 1, 1}};
    // A started slip counts as a whole one: 25 rows at 12 make 3 slips, the last holding row 25
    // alone, while 24 rows fill 2 exactly. With no rows there is no slip, so first and last are
    // not asked.
    for (const auto& c : cases) {
        const SlipSplit s{c.rows, c.perSlip};
        EXPECT_EQ(s.slips(), c.slips) << c.rows << "/" << c.perSlip;
        if (c.slips > 0) {
            EXPECT_EQ(s.first(c.slips), c.firstOfLast) << c.rows << "/" << c.perSlip;
            EXPECT_EQ(s.last(c.slips), c.lastOfLast) << c.rows << "/" << c.perSlip;
        }
    }
    EXPECT_EQ(rowsUnit(1), QStringLiteral("Tippreihe"));
    EXPECT_EQ(rowsUnit(2), QStringLiteral("Tippreihen"));
    EXPECT_EQ(slipsUnit(1), QStringLiteral("Tippschein"));
    EXPECT_EQ(slipsUnit(0), QStringLiteral("Tippscheine"));
    EXPECT_EQ(rowsPerSlipText(12, 12).before, QStringLiteral("Alle"));
    EXPECT_EQ(rowsPerSlipText(8, 12).after, QStringLiteral("der 12 Felder bedrucken"));
}

TEST(SlipDeck, PlayedRowsInPlanOrderWithTheBoxOrderOfTheBetType)
{
    ASSERT_TRUE(TIPPBASIS_Vollvariation_vvTipp_Und_vvPosNr_Bestücken(3));
    // Column 0 holds the filter mark, 0 meaning played: of the 27 rows the 13 even ones stay.
    for (std::ptrdiff_t r = 1; r <= vvTipp.lastRow(); ++r)
        vvTipp(r, 0) = r % 2 == 0 ? 0 : 7; // every other row removed by a filter
    // Position 1 now leads to row 4, which is played, and position 4 to row 1, which the loop
    // marked as removed. A deck built in row order would begin with row 2 instead.
    std::swap(vvPosNr(1), vvPosNr(4));
    const SlipSigns german{3, 3, false, QStringLiteral("0-1-2")};
    const SlipDeck deck = slipDeck(vvTipp, vvPosNr, 27, german);
    ASSERT_EQ(deck.rows, 13);
    // Print row 1 is plan position 1, which now holds row 4.
    for (int g = 1; g <= 3; ++g)
        EXPECT_EQ(deck.box(1, g), signBox(vvTipp(4, g), false, false, {}));
    // Austria: a draw is box 3 and a 2 box 2; the extra games of "0-1-2" put the draw first.
    EXPECT_EQ(signBox(0, false, true, {}), 3);
    EXPECT_EQ(signBox(2, false, true, {}), 2);
    EXPECT_EQ(signBox(0, true, false, QStringLiteral("0-1-2")), 1);
    EXPECT_EQ(signBox(0, true, false, QStringLiteral("1-0-2")), 2);
}

TEST(SlipDeck, PreviewOfTheLastSlipAndItsCaption)
{
    const SlipDeck deck = deckOf(30);
    const SlipSplit split{30, 12};
    const SlipPreview p = slipPreview(deck, split, 3, 12);
    EXPECT_EQ(crossedFields(p.sheet), 6); // fields 7..12 show no cross
    // Field 1 of slip 3 is deck row 25; for game 5 deckOf gives (25 + 5) % 3 + 1 = box 1.
    EXPECT_EQ(p.sheet.at(5, boxColumn(1, deck.box(25, 5))), SlipCell::Tip);
    EXPECT_EQ(previewCaption(QStringLiteral("WOCHE11.TIPP"), 3, split),
              QStringLiteral("WOCHE11  /  Tippschein 3 von 3  /  Tippreihen 25 - 30 von 30"));
    // The 26th character is itself a blank, hence two blanks before the dots.
    EXPECT_EQ(previewCaption(QStringLiteral("EIN SEHR LANGER NAME FUER EINEN TIPP.TIPP"), 1, split).section(QStringLiteral("  /"), 0, 0),
              QStringLiteral("EIN SEHR LANGER NAME FUER  ...")); // the first 26 characters, then " ..."
    EXPECT_EQ(previewCaption(QStringLiteral("A.TIPP"), 1, SlipSplit{1500, 1}).section(QStringLiteral("/  "), 1),
              QStringLiteral("Tippschein 1 von 1.500  /  Tippreihen 1 - 1 von 1.500"));
}

TEST(SlipDeck, CrossesSetByHand)
{
    const SlipDeck deck = deckOf(12);
    SlipPreview p = slipPreview(deck, SlipSplit{12, 12}, 1, 12);
    // (1 + 4) % 3 + 1 makes the tip's own box 3, and the next formula wraps round to box 1, so the
    // two boxes differ.
    const int own = deck.box(1, 4); // the tip's box of field 1, game 4
    const int other = own % 3 + 1;
    ASSERT_TRUE(crossByHand(p, 4, boxColumn(1, other)));
    EXPECT_EQ(p.sheet.at(4, boxColumn(1, other)), SlipCell::Hand); // printed "O"
    EXPECT_EQ(p.sheet.at(4, boxColumn(1, own)), SlipCell::Empty);  // not printed
    // The preview still knows the tip's box after the hand cross replaced it, so crossing it again
    // brings back Tip and not Hand.
    ASSERT_TRUE(crossByHand(p, 4, boxColumn(1, own)));
    EXPECT_EQ(p.sheet.at(4, boxColumn(1, own)), SlipCell::Tip); // "X" again
    EXPECT_EQ(p.sheet.at(4, boxColumn(1, other)), SlipCell::Empty);
    // A crossed box, the first column and a separator change nothing.
    EXPECT_FALSE(crossByHand(p, 4, boxColumn(1, own)));
    EXPECT_FALSE(crossByHand(p, 4, 1));
    EXPECT_FALSE(crossByHand(p, 4, 5));
    // Game 14 lies below the 13 games of the deck.
    EXPECT_FALSE(crossByHand(p, 14, 2));
}

TEST(SlipDeck, LotteryPairsKeepAtMostOneCross)
{
    using M = LotteryMarks;
    // Boxes 0 to 5 form three Ja/Nein pairs, Ja at the even index and its partner one higher. A
    // click on a crossed box moves the cross to the partner, whereas a toggle may leave the pair
    // empty. Flags not listed in an initialiser are false.
    const struct {
        const char* what;
        M before;
        int box;
        int action; // 0 click, 1 toggle, 2 leave
        M after;
    } cases[] = {
        {"click empty Ja moves the cross from Nein", {false, true}, 0, 0, {true, false}},
        {"click crossed Ja moves it to Nein", {true, false}, 0, 0, {false, true}},
        {"toggle crossed Ja leaves the pair empty", {true, false}, 0, 1, {false, false}},
        {"toggle empty Nein clears Ja", {false, false, false, false, true, false}, 5, 1, {false, false, false, false, false, true}},
        {"leaving a crossed box clears its partner", {false, false, true, true}, 3, 2, {false, false, false, true}},
    };
    for (const auto& c : cases) {
        M m = c.before;
        if (c.action == 0)
            lotteryClick(m, c.box);
        else if (c.action == 1)
            lotteryToggle(m, c.box);
        else
            lotteryLeave(m, c.box);
        EXPECT_EQ(m, c.after) << c.what;
    }
}

TEST(SlipDeck, ArrowsShiftInStartModeAndStretchInExtentMode)
{
    // The values are top, left, height and width. Ten steps of 5 upwards bring top from 50 to 0;
    // with the extent flag set, the same arrow changes height instead.
    SlipCorrections k{50, 0, 0, 0};
    for (int i = 0; i < 10; ++i)
        applyArrow(k, Arrow::Up, false, 5);
    EXPECT_EQ(k.top, 0);
    applyArrow(k, Arrow::Up, true, 5);
    EXPECT_EQ(k.height, -5);
    applyArrow(k, Arrow::Right, true, 10);
    applyArrow(k, Arrow::Left, false, 2);
    EXPECT_EQ(k.width, 10);
    EXPECT_EQ(k.left, -2);
}

TEST(SlipDeck, ParameterErrorPrintsNothing)
{
    auto rec = std::make_shared<platform::PrintRecord>();
    platform::RecordingPrintTarget target(rec);
    SlipJob job; // every distance 0
    const SlipPageResult page = drawSlipPage(target, job, testSheet(13, 12));
    EXPECT_FALSE(page.drawn);
    EXPECT_FALSE(page.message.isEmpty());
    EXPECT_TRUE(rec->items.empty());
}

// A count or distance of 0 is told under "Parameter-Fehler" and the slip is still printed, at
// the stored places without the fine-tuning; a slip side of 0 stops the print.
TEST(SlipDeck, AZeroCountOrDistanceIsToldAndPrintedAtTheStoredPlaces)
{
    const StoredSlipLayout s =
        readSlipLayout(QStringLiteral("DE"), 1, 0, QStringLiteral(KV_DATA_DIR "/INI/WETTART-DE13.INI"), 13);
    // Starts from a layout that the check accepts, so a message further down comes from the zero
    // set there.
    ASSERT_EQ(damagedSlipLayout(s, 13), QString());
    SlipJob job;
    job.layout = s.layout;
    job.positions = s.positions;
    job.feed.crossPoints = 8;
    // Captures job by reference, so a field set to 0 later is seen by the next call, but prints a
    // copy so that the corrections do not stay behind.
    const auto marks = [&job](const SlipCorrections& k, SlipPageResult* page = nullptr) {
        auto rec = std::make_shared<platform::PrintRecord>();
        platform::RecordingPrintTarget target(rec);
        SlipJob j = job;
        j.corrections = k;
        const SlipPageResult r = drawSlipPage(target, j, testSheet(13, 12));
        if (page)
            *page = r;
        std::vector<std::tuple<double, double, QString>> at;
        for (const platform::PrintItem& i : rec->items)
            if (i.kind == platform::PrintItem::Text)
                at.emplace_back(i.x, i.y, i.text);
        return at;
    };
    const SlipCorrections tuned{150, -80, 120, 200};
    const auto stored = marks({});
    ASSERT_FALSE(stored.empty());
    // Without this difference the comparison with stored in the loop would also hold if the tuning
    // were still applied.
    ASSERT_NE(marks(tuned), stored) << "the tuning moves the crosses";
    const struct {
        int tScheinLayout::*field;
        const char* text;
        bool printed;
    } cases[] = {{&tScheinLayout::nAnzSpiele, "Fehler: nAnzSpiele = 0", true},
                 {&tScheinLayout::nAnzTippfelder, "Fehler: nAnzTippfelder = 0", true},
                 {&tScheinLayout::nStreckeSpiele, "Fehler: nStreckeSpiele = 0", true},
                 {&tScheinLayout::nStreckeTippfelder, "Fehler: nStreckeTippfelder = 0", true},
                 {&tScheinLayout::nStreckeLangeSeite, "Fehler: nStreckeLangeSeite = 0", false},
                 {&tScheinLayout::nStreckeSchmaleSeite, "Fehler: nStreckeSchmaleSeite = 0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The value is put back straight after the print, so the next case does not meet two
        // zeros.
        const int kept = job.layout.*c.field;
        job.layout.*c.field = 0;
        SlipPageResult page;
        const auto printed = marks(tuned, &page);
        job.layout.*c.field = kept;
        EXPECT_EQ(page.title, QStringLiteral("Parameter-Fehler"));
        EXPECT_EQ(page.message, QString::fromLatin1(c.text));
        EXPECT_EQ(page.drawn, c.printed);
        if (c.printed)
            EXPECT_EQ(printed, stored);
        else
            EXPECT_TRUE(printed.empty());
    }
}

// Every shipped standard layout: its stored positions are those the program computes from
// its geometry, and every cross, extra-lottery box and the slip number lie on the slip.
TEST(SlipDeck, ShippedStandardLayoutsPutEveryCrossOnTheSlip)
{
    const QString data = QStringLiteral(KV_DATA_DIR "/INI/");
    for (const auto& [file, games] : {std::pair{"WETTART-DE13.INI", 13}, {"WETTART-DE15.INI", 15}}) {
        const QString ini = data + QString::fromLatin1(file);
        for (int st = 1; st <= 16; ++st) {
            const StoredSlipLayout s = readSlipLayout(QStringLiteral("DE"), st, 0, ini, games);
            // Has to hold before games serves as an index into nPosSpiele below, so a mismatch
            // ends the test here.
            ASSERT_EQ(s.layout.nAnzSpiele, games) << file << " " << st;
            ASSERT_TRUE(s.positionsRead);
            EXPECT_EQ(damagedSlipLayout(s, games), QString()) << file << " " << st; // the check takes every shipped slip
            const SlipPositionResult fresh = computeSlipPositions(s.layout, s.positions, {}, PositionUse::Layout, games == 15);
            ASSERT_TRUE(fresh.ok) << fresh.error.toStdString();
            EXPECT_EQ(fresh.positions, s.positions) << file << " " << st;
            const tScheinLayout& L = s.layout;
            // The lowest mark is the furthest down of the last game row, the slip number and the
            // Nein box of Spiel77, taken from the top margin.
            const int bottom = L.nAbstandObenRand + std::max({fresh.positions.nPosSpiele[games], fresh.top[ScheinNr], fresh.top[Spiel77Nein]});
            const int right = L.nAbstandLinksRand + fresh.positions.nPosTippKZ[boxColumn(L.nAnzTippfelder, 3)];
            // Heights are held against the short side and widths against the long one. Lengths
            // count hundredths of a millimetre, so more than 3 mm must stay free past the last
            // position.
            EXPECT_LT(bottom + 300, L.nStreckeSchmaleSeite) << file;
            EXPECT_LT(right + 300, L.nStreckeLangeSeite) << file;
            for (int b = 0; b < kSlipBoxes; ++b)
                EXPECT_TRUE(fresh.placed[std::size_t(b)]) << b;
        }
    }
}
