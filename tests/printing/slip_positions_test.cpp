/*
 * Checks the arithmetic that turns a slip's measured geometry into print positions for games, sign
 * boxes and extra boxes. The tests build a tScheinLayout, pass it with stored positions and
 * corrections to computeSlipPositions, and read the positions, box places and adjusted layout from
 * the result. The layout use computes the tables that are not typed by hand, while the print use
 * keeps the stored ones unless a height or width correction asks for a new spread or a stretch.
 * Lengths are whole hundredths of a millimetre. A zero or an out-of-range value is named in the
 * error text, and ok tells whether positions still came out.
 */
#include "printing/slip_positions.h"
#include "printing/slip_print.h"

#include <gtest/gtest.h>

#include "support/qstring_printer.h"

#include <cmath>
#include <functional>
#include <limits>

using namespace printing;

namespace {

// The sides are fixed at 20000 by 8000. The games span may exceed the short side, as 12000 does in
// several tests: computeSlipPositions does not hold the spans against the sides, while
// damagedSlipLayout does.
tScheinLayout slip(int games, int gamesSpan, int fields, int fieldsSpan, int blocks = 1)
{
    tScheinLayout L;
    L.nStreckeLangeSeite = 20000;
    L.nStreckeSchmaleSeite = 8000;
    L.nAnzSpiele = games;
    L.nStreckeSpiele = gamesSpan;
    L.nAnzTippfelder = fields;
    L.nStreckeTippfelder = fieldsSpan;
    L.nAnzBlöcke = blocks;
    return L;
}

// 12 fields in 2 blocks measured by box width 300, box gap 100, field gap 200, block gap 500.
tScheinLayout boxWidthSlip()
{
    // The tip-field span may be 0 here: with nAlternativeBerechnung set, the positions come from
    // the box width and the gaps alone.
    tScheinLayout L = slip(13, 12000, 12, 0, 2);
    L.nAlternativeBerechnung = 1;
    L.nKästchenBreite = 300;
    L.nAbstandTippkz = 100;
    L.nAbstandNachTippfeld = 200;
    L.nAbstandBlock = 500;
    return L;
}

std::array<int, 3> field(const SlipPositionResult& r, int f)
{
    return {r.positions.nPosTippKZ[boxColumn(f, 1)], r.positions.nPosTippKZ[boxColumn(f, 2)],
            r.positions.nPosTippKZ[boxColumn(f, 3)]};
}

// Empty stored positions and zero corrections, so the values come from the geometry alone.
SlipPositionResult layoutPositions(const tScheinLayout& L, bool superGap = false)
{
    return computeSlipPositions(L, SlipPositions{}, {}, PositionUse::Layout, superGap);
}

} // namespace

TEST(SlipPositions, GamesSpreadEvenlyAndTheSuperGameGapOnlyWhereTheBetTypeHasIt)
{
    // Thirteen games have 12 gaps: 12000 / 12 puts them 1000 apart, the first at 0 and the last at
    // the full span.
    const auto r13 = layoutPositions(slip(13, 12000, 12, 16500));
    ASSERT_TRUE(r13.ok);
    for (int g = 1; g <= 13; ++g)
        EXPECT_EQ(r13.positions.nPosSpiele[g], (g - 1) * 1000);

    tScheinLayout de15 = slip(15, 14000, 12, 16500);
    // The gap comes on top of the even step of 14000 / 14 = 1000: game 14 lies at 13000 + 800 and
    // game 15 at 14000 + 800, past the span. The layout holds the gap in both calls; the superGap
    // argument decides whether it counts.
    de15.nStreckeSuperspiel = 800;
    const auto withGap = layoutPositions(de15, true);
    EXPECT_EQ(withGap.positions.nPosSpiele[13], 12000);
    EXPECT_EQ(withGap.positions.nPosSpiele[14], 13800);
    EXPECT_EQ(withGap.positions.nPosSpiele[15], 14800);
    const auto without = layoutPositions(de15, false);
    EXPECT_EQ(without.positions.nPosSpiele[14], 13000);
    EXPECT_EQ(without.positions.nPosSpiele[15], 14000);
}

TEST(SlipPositions, OneGameLeavesTheGamePositionsAlone)
{
    SlipPositions stored;
    // A single game has no gap to divide the span by, so the stored 77 has to survive.
    stored.nPosSpiele[1] = 77;
    const auto r = computeSlipPositions(slip(1, 1000, 12, 16500), stored, {}, PositionUse::Layout, false);
    EXPECT_EQ(r.positions.nPosSpiele[1], 77);
}

TEST(SlipPositions, EvenSpreadOfTipFieldsWithBlocks)
{
    // The span runs from the first box of field 1 to the first box of the last field. With three
    // boxes a field that is 11 * 3 = 33 steps of 500, so the last two boxes reach 1000 beyond the
    // span.
    const auto one = layoutPositions(slip(13, 12000, 12, 16500, 1));
    EXPECT_EQ(field(one, 1), (std::array<int, 3>{0, 500, 1000}));
    EXPECT_EQ(field(one, 2), (std::array<int, 3>{1500, 2000, 2500}));
    EXPECT_EQ(field(one, 12), (std::array<int, 3>{16500, 17000, 17500}));

    // A block border adds one step, which makes 34. Field 7 follows 18 box steps and the border:
    // 19 * 16500 / 34 = 9220.6, rounded to 9221.
    const auto two = layoutPositions(slip(13, 12000, 12, 16500, 2));
    EXPECT_EQ(field(two, 7)[0], 9221); // 19 steps of 16500 / 34
    EXPECT_EQ(field(two, 12)[0], int(std::floor(34 * 16500.0 / 34 + 0.5))); // one extra step after field 6
    // 16 fields do not divide into 3 blocks: the blocks end after fields 5 and 11 and the last
    // field still starts at the tip-field distance.
    const auto three = layoutPositions(slip(13, 12000, 16, 16500, 3));
    // The 47 steps are 15 fields of 3 plus 2 borders. Field 6 comes after 5 fields and one border,
    // 16 steps; field 12 after 11 fields and both borders, 35 steps.
    EXPECT_EQ(field(three, 6)[0], int(std::floor(16 * 16500.0 / 47 + 0.5)));
    EXPECT_EQ(field(three, 12)[0], int(std::floor(35 * 16500.0 / 47 + 0.5)));
    EXPECT_EQ(field(three, 16)[0], 16500);
}

TEST(SlipPositions, VerticalBlockSpreadsHalfTheFieldsAndCopiesThemBelow)
{
    // Only six fields lie side by side, so 5 * 3 = 15 steps share the 7500 and each is 500.
    tScheinLayout L = slip(13, 12000, 12, 7500, 1);
    L.nVertikalblockVorhanden = 1;
    const auto r = layoutPositions(L);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(field(r, 6), (std::array<int, 3>{7500, 8000, 8500}));
    for (int f = 7; f <= 12; ++f)
        EXPECT_EQ(field(r, f), field(r, f - 6)) << f;
}

TEST(SlipPositions, BoxWidthComputation)
{
    tScheinLayout L = boxWidthSlip();
    const auto r = layoutPositions(L);
    ASSERT_TRUE(r.ok);
    // A box and its gap take 300 + 100 = 400. Field 2 starts after the third box and the field
    // gap: 800 + 300 + 200 = 1300.
    EXPECT_EQ(field(r, 1), (std::array<int, 3>{0, 400, 800}));
    EXPECT_EQ(field(r, 2)[0], 1300);
    // At the block border the block gap replaces the field gap: field 6 starts at 6500, and 800 +
    // 300 + 500 more makes 8100.
    EXPECT_EQ(field(r, 7)[0], 8100);
    EXPECT_EQ(r.layout.nKästchenBreite, 300);

    // This computation has nothing to build on without a box width, whereas the even spread sets
    // the width to 0 itself.
    L.nKästchenBreite = 0;
    EXPECT_FALSE(layoutPositions(L).ok);
}

TEST(SlipPositions, EvenSpreadClearsBoxWidthAndGap)
{
    tScheinLayout L = slip(13, 12000, 12, 16500);
    L.nKästchenBreite = 300;
    L.nAbstandTippkz = 100;
    const auto r = layoutPositions(L);
    EXPECT_EQ(r.layout.nKästchenBreite, 0);
    EXPECT_EQ(r.layout.nAbstandTippkz, 0);
}

// A print goes on past a count or distance of 0 (with the stored positions); a side of 0 stops it.
TEST(SlipPositions, ZeroSizesAreTheFirstParameterError)
{
    const struct {
        int tScheinLayout::*field;
        const char* text;
    } cases[] = {{&tScheinLayout::nAnzSpiele, "Fehler: nAnzSpiele = 0"},
                 {&tScheinLayout::nAnzTippfelder, "Fehler: nAnzTippfelder = 0"},
                 {&tScheinLayout::nStreckeSpiele, "Fehler: nStreckeSpiele = 0"},
                 {&tScheinLayout::nStreckeTippfelder, "Fehler: nStreckeTippfelder = 0"},
                 {&tScheinLayout::nStreckeLangeSeite, "Fehler: nStreckeLangeSeite = 0"},
                 {&tScheinLayout::nStreckeSchmaleSeite, "Fehler: nStreckeSchmaleSeite = 0"}};
    // Typed positions do not spare a print the zero check, so the cases run for computed and typed
    // tables alike.
    for (const bool byHand : {false, true})
        for (const auto& c : cases) {
            // Boxes typed by hand are not spread over the tip-field distance.
            if (byHand && c.field == &tScheinLayout::nStreckeTippfelder)
                continue;
            tScheinLayout L = slip(13, 12000, 12, 16500);
            L.nManuellSpielPositionen = L.nManuellTKZPositionen = byHand;
            L.*c.field = 0;
            const auto r = computeSlipPositions(L, {}, {}, PositionUse::Print, false);
            // Only the two sides are fatal. For the other fields ok stays true while zero and
            // error are set, so a non-empty error alone does not mean a refusal.
            const bool side = c.field == &tScheinLayout::nStreckeLangeSeite || c.field == &tScheinLayout::nStreckeSchmaleSeite;
            EXPECT_EQ(r.ok, !side) << c.text << byHand;
            EXPECT_TRUE(r.zero);
            EXPECT_EQ(r.error, QString::fromLatin1(c.text));
        }
}

// The layout window places boxes typed by hand without the slip's geometry; a print needs it
// all (the sides place the centre feed and the turned print) and refuses a zero.
TEST(SlipPositions, BothTablesTypedByHandPlaceTheBoxesWithoutTheGeometryButAPrintRefusesAZero)
{
    const struct {
        int tScheinLayout::*field; // null: the geometry is whole
        const char* name;
        bool gamesByHand, fieldsByHand;
        const char* refusal; // of the layout window; empty: placed
    } cases[] = {
        {nullptr, "", true, true, ""},
        {&tScheinLayout::nStreckeLangeSeite, "nStreckeLangeSeite", true, true, ""},
        {&tScheinLayout::nStreckeSchmaleSeite, "nStreckeSchmaleSeite", true, true, ""},
        {&tScheinLayout::nStreckeSpiele, "nStreckeSpiele", true, true, ""},
        // One table still computed needs the whole geometry.
        {&tScheinLayout::nStreckeLangeSeite, "nStreckeLangeSeite", true, false, "Fehler: nStreckeLangeSeite = 0"},
        {&tScheinLayout::nStreckeLangeSeite, "nStreckeLangeSeite", false, true, "Fehler: nStreckeLangeSeite = 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.gamesByHand ? " games by hand" : "") + (c.fieldsByHand ? " fields by hand" : ""));
        tScheinLayout L = slip(13, 4800, 12, 16500);
        L.nManuellSpielPositionen = c.gamesByHand;
        L.nManuellTKZPositionen = c.fieldsByHand;
        if (c.field)
            L.*c.field = 0;
        L.nAbstandObenJaFelder = 6500;
        // Spiel77Ja hangs under field 3 at the draw sign. The slip number has its own typed place,
        // top 7000 and left 2500, and its sign 9 ties it to no sign box.
        L.boxes[Spiel77Ja] = {3, 0, 0, 0, 0};
        L.boxes[ScheinNr] = {0, 9, 1, 7000, 2500};
        // The typed games match the geometry at 400 a step, but the typed boxes do not: they lie
        // 450 apart where an even spread gives 500. A left of 3450 and not 3500 thus shows that
        // the typed table was used.
        SlipPositions typed;
        for (int g = 1; g <= 13; ++g)
            typed.nPosSpiele[g] = 400 * (g - 1);
        for (int f = 1; f <= 12; ++f)
            for (int b = 1; b <= 3; ++b)
                typed.nPosTippKZ[boxColumn(f, b)] = 1500 * (f - 1) + 450 * (b - 1);
        for (const PositionUse use : {PositionUse::Layout, PositionUse::Print}) {
            // A height correction stretches the typed games over their span.
            const auto r = computeSlipPositions(L, typed, {0, 0, use == PositionUse::Print ? 480 : 0, 0}, use, false);
            // A print names the zero whichever tables are typed; the layout window does so only if
            // one of them still has to be computed.
            const QString refusal = use == PositionUse::Print && c.field ? QStringLiteral("Fehler: %1 = 0").arg(QLatin1String(c.name))
                                                                         : QString::fromLatin1(c.refusal);
            EXPECT_EQ(r.error, refusal);
            if (!refusal.isEmpty())
                continue;
            ASSERT_TRUE(r.ok);
            EXPECT_EQ(r.left[Spiel77Ja], 3000 + 450);
            EXPECT_TRUE(r.placed[Spiel77Ja]);
            EXPECT_EQ(r.left[ScheinNr], 2500);
            if (use == PositionUse::Print) {
                // The typed games scale by 5280 / 4800, so game 13 moves from 4800 to 5280; the
                // box tops take the same factor.
                EXPECT_EQ(r.positions.nPosSpiele[13], 4800 + 480);
                EXPECT_EQ(r.top[Spiel77Ja], 6500 + 650); // stretched by 4800 + 480 over 4800
            } else {
                EXPECT_EQ(r.positions.nPosSpiele[13], 4800);
                EXPECT_EQ(r.top[ScheinNr], 7000);
            }
        }
    }
}

TEST(SlipPositions, ExtraBoxesLieUnderTheirSignBoxUnlessTypedByHand)
{
    tScheinLayout L = slip(13, 12000, 12, 16500);
    L.nAbstandObenJaFelder = 13500;
    L.nAbstandObenNeinFelder = 14000;
    // The five values are field, sign, the flag for a typed place, top and left.
    L.boxes[Spiel77Ja] = {3, 0, 0, 0, 0};
    L.boxes[Spiel77Nein] = {3, 9, 0, 0, 0};   // not on the slip: no column
    L.boxes[Super6Ja] = {0, 1, 1, 222, 333};  // typed
    const auto r = layoutPositions(L);
    // Sign 0 belongs to the middle box, index 1 of the three: 3000 + 500 = 3500.
    EXPECT_EQ(r.left[Spiel77Ja], field(r, 3)[1]);
    EXPECT_EQ(r.top[Spiel77Ja], 13500);
    // Sign 9 matches no box, so the left stays 0 even though a field is given.
    EXPECT_EQ(r.left[Spiel77Nein], 0);
    EXPECT_EQ(r.top[Super6Ja], 222);
    EXPECT_EQ(r.left[Super6Ja], 333);
}

TEST(SlipPositions, PrintKeepsStoredPositionsWithoutCorrections)
{
    tScheinLayout L = slip(13, 12000, 12, 16500);
    SlipPositions stored;
    // An even spread would put game 2 at 1000 and field 2 at 1500, so these two values show that
    // the stored tables come out.
    stored.nPosSpiele[2] = 1234;
    stored.nPosTippKZ[boxColumn(2, 1)] = 4321;
    // Top and left only move the margins. Height and width are 0, so nothing is spread anew.
    const auto r = computeSlipPositions(L, stored, {10, 20, 0, 0}, PositionUse::Print, false);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.positions, stored);
    EXPECT_EQ(r.layout.nAbstandObenRand, 10);
    EXPECT_EQ(r.layout.nAbstandLinksRand, 20);
}

TEST(SlipPositions, WidthCorrectionSpreadsOverTheCorrectedSpan)
{
    // The corrected span of 22330 over 33 steps gives 676.67. Each box is rounded from its own
    // product, 677 and 1353; rounding the step first would give 1354 and let the error grow across
    // the slip.
    tScheinLayout L = slip(13, 12000, 12, 22000, 1);
    auto r = computeSlipPositions(L, {}, {0, 0, 0, 330}, PositionUse::Print, false);
    EXPECT_EQ(field(r, 1), (std::array<int, 3>{0, 677, 1353}));
    EXPECT_EQ(field(r, 12), (std::array<int, 3>{22330, 23007, 23683}));
    // With the border there are 34 steps: the third box of field 6 is 17 steps in, exactly 11165,
    // and field 7 is 19 steps in, 12478.53 rounded to 12479.
    L.nAnzBlöcke = 2;
    r = computeSlipPositions(L, {}, {0, 0, 0, 330}, PositionUse::Print, false);
    EXPECT_EQ(field(r, 6)[2], 11165);
    EXPECT_EQ(field(r, 7)[0], 12479);
    EXPECT_EQ(field(r, 12)[0], 22330);
}

TEST(SlipPositions, CorrectionsStretchTheLowerBlockTheSuperGameGapAndTheBoxWidths)
{
    // Height +1 %: the lower block's distance and the super-game gap stretch with the games.
    tScheinLayout bavaria = slip(13, 12000, 12, 7500, 1);
    bavaria.nVertikalblockVorhanden = 1;
    bavaria.nVertikalblockabstand = 10000;
    auto r = computeSlipPositions(bavaria, {}, {0, 0, 120, 75}, PositionUse::Print, false);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.layout.nVertikalblockabstand, 10100);
    EXPECT_EQ(r.positions.nPosSpiele[13], 12120);
    // Width +1 % over the six fields side by side; the lower six copy them.
    EXPECT_EQ(field(r, 6)[0], 7575);
    EXPECT_EQ(field(r, 12), field(r, 6));

    // The step grows to 14140 / 14 = 1010 and the gap to 808, so game 14 lies at 13 * 1010 + 808 =
    // 13938 and game 15 one step further.
    tScheinLayout de15 = slip(15, 14000, 12, 16500);
    de15.nStreckeSuperspiel = 800;
    r = computeSlipPositions(de15, {}, {0, 0, 140, 0}, PositionUse::Print, true);
    EXPECT_EQ(r.positions.nPosSpiele[14], 13938);
    EXPECT_EQ(r.positions.nPosSpiele[15], 14948);

    // Box widths and gaps: field 12 starts at 14600 on the slip, +1 % makes it 14746.
    r = computeSlipPositions(boxWidthSlip(), {}, {0, 0, 0, 146}, PositionUse::Print, false);
    ASSERT_TRUE(r.ok);
    // No tip-field span is given in this mode, so the 146 is measured against the computed start
    // of the last field. Field 7 moves from 8100 to 8181.
    EXPECT_EQ(field(r, 7)[0], 8181);
    EXPECT_EQ(field(r, 12)[0], 14746);
}

TEST(SlipPositions, CorrectionsScaleHandTypedPositions)
{
    tScheinLayout L = slip(13, 12000, 12, 20000);
    // Typed tables are not spread anew; each value is multiplied by the corrected span over the
    // span, here 12120 / 12000 and 20200 / 20000.
    L.nManuellSpielPositionen = 1;
    L.nManuellTKZPositionen = 1;
    // A typed box place follows both axes: its top of 10000 takes the height factor and its left
    // of 5000 the width factor.
    L.boxes[ScheinNr] = {0, 9, 1, 10000, 5000};
    SlipPositions stored;
    stored.nPosSpiele[13] = 12000;
    stored.nPosTippKZ[boxColumn(12, 3)] = 20000;
    const auto r = computeSlipPositions(L, stored, {0, 0, 120, 200}, PositionUse::Print, false);
    EXPECT_EQ(r.positions.nPosSpiele[13], 12120);
    EXPECT_EQ(r.positions.nPosTippKZ[boxColumn(12, 3)], 20200);
    EXPECT_EQ(r.top[ScheinNr], 10100);
    EXPECT_EQ(r.left[ScheinNr], 5050);
}

// A caller that skips the windows' check of a stored layout: extreme values (which would
// overflow every stretch) are refused with the value named, never computed.
TEST(SlipPositions, ValuesBeyondTheWindowsInputsAreRefused)
{
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // The result replaces the whole layout of a case, so the extreme value has to be set after
    // this call.
    const auto handTyped = [] {
        tScheinLayout L = slip(13, 12000, 12, 20000);
        L.nManuellSpielPositionen = L.nManuellTKZPositionen = 1;
        return L;
    };
    const struct {
        const char* what;
        std::function<void(tScheinLayout&, SlipPositions&, SlipCorrections&)> set;
        const char* named;
    } cases[] = {
        {"games span", [](tScheinLayout& L, SlipPositions&, SlipCorrections&) { L.nStreckeSpiele = kMax; }, "Entfernung der Spiele"},
        {"fields span", [](tScheinLayout& L, SlipPositions&, SlipCorrections&) { L.nStreckeTippfelder = kMax; }, "Entfernung der Tippfelder"},
        {"top margin", [](tScheinLayout& L, SlipPositions&, SlipCorrections&) { L.nAbstandObenRand = kMax; }, "Rand oben"},
        {"left margin", [](tScheinLayout& L, SlipPositions&, SlipCorrections&) { L.nAbstandLinksRand = kMin; }, "Rand links"},
        {"block distance", [](tScheinLayout& L, SlipPositions&, SlipCorrections&) { L.nVertikalblockabstand = kMax; }, "Blockabstand"},
        {"super game gap", [](tScheinLayout& L, SlipPositions&, SlipCorrections&) { L.nStreckeSuperspiel = kMax; }, "Abstand Superspiel"},
        {"blocks", [](tScheinLayout& L, SlipPositions&, SlipCorrections&) { L.nAnzBlöcke = kMin; }, "Blöcke"},
        {"box width",
         [](tScheinLayout& L, SlipPositions&, SlipCorrections&) {
             L.nAlternativeBerechnung = 1;
             L.nKästchenBreite = kMax;
         },
         "Kästchenbreite"},
        {"box top", [](tScheinLayout& L, SlipPositions&, SlipCorrections&) { L.nAbstandObenJaFelder = kMin; }, "Abstand JA-Felder"},
        {"typed box place",
         [](tScheinLayout& L, SlipPositions&, SlipCorrections&) { L.boxes[ScheinNr] = {0, 9, 1, kMax, 5000}; }, "Abstand eines Zusatzfelds"},
        {"typed game",
         [&](tScheinLayout& L, SlipPositions& p, SlipCorrections&) {
             L = handTyped();
             p.nPosSpiele[13] = kMax;
         },
         "Druckposition Spiel 13"},
        {"typed first game",
         [&](tScheinLayout& L, SlipPositions& p, SlipCorrections&) {
             L = handTyped();
             // With a span of 0 a print would otherwise report nStreckeSpiele. The text expected
             // here names the position, so the range check has to come before the zero check.
             L.nStreckeSpiele = 0;
             p.nPosSpiele[1] = kMin;
         },
         "Druckposition Spiel 1"},
        {"typed sign box",
         [&](tScheinLayout& L, SlipPositions& p, SlipCorrections&) {
             L = handTyped();
             p.nPosTippKZ[boxColumn(12, 1)] = kMin;
         },
         "Druckposition Tippfeld 12"},
        {"height correction", [](tScheinLayout&, SlipPositions&, SlipCorrections& k) { k.height = kMax; }, "Korrektur Höhe"},
        {"width correction", [](tScheinLayout&, SlipPositions&, SlipCorrections& k) { k.width = kMin; }, "Korrektur Breite"},
        {"top correction", [](tScheinLayout&, SlipPositions&, SlipCorrections& k) { k.top = kMax; }, "Korrektur oben"},
    };
    for (const auto& c : cases)
        for (const PositionUse use : {PositionUse::Print, PositionUse::Layout}) {
            tScheinLayout L = slip(13, 12000, 12, 20000, 2);
            SlipPositions stored;
            // Non-zero corrections make the print round stretch the values, so an extreme one that
            // slipped through would reach that arithmetic.
            SlipCorrections k{0, 0, 100, 100};
            c.set(L, stored, k);
            const auto r = computeSlipPositions(L, stored, k, use, true);
            EXPECT_FALSE(r.ok) << c.what;
            EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.named))) << c.what << ": " << r.error.toStdString();
        }
    // The largest values the windows accept compute.
    tScheinLayout L = handTyped();
    // A span of 1 gives the strongest stretch: (1 + 29700) / 1 = 29701.
    L.nStreckeSpiele = 1;
    L.nStreckeTippfelder = 1;
    L.boxes[ScheinNr] = {0, 9, 1, 29700, -29700};
    SlipPositions stored;
    stored.nPosSpiele[13] = 29700;
    stored.nPosTippKZ[boxColumn(12, 1)] = 29700;
    stored.nPosTippKZ[boxColumn(1, 1)] = 29699;
    const auto r = computeSlipPositions(L, stored, {-29700, 29700, 29700, 29700}, PositionUse::Print, true);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    // The product is 882119700 and still fits a 32-bit int, whose maximum is 2147483647. Whoever
    // raises an input limit has to work out this product again.
    EXPECT_EQ(r.positions.nPosSpiele[13], 29700 * 29701);
    EXPECT_EQ(r.top[ScheinNr], 29700 * 29701);
    // A typed left may be negative down to -29700 and keeps its sign through the stretch.
    EXPECT_EQ(r.left[ScheinNr], -29700 * 29701);
}

TEST(SlipPositions, BoxOrderOfSigns)
{
    // The order text counts only for a super game; the second argument is false here, so the draw
    // takes the middle box despite "0-1-2".
    EXPECT_EQ(signBox(0, false, false, "0-1-2"), 2);
    EXPECT_EQ(signBox(0, false, true, "0-1-2"), 3); // Austria: 1, 2, draw
    EXPECT_EQ(signBox(2, false, true, "0-1-2"), 2);
    EXPECT_EQ(signBox(0, true, false, "0-1-2"), 1); // super game in the order 0-1-2
    EXPECT_EQ(signBox(0, true, false, "1-0-2"), 2);
}
