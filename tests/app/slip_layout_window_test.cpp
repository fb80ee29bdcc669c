// The slip-layout window as a player uses it: opened from the main menu, a distance changed
// and the positions following it, the layout saved and reopened unchanged, a test slip, a
// damaged stored layout refused, and the other ways into the window enabled.
#include "core/ini_access.h"
#include "core/main_state.h"
#include "core/startup_tables.h"
#include "core/utilities.h"
#include "core/window_placement.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "printing/frm3scheindruck.h"
#include "printing/frm3scheinparameter.h"
#include "printing/slip_layout_editor.h"
#include "shell/frm3user.h"
#include "shell/window_registry.h"
#include "support/message_box_responder.h"
#include "support/program_start.h"
#include "support/recorded_printer.h"
#include "support/tip_window_fixture.h"
#include "support/ui_helpers.h"
#include "widgets/data_grid.h"
#include "widgets/drop_down_button.h"
#include "widgets/text_box.h"
#include "widgets/control_tags.h"
#include "test_grid_columns.h"
#include "support/program_folder_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QThread>

#include <cerrno>
#include <optional>
#include <QPushButton>

namespace {

// Walks the application's top-level widgets and returns the first layout window that is visible.
// Null means closed or never opened, and many tests assert exactly that after `cmdBeenden`. The
// visibility check matters because a closed window can still exist as a hidden top-level widget.
frm3Scheinparameter* shownLayoutWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<frm3Scheinparameter*>(w); s && s->isVisible())
            return s;
    return nullptr;
}

// Each test gets its own instance, so it starts with a freshly started program and an empty list
// of expected message boxes. The helpers reach the window through the main menu, as a player
// would, so menu, window registry and first-time creation of the layouts run as well.
class SlipLayoutWindowTest : public kvtest::TipWindowFixture {
protected:
    void SetUp() override { startProgram(); }
    void TearDown() override
    {
        kvtest::deleteWindows(QStringLiteral("frm3Scheinparameter"));
        kvtest::deleteWindows(QStringLiteral("frm3ScheinDruck"));
        kvtest::deleteWindows(QStringLiteral("frm3User"));
        platform::resetPrinting();
        TipWindowFixture::TearDown();
    }
    // Finds the entry by its caption instead of a fixed number, so reordering menu 4 does not
    // break the tests. Only positions 1 to 10 are searched, and the first entry containing the
    // caption wins. A missing caption records a failure but does not stop the test: the caller
    // goes on with entry 1.
    int entryNumber(const QString& caption)
    {
        for (int i = 1; i <= 10; ++i)
            if (QAction* a = mainWindow()->menuEntry(4, i); a && a->text().contains(caption))
                return i;
        ADD_FAILURE() << "no print entry " << caption.toStdString();
        return 1;
    }
    // Message boxes that opening brings up have to be announced to `boxes` before this call. The
    // result is null when the window did not open, so callers assert on it before they use it.
    frm3Scheinparameter* openFromMenu()
    {
        mainMenu(4, entryNumber(QStringLiteral("Tippschein-Druckparameter")));
        kvtest::processEvents();
        return shownLayoutWindow();
    }
    // The window opened on a printer named "Laser", its settings on page `tab`.
    frm3Scheinparameter* openOnSettingsPage(int tab)
    {
        kvtest::recordedPrinter(QStringLiteral("Laser"));
        // This notice belongs to the first opening, when the layouts are created. Tests that open
        // the window a second time announce no such box again.
        boxes.expect(QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG DE"), vbOK);
        frm3Scheinparameter* w = openFromMenu();
        if (w) {
            kvtest::control<QTabWidget>(w, QStringLiteral("tabEinstellungen"))->setCurrentIndex(tab);
            kvtest::processEvents();
        }
        return w;
    }
    // Opens the window once on the printer "Laser" (creating the layouts) and closes it: the
    // layout it showed.
    std::optional<printing::tScheinLayout> standardShownOnce()
    {
        kvtest::recordedPrinter(QStringLiteral("Laser"));
        boxes.expect(QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG DE"), vbOK);
        frm3Scheinparameter* w = openFromMenu();
        // A fatal gtest assertion only compiles in a function returning void, so a failed opening
        // is handed back as an empty optional and the caller asserts on it.
        if (!w)
            return std::nullopt;
        // A copy, taken before the window is closed, so it stays valid for comparisons with a
        // window opened later.
        const printing::tScheinLayout shown = w->shownLayout();
        kvtest::click(w, QStringLiteral("cmdBeenden"));
        kvtest::processEvents();
        return shown;
    }
    // Builds the INI section name for the current state. In these tests layout 1 is read from and
    // written to the user's file, while layout 0 in the bet-type file holds the state's standard.
    QString section(const QString& prefix, int layout) const
    {
        return printing::slipSection(prefix, QStringLiteral("DE"), g_DRUCKEN_iAktBundesland, layout);
    }

    // As a member it exists before `SetUp` and until after `TearDown`, so boxes that appear while
    // the program starts or ends meet it too.
    kvtest::MessageBoxResponder boxes;
};

// One long story on purpose: the stages for saving, printing, reopening and making the standard
// each build on what the previous one stored, so they cannot be reordered or split without setting
// up that state again.
TEST_F(SlipLayoutWindowTest, ChangedLayoutSavedAndReopenedUnchanged)
{
    auto paper = kvtest::recordedPrinter(QStringLiteral("Laser"));
    boxes.expect(QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG DE"), vbOK);
    frm3Scheinparameter* w = openFromMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->unsavedChanges());
    auto* marker = kvtest::control<QPushButton>(w, QStringLiteral("cmdSpeichern_1"));
    EXPECT_FALSE(marker->isVisible()); // as the state's standard
    EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("Tippscheindruck - Einstellungen"))) << w->windowTitle().toStdString();
    const printing::tScheinLayout before = w->shownLayout();
    ASSERT_EQ(before.nAnzSpiele, 13);
    auto* games = kvtest::control<widgets::DataGrid>(w, QStringLiteral("gridSpiele"));
    ASSERT_EQ(games->gridRowCount(), 13);
    // Game 1 is the reference point of the vertical positions, so its own position is 0 whatever
    // the distance is.
    EXPECT_EQ(games->cellText(1, testgrid::kSpiele), QStringLiteral("0"));

    // A longer distance of the games spreads them at once (automatic computation).
    const int span = before.nStreckeSpiele + 1200;
    kvtest::typeText(w, QStringLiteral("txtStreckeSpiele"), QString::number(span));
    EXPECT_TRUE(w->unsavedChanges());
    EXPECT_EQ(games->cellText(13, testgrid::kSpiele), QString::number(span));
    // Thirteen games have twelve gaps, so row 2 lies one twelfth of the distance down, rounded
    // half up: 6000 gives 500, and 6010 gives 500.83 and therefore 501. Row 13 lies twelve gaps
    // down and shows the distance itself.
    EXPECT_EQ(games->cellText(2, testgrid::kSpiele), QString::number(int(std::floor(span / 12.0 + 0.5))));
    // The other layouts are locked while a change is unsaved.
    // `ManualInputsTipFieldsAndComputationByCommand` shows the opposite direction: typing the old
    // value back frees them again.
    EXPECT_FALSE(kvtest::control<QWidget>(w, QStringLiteral("optSpielscheinLayout_2"))->isEnabled());

    // Saved: the question, then the missing label becomes the printer's name.
    boxes.expect(QStringLiteral("Layout speichern"), vbYes);
    // The box about the inserted label is announced only when the label is empty at this moment,
    // because only then does saving fill it in. It has to be decided before the click, which runs
    // through both boxes.
    if (w->findChild<QLineEdit*>(QStringLiteral("txtLayoutBezeichnung_1"))->text().isEmpty())
        boxes.expect(QStringLiteral("Kurzbezeichnung für Drucker-Layout wurde eingesetzt"), vbOK);
    kvtest::click(w, QStringLiteral("cmdLayoutSpeichern"));
    EXPECT_FALSE(w->unsavedChanges());
    // The fallback of 0 cannot be mistaken for the saved distance, so a missing key or a wrong
    // section fails here.
    EXPECT_EQ(INI_FUNC_nGetLong(section(printing::kSectionGeometry, 1), QStringLiteral("Strecke Spiele"), 0, g_WETTART_sUserIni), span);
    // Both snapshots are taken after the save, since they are what the reopened window has to
    // match further down.
    const printing::tScheinLayout saved = w->shownLayout();
    const printing::SlipPositions savedPositions = w->shownPositions();
    EXPECT_TRUE(marker->isVisible()); // now it differs from the standard

    // The test slip crosses every box of the shown layout and the six extra boxes.
    paper->items.clear();
    boxes.expect(QStringLiteral("Probedruck: Testdruck mit allen Kreuzchen"), vbYes, 1);
    kvtest::click(w, QStringLiteral("cmdProbedruck_1"));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Laser eingeschaltet ist und die Tippscheine vom Bundesland"))) << boxes.last().text.toStdString();
    // Answering the question also turned off the hint before test prints. The default passed is 1,
    // so the 0 must really have been written. Other tests write this 0 themselves to print without
    // being asked.
    EXPECT_EQ(INI_FUNC_iGetCheckBox(QStringLiteral("DRUCKEN"), QStringLiteral("Hinweis vor Probedruck"), 1, g_MAIN_sProgrammIni), 0);
    // Counts only printed texts that are exactly "X"; the comparison yields true or false and adds
    // 1 or 0. Other texts and other kinds of print items do not count.
    int crosses = 0;
    for (const auto& i : paper->items)
        crosses += i.kind == platform::PrintItem::Text && i.text == QLatin1String("X");
    // Every game has three boxes in each tip field, and the six extra boxes come on top. With 12
    // tip fields that would be 13 * 12 * 3 + 6 = 474 crosses.
    EXPECT_EQ(crosses, 13 * saved.nAnzTippfelder * 3 + 6);

    // Closed without a question, opened again: the same layout, nothing to save.
    kvtest::click(w, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
    // Must be fatal: if the old window were still visible, the search in `openFromMenu` could
    // return it and the comparison below would prove nothing about the stored layout.
    ASSERT_EQ(shownLayoutWindow(), nullptr);
    // No notice is announced this time, because the layouts already exist.
    w = openFromMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->shownLayout(), saved);
    EXPECT_EQ(w->shownPositions(), savedPositions);
    EXPECT_FALSE(w->unsavedChanges());

    // Made the state's standard: only the bet-type file changes, with no printer of this PC.
    marker = kvtest::control<QPushButton>(w, QStringLiteral("cmdSpeichern_1"));
    // The saved layout still differs from the state's standard after reopening, so the marker
    // shows from the start. The button was looked up again because the earlier pointer belongs to
    // the closed window.
    EXPECT_TRUE(marker->isVisible());
    auto* save = kvtest::control<widgets::DropDownButton>(w, QStringLiteral("cmdLayoutSpeichern"));
    boxes.expect(QStringLiteral("Einsetzen dieser Werte als Standard"), vbYes);
    // The choice is arranged before the click, because the menu exists on screen only as a result
    // of that click. Swapping the two lines would leave the open menu without an answer.
    kvtest::chooseWhenShown(save->dropDownMenu(), save->item(2));
    kvtest::clickAt(save, save->arrowPoint());
    // The entry's action may still be running when the click returns. Waiting for the menu to
    // disappear and then processing events makes sure the question was answered and the file
    // written before both are checked.
    kvtest::waitUntil([save] { return !save->dropDownMenu()->isVisible(); });
    kvtest::processEvents();
    EXPECT_TRUE(boxes.saw(QStringLiteral("als neuer Standard für das Bundesland")));
    // The standard is layout 0 of the bet-type file, not layout 1 of the user's file that was
    // checked after the ordinary save.
    EXPECT_EQ(INI_FUNC_nGetLong(section(printing::kSectionGeometry, 0), QStringLiteral("Strecke Spiele"), 0, g_WETTART_sWettartIni), span);
    // Only the first four characters are compared. They show that a general text stands in the
    // printer entry of the standard; the name "Laser" would give "Lase" here.
    EXPECT_EQ(INI_FUNC_sGetString(section(printing::kSectionSettings, 0), QStringLiteral("Scheindrucker"), QString(), g_WETTART_sWettartIni).left(4),
              QStringLiteral("Hier"));
    // Shown layout and standard are now equal, so the marker goes out again without the window
    // being reopened.
    EXPECT_FALSE(marker->isVisible());
    kvtest::click(w, QStringLiteral("cmdBeenden"));
}

// The layouts must exist before one can be damaged, hence the first opening and closing. The bad
// number then goes straight into the INI file, past the checks of the window's own inputs.
TEST_F(SlipLayoutWindowTest, DamagedLayoutIsRefusedWithAGermanMessage)
{
    const std::optional<printing::tScheinLayout> standard = standardShownOnce();
    ASSERT_TRUE(standard.has_value());
    frm3Scheinparameter* w = nullptr;

    INI_SetLong(section(printing::kSectionGeometry, 1), QStringLiteral("Anzahl Spiele"), 99, g_WETTART_sUserIni);
    boxes.expect(QStringLiteral("Tippschein-Layout beschädigt"), vbOK);
    w = openFromMenu();
    ASSERT_NE(w, nullptr);
    const QString text = boxes.last().text;
    EXPECT_TRUE(text.contains(QStringLiteral("Anzahl Spiele")) && text.contains(QStringLiteral("beschädigt"))) << text.toStdString();
    // The window still opens and falls back to the number of games it showed before the damage. It
    // counts as changed at once, because what it shows is no longer what the file holds; that is
    // also why closing asks.
    EXPECT_EQ(w->shownLayout().nAnzSpiele, standard->nAnzSpiele);
    EXPECT_TRUE(w->unsavedChanges());
    // Closing without saving leaves the damaged values alone.
    boxes.expect(QStringLiteral("Einstellungen/Parameter wurden geändert"), vbNo);
    kvtest::click(w, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
    EXPECT_EQ(shownLayoutWindow(), nullptr);
    // After the answer No the file must still hold the 99; had the window repaired it unasked, the
    // standard's number would be read here.
    EXPECT_EQ(INI_FUNC_nGetLong(section(printing::kSectionGeometry, 1), QStringLiteral("Anzahl Spiele"), 0, g_WETTART_sUserIni), 99);
}

// Each row damages a single stored value, opens the window, expects the refusal, closes without
// saving and puts the old value back. The rows cover numbers that are far too large for a slip,
// and ones that do not fit into or just reach the limit of 32 bits, such as 10000000000 and
// 2147483647.
TEST_F(SlipLayoutWindowTest, StoredValuesAreCheckedAgainstTheSlipWhereTheyAreRead)
{
    const std::optional<printing::tScheinLayout> standard = standardShownOnce();
    ASSERT_TRUE(standard.has_value());
    frm3Scheinparameter* w = nullptr;

    const struct {
        const QString& prefix;
        const char* key;
        const char* value;
        // Part of the message that has to appear. It is the wording shown to the player and not
        // always the INI key: the key "Abstand oben Rand" is reported as "Rand oben", and the
        // second value of the games' table as "Druckposition Spiel 2".
        const char* named;
    } cases[] = {
        {printing::kSectionPositions, "Druckpositionen Spiele", "0;4230000;0;0;0;0;0;0;0;0;0;0;0;0;0;", "Druckposition Spiel 2"},
        {printing::kSectionPositions, "Druckpositionen Tippkennzeichen 1", "0;10000000000;", "10000000000"},
        {printing::kSectionGeometry, "Abstand oben Rand", "2147483647", "Rand oben"},
        {printing::kSectionGeometry, "Kästchenbreite", "1000000000", "Kästchenbreite"},
        {printing::kSectionGeometry, "Anzahl Tippfelder", "1000000000", "Anzahl Tippfelder"},
        {printing::kSectionGeometry, "Anzahl Blöcke", "2000000000", "Blöcke"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // `this->` is required: the local variable is already in scope within its own initializer
        // and hides the method of the same name.
        const QString section = this->section(c.prefix, 1);
        const QString before = INI_FUNC_sGetString(section, QString::fromUtf8(c.key), QString(), g_WETTART_sUserIni);
        INI_SetString(section, QString::fromUtf8(c.key), QString::fromUtf8(c.value), g_WETTART_sUserIni);
        // The rows with a damaged position table also set the switch for manually entered game
        // positions, so the stored table is in use when the layout is read. The end of the loop
        // sets the switch back to 0 for every row.
        if (c.prefix == printing::kSectionPositions)
            INI_SetCheckBox(section, QStringLiteral("Manuelle Werte Spiel-Positionen"), 1, g_WETTART_sUserIni);
        // Read after the damage and before the opening, so the comparison after closing covers
        // everything the window might have written in between, byte for byte.
        const std::optional<QByteArray> file = kvtest::readWholeFile(g_WETTART_sUserIni);
        ASSERT_TRUE(file.has_value());
        boxes.expect(QStringLiteral("Tippschein-Layout beschädigt"), vbOK);
        w = openFromMenu();
        ASSERT_NE(w, nullptr);
        const QString text = boxes.last().text;
        // The message has to name both the damaged value and the file it stands in, with the path
        // in the form meant for display.
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.named)) && text.contains(platform::displayPath(g_WETTART_sUserIni))) << text.toStdString();
        EXPECT_EQ(w->shownLayout().nAnzTippfelder, standard->nAnzTippfelder);
        boxes.expect(QStringLiteral("Einstellungen/Parameter wurden geändert"), vbNo);
        kvtest::click(w, QStringLiteral("cmdBeenden"));
        kvtest::processEvents();
        ASSERT_EQ(shownLayoutWindow(), nullptr);
        EXPECT_EQ(kvtest::readWholeFile(g_WETTART_sUserIni), file); // nothing changes
        // Without putting the value back, the next row would start with two damaged values and its
        // message might name the wrong one.
        INI_SetString(section, QString::fromUtf8(c.key), before, g_WETTART_sUserIni);
        INI_SetCheckBox(section, QStringLiteral("Manuelle Werte Spiel-Positionen"), 0, g_WETTART_sUserIni);
    }
}

// With both position tables entered by hand, the positions no longer depend on the slip's sides. A
// long side of 0, typed below, must therefore not stop the computation, which still has to place
// the extra boxes.
TEST_F(SlipLayoutWindowTest, BothTablesByHandKeepTheBoxesWithoutSlipSides)
{
    frm3Scheinparameter* w = openOnSettingsPage(2);
    ASSERT_NE(w, nullptr);
    kvtest::click(w, QStringLiteral("chkErrechnenAutomatik")); // computed by the command only
    kvtest::click(w, QStringLiteral("chkManuellSpielPositionen"));
    kvtest::click(w, QStringLiteral("chkManuellTKZPositionen"));
    kvtest::typeText(w, QStringLiteral("txtLangeSeite"), QStringLiteral("0"));
    const printing::tScheinLayout typed = w->shownLayout();
    // Makes sure the 0 really arrived in the layout; otherwise the test would pass with an
    // ordinary side length.
    ASSERT_EQ(typed.nStreckeLangeSeite, 0);
    auto* compute = kvtest::control<QPushButton>(w, QStringLiteral("cmdPositionenErrechnen"));
    ASSERT_TRUE(compute->isEnabled());
    // The command places the boxes from the typed tables: no parameter error, nothing left to compute.
    kvtest::click(compute);
    EXPECT_FALSE(compute->isEnabled());
    // The boxes of a tip field stand in the order 1, 0, 2, so the tip mark has to be turned into a
    // place: 1 gives box 1, 0 gives box 2 and 2 gives box 3.
    const int box = typed.boxes[printing::Spiel77Ja].nTippKZ == 0 ? 2 : typed.boxes[printing::Spiel77Ja].nTippKZ == 2 ? 3 : 1;
    // The left position of the extra box must equal the typed position of the column above it.
    // `boxColumn` turns tip field and box into the index of that column in the table.
    EXPECT_EQ(kvtest::control<QLineEdit>(w, QStringLiteral("txtPosLinksSpiel77Ja"))->text(),
              QString::number(w->shownPositions().nPosTippKZ[printing::boxColumn(typed.boxes[printing::Spiel77Ja].nTippfeld, box)]));
    kvtest::click(w, QStringLiteral("chkErrechnenAutomatik"));
    boxes.expect(QStringLiteral("Einstellungen/Parameter wurden geändert"), vbNo);
    kvtest::click(w, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
}

TEST_F(SlipLayoutWindowTest, TestSlipCarriesTheSlipNumberTextTyped)
{
    frm3Scheinparameter* w = openOnSettingsPage(0);
    ASSERT_NE(w, nullptr);
    // This record replaces the one set up while opening the window, so it holds nothing but the
    // test slip printed below.
    auto paper = std::make_shared<platform::PrintRecord>();
    platform::recordPrintoutsForTest(paper);
    // With the hint off, the test print starts without a question, so none is announced.
    INI_SetCheckBox(QStringLiteral("DRUCKEN"), QStringLiteral("Hinweis vor Probedruck"), 0, g_MAIN_sProgrammIni);
    auto* printNumber = kvtest::control<QCheckBox>(w, QStringLiteral("chkScheinNrDrucken"));
    ASSERT_NE(printNumber, nullptr);
    // A click toggles the box, so it is clicked only when the number is not yet printed.
    if (!printNumber->isChecked())
        kvtest::click(printNumber);
    kvtest::typeText(w, QStringLiteral("txtScheinNr"), QStringLiteral("  Woche 11 "));
    kvtest::click(w, QStringLiteral("cmdProbedruck_1"));
    QStringList texts;
    for (const auto& i : paper->items)
        if (i.kind == platform::PrintItem::Text && i.text != QLatin1String("X"))
            texts << i.text;
    // The typed text loses its outer blanks and gets the number appended: "  Woche 11 " is printed
    // as "Woche 11 #999". The crosses were left out of the list, so a failure shows only the
    // readable texts.
    EXPECT_TRUE(texts.contains(QStringLiteral("Woche 11 #999"))) << texts.join(u'|').toStdString();
    EXPECT_FALSE(texts.join(u'|').contains(QStringLiteral("Probedruck #1"))) << texts.join(u'|').toStdString();
    // Whether closing asks about changes does not matter here, so any box is allowed and answered
    // with No.
    boxes.allowAny(vbNo);
    kvtest::click(w, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
}

TEST_F(SlipLayoutWindowTest, ATestPrintOnAPrinterThatCannotStartIsTold)
{
    frm3Scheinparameter* w = openOnSettingsPage(0);
    ASSERT_NE(w, nullptr);
    auto paper = std::make_shared<platform::PrintRecord>();
    // Set on the shared record before the print button is clicked; the print job then fails at its
    // start.
    paper->cannotStart = true;
    platform::recordPrintoutsForTest(paper);
    INI_SetCheckBox(QStringLiteral("DRUCKEN"), QStringLiteral("Hinweis vor Probedruck"), 0, g_MAIN_sProgrammIni);
    boxes.expect(QStringLiteral("Kein Druck möglich!"), vbOK);
    kvtest::click(w, QStringLiteral("cmdProbedruck_1"));
    // The player must learn which printer failed, and the job must not count as finished: `ended`
    // stays false.
    EXPECT_TRUE(boxes.saw(QStringLiteral("Der Drucker Laser konnte nicht gestartet werden.")));
    EXPECT_FALSE(paper->ended);
    boxes.allowAny(vbNo);
    kvtest::click(w, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
}

TEST_F(SlipLayoutWindowTest, HintsAndCaptionsOfTheFineTuningAndTheExtraBoxes)
{
    frm3Scheinparameter* w = openOnSettingsPage(1);
    ASSERT_NE(w, nullptr);
    const QString manual = QStringLiteral("ON: Die Werte werden manuell eingetragen, keine automatische Errechnung");
    const QString fromTop = QStringLiteral("Abstand in 1/100mm vom oberen Rand des Spiel Nr.1");
    const QString fromLeft = QStringLiteral("Abstand in 1/100mm vom linken Rand des Tippkennzeichen 1 im 1. Tippfeld");
    // Pairs of control name and hint. Names and hints contain umlauts, which is why the plain C
    // strings are converted from UTF-8 and not from Latin-1 when the controls are looked up.
    const std::pair<const char*, QString> hints[] = {
        {"imgTop", QStringLiteral("Verschieben des Druckbeginns nach oben bzw. Ausdehnung des vertikalen Druckbereichs")},
        {"imgBottom", QStringLiteral("Verschiebung nach unten bzw. Schrumpfen des vertikalen Druckbereichs")},
        {"imgLeft", QStringLiteral("Druckbeginn nach links verschieben bzw. Schrumpfen des horizontalen Druckbereiches")},
        {"imgRight", QStringLiteral("Druckbeginn nach rechts verschieben bzw. Ausdehnung des horizontalen Druckbereichs")},
        {"cmdProbedruck", QStringLiteral("Probedruck - die Feinjustierungswerte werden dabei temporär berücksichtigt")},
        {"cmdInfoProbedruck", QStringLiteral("Information zu den Feinjustierungen")},
        {"txtTippfeldSpiel77Ja", QStringLiteral("Unterhalb diesem Tippfeld befindet sich das Kästchen")},
        {"txtTippKZSpiel77Ja", QStringLiteral("Unterhalb diesem Tippkennzeichen befindet sich das Kästchen")},
        {"txtTippfeldSpiel77Nein", QStringLiteral("Unterhalb diesem Tippfeld befindet sich das Kästchen")},
        {"txtTippKZSpiel77Nein", QStringLiteral("Unterhalb diesem Tippkennzeichen befindet sich das Kästchen")},
        {"txtTippfeldSuper6Ja", QStringLiteral("Unterhalb diesem Tippfeld befindet sich das Kästchen")},
        {"txtTippKZSuper6Ja", QStringLiteral("Unterhalb diesem Tippkennzeichen befindet sich das Kästchen")},
        {"txtTippfeldSuper6Nein", QStringLiteral("Unterhalb diesem Tippfeld befindet sich das Kästchen")},
        {"txtTippKZSuper6Nein", QStringLiteral("Unterhalb diesem Tippkennzeichen befindet sich das Kästchen")},
        {"txtTippfeldGlücksspiraleJa", QStringLiteral("Unterhalb diesem Tippfeld befindet sich das Kästchen")},
        {"txtTippKZGlücksspiraleJa", QStringLiteral("Unterhalb diesem Tippkennzeichen befindet sich das Kästchen")},
        {"txtTippfeldGlücksspiraleNein", QStringLiteral("Unterhalb diesem Tippfeld befindet sich das Kästchen")},
        {"txtTippKZGlücksspiraleNein", QStringLiteral("Unterhalb diesem Tippkennzeichen befindet sich das Kästchen")},
        {"txtAbstandObenJaFelder", fromTop},
        {"txtAbstandObenNeinFelder", fromTop},
        {"cmdHinweisZusatzlotterien", QStringLiteral("Informationen zu den Positionsangaben der Zusatzlotterien")},
        {"txtTippfeldScheinNr", QStringLiteral("Unterhalb diesem Tippfeld soll der Druck der Scheinnr. beginnen")},
        {"txtTippKZScheinNr", QStringLiteral("Unterhalb diesem Tippkennzeichen soll der Druck der Scheinnr. beginnen")},
        {"txtAbstandObenScheinNr", QStringLiteral("Druck der Scheinnr.: Abstand vom oberen Rand im Spiel 1  in 1/100mm")},
        {"chkManuellSpiel77Ja", manual},
        {"chkManuellGlücksspiraleNein", manual},
        {"chkManuellScheinNr", manual},
        {"chkManuellSpielPositionen", manual},
        {"chkManuellTKZPositionen", manual},
        {"txtPosObenSpiel77Ja", QStringLiteral("Hier soll das Kreuzchen für Spiel77 JA angedruckt werden: ") + fromTop},
        {"txtPosLinksSpiel77Nein", QStringLiteral("Hier soll das Kreuzchen für Spiel 77 NEIN angedruckt werden: ") + fromLeft},
        {"txtPosObenSuper6Ja", QStringLiteral("Hier soll das Kreuzchen für Super 6 JA angedruckt werden: ") + fromTop},
        {"txtPosLinksSuper6Nein", QStringLiteral("Hier soll das Kreuzchen für Super 6 NEIN angedruckt werden: ") + fromLeft},
        {"txtPosObenGlücksspiraleJa", QStringLiteral("Hier soll das Kreuzchen für Glücksspirale JA angedruckt werden: ") + fromTop},
        {"txtPosLinksGlücksspiraleNein", QStringLiteral("Hier soll das Kreuzchen für Glücksspirale NEIN angedruckt werden: ") + fromLeft},
        {"txtPosObenScheinNr", QStringLiteral("Hier soll die lfd. Scheinnr mit Text angedruckt werden: ") + fromTop},
        {"txtPosLinksScheinNr", QStringLiteral("Hier soll die lfd. Scheinnr. mit Text angedruckt werden: ") + fromLeft},
        {"gridSpiele", QStringLiteral("Senkrechte Druckpositionen, von oben nach unten. Bezugspunkt ist Spiel 1")},
        {"gridTippfelder", QStringLiteral("Waagerechte Druckpositionen. Bezugspunkt ist der linke Rand im Spiel 1 /TKZ 1")},
    };
    for (const auto& [name, hint] : hints) {
        const QWidget* c = kvtest::control<QWidget>(w, QString::fromUtf8(name));
        // Fatal, because the tag of a missing control cannot be read; the name in the message
        // tells which row of the table is wrong.
        ASSERT_NE(c, nullptr) << name;
        // The tag holds "0," in front of the hint. The tooltip test below relies on the same form
        // when it cuts off the first two characters.
        EXPECT_EQ(widgets::tag(c), QStringLiteral("0,") + hint) << name;
    }
    const std::pair<const char*, const char*> frames[] = {
        {"frameZusatzlotterien", "Druckparameter: Positionen für die Zusatzlotterien"},
        {"frameScheinnummer", "Druckparameter: Position für die Lfd. Tippschein-Nummer"},
    };
    for (const auto& [name, caption] : frames)
        EXPECT_EQ(kvtest::control<QGroupBox>(w, QString::fromUtf8(name))->title(), QString::fromUtf8(caption)) << name;
    QStringList labels;
    // The labels are checked by their text alone, so all of them are collected first. The list
    // compares whole entries, which means that blanks count too, as in " oben          links".
    for (const QLabel* l : w->findChildren<QLabel*>())
        labels << l->text();
    for (const char* text : {"Position von oben - Bezugspunkt ist der Kästchenrand vom Spiel Nr.1", "Positionen von links - Bezug zu Tippfelder und Tippkennzeichen",
                             "Manuelle Eingabe der Druckpositionen in der:", "Druckpositionen für die Zusatzlotterien:", "Abstände:", " oben          links", "Man"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(kvtest::control<QCheckBox>(w, QStringLiteral("chkManuellSpielPositionen"))->text(), QStringLiteral("Tabelle für die Spiele (senkrechte Koordinaten)"));
    EXPECT_EQ(kvtest::control<QCheckBox>(w, QStringLiteral("chkManuellTKZPositionen"))->text(),
              QStringLiteral("Tabelle für die Tippfelder (waagrechte Koordinaten)"));

    // The information on the test print, with the catalogue's own title.
    boxes.expect(QStringLiteral("TD-INF: SCHEINDRUCK PROBEDRUCK"), vbOK);
    kvtest::click(w, QStringLiteral("cmdInfoProbedruck"));
    EXPECT_TRUE(boxes.saw(QStringLiteral("TD-INF: SCHEINDRUCK PROBEDRUCK")));
    kvtest::click(w, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
}

// The inputs of the extra boxes show their hint under a title as tooltip, also with the
// tooltip setting off; the left positions carry their unit; the safes share one tooltip
// and the open one has an empty tag.
TEST_F(SlipLayoutWindowTest, TooltipTitlesUnitsAndTheSafes)
{
    frm3Scheinparameter* w = openOnSettingsPage(1);
    ASSERT_NE(w, nullptr);
    // Each title is the first line of a tooltip. Blanks count here as well: the vertical position
    // of the slip number has one at the end of its title.
    const std::pair<const char*, const char*> titles[] = {
        {"txtTippfeldSpiel77Ja", "Spiel 77 JA"},
        {"txtTippKZSpiel77Ja", "Spiel 77 JA"},
        {"txtTippfeldSpiel77Nein", "Spiel 77 NEIN"},
        {"txtTippKZSpiel77Nein", "Spiel 77 NEIN"},
        {"txtTippfeldSuper6Ja", "Super 6 JA"},
        {"txtTippKZSuper6Ja", "Super 6 JA"},
        {"txtTippfeldSuper6Nein", "Super 6 NEIN"},
        {"txtTippKZSuper6Nein", "Super 6 NEIN"},
        {"txtTippfeldGlücksspiraleJa", "Glücksspirale JA"},
        {"txtTippKZGlücksspiraleJa", "Glücksspirale JA"},
        {"txtTippfeldGlücksspiraleNein", "Glücksspirale NEIN"},
        {"txtTippKZGlücksspiraleNein", "Glücksspirale NEIN"},
        {"txtAbstandObenJaFelder", "Abstand JA-Felder"},
        {"txtAbstandObenNeinFelder", "Abstand NEIN-Felder"},
        {"txtTippfeldScheinNr", "Scheinnummer"},
        {"txtTippKZScheinNr", "Scheinnummer"},
        {"txtAbstandObenScheinNr", "Abstand Scheinnummer"},
        {"txtPosObenSpiel77Ja", "Druckposition Spiel 77 JA senkrecht"},
        {"txtPosLinksSpiel77Ja", "Druckposition Spiel 77 JA waagerecht"},
        {"txtPosObenSpiel77Nein", "Druckposition Spiel 77 NEIN senkrecht"},
        {"txtPosLinksSpiel77Nein", "Druckposition Spiel 77 NEIN waagerecht"},
        {"txtPosObenSuper6Ja", "Druckposition Super 6 JA senkrecht"},
        {"txtPosLinksSuper6Ja", "Druckposition Super 6 JA waagerecht"},
        {"txtPosObenSuper6Nein", "Druckposition Super 6 NEIN senkrecht"},
        {"txtPosLinksSuper6Nein", "Druckposition Super 6 NEIN waagerecht"},
        {"txtPosObenGlücksspiraleJa", "Druckposition Glücksspirale JA senkrecht"},
        {"txtPosLinksGlücksspiraleJa", "Druckposition Glücksspirale JA waagerecht"},
        {"txtPosObenGlücksspiraleNein", "Druckposition Glücksspirale NEIN senkrecht"},
        {"txtPosLinksGlücksspiraleNein", "Druckposition Glücksspirale NEIN waagerecht"},
        {"txtPosObenScheinNr", "Druckposition Schein-Nr. senkrecht "},
        {"txtPosLinksScheinNr", "Druckposition Schein-Nr. waagerecht"},
    };
    for (const auto& [name, title] : titles) {
        const auto* box = kvtest::control<widgets::TextBox>(w, QString::fromUtf8(name));
        ASSERT_NE(box, nullptr) << name;
        // The tooltip is put together from title, line break and hint. `mid(2)` removes the "0,"
        // of the tag, so "0,Unterhalb diesem ..." contributes "Unterhalb diesem ...".
        EXPECT_EQ(box->toolTip(), QString::fromUtf8(title) + QLatin1Char('\n') + widgets::tag(box).mid(2)) << name;
        const bool left = QString::fromUtf8(name).startsWith(QStringLiteral("txtPosLinks"));
        // The unit is expected for all left positions and for one distance field. For the other
        // inputs the test makes no statement about a unit.
        if (left || QString::fromUtf8(name) == QLatin1String("txtAbstandObenNeinFelder")) {
            EXPECT_EQ(box->unitText(), QStringLiteral("1/100 mm")) << name;
        }
    }
    for (const char* safe : {"imgSafeOpen", "imgSafeClose"})
        EXPECT_EQ(kvtest::control<QWidget>(w, QString::fromLatin1(safe))->toolTip(), QStringLiteral("speichert die Einstellungen der Ränder")) << safe;
    const QWidget* open = kvtest::control<QWidget>(w, QStringLiteral("imgSafeOpen"));
    // An empty tag and no tag are two different states, and reading the text alone would not tell
    // them apart. The information button `cmdInfoTippscheine` is an example of a control without
    // any tag.
    EXPECT_TRUE(widgets::hasTag(open));
    EXPECT_TRUE(widgets::tag(open).isEmpty());
    kvtest::click(w, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
}

// Checks two more ways into the window: the button in the slip printing window and the one in the
// general settings. In between the layout window has to be closed, or the second way would find
// the window of the first.
TEST_F(SlipLayoutWindowTest, TheSettingsAndTheSlipWindowLeadHere)
{
    kvtest::recordedPrinter(QStringLiteral("Laser"));
    ASSERT_TRUE(windowExists(QStringLiteral("frm3Scheinparameter")));
    EXPECT_TRUE(mainWindow()->menuEntry(4, entryNumber(QStringLiteral("Tippschein-Druckparameter")))->isEnabled());
    // Here the slip printing window is the first to need the layouts, so the notice comes with it.
    // The layout window opened from there brings no further box.
    boxes.expect(QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG DE"), vbOK);
    mainMenu(4, entryNumber(QStringLiteral("Normalschein drucken")));
    kvtest::processEvents();
    frm3ScheinDruck* s = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<frm3ScheinDruck*>(t); d && d->isVisible())
            s = d;
    ASSERT_NE(s, nullptr);
    auto* button = kvtest::control<QPushButton>(s, QStringLiteral("cmdWechselEinstellungen"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    kvtest::click(button);
    kvtest::processEvents();
    frm3Scheinparameter* w = shownLayoutWindow();
    ASSERT_NE(w, nullptr);
    kvtest::click(w, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
    ASSERT_EQ(shownLayoutWindow(), nullptr);

    // The general settings' slip button closes them for this window.
    mainMenu(7, 1);
    kvtest::processEvents();
    frm3User* user = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* u = qobject_cast<frm3User*>(t); u && u->isVisible())
            user = u;
    ASSERT_NE(user, nullptr);
    QPushButton* settingsButton = kvtest::control<QPushButton>(&*user, QStringLiteral("cmdTippscheinParameter"));
    ASSERT_NE(settingsButton, nullptr);
    EXPECT_TRUE(settingsButton->isEnabled());
    // The button sits on one page of the settings, so that page is brought to the front before the
    // button is clicked.
    user->showPage(settingsButton);
    kvtest::click(settingsButton);
    kvtest::processEvents();
    // The window stays open at the end of the test; `TearDown` deletes it.
    EXPECT_NE(shownLayoutWindow(), nullptr);
}

TEST_F(SlipLayoutWindowTest, ManualInputsTipFieldsAndComputationByCommand)
{
    kvtest::recordedPrinter(QStringLiteral("Laser"));
    boxes.expect(QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG DE"), vbOK);
    frm3Scheinparameter* w = openFromMenu();
    ASSERT_NE(w, nullptr);
    auto* tabs = kvtest::control<QTabWidget>(w, QStringLiteral("tabEinstellungen"));
    ASSERT_NE(tabs, nullptr);
    auto* compute = kvtest::control<QPushButton>(w, QStringLiteral("cmdPositionenErrechnen"));
    auto* games = kvtest::control<widgets::DataGrid>(w, QStringLiteral("gridSpiele"));
    auto* fields = kvtest::control<widgets::DataGrid>(w, QStringLiteral("gridTippfelder"));
    EXPECT_EQ(fields->columnCaption(testgrid::k1), QStringLiteral("-1-"));
    EXPECT_EQ(fields->gridColumnCount(), 3);

    // Automatic computation off: a changed distance waits for the command, the old value
    // typed back is no change at all.
    kvtest::click(w, QStringLiteral("chkErrechnenAutomatik"));
    // The switch goes into the program's INI file at the click, without saving the layout. The
    // default of 1 shows that the 0 was really written.
    EXPECT_EQ(INI_FUNC_iGetCheckBox(QStringLiteral("DRUCKEN"), QStringLiteral("Errechnungs-Automatik"), 1, g_MAIN_sProgrammIni), 0);
    // Distance and last position are noted first, to prove later that the grid stands still and
    // that the old value counts as unchanged.
    const QString span = kvtest::control<QLineEdit>(w, QStringLiteral("txtStreckeSpiele"))->text();
    const QString last = games->cellText(13, testgrid::kSpiele);
    kvtest::typeText(w, QStringLiteral("txtStreckeSpiele"), QStringLiteral("6000"));
    EXPECT_TRUE(compute->isEnabled());
    EXPECT_TRUE(w->unsavedChanges());
    EXPECT_FALSE(kvtest::control<QWidget>(w, QStringLiteral("optSpielscheinLayout_3"))->isEnabled());
    // The grid still shows the old last position although the distance in the field is already
    // 6000: without the automatic computation only the command moves the positions.
    EXPECT_EQ(games->cellText(13, testgrid::kSpiele), last);
    kvtest::typeText(w, QStringLiteral("txtStreckeSpiele"), span);
    // Command and unsaved state follow a comparison of values and not the mere fact that something
    // was typed, so both go back together with the distance.
    EXPECT_FALSE(compute->isEnabled());
    EXPECT_FALSE(w->unsavedChanges());
    EXPECT_TRUE(kvtest::control<QWidget>(w, QStringLiteral("optSpielscheinLayout_3"))->isEnabled());
    kvtest::typeText(w, QStringLiteral("txtStreckeSpiele"), QStringLiteral("6000"));
    kvtest::click(compute);
    EXPECT_EQ(games->cellText(13, testgrid::kSpiele), QStringLiteral("6000"));
    EXPECT_FALSE(compute->isEnabled());

    // Fewer tip fields than the slip number's field: asked; yes lowers the fields' maxima.
    auto* numberField = kvtest::control<widgets::TextBox>(w, QStringLiteral("txtTippfeldScheinNr"));
    // Precondition of the next step: the question comes only if the slip number's field lies
    // beyond the new count of 8.
    ASSERT_GT(numberField->value(), 8);
    boxes.expect(QStringLiteral("Auswirkung auf weitere Eingaben"), vbYes);
    kvtest::typeText(w, QStringLiteral("txtAnzTippfelder"), QStringLiteral("8"));
    EXPECT_TRUE(boxes.saw(QStringLiteral("Stimmt die Eingabe 8 für die Anzahl Tippfelder?")));
    // Two effects of the answer Yes: the highest field that can be entered drops to 8, and a value
    // above it, such as 10, is pulled down to 8.
    EXPECT_EQ(numberField->maximum(), 8.0);
    EXPECT_EQ(numberField->value(), 8.0); // moved to the last field, as the question said

    // The slip number placed by hand: its references close, its positions open.
    tabs->setCurrentIndex(2);
    kvtest::processEvents();
    kvtest::click(w, QStringLiteral("chkManuellScheinNr"));
    EXPECT_FALSE(numberField->isEnabled());
    EXPECT_FALSE(kvtest::control<QWidget>(w, QStringLiteral("txtTippKZScheinNr"))->isEnabled());
    EXPECT_FALSE(kvtest::control<QWidget>(w, QStringLiteral("txtAbstandObenScheinNr"))->isEnabled());
    EXPECT_TRUE(kvtest::control<QWidget>(w, QStringLiteral("txtPosObenScheinNr"))->isEnabled());
    EXPECT_TRUE(kvtest::control<QWidget>(w, QStringLiteral("txtPosLinksScheinNr"))->isEnabled());
    EXPECT_EQ(kvtest::control<widgets::TextBox>(w, QStringLiteral("txtTippKZScheinNr"))->unitText(), QStringLiteral("Manuelle Druckpositionen-Eingabe"));
    // The click must reach the layout itself and not only lock and unlock the inputs.
    EXPECT_EQ(w->shownLayout().boxes[printing::ScheinNr].nManuell, 1);

    // Closing asks to compute first, then to save; cancel keeps the window and the changes.
    kvtest::typeText(w, QStringLiteral("txtStreckeSpiele"), QStringLiteral("5500"));
    // The boxes are announced in the order in which they appear: first whether to compute, then
    // whether to save. Yes to the first and Cancel to the second is the mixed case.
    boxes.expect(QStringLiteral("Druckparameter wurden geändert"), vbYes).expect(QStringLiteral("Einstellungen/Parameter wurden geändert"), vbCancel);
    kvtest::click(w, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
    EXPECT_EQ(shownLayoutWindow(), w);
    // The computation confirmed in the first question stays done although closing was cancelled
    // afterwards. That is why the second attempt to close asks only about saving.
    EXPECT_EQ(games->cellText(13, testgrid::kSpiele), QStringLiteral("5500"));
    EXPECT_TRUE(w->unsavedChanges());
    boxes.expect(QStringLiteral("Einstellungen/Parameter wurden geändert"), vbNo);
    kvtest::click(w, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
    EXPECT_EQ(shownLayoutWindow(), nullptr);
}

// Types the same four corrections for each of the three answers. The order of the rows matters:
// Cancel and No leave the geometry as it was, while Yes changes it and therefore has to come last,
// as `before` is taken only once.
TEST_F(SlipLayoutWindowTest, FineTuningTakenOverOrDroppedAsAnswered)
{
    frm3Scheinparameter* w = openOnSettingsPage(1);
    ASSERT_NE(w, nullptr);
    const printing::tScheinLayout before = w->shownLayout();
    const struct {
        int answer;
        bool taken, kept; // geometry changed; corrections still pending
    } cases[] = {{vbCancel, false, true}, {vbNo, false, false}, {vbYes, true, false}};
    for (const auto& c : cases) {
        kvtest::typeText(w, QStringLiteral("txtKorrekturAbstandOben"), QStringLiteral("-40"));
        kvtest::typeText(w, QStringLiteral("txtKorrekturAbstandLinks"), QStringLiteral("25"));
        kvtest::typeText(w, QStringLiteral("txtKorrekturHöhe"), QStringLiteral("60"));
        kvtest::typeText(w, QStringLiteral("txtKorrekturBreite"), QStringLiteral("-30"));
        boxes.expect(QStringLiteral("übertragen werden? Bei [Nein] werden die Werte gelöscht."), c.answer);
        kvtest::click(w, QStringLiteral("imgSafeOpen"));
        EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Sollen die Werte aus der Feinjustierung in die Druckparameter ")));
        EXPECT_EQ(boxes.last().title.trimmed(), QStringLiteral("Feinjustierungen übertragen"));
        const printing::tScheinLayout L = w->shownLayout();
        // Each correction belongs to one measure: top margin, left margin, distance of the games
        // and distance of the tip fields. It is added with its sign, so a top margin of 500 with
        // -40 becomes 460, and only for the answer Yes.
        EXPECT_EQ(L.nAbstandObenRand, before.nAbstandObenRand - (c.taken ? 40 : 0)) << c.answer;
        EXPECT_EQ(L.nAbstandLinksRand, before.nAbstandLinksRand + (c.taken ? 25 : 0)) << c.answer;
        EXPECT_EQ(L.nStreckeSpiele, before.nStreckeSpiele + (c.taken ? 60 : 0)) << c.answer;
        EXPECT_EQ(L.nStreckeTippfelder, before.nStreckeTippfelder - (c.taken ? 30 : 0)) << c.answer;
        // After Cancel the corrections stay in their fields; after No and Yes the fields are
        // empty. The open safe follows the same rule and is visible only while corrections are
        // pending.
        EXPECT_EQ(kvtest::control<QLineEdit>(w, QStringLiteral("txtKorrekturHöhe"))->text().isEmpty(), !c.kept) << c.answer;
        EXPECT_EQ(kvtest::control<QWidget>(w, QStringLiteral("imgSafeOpen"))->isHidden(), !c.kept) << c.answer;
        // Pending corrections count as unsaved just like a changed geometry. So the window is
        // changed after Cancel and after Yes, and unchanged only after No.
        EXPECT_EQ(w->unsavedChanges(), c.kept || c.taken) << c.answer;
    }
    // nothing pending: the safe asks nothing
    kvtest::click(w, QStringLiteral("imgSafeClose"));
    // The values taken over with Yes are still unsaved, so closing asks once more.
    boxes.expect(QStringLiteral("Einstellungen/Parameter wurden geändert"), vbNo);
    kvtest::click(w, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
    EXPECT_EQ(shownLayoutWindow(), nullptr);
}

// Letters are dropped one at a time while the allowed characters go through: "-2x5" leaves "-25"
// and "1a9b0" leaves "190". If nothing allowed is typed, as with "abc", the old text stays.
TEST_F(SlipLayoutWindowTest, NumberFieldsRefuseLettersAndCaptionsShowOneAmpersand)
{
    frm3Scheinparameter* w = openOnSettingsPage(1);
    ASSERT_NE(w, nullptr);
    const struct {
        const char* field;
        const char* typed;
        const char* kept; // the text afterwards; null: the text before
    } cases[] = {
        {"txtKorrekturAbstandLinks", "abc", nullptr},
        {"txtKorrekturAbstandLinks", "-2x5", "-25"},
        {"txtLangeSeite", "abc", nullptr},
        {"txtLangeSeite", "1a9b0", "190"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        auto* box = kvtest::control<QLineEdit>(w, QString::fromUtf8(c.field));
        ASSERT_NE(box, nullptr);
        // Needed for the rows without an expected text, which must leave the field as it was. It
        // is read anew for each row because earlier rows change the same fields.
        const QString before = box->text();
        kvtest::typeText(box, QString::fromUtf8(c.typed), true, false);
        EXPECT_EQ(box->text(), c.kept ? QString::fromUtf8(c.kept) : before);
    }
    bool shown = false;
    // Doubling an ampersand is the way to write a single one in captions with shortcut keys, but a
    // `QLabel` without a buddy shows both. The flag makes sure that the label in question exists,
    // so the search for "&&" cannot pass for lack of it.
    for (const QLabel* l : w->findChildren<QLabel*>()) {
        EXPECT_FALSE(l->text().contains(QStringLiteral("&&"))) << l->text().toStdString();
        shown = shown || l->text() == QStringLiteral("Pfeile & Counter");
    }
    EXPECT_TRUE(shown);
}

TEST_F(SlipLayoutWindowTest, LeavingTheStateFieldKeepsUnsavedInputs)
{
    kvtest::recordedPrinter(QStringLiteral("Laser"));
    boxes.expect(QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG DE"), vbOK);
    frm3Scheinparameter* w = openFromMenu();
    ASSERT_NE(w, nullptr);
    auto* state = kvtest::control<QComboBox>(w, QStringLiteral("txtBundesland"));
    const QString shownState = state->currentText();
    const int span = w->shownLayout().nStreckeSpiele + 500;
    kvtest::typeText(w, QStringLiteral("txtStreckeSpiele"), QString::number(span));
    ASSERT_TRUE(w->unsavedChanges());
    // An unsaved change locks the state field, so a regular change of state is no longer possible.
    // What is left is the late signal imitated in the loop.
    EXPECT_FALSE(state->isEnabled());
    // The field's focus-out may already be queued when the edit locks it; neither the same
    // state nor another one may reload the layout over the unsaved distance.
    for (const QString& text : {shownState, QStringLiteral("Saarland")}) {
        state->lineEdit()->setText(text);
        // The signal is sent directly because a disabled field gets no keyboard focus and could
        // not produce it through real input.
        emit state->lineEdit()->editingFinished();
        kvtest::processEvents();
        EXPECT_EQ(w->shownLayout().nStreckeSpiele, span) << text.toStdString();
        // Text for another state must not remain either: after "Saarland" the field has to show
        // the state whose layout is still displayed.
        EXPECT_EQ(state->currentText(), shownState);
        EXPECT_TRUE(w->unsavedChanges());
    }
    boxes.expect(QStringLiteral("Einstellungen/Parameter wurden geändert"), vbNo);
    kvtest::click(w, QStringLiteral("cmdBeenden"));
    kvtest::processEvents();
}

TEST_F(SlipLayoutWindowTest, InformationSizeAndPlace)
{
    kvtest::recordedPrinter(QStringLiteral("Laser"));
    boxes.expect(QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG DE"), vbOK);
    frm3Scheinparameter* w = openFromMenu();
    ASSERT_NE(w, nullptr);
    // fixed: at least the designed 15240 x 9030 twips
    EXPECT_GE(w->width(), 1016);
    // At 15 twips per pixel the designed size comes to 15240 / 15 = 1016 by 9030 / 15 = 602
    // pixels. The comparison is "at least", so a somewhat larger window passes too.
    EXPECT_GE(w->height(), 602);
    // Equal minimum and maximum sizes are how Qt expresses a window that cannot be resized.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(w->size(), w->minimumSize());
    // placed by the program's rule when shown (below the main window's menu bar)
    const QPoint placed = w->pos();
    EXPECT_GT(placed.y(), mainWindow()->y());
    // Moved away first, so that applying the rule again has something to do. Ending on the same
    // point shows that the first display used this rule and that the result does not depend on the
    // current position.
    w->move(placed + QPoint(40, 40));
    ANZEIGE_Form_Positionieren(w);
    EXPECT_EQ(w->pos(), placed);

    // Switches to layout 2, so that the title of the information box shows that it follows the
    // chosen layout and not always the first.
    kvtest::click(w, QStringLiteral("optSpielscheinLayout_2"));
    boxes.expect(QStringLiteral("TD-INF: SCHEINDRUCK ALLGEMEIN"), vbOK);
    kvtest::click(w, QStringLiteral("cmdInfoTippscheine"));
    EXPECT_EQ(boxes.last().title.trimmed(), QStringLiteral("Tippschein-Druckeinstellungen für ")
                                      + kvtest::control<QComboBox>(w, QStringLiteral("txtBundesland"))->currentText()
                                      + QStringLiteral(" - Layout Nr. 2"));
    EXPECT_FALSE(widgets::hasTag(kvtest::control<QWidget>(w, QStringLiteral("cmdInfoTippscheine"))));

    // A test print goes to the printer named, exactly as this PC names it; no name, even with a
    // default printer, or a name this PC does not have prints nothing and the field gets the focus.
    INI_SetCheckBox(QStringLiteral("DRUCKEN"), QStringLiteral("Hinweis vor Probedruck"), 0, g_MAIN_sProgrammIni);
    auto* printer = kvtest::control<QComboBox>(w, QStringLiteral("txtScheindrucker"));
    const QString none = QStringLiteral("Es ist noch kein Drucker für den Scheindruck ausgewählt.");
    const QString notFound = QStringLiteral("Der angegebenene Drucker konnte nicht gefunden werden.");
    // Name in the field, printers installed on this PC and the expected refusal. The row with
    // "laser" differs from the installed name only in its first letter and is refused all the
    // same.
    const struct {
        QString name;
        QStringList installed;
        QString refusal; // empty: printed
    } cases[] = {
        {QStringLiteral("Nadeldrucker"), {QStringLiteral("Laser")}, notFound},
        {QStringLiteral("laser"), {QStringLiteral("Laser")}, notFound},
        {QString(), {}, none},
        {QString(), {QStringLiteral("Laser")}, none},
        {QStringLiteral("Laser"), {QStringLiteral("Laser")}, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " / " + c.installed.join(u',').toStdString());
        // A new record for each row, so that an ended job or printed items cannot come from the
        // row before.
        auto page = std::make_shared<platform::PrintRecord>();
        platform::recordPrintoutsForTest(page);
        platform::setInstalledPrintersForTest(c.installed);
        kvtest::typeText(printer, c.name, true, false);
        // An empty name is entered with the Delete key. The assertion that follows confirms that
        // the field really holds the name of the row, or the refusal below would be checked for
        // the wrong reason.
        if (c.name.isEmpty())
            kvtest::pressKey(printer->lineEdit(), Qt::Key_Delete);
        ASSERT_EQ(printer->currentText(), c.name);
        if (!c.refusal.isEmpty())
            boxes.expect(QStringLiteral("Druckerproblem"), vbOK);
        kvtest::click(w, QStringLiteral("cmdProbedruck_1"));
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(page->ended);
            EXPECT_EQ(page->printerName, c.name);
        } else {
            // The first line of the message gives the cause, the second is the same for both
            // causes. Nothing may have been sent to the printer.
            EXPECT_EQ(boxes.last().text, c.refusal + QStringLiteral("\r\nDer Probedruck kann nicht durchgeführt werden."));
            EXPECT_TRUE(page->items.empty());
            EXPECT_TRUE(printer->hasFocus() || printer->lineEdit()->hasFocus());
        }
    }
}

TEST_F(SlipLayoutWindowTest, FirstOpeningWaitsUnderTheNoticeWhileTheLayoutsAreCopied)
{
    kvtest::recordedPrinter(QStringLiteral("Laser"));
    boxes.expect(QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG DE"), vbOK);
    ASSERT_NE(openFromMenu(), nullptr);
    // The notice is a child of the main window, not of the layout window. `findChild` finds it
    // although it is hidden by the time the test looks for it.
    auto* notice = mainWindow()->findChild<QPushButton*>(QStringLiteral("cmdTmpHinweis"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), QStringLiteral("Die Tippschein-Druckpara-\nmeter-Datei wird erstellt\nbzw. erweitert - bitte warten ..."));
    EXPECT_EQ(notice->property("bildNr").toInt(), 6405);
    EXPECT_FALSE(notice->isVisible()); // hidden again once the copy is done
}

TEST_F(SlipLayoutWindowTest, LayoutsThatCannotBeStoredCloseBothSlipWindows)
{
    kvtest::recordedPrinter(QStringLiteral("Laser"));
    // Writes go through a temporary file beside the user INI.
    const QString userIni = YV_FUNC_sDateiname(g_WETTART_sUserIni);
    // Every attempt to open a path containing the file name of the user INI fails with an
    // input/output error; 0 lets all other steps through. Comparing by "contains" also catches the
    // temporary file, whose name is not exactly that of the INI.
    platform::setFileFaultForTest([&userIni](platform::FileStep step, const QString& path) {
        return step == platform::FileStep::Open && path.contains(userIni, Qt::CaseInsensitive) ? EIO : 0;
    });
    boxes.allowAny(vbOK);
    for (const QString& entry : {QStringLiteral("Tippschein-Druckparameter"), QStringLiteral("Normalschein drucken")}) {
        // Forgets the boxes of the first entry, so that the checks below cannot be satisfied by
        // messages left over from it.
        boxes.clear();
        mainMenu(4, entryNumber(entry));
        kvtest::processEvents();
        EXPECT_TRUE(boxes.saw(QStringLiteral("Es sind keine Drucker auf diesem PC eingerichtet.\r\nDer Scheindruck ist deswegen nicht möglich.")))
            << entry.toStdString();
        EXPECT_TRUE(boxes.saw(QStringLiteral("Tippscheindruck nicht möglich"))) << entry.toStdString();
        // The notice about the newly created layouts would be wrong here, as they could not be
        // stored.
        EXPECT_FALSE(boxes.saw(QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG DE"))) << entry.toStdString();
        EXPECT_EQ(shownLayoutWindow(), nullptr);
        // Neither window may stay open, whichever of the two entries was chosen.
        for (QWidget* t : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<frm3ScheinDruck*>(t) && t->isVisible()) << entry.toStdString();
    }
    // The fault function holds a reference to the local `userIni`, so it has to be removed before
    // the test ends; the clean-up afterwards also gets working file access again.
    platform::setFileFaultForTest({});
}

// Does without the fixture because the program has to be started with 15 as its last argument. The
// program, the box responder and the clean-up of printing are therefore handled by hand.
TEST(SlipLayoutWindowDe15, TheSuperGameRowsAndTheirSeparator)
{
    kvtest::TempProgramFolder folder;
    // Empty at first, so that the program can be started inside the block with its own responder
    // and still live on after it. It is declared after the folder and therefore destroyed before
    // it.
    std::optional<kvtest::StartedProgram> started;
    {
        kvtest::MessageBoxResponder starting; // the first start of DE15 creates its user file
        starting.allowAny(vbOK);
        started.emplace(folder, QString(), 15);
    }
    ASSERT_TRUE(started->started());
    kvtest::MessageBoxResponder boxes;
    kvtest::recordedPrinter(QStringLiteral("Laser"));
    boxes.expect(QStringLiteral("TD-MSG: HINWEIS DRUCKPARAMETER EINRICHTUNG DE"), vbOK);
    // Created directly instead of through the menu, since the helpers of the fixture are not
    // available here.
    auto* w = new frm3Scheinparameter(started->mainWindow());
    kvtest::showWindow(w);
    auto* games = kvtest::control<widgets::DataGrid>(w, QStringLiteral("gridSpiele"));
    // Fifteen rows: the games 1 to 13 and two for the super game, labelled "H" and "G" instead of
    // 14 and 15. The separator line and the super game's own distance input belong to these two
    // rows and must be available.
    ASSERT_EQ(games->gridRowCount(), 15);
    EXPECT_EQ(games->rowLabel(13), QStringLiteral("13"));
    EXPECT_EQ(games->rowLabel(14), QStringLiteral("H"));
    EXPECT_EQ(games->rowLabel(15), QStringLiteral("G"));
    EXPECT_TRUE(kvtest::control<QWidget>(w, QStringLiteral("lineGridSpiele"))->isVisible());
    EXPECT_TRUE(kvtest::control<QWidget>(w, QStringLiteral("txtStreckeSuperspiel"))->isEnabled());
    EXPECT_FALSE(w->unsavedChanges());
    // Deleted explicitly while program and main window still exist, and before printing is reset,
    // in the same order as in the fixture's `TearDown`.
    delete w;
    platform::resetPrinting();
}

} // namespace
