// The slip-layout window's rules: the span captions, the description of an extra box, the
// check of the tip fields against the extra boxes, the layout marker and the refusal of a
// stored layout that the window could not have written.
#include "printing/slip_layout_editor.h"
#include "printing/slip_settings_panels.h"
#include "widgets/control_tags.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace printing;

// A vertical block sets half the tip fields below the other half, so the distance spans only half
// of them: 12 fields give 1-6, and 11 give 1-5,5, unrounded and with a decimal comma. Without such
// a block the full count stands, even 0.
TEST(SlipLayoutEditor, SpanCaptionsHalveOnlyTheTipFieldDistanceOfAVerticalBlock)
{
    const struct {
        int fields;
        bool vertical;
        const char* caption;
    } cases[] = {
        {12, true, "Entf. Tipp 1-6"},
        {12, false, "Entf. Tipp 1-12"},
        {11, true, "Entf. Tipp 1-5,5"},
        {0, false, "Entf. Tipp 1-0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fieldsSpanCaption(c.fields, c.vertical), QString::fromUtf8(c.caption)) << c.fields << c.vertical;
    // The width correction's unit text and the games captions take the count as typed.
    EXPECT_EQ(fieldsSpanUnit(QStringLiteral("12")), QStringLiteral("Strecke Tipp 1-12"));
    // The typed text is inserted as it is: even 19 passes, a count that damagedSlipLayout refuses
    // further down.
    EXPECT_EQ(gamesSpanCaption(QStringLiteral("19")), QStringLiteral("Entf. Spiel 1-19"));
    EXPECT_EQ(gamesSpanUnit(QStringLiteral("13")), QStringLiteral("Strecke Spiel 1-13"));
}

TEST(SlipLayoutEditor, BoxDescriptionNamesFieldAndSignOrNothing)
{
    EXPECT_EQ(boxReference(QString(), QString(), 0), QStringLiteral("Nicht ausgewählt"));
    // The sign is filled in after the description was built: it shows empty once.
    EXPECT_EQ(boxReference(QStringLiteral("3"), QString(), 3), QStringLiteral("unterhalb 3. Tippfeld bei Tippkz. ''"));
    EXPECT_EQ(boxReference(QStringLiteral("3"), QStringLiteral("1"), 3), QStringLiteral("unterhalb 3. Tippfeld bei Tippkz. '1'"));
}

TEST(SlipLayoutEditor, ExtraBoxBeyondTheTipFields)
{
    tScheinLayout L;
    // The slip number and the other boxes all start under field 12, so 12 fields still cover them:
    // the limit itself is allowed.
    for (SlipBoxPlace& p : L.boxes)
        p.nTippfeld = 12;
    EXPECT_FALSE(boxBeyondFields(L, 12));
    L.boxes[Spiel77Ja].nTippfeld = 10;
    // One box past the last field is enough. With 8 fields even the box moved to 10 lies beyond;
    // with 11 that one fits, and a box left at 12 decides.
    EXPECT_TRUE(boxBeyondFields(L, 8));
    EXPECT_TRUE(boxBeyondFields(L, 11)); // the slip number under field 12
}

TEST(SlipLayoutEditor, MarkerShowsSaveResetOrNothing)
{
    // The first flag decides alone when it is set. The second counts only when the first is clear,
    // where false gives Reset and true hides the marker.
    EXPECT_EQ(layoutMarker(true, true), LayoutMarker::Save);
    EXPECT_EQ(layoutMarker(true, false), LayoutMarker::Save);
    EXPECT_EQ(layoutMarker(false, false), LayoutMarker::Reset);
    EXPECT_EQ(layoutMarker(false, true), LayoutMarker::Hidden);
}

TEST(SlipLayoutEditor, DamagedStoredLayoutsAreNamed)
{
    // A bare layout that passes: 13 games, 12 fields and positions marked as read, all else at its
    // default. Each case below spoils a copy of it.
    StoredSlipLayout sound;
    sound.layout.nAnzSpiele = 13;
    sound.layout.nAnzTippfelder = 12;
    sound.positionsRead = true;
    EXPECT_TRUE(damagedSlipLayout(sound, 13).isEmpty());

    // Some cases sit one step past a limit: 29701 exceeds the 29700 of A4's long side in
    // hundredths of a millimetre. Others are far outside, such as 2147483647, which overflows an
    // int as soon as anything positive is added.
    const struct {
        const char* what;
        std::function<void(StoredSlipLayout&)> damage;
        // A part of the expected German text, either the name of the setting or the offending
        // value. Game positions are checked up to place 15 even in a 13-game layout, and a fault
        // noted in the stored layout comes back in the text.
        const char* names;
    } cases[] = {
        {"19 games", [](StoredSlipLayout& s) { s.layout.nAnzSpiele = 19; }, "Anzahl Spiele"},
        {"16 games, 15 print positions", [](StoredSlipLayout& s) { s.layout.nAnzSpiele = 16; }, "Anzahl Spiele"},
        {"17 tip fields", [](StoredSlipLayout& s) { s.layout.nAnzTippfelder = 17; }, "Anzahl Tippfelder"},
        {"negative side", [](StoredSlipLayout& s) { s.layout.nStreckeLangeSeite = -1; }, "Lange Seite"},
        {"margin beyond A4", [](StoredSlipLayout& s) { s.layout.nAbstandObenRand = 29701; }, "Rand oben"},
        {"vertical block 2", [](StoredSlipLayout& s) { s.layout.nVertikalblockVorhanden = 2; }, "Zweiter Block"},
        {"super order", [](StoredSlipLayout& s) { s.layout.m_sSuperspielReihenfolge = QStringLiteral("2-1-0"); }, "2-1-0"},
        {"box under field 21", [](StoredSlipLayout& s) { s.layout.boxes[Super6Nein].nTippfeld = 21; }, "Tippfeld 21"},
        {"box under sign 3", [](StoredSlipLayout& s) { s.layout.boxes[ScheinNr].nTippKZ = 3; }, "Tippkennzeichen 3"},
        {"positions missing", [](StoredSlipLayout& s) { s.positionsRead = false; }, "Druckpositionen"},
        {"a list entry no number holds", [](StoredSlipLayout& s) { s.fault = QStringLiteral("Druckpositionen Spiele: 10000000000"); }, "10000000000"},
        {"margin 2147483647", [](StoredSlipLayout& s) { s.layout.nAbstandObenRand = 2147483647; }, "Rand oben"},
        {"box width 10^9", [](StoredSlipLayout& s) { s.layout.nKästchenBreite = 1000000000; }, "Kästchenbreite"},
        {"2·10^9 blocks", [](StoredSlipLayout& s) { s.layout.nAnzBlöcke = 2000000000; }, "Blöcke"},
        {"hand-set game position 42,3 m", [](StoredSlipLayout& s) { s.positions.nPosSpiele[5] = 4230000; }, "Druckposition Spiel 5"},
        {"an unused game position", [](StoredSlipLayout& s) { s.positions.nPosSpiele[15] = -29701; }, "Druckposition Spiel 15"},
        {"sign box beyond the long side", [](StoredSlipLayout& s) {
             // The long side is set first because it is the limit here: 19001 is one past 19000
             // and yet well under 29700.
             s.layout.nStreckeLangeSeite = 19000;
             s.positions.nPosTippKZ[boxColumn(12, 3)] = 19001;
         }, "Druckposition Tippfeld 12"},
        {"margin below the short side", [](StoredSlipLayout& s) {
             // Both values are within the A4 limit by themselves; the margin fails only because
             // 8700 lies beyond the short side of 8600.
             s.layout.nStreckeSchmaleSeite = 8600;
             s.layout.nAbstandObenRand = 8700;
         }, "außerhalb des Tippscheins"},
        {"games span beyond the slip", [](StoredSlipLayout& s) {
             // The games run along the short side, so a span of 9000 cannot fit into 8600.
             s.layout.nStreckeSchmaleSeite = 8600;
             s.layout.nStreckeSpiele = 9000;
         }, "Entfernung der Spiele"},
        {"hand-placed box off the slip", [](StoredSlipLayout& s) { s.layout.boxes[Super6Ja].nPosLinks = -30000; }, "Abstand links"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps one damage from hiding the next.
        StoredSlipLayout s = sound;
        c.damage(s);
        const QString text = damagedSlipLayout(s, 13);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.names))) << c.what << ": " << text.toStdString();
    }
    // A box not on the slip (sign 9) is sound.
    StoredSlipLayout off = sound;
    // Sign 3 was refused above, so 9 is a special value and not the upper end of a range.
    off.layout.boxes[Spiel77Ja].nTippKZ = 9;
    EXPECT_TRUE(damagedSlipLayout(off, 13).isEmpty());
}

TEST(SlipLayoutEditor, TestPrintHintNamesPlaceFeedAndTurn)
{
    // The four flags are the opposite of those in the Swiss case, so each flag is tried with both
    // values, though not in each combination.
    TestPrintHint german{QStringLiteral("Laser"), QStringLiteral("Bayern"), true, false, true, false, QStringLiteral("12")};
    const QString a = testPrintHintText(german);
    const QStringList aLines = a.split(QStringLiteral("\r\n"));
    // On the list of lines, contains asks for a whole line and so pins the line breaks too; on the
    // plain text further down it accepts a part.
    EXPECT_TRUE(aLines.contains(QStringLiteral("Laser eingeschaltet ist und die Tippscheine vom Bundesland"))) << a.toStdString();
    EXPECT_TRUE(aLines.contains(QStringLiteral("Bayern in der Mitte und senkrecht am Drucker angelegt sind."))) << a.toStdString();
    EXPECT_TRUE(a.contains(QStringLiteral("dass das 12. Tippfeld am nächsten am Drucker anliegt.")));
    EXPECT_TRUE(a.endsWith(QStringLiteral("Soll der Probedruck jetzt durchgeführt werden?")));

    TestPrintHint swiss{QStringLiteral("Tinte"), QStringLiteral("der Schweiz"), false, true, false, true, QStringLiteral("10")};
    const QString b = testPrintHintText(swiss);
    const QStringList bLines = b.split(QStringLiteral("\r\n"));
    EXPECT_TRUE(bLines.contains(QStringLiteral("Tinte eingeschaltet ist und die Tippscheine von der Schweiz"))) << b.toStdString();
    EXPECT_TRUE(bLines.contains(QStringLiteral("links und waagerecht am Drucker angelegt sind."))) << b.toStdString();
    EXPECT_TRUE(b.contains(QStringLiteral("mit der langen")));
    EXPECT_TRUE(b.contains(QStringLiteral("Die Tippfelder dürfen nicht am nächsten am Drucker anliegen.")));

    // No state chosen: no line of the hint starts with a blank.
    german.place.clear();
    // In the German wording the place opens its line, as in "Bayern in der Mitte", so an empty
    // place could leave the blank that follows it at the start.
    for (const QString& line : testPrintHintText(german).split(QStringLiteral("\r\n")))
        EXPECT_FALSE(line.startsWith(u' ')) << line.toStdString();
}

} // namespace

// The shared print-settings panels carry the titled tooltips in both slip windows, and the
// hints that the two windows word differently follow the window they stand in.
TEST(SlipSettingsPanels, TooltipTitlesAndEachWindowsOwnHints)
{
    const std::pair<const char*, const char*> titles[] = {
        {"txtScheindrucker", "Druckerauswahl"},
        {"txtMaxDruckTippsJeSchein", "Zu druckende Tippfelder"},
        {"txtScheinNr", "Text auf Tippschein"},
        {"txtKorrekturAbstandOben", "Startposition oben verschieben"},
        {"txtKorrekturAbstandLinks", "Startposition links verschieben"},
        {"txtKorrekturHöhe", "Ausdehnung senkrecht"},
        {"txtKorrekturBreite", "Ausdehnung waagerecht"},
    };
    // The hints are compared to the letter, blanks included, so "Super 6" and "Super6" count as
    // different texts.
    const struct {
        SlipWindow window;
        const char* rows;
        const char* number;
        const char* super6;
    } windows[] = {
        {SlipWindow::Layout, "Auf einen Tippschein sollen max. so viele Tippreihen gedruckt werden",
         "Ob die Scheinnummer angedruckt werden soll oder nicht", "Gewünschte Voreinstellung für Super 6 ist JA"},
        {SlipWindow::Print, "Auf den Tippschein sollen maximal so viele Tippreihen gedruckt werden",
         "Ob die Scheinnummer angedruckt werden soll oder nicht (empfehlenswert)", "Gewünschte Voreinstellung für Super6  ist JA"},
    };
    for (const auto& w : windows) {
        QWidget window;
        // The window is the Qt parent and deletes both panels at the end of each round, so no
        // delete is needed. The printer panel is told which window it stands in; the fine-tuning
        // panel is not.
        new SlipPrinterPanel(w.window, &window);
        new SlipFineTuningPanel(&window);
        // The tag carries two characters ahead of the hint text, which mid(2) cuts off.
        auto hint = [&](const char* name) { return widgets::tag(window.findChild<QWidget*>(QString::fromUtf8(name))).mid(2); };
        for (const auto& [name, title] : titles) {
            const QWidget* control = window.findChild<QWidget*>(QString::fromUtf8(name));
            // Ends the test before the tooltip would be read through a null pointer.
            ASSERT_NE(control, nullptr) << name;
            EXPECT_EQ(control->toolTip(), QString::fromUtf8(title) + QLatin1Char('\n') + hint(name)) << name;
        }
        EXPECT_EQ(hint("txtMaxDruckTippsJeSchein"), QString::fromUtf8(w.rows));
        EXPECT_EQ(hint("chkScheinNrDrucken"), QString::fromUtf8(w.number));
        EXPECT_EQ(hint("optSuper6Ja"), QString::fromUtf8(w.super6));
        // Both windows share this wording, so it stands outside the table.
        EXPECT_EQ(hint("optSuper6Nein"), QStringLiteral("Gewünschte Voreinstellung für Super6 ist NEIN"));
    }
}
