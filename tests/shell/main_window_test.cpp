// The main window offscreen: menu bar, status bar, caption, activation, dispatch, close.
#include "core/bettype_values.h"
#include "app/startup.h"
#include "core/main_state.h"
#include "core/program_exit.h"
#include "platform/program_folder.h"
#include "platform/shell.h"
#include "shell/frm3main.h"
#include "shell/frm3user.h"
#include "shell/main_menu_bar.h"
#include "core/program_settings_values.h"
#include "shell/main_menu.h"
#include "core/fixture_slots.h"
#include "app/startup.h"
#include "core/recent_tips.h"
#include "shell/window_registry.h"
#include "tipfiles/tip_save.h"
#include "tipwindow/frm3tipperstellung.h"
#include "support/clock_random.h"
#include "support/desktop_steps.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/program_folder_fixture.h"
#include "support/ui_helpers.h"
#include "widgets/window_opener.h"
#include "platform/path_resolver.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QMenu>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The release-information view, the logo and the wait notice on the main window's surface.
QTextBrowser* releaseView(frm3Main* f) { return kvtest::control<QTextBrowser>(f, QStringLiteral("WebBrowser1")); }
QLabel* logo(frm3Main* f) { return kvtest::control<QLabel>(f, QStringLiteral("picKV3Logo")); }
QPushButton* waitNotice(frm3Main* f) { return kvtest::control<QPushButton>(f, QStringLiteral("cmdTmpHinweis")); }

// A namespace-level counter, because countExit takes no argument and has no fixture to reach.
// SetUp puts it back to 0, so a test may compare it with an absolute number of exits.
int g_iEnde = 0;
void countExit() { ++g_iEnde; }

// The settings the fixture starts from. DE and 13 together give the bet type DE13 that the tests
// expect. The text ends with a line break, so a test can append a further section directly, as in
// kProgrammIni + "[DARSTELLUNG]\n...".
const QString kProgrammIni = QStringLiteral("[Wettart]\nLand-Kennzeichen=DE\nLandname=Deutschland\nAnzahl Spiele=13\n"
                                             "[ALLGEMEIN]\nNamensvorschlag Initialen-Text=KV\n");

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Written only when it is missing, so a file the temporary folder already has keeps its
        // contents.
        if (!folder.exists(QStringLiteral("INI/SysInfoTab.ini")))
            folder.writeFile(QStringLiteral("INI/SysInfoTab.ini"), QByteArray());
        // The settings file and the library samples have to be in place before runStartup() below,
        // which starts the program on this folder.
        folder.writeText(QStringLiteral("INI/KelvoraIII.INI"), kProgrammIni);
        folder.installLibrarySamples();
        g_iEnde = 0;
        // Closing the main window calls the installed exit function. With countExit in its place a
        // close is merely counted, and the test goes on after it.
        setProgramExitFunction(&countExit);
        modeBefore = widgets::openMode();
        // Non-blocking opening hands control back while the opened dialog is still up. A test can
        // then trigger a menu entry and look at the window in its next statement. The mode is
        // shared by the whole process, so the previous one is kept for TearDown.
        widgets::setOpenMode(widgets::OpenMode::NonBlocking);
        // A fatal failure here makes googletest skip the test body but still run TearDown, which
        // copes with a window that was never created.
        ASSERT_TRUE(runStartup());
    }
    void TearDown() override
    {
        // The window goes first, while the counting exit function and the non-blocking mode are
        // still in force for anything its destruction sets off. Resetting an empty pointer does
        // nothing, so tests that never called oeffnen() pass through here too.
        frm.reset();
        releaseInstanceLock();
        setProgramExitFunction(nullptr);
        widgets::setOpenMode(modeBefore);
    }

    // Creates the window, shows it and calls Form_Activate() itself instead of waiting for the
    // platform to activate it. The fixture keeps ownership. A second call in the same test
    // replaces the window, and a pointer from the first call must not be used after that.
    frm3Main* oeffnen()
    {
        // The new window is fully constructed before the assignment destroys the one held until
        // then, so for a moment both exist.
        frm = std::make_unique<frm3Main>();
        kvtest::showWindow(frm.get());
        frm->Form_Activate();
        return frm.get();
    }

    kvtest::TempProgramFolder folder;
    // The fixed time feeds the date and time panels, which must read 14.03.2026 and 10:05. The day
    // lies in ISO week 11 of 2026, the week that several file names and fixture lists below carry.
    kvtest::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))};
    kvtest::MessageBoxResponder boxes;
    // Declared after the folder, the clock and the responder, so it would also be destroyed before
    // them if TearDown had not emptied it already.
    std::unique_ptr<frm3Main> frm;
    widgets::OpenMode modeBefore = widgets::OpenMode::NonBlocking;
};

TEST_F(MainWindowTest, OpensWithMenuBarStatusBarAndCaption)
{
    frm3Main* f = oeffnen();
    EXPECT_TRUE(f->windowTitle().contains(QStringLiteral("3.0.70"))) << f->windowTitle().toStdString();
    EXPECT_TRUE(f->windowTitle().contains(QStringLiteral("Deutschland 13 Spiele"))) << f->windowTitle().toStdString();

    auto* bar = kvtest::control<QToolBar>(f, QStringLiteral("Coolbar1"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(bar->isEnabled());
    // Buttons are numbered from 1, so slot 0 is a null filler and the loop starts at 1. The texts
    // hold umlauts as UTF-8 and are therefore compared through fromUtf8.
    const char* captions[] = {nullptr, "Tipps", "Spielpläne", "Filter", "Drucken", "Gewinne", "Systeme", "Wettart", "Hilfe", "Spielsucht"};
    for (int b = 1; b <= 9; ++b) {
        // The sKey of the menu definition doubles as the object name of the button, which is how
        // the button is found here.
        auto* k = kvtest::control<QToolButton>(f, shell::mainMenuDefinition()[b].sKey);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->text(), QString::fromUtf8(captions[b]));
    }

    auto* sb = kvtest::control<QStatusBar>(f, QStringLiteral("StatusBar1"));
    ASSERT_NE(sb, nullptr);
    // Fatal on purpose: the checks that follow dereference the panels without looking again.
    for (int i = 1; i <= 7; ++i)
        ASSERT_NE(f->Panel(i), nullptr) << i;
    EXPECT_EQ(f->Panel(3)->toolTip(), QStringLiteral("Kurzbeschreibung der Programm-Funktion"));
    EXPECT_EQ(f->Panel(6)->toolTip(), QStringLiteral("Datum"));
    EXPECT_EQ(f->Panel(7)->toolTip(), QStringLiteral("Uhrzeit"));
    EXPECT_EQ(f->Panel(6)->text(), QStringLiteral("14.03.2026"));
    EXPECT_EQ(f->Panel(7)->text(), QStringLiteral("10:05"));
    EXPECT_TRUE(f->Panel(3)->text().startsWith(QStringLiteral("KelvoraIII-Ordner: ")));
    // Panel 3 takes the long texts, first the program folder and later the hint of the entry under
    // the mouse, so it has to be wider than its neighbour.
    EXPECT_GT(f->Panel(3)->width(), f->Panel(2)->width());

    EXPECT_TRUE(f->logoVisible());
    EXPECT_FALSE(releaseView(f)->isVisible());
    // Opening leaves its traces in global state that other windows read: the form name, the window
    // code, and the bet type put together from DE and 13 in the settings file.
    EXPECT_EQ(g_MAIN_sFormName, QStringLiteral("frm3Main"));
    EXPECT_EQ(g_MAIN_sFensterKZ, QStringLiteral("YV"));
    EXPECT_EQ(g_WETTART_sWettartKZ, QStringLiteral("DE13"));
}

TEST_F(MainWindowTest, EveryEntryPresentAndUnbuiltOnesDisabled)
{
    frm3Main* f = oeffnen();
    const auto& def = shell::mainMenuDefinition();
    for (int b = 1; b <= 9; ++b) {
        // Entry numbers start at 1 like the button numbers, so slot 0 of the entries is not looked
        // at.
        for (std::size_t i = 1; i < def[b].entries.size(); ++i) {
            const auto& e = def[b].entries[i];
            QAction* a = f->menuEntry(b, int(i));
            ASSERT_NE(a, nullptr) << b << "/" << i;
            // A separator must exist as an action, which the assertion above has checked, but it
            // has no requirement to test.
            if (e.caption == QLatin1String("-"))
                continue;
            // Checks one direction: an entry that names a window or command not registered must be
            // grey. Entries without a requirement and the bet-type switch are passed over, and an
            // available requirement proves nothing here, because an entry can be grey for other
            // reasons, such as a missing tip.
            if (!e.requirement.isEmpty() && e.requirement != shell::kCommandSwitchBetType && !isWindowOrCommandAvailable(e.requirement)) {
                EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
            }
        }
    }
    // b and i are the button and entry numbers menuEntry() takes. Captions are compared exactly,
    // including the trailing blank of "DE13 - Wettart-Stammdaten ". Enabled and visible are
    // separate: the headings {3, 3} and {7, 6} are shown but grey, while {2, 10} is grey and
    // hidden.
    struct Case { int b, i; const char* caption; bool enabled; bool visible; };
    const Case cases[] = {
        {1, 1, "Neuen Tipp anlegen", true, true},
        {1, 2, "Tipp öffnen - System-Dateiauswahl", true, true},   // the tip window is there
        {1, 3, "Tipp öffnen - Kelvora - Dateiauswahl", true, true},
        {1, 28, "Importieren", true, true},
        {1, 30, "Beenden", true, true},
        {2, 4, "Spielplan-Archiv", true, true},         // the fixture-list window is there
        {2, 8, "Spielpläne downloaden", true, true},    // German bet type: offered, the download is there
        {2, 10, "Datenbank", false, false},
        {3, 3, "STANDARD-FILTER:", false, true},
        {3, 13, "Quoten-Filter", true, true},           // the tip window is there (its button waits for a tip)
        {4, 1, "Normalschein drucken", true, true},     // the slip-printing window is there
        {4, 2, "Tippschein-Druckparameter", true, true},  // the slip-layout window is there
        {6, 2, "Garantieberechnung", true, true},
        {6, 5, "Garantieberechnung aus KV2", true, true},  // the older calculator is there
        {7, 1, "Generelle Einstellungen", true, true},
        {7, 3, "DE13 - Wettart-Stammdaten ", true, true},
        {7, 4, "DE13 - Anwenderdaten und -Einstellungen", true, true},
        {7, 6, "WETTART WECHSELN:", false, true},
        {8, 1, "Info", true, true},
        {8, 2, "Release Informationen", true, true},
        {8, 3, "Update suchen", true, true},
        {8, 9, "TG Tipps incl. Treffer", true, true},  // the syndicate windows are there
    };
    for (const Case& c : cases) {
        QAction* a = f->menuEntry(c.b, c.i);
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(a->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(a->isEnabled(), c.enabled);
        EXPECT_EQ(a->isVisible(), c.visible);
    }
    EXPECT_TRUE(f->menuButton(5)->isEnabled()); // "Gewinne" opens the tip window
    EXPECT_TRUE(f->menuButton(9)->isEnabled()); // "Spielsucht" opens its notice window
    EXPECT_FALSE(f->menuButton(3)->isEnabled()); // no current tip
    EXPECT_FALSE(f->menuEntry(7, 3)->icon().isNull()); // German flag
}

TEST_F(MainWindowTest, RegisteredWindowIsEnabledAndOpensWithTheMainWindowAsOwner)
{
    // QPointer turns null when the dialog is deleted, so the check further down cannot touch a
    // dead window.
    QPointer<QDialog> opened;
    // Registered before oeffnen(), because activating the window works out which entries are
    // available.
    registerWindow(QStringLiteral("frm3About"), [&](QWidget* owner) {
        opened = new QDialog(owner);
        opened->setObjectName(QStringLiteral("frm3About"));
        return opened.data();
    });
    frm3Main* f = oeffnen();
    QAction* info = f->menuEntry(8, 1);
    EXPECT_TRUE(info->isEnabled());
    info->trigger();
    ASSERT_FALSE(opened.isNull());
    // The owner handed to the factory has to be the main window itself, so that the dialog is tied
    // to it.
    EXPECT_EQ(opened->parentWidget(), f);
    EXPECT_TRUE(opened->isVisible());
    opened->close();
    // An empty factory withdraws the window. The state of the entry is worked out on activation,
    // so Form_Activate() has to run again before the entry can be seen to turn grey.
    registerWindow(QStringLiteral("frm3About"), {});
    f->Form_Activate();
    EXPECT_FALSE(info->isEnabled());
}

TEST_F(MainWindowTest, ReleaseInformationViewAndItsEnd)
{
    frm3Main* f = oeffnen();
    f->menuEntry(8, 2)->trigger();
    EXPECT_TRUE(releaseView(f)->isVisible());
    EXPECT_FALSE(f->logoVisible());
    EXPECT_TRUE(releaseView(f)->toPlainText().contains(QStringLiteral("Release-Informationen")));
    // Every part is built: the notes call no menu entry grey for want of its part.
    EXPECT_FALSE(releaseView(f)->toPlainText().contains(QStringLiteral("noch nicht verfügbar")));
    // A setting is named as its check box in the settings window reads.
    {
        // The settings window lives on the stack with the main window as parent. The inner block
        // destroys it first, and its destructor takes it off the parent's list of children, so it
        // is not deleted a second time.
        frm3User settings(f);
        // section() with a separator of three blanks and the range 0 to 0 keeps what stands before
        // the first such gap. A caption "Text   more" would give "Text". The release notes must
        // hold exactly that part in quotation marks.
        const QString caption = kvtest::control<QCheckBox>(&settings, QStringLiteral("chkKV3MehrfachStart"))->text().section(QStringLiteral("   "), 0, 0);
        EXPECT_TRUE(releaseView(f)->toPlainText().contains(u'"' + caption + u'"')) << caption.toStdString();
    }
    EXPECT_EQ(releaseView(f)->width(), f->centralWidget()->width());
    // A click on a menu-bar button leaves the view.
    f->Coolbar1_ButtonClick(1);
    EXPECT_FALSE(releaseView(f)->isVisible());
    EXPECT_TRUE(f->logoVisible());

    // Writing the file and then removing it makes sure it is missing, whatever the folder held
    // before.
    folder.writeFile(QStringLiteral("Dokumente/KelvoraIII-History.htm"), QByteArray());
    QFile::remove(folder.file(QStringLiteral("Dokumente/KelvoraIII-History.htm")));
    // The folder as this system writes it.
    boxes.expect(QStringLiteral("Die Datei 'KelvoraIII-History.htm' im Ordner '") + QDir::toNativeSeparators(folder.file(QStringLiteral("Dokumente")))
                 + QStringLiteral("' fehlt."));
    // Called directly instead of through the menu. With its file missing the view must stay closed
    // and the logo stay up, so the user is not left with an empty page.
    f->MAIN_Release_Informationen_Anzeigen();
    EXPECT_EQ(boxes.last().title.trimmed(), QStringLiteral("Datei nicht vorhanden"));
    EXPECT_FALSE(releaseView(f)->isVisible());
    EXPECT_TRUE(f->logoVisible());
}

TEST_F(MainWindowTest, ClosingStoresPlacementAndRunsTheExitRoutine)
{
    frm3Main* f = oeffnen();
    // Closing has two effects to check: the exit routine runs once, and the settings file gains
    // the section for the window placement.
    f->close();
    EXPECT_EQ(g_iEnde, 1);
    EXPECT_TRUE(folder.readText(QStringLiteral("INI/KelvoraIII.INI")).contains(QStringLiteral("[MAINWINDOW]")));

    // "Beenden" runs the same routine.
    frm3Main* g = oeffnen();
    // The counter goes from 1 to 2. Since oeffnen() also destroyed the first window, already
    // closed, this shows that destroying it runs the exit routine no second time.
    g->menuEntry(1, 30)->trigger();
    EXPECT_EQ(g_iEnde, 2);
}

TEST_F(MainWindowTest, PendingTipWindowOpensOnlyTheTipWindow)
{
    frm3Main* f = oeffnen();
    // The flag asks the next activation to open the tip window. It must be cleared even when that
    // fails, or every later activation would bring the message again. The window code TP and its
    // title are set all the same, and the menu bar is usable afterwards.
    g_MAIN_logTippFensterOeffnen = true;
    g_TIPP_sAktTippMitPfad.clear();
    boxes.expect(QStringLiteral("Es ist kein Tipp als 'aktueller Tipp' gekennzeichnet."));
    f->Form_Activate();
    EXPECT_FALSE(g_MAIN_logTippFensterOeffnen);
    EXPECT_EQ(boxes.last().title.trimmed(), QStringLiteral("Funktion kann nicht ausgeführt werden"));
    EXPECT_EQ(g_MAIN_sFensterKZ, QStringLiteral("TP"));
    EXPECT_EQ(g_MAIN_sFensterTitel, QStringLiteral("Tipp-Plan und Tipp-Basis"));
    EXPECT_TRUE(f->coolbar()->isEnabled());

    // With a tip but without the tip window nothing opens, and no wait notice stays behind.
    registerWindow(QStringLiteral("frm3TippErstellung"), {});
    folder.writeFile(QStringLiteral("TIPPS/DE13/T.TIPP"), "x");
    g_TIPP_sAktTippMitPfad = folder.file(QStringLiteral("TIPPS/DE13/T.TIPP"));
    g_MAIN_logTippFensterOeffnen = true;
    f->Form_Activate();
    EXPECT_FALSE(waitNotice(f)->isVisible());
    EXPECT_TRUE(f->logoVisible());
    // Puts the real tip window back into the registry, which outlives this test's window.
    registerWindow(QStringLiteral("frm3TippErstellung"), [](QWidget* o) -> QDialog* { return new frm3TippErstellung(o); });
}

TEST_F(MainWindowTest, RecentTipsFillTheMenuAndNameTheCurrentTip)
{
    // The recent list below names three tips but only two files are written. WEG.TIPP in the
    // middle is the vanished one.
    folder.writeFile(QStringLiteral("TIPPS/DE13/2026-11-KV.TIPP"), "x");
    folder.writeFile(QStringLiteral("TIPPS/DE13/ALT.TIPP"), "x");
    QString user = folder.readText(QStringLiteral("INI/USER-DE13.INI"));
    // The replacement matches the empty key with its CRLF line end. If the file had no such text,
    // replace() would change nothing without a word, and the checks on the menu would fail
    // instead.
    user.replace(QStringLiteral("Aktueller Tipp=\r\n"),
                 QStringLiteral("Aktueller Tipp=\r\nZuletzt verwendet 1=<KV3-ORDNER>\\TIPPS\\DE13\\2026-11-KV.TIPP\r\n"
                                "Zuletzt verwendet 2=<KV3-ORDNER>\\TIPPS\\DE13\\WEG.TIPP\r\n"
                                "Zuletzt verwendet 3=<KV3-ORDNER>\\TIPPS\\DE13\\ALT.TIPP\r\n"));
    folder.writeText(QStringLiteral("INI/USER-DE13.INI"), user);

    frm3Main* f = oeffnen();
    // Recent tips begin at entry 7 of the first menu. ALT.TIPP, stored as number 3, moves up to
    // entry 8 because number 2 is gone, and entry 9 stays hidden.
    EXPECT_EQ(f->menuEntry(1, 7)->text(), QStringLiteral("2026-11-KV.TIPP"));
    EXPECT_TRUE(f->menuEntry(1, 7)->isVisible());
    EXPECT_EQ(f->menuEntry(1, 8)->text(), QStringLiteral("ALT.TIPP")); // a vanished tip is dropped
    EXPECT_FALSE(f->menuEntry(1, 9)->isVisible());
    for (int i = 4; i <= 6; ++i)
        EXPECT_TRUE(f->menuEntry(1, i)->isVisible());
    // Each entry carries its hint in the property sHinweis. It shows the folder with forward
    // slashes, while the global path checked next keeps the backslashes of the program's own form.
    EXPECT_TRUE(f->menuEntry(1, 7)->property("sHinweis").toString().startsWith(QStringLiteral("Speicherort: ")));
    EXPECT_TRUE(f->menuEntry(1, 7)->property("sHinweis").toString().endsWith(QStringLiteral("/TIPPS/DE13/")));
    // The stored current tip was empty, so the first recent tip takes its place. That in turn
    // enables the filter button, which is grey without a tip, and names the tip in the filter
    // menu.
    EXPECT_TRUE(g_TIPP_sAktTippMitPfad.endsWith(QStringLiteral("\\TIPPS\\DE13\\2026-11-KV.TIPP")));
    EXPECT_EQ(g_TIPP_sAktTippOhnePfad, QStringLiteral("2026-11-KV.TIPP"));
    EXPECT_TRUE(f->menuButton(3)->isEnabled());
    EXPECT_EQ(f->menuEntry(3, 1)->text(), QStringLiteral("Aktueller Tipp: 2026-11-KV.TIPP"));
    // The list is stored back without the vanished tip.
    const QString gespeichert = folder.readText(QStringLiteral("INI/USER-DE13.INI"));
    // ALT.TIPP was stored as number 3 and is now number 2, so the shortened list was written to
    // disk and not merely shown.
    EXPECT_TRUE(gespeichert.contains(QStringLiteral("Zuletzt verwendet 2=<KV3-ORDNER>\\TIPPS\\DE13\\ALT.TIPP")));

    // Hovering an entry shows its hint in panel 3.
    f->Coolbar1_ItemHover(1, 7);
    // Hovering entry 7 copies its sHinweis into panel 3, and panel 2 gets the label that goes with
    // it.
    EXPECT_TRUE(f->Panel(3)->text().startsWith(QStringLiteral("Speicherort: ")));
    EXPECT_EQ(f->Panel(2)->text(), QStringLiteral("Programm-Funktion: "));
}

TEST(RecentTipEntries, CountAndPathsDecideWhatIsShown)
{
    QStringList recentList;
    // Twenty paths T1 to T20, except that the third has no folder part.
    for (int i = 1; i <= 20; ++i)
        recentList << (i == 3 ? QStringLiteral("OHNE-ORDNER.TIPP") : QStringLiteral("C:\\K\\TIPPS\\T%1.TIPP").arg(i));
    struct Case { int count; std::size_t shown; };
    // The count limits how many list entries are looked at, not how many are shown. A count of 2
    // shows 2. A count of 3 also shows 2, since the third has no folder. A count of 25 is cut to
    // the 20 there are, which leaves 19.
    for (const Case& f : {Case{0, 0}, Case{2, 2}, Case{3, 2}, Case{25, 19}}) {
        const auto v = shell::recentMenuEntries(recentList, f.count);
        EXPECT_EQ(v.size(), f.shown) << f.count;
    }
    const auto v = shell::recentMenuEntries(recentList, 20);
    // Menu entries are 7 plus the zero-based place in the list, and a skipped path does not close
    // the gap. The third element shown is T4 at place 3, so it belongs to entry 10, while entry 9
    // is left out.
    EXPECT_EQ(v[2].menuEntry, 10); // the third list entry had no "\": its menu entry stays hidden
    EXPECT_EQ(v[0].caption, QStringLiteral("T1.TIPP"));
    EXPECT_EQ(v[0].sHinweis, QStringLiteral("Speicherort: ") + platform::displayPath(QStringLiteral("C:\\K\\TIPPS\\")));
}

TEST(MainMenuRules, SymbolSizesAndTipWindowTitles)
{
    struct SizeCase { int s, px; };
    // Sizes 1, 2 and 3 have their own pixel values. 4 and anything out of range, such as 0 or 7,
    // fall back to 52, so a damaged setting still gives a usable icon.
    for (const SizeCase& g : {SizeCase{1, 20}, SizeCase{2, 28}, SizeCase{3, 36}, SizeCase{4, 52}, SizeCase{0, 52}, SizeCase{7, 52}})
        EXPECT_EQ(shell::iconPixels(g.s), g.px) << g.s;
    struct TitleCase { const char* kz; const char* title; };
    // A code that is not known, like XX, gives an empty title.
    for (const TitleCase& t : {TitleCase{"SQ", "Sequenzenfilter"}, TitleCase{"GT", "Grundtipp-Filter"},
                           TitleCase{"WQ", "Wahrscheinlichkeits- und Quoten-Filter"}, TitleCase{"GW", "Gewinnauswertung"},
                           TitleCase{"XX", ""}})
        EXPECT_EQ(shell::tipWindowTitle(QString::fromLatin1(t.kz)), QString::fromUtf8(t.title));
}

TEST_F(MainWindowTest, MenuAppearanceFromTheSettings)
{
    // In these settings -1 means on and 0 off. The base settings come first, because writing the
    // file replaces the whole of it and the bet type must stay known.
    folder.writeText(QStringLiteral("INI/KelvoraIII.INI"),
                     kProgrammIni + QStringLiteral("[DARSTELLUNG]\nMenü Grafiken klein=-1\nMenü Grafiken mittel=-1\n"
                                                   "Menü in blauer Farbe=0\nMenü Schriftgröße=10\nMenü in Fettschrift=-1\n"));
    frm3Main* f = oeffnen();
    EXPECT_EQ(f->symbolSize(), 2); // the largest size switched on wins
    EXPECT_EQ(f->coolbar()->iconSize(), QSize(28, 28));
    EXPECT_TRUE(f->menuButton(1)->font().bold());
    EXPECT_EQ(f->menuButton(1)->font().pointSize(), 10);
    // The bar is painted in the gradient of its scheme (an empty spot at its right end).
    struct SchemeCase { int scheme; QRgb top, bottom; };
    // Each case gives the colours expected in the top and the bottom pixel row of the bar. The
    // arguments of the call below are the scheme, font size, bold, symbol size and whether the bar
    // is shown.
    for (const SchemeCase& c : {SchemeCase{1, qRgb(0xC0, 0xFF, 0xC0), qRgb(0x00, 0xC0, 0x00)},
                            SchemeCase{2, qRgb(0xC0, 0xFF, 0xFF), qRgb(0x81, 0xA9, 0xE2)}}) {
        f->MAIN_ToogleCoolbar(c.scheme, 10, true, 2, true);
        const QImage image = f->coolbar()->grab().toImage();
        // Three pixels in from the right edge lies bar background with no button over it.
        const int x = image.width() - 3;
        // A pixel row shows a gradient colour from just inside the end, not the pure end colour,
        // so each channel may differ by up to 11.
        auto near = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) < 12 && std::abs(qGreen(a) - qGreen(b)) < 12 && std::abs(qBlue(a) - qBlue(b)) < 12;
        };
        EXPECT_TRUE(near(image.pixel(x, 0), c.top)) << c.scheme << std::hex << " " << image.pixel(x, 0);
        EXPECT_TRUE(near(image.pixel(x, image.height() - 1), c.bottom)) << c.scheme << std::hex << " " << image.pixel(x, image.height() - 1);
    }

    // The fallback to 52 pixels must also reach the real bar, not just the function that works out
    // the size.
    for (const int s : {0, 7}) {
        f->MAIN_ToogleCoolbar(2, 12, false, s, true);
        EXPECT_EQ(f->coolbar()->iconSize(), QSize(52, 52));
    }
    f->MAIN_ToogleCoolbar(2, 12, false, 1, false);
    EXPECT_FALSE(f->coolbar()->isVisible());
}

TEST_F(MainWindowTest, MissingPredictionNamesAreRepairedAndTheUsersSettingsKept)
{
    // Written after the startup in SetUp, so it is the opening of the main window that has to deal
    // with the empty name. It must fill in the missing default and leave the user's own value of 3
    // as it is.
    folder.writeText(QStringLiteral("INI/USER-DE13.INI"),
                     QStringLiteral("[ALLGEMEIN]\nBevorzugte Anzahl Bänke=3\n[Prognoseart A]\nBezeichnung=\n"));
    frm3Main* f = oeffnen();
    // Read from disk after opening, which shows that the repair was saved and did not stay in
    // memory.
    const QString t = folder.readText(QStringLiteral("INI/USER-DE13.INI"));
    EXPECT_TRUE(t.contains(QStringLiteral("Bevorzugte Anzahl Bänke=3")));
    EXPECT_TRUE(t.contains(QStringLiteral("Bezeichnung=Buchmacher-Bestquoten")));
    EXPECT_TRUE(f->coolbar()->isEnabled());
}

TEST_F(MainWindowTest, NoSlipPrintingForTheBetType)
{
    QString w = folder.readText(QStringLiteral("INI/WETTART-DE13.INI"));
    // Both switches of the bet type are turned off before the window opens. Without slip printing,
    // entry 1 of the print menu stays as a grey notice and entry 2 is hidden. Without the data
    // service, entries 7 and 8 of the fixture menu are hidden.
    w.replace(QStringLiteral("Tippscheindruck möglich=1"), QStringLiteral("Tippscheindruck möglich=0"));
    w.replace(QStringLiteral("Datenservice wird angeboten=1"), QStringLiteral("Datenservice wird angeboten=0"));
    folder.writeText(QStringLiteral("INI/WETTART-DE13.INI"), w);
    frm3Main* f = oeffnen();
    EXPECT_EQ(f->menuEntry(4, 1)->text(), QStringLiteral("Kein Tippscheindruck möglich"));
    EXPECT_FALSE(f->menuEntry(4, 1)->isEnabled());
    EXPECT_FALSE(f->menuEntry(4, 2)->isVisible());
    EXPECT_FALSE(f->menuEntry(2, 8)->isVisible());
    EXPECT_FALSE(f->menuEntry(2, 7)->isVisible());
}

// "Update suchen" tells the installed version and its folder; it starts no program, also
// when one named like the update program lies in the program folder, and ends nothing.
TEST_F(MainWindowTest, UpdateEntryTellsTheVersionAndStartsNothing)
{
    frm3Main* f = oeffnen();
    // Set after opening, so the version in the message is the one this test knows.
    g_MAIN_sProgrammVersion = QStringLiteral("3.0.70");
    QStringList started;
    // Catches each path the program would hand to the system for opening. The lambda refers to the
    // local list, so it has to be taken out again before the test ends.
    platform::setDocumentOpenerForTest([&](const QString& sPfad) {
        started << sPfad;
        return true;
    });
    // The first round runs without a file named update.exe in the program folder, the second with
    // one. The message must be the same, and the list of opened documents stays empty across both
    // rounds.
    for (const bool withProgram : {false, true}) {
        SCOPED_TRACE(withProgram);
        if (withProgram)
            folder.writeFile(QStringLiteral("update.exe"), "x");
        boxes.expect(QStringLiteral("Installiert ist KelvoraIII in der Version 3.0.70"));
        f->menuEntry(8, 3)->trigger();
        EXPECT_EQ(boxes.last().title.trimmed(), QStringLiteral("KelvoraIII - Updateinfo"));
        EXPECT_EQ(boxes.last().buttons, vbOKOnly + vbInformation);
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("Ihre Dateien liegen im Ordner ") + platform::displayPath(platform::programFolder()) +
                                               QStringLiteral(".\r\n\r\nKelvoraIII sucht nicht selbst nach Updates")));
        EXPECT_TRUE(f->logoVisible());
    }
    // Taken out before the results are checked, as the opener would otherwise go on referring to a
    // local variable of this test.
    platform::setDocumentOpenerForTest({});
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(g_iEnde, 0);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(MainWindowTest, StoredFixtureListsNameTheirEntries)
{
    // Switches off the automatic assignment, so the paths stored in the user settings decide which
    // list belongs to which entry.
    folder.writeText(QStringLiteral("INI/KelvoraIII.INI"), kProgrammIni + QStringLiteral("[SPIEL-PLAN]\nAktualität automatisch=0\n"));
    folder.writeText(QStringLiteral("SPIELPLAN/DE13/DE13-SPIELPLAN-2026-11.INI"), QStringLiteral("[SPIEL-PLAN]\nWoche/Jahr=11/2026\n"));
    folder.writeText(QStringLiteral("SPIELPLAN/ALT/DE13-SPIELPLAN-2026-10.INI"), QStringLiteral("[SPIEL-PLAN]\nWoche/Jahr=10/2026\n"));
    QString user = folder.readText(QStringLiteral("INI/USER-DE13.INI"));
    user.replace(QStringLiteral("Aktuell=\r\n"), QStringLiteral("Aktuell=<KV3-ORDNER>\\SPIELPLAN\\DE13\\DE13-SPIELPLAN-2026-11.INI\r\n"));
    // Placeholder and path are in lower case on purpose. They must still be resolved, and the
    // global path checked below comes out in upper case.
    user.replace(QStringLiteral("Vorwoche=\r\n"), QStringLiteral("Vorwoche=<kv3-ordner>\\spielplan\\alt\\de13-spielplan-2026-10.ini\r\n"));
    folder.writeText(QStringLiteral("INI/USER-DE13.INI"), user);

    frm3Main* f = oeffnen();
    // Slot 2 holds the list stored under Vorwoche, although that list is named by entry 1 of the
    // menu. Slot numbers and entry numbers are not the same.
    EXPECT_TRUE(g_SPIELPLAN_sAktualitätspfad[2].endsWith(QStringLiteral("\\SPIELPLAN\\ALT\\DE13-SPIELPLAN-2026-10.INI")));
    // A null folder marks the case without a hint to check. Its caption ends in a blank because no
    // week and year follow, and the entry is hidden.
    struct Case { int entry; const char* caption; bool visible; const char* folder; };
    for (const Case& c : {Case{1, "Spielplan der letzten Veranstaltung 10/2026", true, "/SPIELPLAN/ALT/"},
                          Case{2, "Spielplan der aktuellen Veranstaltung 11/2026", true, "/SPIELPLAN/DE13/"},
                          Case{3, "Spielplan der folgenden Veranstaltung ", false, nullptr}}) { // no next list stored
        QAction* a = f->menuEntry(2, c.entry);
        EXPECT_EQ(a->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(a->isVisible(), c.visible) << c.entry;
        if (c.folder) {
            const QString sHinweis = a->property("sHinweis").toString();
            EXPECT_TRUE(sHinweis.startsWith(QStringLiteral("Speicherort: ")) && sHinweis.endsWith(QString::fromUtf8(c.folder)))
                << sHinweis.toStdString();
        }
    }

    // Storing a slot writes it upper case with the placeholder, and reads back resolved.
    SPIELPLAN_Aktualitätspfad_Speichern(4, platform::programFolder() + QStringLiteral("\\Spielplan\\x.ini"));
    EXPECT_TRUE(folder.readText(QStringLiteral("INI/USER-DE13.INI")).contains(QStringLiteral("Archiv=<KV3-ORDNER>\\SPIELPLAN\\X.INI")));
    // Slot 4 is written as "Archiv" with the folder replaced by the placeholder. Reading it back
    // puts the program folder in again, so "\Spielplan\x.ini" returns as "\SPIELPLAN\X.INI" below
    // that folder.
    EXPECT_EQ(SPIELPLAN_FUNC_sAktualitätspfad(4), (platform::programFolder() + QStringLiteral("\\SPIELPLAN\\X.INI")).toUpper());
}

TEST_F(MainWindowTest, AutomaticAssignmentNamesTheEntriesByTheArchiveDates)
{
    // Neither list is over: the older is the current list, the newer the next one.
    folder.writeText(QStringLiteral("SPIELPLAN/DE13/DE13-SPIELPLAN-2026-10.INI"), QStringLiteral("[SPIEL-PLAN]\nWoche/Jahr=10/2026\n"));
    folder.writeText(QStringLiteral("SPIELPLAN/DE13/DE13-SPIELPLAN-2026-11.INI"), QStringLiteral("[SPIEL-PLAN]\nWoche/Jahr=11/2026\n"));
    frm3Main* f = oeffnen();
    // The base settings have no fixture-list section at all, so this is the default that applies
    // without a key.
    EXPECT_TRUE(g_SPIELPLAN_logAktualitätAutomatisch);
    EXPECT_EQ(f->menuEntry(2, 2)->text(), u"Spielplan der aktuellen Veranstaltung 10/2026");
    EXPECT_EQ(f->menuEntry(2, 3)->text(), u"Spielplan der folgenden Veranstaltung 11/2026");
    // With two lists, one current and one next, nothing is left for the entry of the past week.
    EXPECT_FALSE(f->menuEntry(2, 1)->isVisible());
    const QString sHinweis = f->menuEntry(2, 2)->property("sHinweis").toString();
    EXPECT_TRUE(sHinweis.startsWith(QStringLiteral("Speicherort: ")) && sHinweis.endsWith(QStringLiteral("/SPIELPLAN/DE13/")))
        << sHinweis.toStdString();
    // The download entry runs a registered command.
    EXPECT_TRUE(isWindowOrCommandAvailable(shell::kCommandFixtureDownload));
}

TEST_F(MainWindowTest, LogoAndWaitNoticeCentredOnTheOuterWindow)
{
    frm3Main* f = oeffnen();
    // Works out the expected position on its own: centred in the window including its frame, then
    // shifted by the position of the central widget, in whose coordinates the children are placed.
    // With a frame 701 wide and a widget 200 wide this is 250.5, so 250 before the shift. floor()
    // also rounds down when the widget is larger than the window: -0.5 gives -1, where a plain
    // cast would give 0.
    auto expected = [f](const QWidget* w) {
        const QRect r = f->frameGeometry();
        return QPoint(int(std::floor((r.width() - w->width()) / 2.0)), int(std::floor((r.height() - w->height()) / 2.0))) -
               f->centralWidget()->pos();
    };
    // An even size, an odd one where the halves have to be rounded, and a small one where the
    // centred widgets may no longer fit.
    for (const QSize size : {QSize(900, 1000), QSize(701, 633), QSize(300, 300)}) {
        f->resize(size);
        // Lets pending layout work finish before the positions are read.
        QApplication::processEvents();
        EXPECT_EQ(logo(f)->pos(), expected(logo(f))) << size.width();
        EXPECT_EQ(waitNotice(f)->pos(), expected(waitNotice(f))) << size.width();
        EXPECT_EQ(releaseView(f)->width(), f->centralWidget()->width());
    }
    EXPECT_TRUE(f->logoVisible());
}

TEST_F(MainWindowTest, MenuEntriesOpenTheirWindowsWithTheirSettings)
{
    folder.writeFile(QStringLiteral("TIPPS/DE13/2026-11-KV.TIPP"), "x");
    QString user = folder.readText(QStringLiteral("INI/USER-DE13.INI"));
    user.replace(QStringLiteral("Zuletzt verwendet 1=\r\n"),
                 QStringLiteral("Zuletzt verwendet 1=<KV3-ORDNER>\\TIPPS\\DE13\\2026-11-KV.TIPP\r\n"));
    folder.writeText(QStringLiteral("INI/USER-DE13.INI"), user);

    // Stand-ins that record what the opened window would read.
    QStringList opened;
    QList<QPointer<QDialog>> window;
    auto factory = [&](const QString& sName, std::function<QString()> readValue) {
        registerWindow(sName, [&, sName, readValue](QWidget* owner) {
            opened << sName + QLatin1Char(':') + readValue();
            window << new QDialog(owner);
            return window.last().data();
        });
    };
    // The tip window reads its section and title from two globals. Noting both shows that the menu
    // set them before it opened the window.
    factory(QStringLiteral("frm3TippErstellung"), [] { return g_MAIN_sFensterKZ + QLatin1Char('/') + g_MAIN_sFensterTitel; });
    factory(QStringLiteral("frm3SpielPlan"), [] { return QString::number(g_SPIELPLAN_iAnsicht); });
    frm3Main* f = oeffnen();

    struct Case { int b, i; const char* expected; };
    // The expected text is the window name, a colon and the recorded value. Entries 1 to 3 of the
    // fixture menu lead to views 2, 1 and 3, so the menu order is not the view number. Entries 12
    // and 13 of the filter menu both lead to the same section.
    const Case cases[] = {
        {3, 1, "frm3TippErstellung:TP/Tipp-Plan und Tipp-Basis"},
        {3, 5, "frm3TippErstellung:TZ/Tippzeichenfilter"},
        {3, 6, "frm3TippErstellung:GT/Grundtipp-Filter"},
        {3, 10, "frm3TippErstellung:SQ/Sequenzenfilter"},
        {3, 11, "frm3TippErstellung:DF/Differenzenfilter"},
        {3, 12, "frm3TippErstellung:WQ/Wahrscheinlichkeits- und Quoten-Filter"},
        {3, 13, "frm3TippErstellung:WQ/Wahrscheinlichkeits- und Quoten-Filter"},
        {3, 17, "frm3TippErstellung:RK/Rangkürzung"},
        {3, 18, "frm3TippErstellung:ZK/Zufallskürzung"},
        {1, 7, "frm3TippErstellung:TP/Tipp-Plan und Tipp-Basis"},
        {2, 1, "frm3SpielPlan:2"},
        {2, 2, "frm3SpielPlan:1"},
        {2, 3, "frm3SpielPlan:3"},
        {2, 6, "frm3SpielPlan:99"},
        {3, 3, nullptr}, // a heading runs nothing
    };
    for (const Case& c : cases) {
        opened.clear();
        // Emptied before each click, so a path found afterwards was set by that click.
        g_TIPP_sAktTippMitPfad.clear();
        f->Coolbar1_ItemClick(c.b, c.i);
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.b).arg(c.i).toStdString());
        EXPECT_EQ(opened, c.expected ? QStringList{QString::fromUtf8(c.expected)} : QStringList{});
        if (c.b != 2 && c.expected) { // the tip to work on is the first recent tip
            EXPECT_TRUE(g_TIPP_sAktTippMitPfad.endsWith(QStringLiteral("\\2026-11-KV.TIPP")));
        }
    }
    opened.clear();
    // The button for the winnings is tried with a current tip, since an empty path would bring a
    // message in place of the window.
    g_TIPP_sAktTippMitPfad = folder.file(QStringLiteral("TIPPS/DE13/2026-11-KV.TIPP")); // "Gewinne" takes the current tip
    f->Coolbar1_ButtonClick(5);
    EXPECT_EQ(opened, QStringList{QStringLiteral("frm3TippErstellung:GW/Gewinnauswertung")});

    // The archive entry asks for a file, stores it as list 4 and opens it.
    {
        // The responder stands in for the file dialog in this block alone and is gone before the
        // rest of the test.
        kvtest::FileDialogResponder dialogs;
        dialogs.answer(folder.file(QStringLiteral("SPIELPLAN/DE13/alt.ini")));
        opened.clear();
        f->Coolbar1_ItemClick(2, 4);
        ASSERT_EQ(dialogs.requests().size(), 1u);
        EXPECT_EQ(dialogs.requests()[0].title, QStringLiteral("Öffnen..."));
        EXPECT_EQ(dialogs.requests()[0].filter, QStringLiteral("*.INI|*.INI|"));
    }
    // The chosen file becomes slot 4, so the window opens with view 4, and the settings hold the
    // path in upper case with the placeholder.
    EXPECT_EQ(opened, QStringList{QStringLiteral("frm3SpielPlan:4")});
    EXPECT_TRUE(folder.readText(QStringLiteral("INI/USER-DE13.INI")).contains(QStringLiteral("Archiv=<KV3-ORDNER>\\SPIELPLAN\\DE13\\ALT.INI")));

    for (const auto& d : window)
        if (d)
            d->close();
    registerWindow(QStringLiteral("frm3TippErstellung"), {});
    registerWindow(QStringLiteral("frm3SpielPlan"), {});
}

TEST_F(MainWindowTest, OpeningAndCreatingTips)
{
    // Tip A has a rows file and a settings file, tip B just the rows file. C, used below, has
    // neither.
    folder.writeFile(QStringLiteral("TIPPS/DE13/A.TIPP"), "x");
    folder.writeFile(QStringLiteral("TIPPS/DE13/A.INI"), "x");
    folder.writeFile(QStringLiteral("TIPPS/DE13/B.TIPP"), "x");
    // The program's own form of the path, as the globals and the recent list hold it. A path from
    // the file dialog looks different, so the comparisons need both sides in this form.
    const QString a = programFormOfPath(folder.file(QStringLiteral("TIPPS/DE13/A.TIPP")));
    const QString b = programFormOfPath(folder.file(QStringLiteral("TIPPS/DE13/B.TIPP")));
    int iGeoeffnet = 0;
    QList<QPointer<QDialog>> window;
    registerWindow(QStringLiteral("frm3TippErstellung"), [&](QWidget* owner) {
        ++iGeoeffnet;
        window << new QDialog(owner);
        return window.last().data();
    });
    frm3Main* f = oeffnen();

    // "Tipp öffnen": a settings file leads to its rows file; without one it is refused.
    struct OpenCase { const char* chosen; const char* message; int opened; };
    // Choosing a.ini in lower case leads to A.TIPP and opens it. B.TIPP is opened as it is. C.INI
    // has no rows file and brings the message. The empty path stands for a cancelled dialog, which
    // does nothing and says nothing.
    for (const OpenCase& c : {OpenCase{"TIPPS/DE13/a.ini", nullptr, 1}, OpenCase{"TIPPS/DE13/B.TIPP", nullptr, 1},
                             OpenCase{"TIPPS/DE13/C.INI", "Unzulässige Tippdatei", 0}, OpenCase{"", nullptr, 0}}) {
        SCOPED_TRACE(c.chosen);
        kvtest::FileDialogResponder dialogs;
        dialogs.answer(*c.chosen ? folder.file(QString::fromUtf8(c.chosen)) : QString());
        // A responder of its own for each case, which hides the one of the fixture, so an expected
        // message cannot carry over to the next case.
        kvtest::MessageBoxResponder messages;
        if (c.message)
            messages.expect(QString::fromUtf8(c.message));
        g_TIPP_sAktTippMitPfad.clear();
        iGeoeffnet = 0;
        f->MAIN_Tippdatei_Oeffnen();
        EXPECT_EQ(iGeoeffnet, c.opened);
        EXPECT_EQ(dialogs.requests().at(0).filter, QStringLiteral("*.TIPP|*.TIPP|"));
        if (c.opened) {
            EXPECT_EQ(TIPPDATEI_FUNC_sTipphistoryEintrag(0), g_TIPP_sAktTippMitPfad); // recorded as the current tip
        }
    }
    // B was opened after A and therefore stands first. The refused file and the cancelled dialog
    // left no trace in the list.
    EXPECT_EQ(g_TIPPDATEI_sTipphistory[1], b);
    EXPECT_EQ(g_TIPPDATEI_sTipphistory[2], a);
    // The dialog's paths are listed like stored ones: each tip once, named by its file.
    f->Form_Activate();
    EXPECT_EQ(f->menuEntry(1, 7)->text(), QStringLiteral("B.TIPP"));
    EXPECT_EQ(f->menuEntry(1, 8)->text(), QStringLiteral("A.TIPP"));
    EXPECT_FALSE(f->menuEntry(1, 9)->isVisible());

    // "Neuen Tipp anlegen": the name the user gives decides.
    QString sAnswer;
    // Stands in for the dialog that asks for the name. It sets the tip path, or leaves it alone
    // when the user cancels. It refers to the local answer, so it is withdrawn at the end.
    registerCommand(shell::kCommandNewTip, [&](const QString&) {
        if (!sAnswer.isEmpty())
            g_TIPP_sAktTippMitPfad = sAnswer;
    });
    f->Form_Activate(); // the entry becomes available
    EXPECT_TRUE(f->menuEntry(1, 1)->isEnabled());
    struct NewCase { QString before, answer; const char* question; int questionAnswer; int opened; };
    const QString neu = programFormOfPath(folder.file(QStringLiteral("TIPPS/DE13/NEU.TIPP")));
    // The caller compares the tip path before and after the command. Unchanged means cancelled or
    // the same tip, and nothing opens. NEU.TIPP does not exist yet and opens at once. B.TIPP
    // exists already, so the user is asked, and the answer decides.
    for (const NewCase& c : {NewCase{a, QString(), nullptr, 0, 0},               // cancelled
                         NewCase{a, neu, nullptr, 0, 1},                     // a new name opens the new tip
                         NewCase{a, a, nullptr, 0, 0},                       // the current tip's own name: nothing
                         NewCase{a, folder.file(QStringLiteral("TIPPS/DE13/A.TIPP")), nullptr, 0, 0}, // the same, as a dialog gives it
                         NewCase{a, b, "Soll dieser Tipp geöffnet werden?", vbYes, 1},
                         NewCase{a, b, "Soll dieser Tipp geöffnet werden?", vbNo, 0}}) {
        SCOPED_TRACE(c.answer.toStdString());
        kvtest::MessageBoxResponder messages;
        if (c.question)
            messages.expect(QString::fromUtf8(c.question), c.questionAnswer);
        // Set anew for each case, since the case before may have left a different tip behind.
        g_TIPP_sAktTippMitPfad = c.before;
        sAnswer = c.answer;
        iGeoeffnet = 0;
        f->Coolbar1_ItemClick(1, 1);
        EXPECT_EQ(iGeoeffnet, c.opened);
        if (c.question) {
            EXPECT_EQ(messages.last().title.trimmed(), QStringLiteral("Neuanlage mit diesem Namen nicht möglich"));
        }
    }

    for (const auto& d : window)
        if (d)
            d->close();
    registerCommand(shell::kCommandNewTip, {});
    registerWindow(QStringLiteral("frm3TippErstellung"), {});
}

TEST_F(MainWindowTest, BetTypeMenuListsTheOtherBetTypesWithTheirFlags)
{
    // DE13 is both the bet type in use and on the list of bet types to leave out. This
    // contradiction is what the last check is about.
    folder.writeText(QStringLiteral("INI/KelvoraIII.INI"),
                     QStringLiteral("[Wettart]\nLand-Kennzeichen=DE\nLandname=Deutschland\nAnzahl Spiele=13\n"
                                    "Sortierung alphabetisch=-1\nIm Menü nicht anzeigen=ES15;DE13;CH13;\n"
                                    "[ALLGEMEIN]\nNamensvorschlag Initialen-Text=KV\n"));
    frm3Main* f = oeffnen();
    EXPECT_EQ(f->menuEntry(7, 3)->text(), QStringLiteral("DE13 - Wettart-Stammdaten "));
    QStringList captions;
    // The bet types take 15 entries, numbers 8 to 22, so entry 7 + j holds bet type j. Hidden
    // entries are skipped.
    for (int j = 1; j <= 15; ++j)
        if (f->menuEntry(7, 7 + j)->isVisible())
            captions << f->menuEntry(7, 7 + j)->text();
    // DE13 is absent as the bet type in use, ES15 and CH13 because the settings leave them out.
    // The eight that remain fill entries 8 to 15 in alphabetical order, so entry 16 must be
    // hidden.
    EXPECT_EQ(captions, QStringList({QStringLiteral("1X15 - Buchmacher - 1X 15er-Pool"), QStringLiteral("AT12 - Österreich - Toto 12er-Tipp"),
                                     QStringLiteral("BC13 - Buchmacher - BC 13er-Pool"),
                                     QStringLiteral("DE15 - Deutschland - 13er-Wette mit 2 Zusatzspielen"),
                                     QStringLiteral("FR15 - Frankreich - Loto Foot 15"), QStringLiteral("GE13 - Deutschland - 13er-Wette (4 Ränge)"),
                                     QStringLiteral("MB15 - Buchmacher - MB 15er-Pool"), QStringLiteral("SU13 - Finnland - Vakio 13")}));
    EXPECT_FALSE(f->menuEntry(7, 16)->isVisible());
    EXPECT_FALSE(f->menuEntry(7, 8)->icon().isNull()); // 1X: the bookmakers' flag
    EXPECT_TRUE(f->menuEntry(7, 8)->isEnabled());
    // The bet type in use is taken off the list of left-out bet types.
    EXPECT_TRUE(folder.readText(QStringLiteral("INI/KelvoraIII.INI")).contains(QStringLiteral("Im Menü nicht anzeigen=ES15;CH13;")));
}

// Greyed menu-bar entries: the caption colour in force on the bar keeps at least 3:1 against
// both ends of both colour schemes.
TEST_F(MainWindowTest, GreyedMenuCaptionsStayLegible)
{
    // Relative luminance as the WCAG contrast rule defines it: each channel is made linear and
    // then weighted. Black gives 0 and white gives 1, so with the 0.05 added to both sides their
    // contrast is 1.05 / 0.05 = 21.
    auto luminance = [](const QColor& c) {
        auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    const QColor grau(QString::fromLatin1(shell::kDisabledCaptionColor));
    // The end colours of both gradients, the same values the appearance test expects in the bar:
    // 0xC0 is 192, and 0x81, 0xA9, 0xE2 are 129, 169, 226.
    for (const QColor& hinten : {QColor(192, 255, 192), QColor(0, 192, 0), QColor(192, 255, 255), QColor(129, 169, 226)}) {
        const double a = luminance(grau) + 0.05, b = luminance(hinten) + 0.05;
        // The larger value is divided by the smaller, so it does not matter which of the two
        // colours is the lighter one.
        EXPECT_GE(std::max(a, b) / std::min(a, b), 3.0) << hinten.name().toStdString();
    }
    frm3Main* f = oeffnen();
    for (int iFarbe : {1, 2}) {
        // The contrast above counts only if the bar really uses this colour, so its style sheet is
        // searched for it under both schemes.
        f->MAIN_ToogleCoolbar(iFarbe, 12, false, 4, true);
        EXPECT_TRUE(f->coolbar()->styleSheet().contains(QStringLiteral("QToolButton:disabled { color: ") +
                                                       QString::fromLatin1(shell::kDisabledCaptionColor)));
    }
}

// The nine toolbar buttons look alike (the one without a menu too) and keep no box after use.
TEST_F(MainWindowTest, ToolbarButtonsAreAlikeAndKeepNoHighlight)
{
    frm3Main* f = oeffnen();
    kvtest::showWindow(f);
    f->resize(1280, 800); // all nine in the bar (the test screen is narrower)
    kvtest::processEvents();
    // Direct children alone, so that buttons nested deeper in other widgets are not measured.
    const QList<QToolButton*> knoepfe = f->coolbar()->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    // The button without a menu serves as the measure for the others, as it is the likeliest to
    // come out with a different size.
    QToolButton* spielsucht = f->coolbar()->findChild<QToolButton*>(QStringLiteral("mnuSpielsucht"));
    ASSERT_NE(spielsucht, nullptr);
    for (QToolButton* k : knoepfe) {
        if (k->objectName().startsWith(QLatin1String("qt_")))
            continue; // the bar's own extension button
        SCOPED_TRACE(k->objectName().toStdString());
        EXPECT_EQ(k->size(), spielsucht->size());
        EXPECT_EQ(k->iconSize(), f->coolbar()->iconSize());
        // The caption sits below the picture actually drawn: a smaller one lifts it.
        EXPECT_EQ(k->icon().pixmap(k->iconSize()).deviceIndependentSize().toSize(), k->iconSize());
        EXPECT_EQ(k->geometry().top(), spielsucht->geometry().top());
        EXPECT_EQ(k->focusPolicy(), Qt::NoFocus);
    }
    kvtest::MessageBoxResponder boxes;
    // The click may bring up messages, and their texts do not matter here.
    boxes.allowAny();
    kvtest::click(spielsucht);
    EXPECT_FALSE(spielsucht->isDown());
    EXPECT_FALSE(spielsucht->underMouse());
    // The click opens the notice as a window of its own, so it is found among the top-level
    // widgets and closed before the test ends.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frm3Spielsucht"))
            w->close();
}

// The separator below "WETTART WECHSELN:" is drawn (not collapsed into the heading).
TEST_F(MainWindowTest, SeparatorBelowTheBetTypeHeadingIsDrawn)
{
    frm3Main* f = oeffnen();
    QAction* trenner = f->menuEntry(7, 7);
    ASSERT_TRUE(trenner->isSeparator());
    EXPECT_EQ(f->menuEntry(7, 6)->text(), QStringLiteral("WETTART WECHSELN:"));
    // The separator's parent is the menu it belongs to, which gives access to the menu without
    // opening it through the button.
    auto* menue = qobject_cast<QMenu*>(trenner->parent());
    ASSERT_NE(menue, nullptr);
    // popup() returns at once, unlike exec(), and the menu works out the geometry of its entries
    // for showing. A collapsed separator would have no height.
    menue->popup(QPoint(0, 0));
    kvtest::processEvents();
    EXPECT_GT(menue->actionGeometry(trenner).height(), 0);
    menue->hide();
}

TEST_F(MainWindowTest, SwitchingTheBetTypeReloadsEverything)
{
    frm3Main* f = oeffnen();
    // The item number depends on the order and on what is left out, so it is looked up by the bet
    // type. A result above 0 means it was found.
    const int item = kvtest::betTypeMenuItem(f, QStringLiteral("MB15"));
    ASSERT_GT(item, 0);
    // The user settings of MB15 do not exist yet: they are set up with their defaults.
    boxes.expect(QStringLiteral("WA-MSG: WETTARTDATEI FEHLT")).expect(QStringLiteral("wurde automatisch angelegt"));
    f->Coolbar1_ItemClick(7, item);
    EXPECT_EQ(g_WETTART_sWettartKZ, QStringLiteral("MB15"));
    EXPECT_TRUE(g_WETTART_logSpielplanNummer);
    EXPECT_TRUE(g_WETTART_logSpielausfall2);
    const QString p = folder.readText(QStringLiteral("INI/KelvoraIII.INI"));
    // The program settings must name the new bet type, or the next start would come up with the
    // old one.
    EXPECT_TRUE(p.contains(QStringLiteral("Land-Kennzeichen=MB\r\nLandname=Buchmacher\r\nAnzahl Spiele=15")));
    EXPECT_TRUE(folder.readText(QStringLiteral("INI/WETTART-MB15.INI")).contains(QStringLiteral("Letzter Aufruf=")));
    EXPECT_TRUE(folder.exists(QStringLiteral("INI/USER-MB15.INI")));
    EXPECT_EQ(f->menuEntry(7, 3)->text(), QStringLiteral("MB15 - Wettart-Stammdaten "));
    EXPECT_TRUE(f->windowTitle().contains(QStringLiteral("15"))) << f->windowTitle().toStdString();
    // The list is built anew around the bet type now in use: MB15 has left it and DE13, in use
    // before, has come in.
    QStringList captions;
    for (int k = 1; k <= 15; ++k)
        captions << f->menuEntry(7, 7 + k)->text();
    EXPECT_FALSE(captions.join(QLatin1Char('|')).contains(QStringLiteral("MB15")));
    EXPECT_TRUE(captions.join(QLatin1Char('|')).contains(QStringLiteral("DE13 - Deutschland")));
    EXPECT_TRUE(f->coolbar()->isEnabled());
}

// The switch lets go of the tip of the bet type left: the status bar names it no longer, also
// when the chosen bet-type file is refused.
TEST_F(MainWindowTest, ABetTypeSwitchTakesTheTipLeftOutOfTheStatusBar)
{
    frm3Main* f = oeffnen();
    // As the tip window names a tip it has saved.
    const auto workOnTip = [] {
        g_TIPP_sAktTippMitPfad = g_WETTART_sTippOrdner + QStringLiteral("WOCHE 11.TIPP");
        TIPPDATEI_Dateiname_In_Statusleiste();
    };
    workOnTip();
    ASSERT_EQ(f->Panel(4)->text(), QStringLiteral("WOCHE 11.TIPP"));
    const int item = kvtest::betTypeMenuItem(f, QStringLiteral("MB15"));
    ASSERT_GT(item, 0);
    boxes.expect(QStringLiteral("WA-MSG: WETTARTDATEI FEHLT")).expect(QStringLiteral("wurde automatisch angelegt"));
    f->Coolbar1_ItemClick(7, item);
    ASSERT_EQ(g_WETTART_sWettartKZ, QStringLiteral("MB15"));
    // The text must go from panel 4, not just the path from the global, because the panel is
    // written separately.
    EXPECT_EQ(f->Panel(4)->text(), QString());

    workOnTip();
    // The name says IT13 but the contents say DE and 15, so the switch is refused. MB15 stays in
    // force, and the tip is let go all the same.
    folder.writeText(QStringLiteral("INI/WETTART-IT13.INI"), QStringLiteral("[Wettart]\nLand-Kennzeichen=DE\nAnzahl Spiele=15\n"));
    f->MAIN_Wettart_Wechseln(folder.file(QStringLiteral("INI/WETTART-IT13.INI")));
    EXPECT_EQ(g_WETTART_sWettartKZ, QStringLiteral("MB15"));
    EXPECT_EQ(f->Panel(4)->text(), QString());
}

// The first switch to a bet type whose base file is missing builds it: a notice before, the
// completion message after, and in between the window keeps answering, its wait notice
// naming the file and how far the build is, its menu waiting and closing it ending nothing.
TEST_F(MainWindowTest, AFirstSwitchBuildsTheMissingBaseFileWhileTheWindowShowsHowFar)
{
    frm3Main* f = oeffnen();
    // Just this one file is taken away. The neighbouring one for 11 games stays and is checked
    // later to be untouched.
    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("Basen/VOLL1X2-12.TXT"))));
    int j = 0;
    for (int k = 1; k <= 15; ++k)
        if (f->menuEntry(7, 7 + k)->text().startsWith(QStringLiteral("AT12")))
            j = k;
    ASSERT_GT(j, 0);
    QStringList shown;
    bool menuAnsweredClicks = false;
    // A timer at interval 0 fires whenever events are processed. The switch runs inside a single
    // call, so the timer can fire during it only if the build keeps processing events, which is
    // the very thing being tested.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QString caption = waitNotice(f)->text();
        if (!waitNotice(f)->isVisible() || !caption.startsWith(QStringLiteral("VOLL1X2-12.TXT wird angelegt -\n")))
            return;
        // The timer sees the same caption many times, so a caption is noted only when it changes.
        if (shown.isEmpty() || shown.back() != caption)
            shown << caption;
        menuAnsweredClicks = menuAnsweredClicks || f->coolbar()->isEnabled();
        // Tries to close the window while the second caption is showing, that is in the middle of
        // the build. The exit count must still be 0 at the end and the window still visible.
        if (shown.size() == 2)
            f->close(); // the program is not ended halfway through a file
    });
    watch.start(0);
    // The messages in the order they are due: the notice before the build, its completion, and
    // then the two about the missing user settings.
    boxes.expect(QStringLiteral("Die Wettart-Datei VOLL1X2-12.TXT im Ordner")).expect(QStringLiteral("erfolgreich angelegt"));
    boxes.expect(QStringLiteral("WA-MSG: WETTARTDATEI FEHLT")).expect(QStringLiteral("wurde automatisch angelegt"));
    f->Coolbar1_ItemClick(7, 7 + j);
    watch.stop();
    EXPECT_EQ(g_WETTART_sWettartKZ, QStringLiteral("AT12"));
    // 531441 is 3 to the power of 12. At 17 bytes each that makes 9,034,497 bytes, so a build cut
    // short would show in the size.
    EXPECT_EQ(QFileInfo(folder.file(QStringLiteral("Basen/VOLL1X2-12.TXT"))).size(), 531441 * 17);
    EXPECT_EQ(folder.readFile(QStringLiteral("Basen/VOLL1X2-11.TXT")), QByteArray("v")) << "only the missing file is built";
    QStringList twelfths;
    for (int k = 0; k <= 12; ++k)
        twelfths << QStringLiteral("VOLL1X2-12.TXT wird angelegt -\n%1 % - bitte warten ...").arg(k * 100 / 12);
    // Joined into one text each, so a failure prints both sequences in full and a missing, doubled
    // or misplaced step shows.
    EXPECT_EQ(shown.join(QStringLiteral(" | ")).toStdString(), twelfths.join(QStringLiteral(" | ")).toStdString());
    EXPECT_FALSE(menuAnsweredClicks) << "the menu must wait for the files";
    EXPECT_EQ(g_iEnde, 0);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->coolbar()->isEnabled());
    EXPECT_FALSE(waitNotice(f)->isVisible());
}

// At the very first start the base file is built while the main window is being loaded: the
// window comes up at once with its wait notice, so the build's progress is seen.
TEST_F(MainWindowTest, TheFirstStartShowsTheBuildOfTheBaseFileInTheWindow)
{
    folder.writeText(QStringLiteral("INI/KelvoraIII.INI"), QStringLiteral("[Wettart]\nLand-Kennzeichen=AT\nLandname=Österreich\nAnzahl Spiele=12\n"
                                                                           "[ALLGEMEIN]\nNamensvorschlag Initialen-Text=KV\n"));
    // SetUp has already started the program as DE13. The startup is repeated so that the settings
    // for AT12 written above take effect.
    ASSERT_TRUE(runStartup());
    // Removed after the startup and before the window is created, so the build falls into the
    // loading of the window.
    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("Basen/VOLL1X2-12.TXT"))));
    bool seen = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // The constructor has not returned while the timer fires, so frm is still empty and the
        // window has to be found among the top-level widgets.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<frm3Main*>(w); main && main->isVisible())
                if (QPushButton* notice = waitNotice(main); notice->isVisible() && notice->text().contains(QStringLiteral("% - bitte warten")))
                    seen = true;
    });
    watch.start(0);
    boxes.allowAny(vbOK);
    // Just the constructor, without oeffnen(). If the notice was seen, the window had shown itself
    // while it was still loading.
    frm = std::make_unique<frm3Main>();
    watch.stop();
    EXPECT_TRUE(seen);
    EXPECT_EQ(QFileInfo(folder.file(QStringLiteral("Basen/VOLL1X2-12.TXT"))).size(), 531441 * 17);
}

TEST_F(MainWindowTest, ABetTypeFileWhoseContentsDoNotMatchItsNameIsNotSwitchedTo)
{
    folder.writeText(QStringLiteral("INI/WETTART-IT13.INI"), QStringLiteral("[Wettart]\nLand-Kennzeichen=DE\nAnzahl Spiele=15\n"));
    frm3Main* f = oeffnen();
    f->MAIN_Wettart_Wechseln(folder.file(QStringLiteral("INI/WETTART-IT13.INI")));
    EXPECT_EQ(g_WETTART_sWettartKZ, QStringLiteral("DE13"));
    // The refused switch must not have reached the settings file either, or the next start would
    // look for 15 games.
    EXPECT_TRUE(folder.readText(QStringLiteral("INI/KelvoraIII.INI")).contains(QStringLiteral("Anzahl Spiele=13")));
}

TEST_F(MainWindowTest, BetTypeWithoutNumberingGetsYearAndWeekOnce)
{
    // This bet-type file has none of the keys for numbering fixture lists, which is what sets off
    // the message and the default.
    folder.writeText(QStringLiteral("INI/WETTART-IT13.INI"), QStringLiteral("[Wettart]\nLand-Kennzeichen=IT\nLandname=Italien\nAnzahl Spiele=13\n"));
    // With user settings in place the switch brings no message about creating them, so the one on
    // numbering is the single message expected.
    folder.writeText(QStringLiteral("INI/USER-IT13.INI"), QStringLiteral("[Prognoseart A]\nBezeichnung=A\n"));
    frm3Main* f = oeffnen();
    boxes.expect(QStringLiteral("Jahr/Woche wird als Standard gesetzt"));
    f->MAIN_Wettart_Wechseln(folder.file(QStringLiteral("INI/WETTART-IT13.INI")));
    EXPECT_EQ(g_WETTART_sWettartKZ, QStringLiteral("IT13"));
    // The chosen default is written into the bet-type file, with -1 for on and 0 for off. With the
    // keys stored, a later switch finds them and need not ask again.
    EXPECT_TRUE(folder.readText(QStringLiteral("INI/WETTART-IT13.INI"))
                    .contains(QStringLiteral("Spielplan Jahr/Woche=-1\r\nSpielplan Saison/Nummer=0\r\nSpielplan Nummer=0\r\n")));
    EXPECT_TRUE(g_WETTART_logSpielausfall2); // no key: rule 2 outside Germany and Austria
}

} // namespace
