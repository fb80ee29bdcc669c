// Two requests to close a window sent at once (Alt+F4 pressed twice, a double click on the title
// bar's close button): the second comes while the window's close question is open and is
// ignored, as is one for the main window then. The question is asked once, its "stay" answer keeps the window on the screen with its
// work, and the window closes for good with the next request. For every window that asks on
// closing: offscreen, and on a desktop whose window manager sends the requests.
#include "core/bettype_values.h"
#include "core/fixture_slots.h"
#include "core/main_state.h"
#include "fixtures/fixture_file.h"
#include "fixtures/fixture_list.h"
#include "shell/frm3main.h"
#include "shell/window_registry.h"
#include "support/clock_random.h"
#include "support/desktop_steps.h"
#include "support/desktop_user.h"
#include "support/program_start.h"
#include "support/shown_box_responder.h"
#include "support/system_window_controls.h"
#include "support/tip_window_fixture.h"
#include "support/ui_helpers.h"
#include "syndicate/syndicate_state.h"
#include "syndicate/syndicate_table_window.h"
#include "tipplan/tip_state.h"
#include "widgets/window_opener.h"
#include "fixturewindow/grid_columns.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A window that asks on closing, and how a person leaves work in it.
struct Asking {
    const char* window;
    std::function<void()> prepare;          // before it opens
    std::function<void()> open;             // opens it (in its own loop on a desktop)
    std::function<QString(QWidget*)> work;  // leaves unsaved work in it; what shows the work
    std::function<QString(QWidget*)> shown; // what shows the work now
    const char* question;
    const char* stay;  // the answer that keeps the window
    const char* leave = "cmdNein"; // the answer that closes it without its work
};

syndicate::SyndicateTableWindow* table(QWidget* w) { return static_cast<syndicate::SyndicateTableWindow*>(w); }

QString rows(QWidget* w) { return QString::number(table(w)->grid()->gridRowCount()); }

QString newRow(QWidget* w)
{
    kvtest::click(kvtest::control(w, QStringLiteral("cmdAddNew")));
    return rows(w);
}

// The first check box a person can reach on the window's first page, switched.
QString switchedBox(QWidget* w)
{
    for (QCheckBox* box : w->findChildren<QCheckBox*>())
        if (box->isVisible() && box->isEnabled()) {
            kvtest::click(box);
            return box->objectName() + (box->isChecked() ? QStringLiteral(" an") : QStringLiteral(" aus"));
        }
    ADD_FAILURE() << w->objectName().toStdString() << " has no check box to switch";
    return QString();
}

QString boxState(QWidget* w)
{
    for (QCheckBox* box : w->findChildren<QCheckBox*>())
        if (box->isVisible() && box->isEnabled())
            return box->objectName() + (box->isChecked() ? QStringLiteral(" an") : QStringLiteral(" aus"));
    return QString();
}

void openWindow(const char* name) { openRegisteredWindow(QString::fromLatin1(name)); }

// The week's list of 13 games, stored as the current list.
void currentFixtureList()
{
    kvtest::TipWindowFixture::weekFixtureList();
    g_SPIELPLAN_sVAKennung = QStringLiteral("11/2026"); // as the file's name has it
    const QString list = g_WETTART_sSpielplanOrdner + g_WETTART_sWettartKZ + QStringLiteral("-SPIELPLAN-2026-11.INI");
    ASSERT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, list, 0));
    SPIELPLAN_Aktualitätspfad_Speichern(1, list);
    fixtures::g_fixtureList.reset();
    g_SPIELPLAN_iAnsicht = 1;
}

widgets::DataGrid* kickOffs(QWidget* w) { return kvtest::control<widgets::DataGrid>(w, QStringLiteral("gridAnpfiffzeiten")); }

std::vector<Asking> askingWindows(const QString& folder, const QString& tipLists)
{
    const auto syndicate = [folder] { g_TG_sDropBoxPfad = folder + QLatin1Char('/'); };
    const auto tableWindow = [syndicate](const char* name) {
        return Asking{name, syndicate, [name] { openWindow(name); }, newRow, rows, "Änderungen speichern", "cmdAbbrechen"};
    };
    return {
        tableWindow("frm3TGVADaten"),
        tableWindow("frm3TGBuchungen"),
        tableWindow("frm3TGMitspieler"),
        tableWindow("frm3TGTippdaten"),
        tableWindow("frm3TGEinzahlungen"),
        {"frm3SpielPlan", currentFixtureList, [] { openWindow("frm3SpielPlan"); },
         [](QWidget* w) {
             kvtest::typeIntoCell(kickOffs(w), 2, fixturewindow::columns::kSpielzeit, QStringLiteral("18:30"));
             return QStringLiteral("18:30");
         },
         [](QWidget* w) { return kickOffs(w)->cellText(2, fixturewindow::columns::kSpielzeit); },
         "Sollen die Änderungen gespeichert werden?", "cmdAbbrechen"},
        {"frm3TippErstellung",
         [tipLists] {
             kvtest::TipWindowFixture::weekFixtureList();
             g_TIPP_sAktTippMitPfad = g_WETTART_sTippOrdner + QStringLiteral("2026-11 ZWEIMAL.TIPP");
             const QString list = tipLists + QStringLiteral("/LISTE-DES-NEUEN-TIPPS.INI");
             ASSERT_TRUE(TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, list, 0));
             g_TIPPDATEI_sSpielplanNeuerTipp = list;
         },
         [] { static_cast<frm3Main*>(widgets::mainWindow())->MAIN_Tippfenster_Oeffnen(QStringLiteral("TP"), true); },
         [](QWidget* w) {
             kvtest::TipWindowFixture::nineRowPlan(static_cast<frm3TippErstellung*>(w));
             return QStringLiteral("102");
         },
         [](QWidget*) { return g_TIPPPLAN_sGrundtipp[12]; }, "Soll das Programm vorerst noch nicht verlassen werden",
         "cmdAbbrechen"},
        {"frm3SystemImport", {}, [] { openWindow("frm3SystemImport"); },
         [](QWidget* w) {
             systems::SystemEditorGrid* editor = systemcontrols::gridSystemEditor(*static_cast<frm3SystemImport*>(w));
             const int row = editor->appendRow();
             editor->setRowSigns(row, QString(editor->ways(), u'1'));
             return QStringLiteral("1");
         },
         [](QWidget* w) {
             return QString::number(systemcontrols::gridSystemEditor(*static_cast<frm3SystemImport*>(w))->completeRows());
         },
         "Soll das Programm wirklich verlassen werden?", "cmdNein", "cmdJa"},
        {"frm3User", {}, [] { openWindow("frm3User"); }, switchedBox, boxState, "Sollen die Eingaben/Änderungen gespeichert werden?",
         "cmdAbbrechen"},
        {"frm3Scheinparameter", {}, [] { openWindow("frm3Scheinparameter"); }, switchedBox, boxState,
         "Sollen die Einstellungen/Parameter für das Layout", "cmdAbbrechen"},
        {"frm3WettartUser", {}, [] { openWindow("frm3WettartUser"); }, switchedBox, boxState,
         "Sollen die Eingaben/Änderungen gespeichert werden?", "cmdAbbrechen"},
    };
}

// A request to close the window as the window system makes it (Alt+F4, the title bar's close).
void closeRequest(QWidget* w)
{
    QCloseEvent request;
    QCoreApplication::sendEvent(w->windowHandle(), &request);
}

// On the screen: shown, and its window-system window too.
bool onScreen(const QWidget* w) { return w && w->isVisible() && w->windowHandle() && w->windowHandle()->isVisible(); }

qsizetype asked(const kvtest::ShownBoxResponder& boxes, const char* question)
{
    return boxes.texts().filter(QString::fromUtf8(question)).size();
}

// The program started for one window of the table, the boxes on the screen answered.
struct StartedFor {
    StartedFor(kvtest::TempProgramFolder& folder, const Asking& a) : program(folder)
    {
        if (program.started() && a.prepare)
            a.prepare();
        boxes.allowAny();
    }
    kvtest::StartedProgram program;
    kvtest::ShownBoxResponder boxes;
};

class CloseRequests : public ::testing::Test {
protected:
    void TearDown() override
    {
        kvtest::deleteOpenDialogs();
        g_TG_sDropBoxPfad.clear();
    }
    kvtest::TempProgramFolder folder;
    kvtest::FixedClock clock{QDateTime(QDate(2021, 1, 5), QTime(10, 0, 0))};
    QTemporaryDir tipLists;
};

class DesktopCloseRequests : public CloseRequests {
protected:
    void SetUp() override { KV_DESKTOP_ONLY(); }
};

} // namespace

TEST_F(CloseRequests, ASecondRequestDuringTheQuestionIsIgnored)
{
    if (kvtest::onDesktop())
        GTEST_SKIP() << "runs as DesktopCloseRequests there";
    for (const Asking& a : askingWindows(folder.path(), tipLists.path())) {
        SCOPED_TRACE(a.window);
        StartedFor started(folder, a);
        ASSERT_TRUE(started.program.started());
        kvtest::ShownBoxResponder& boxes = started.boxes;
        a.open();
        kvtest::processEvents();
        QPointer<QWidget> w = kvtest::DesktopUser::shown(QString::fromLatin1(a.window));
        ASSERT_NE(w, nullptr) << boxes.texts().join(u'|').toStdString();
        const QString work = a.work(w);
        kvtest::processEvents();
        // The second request comes while the question is on the screen.
        boxes.expect(QString::fromUtf8(a.question), QString::fromLatin1(a.stay), [w] {
            if (w)
                closeRequest(w);
        });
        closeRequest(w);
        kvtest::processEvents();
        EXPECT_EQ(asked(boxes, a.question), 1) << boxes.texts().join(u'|').toStdString();
        EXPECT_TRUE(onScreen(w));
        if (onScreen(w)) {
            EXPECT_EQ(a.shown(w), work);
            // The next request closes it.
            boxes.expect(QString::fromUtf8(a.question), QString::fromLatin1(a.leave));
            closeRequest(w);
            kvtest::processEvents();
            EXPECT_FALSE(onScreen(w));
        }
        kvtest::deleteOpenDialogs();
    }
}

TEST_F(DesktopCloseRequests, TwoRequestsAtOnceAskOnceAndStayKeepsTheWork)
{
    using kvtest::DesktopUser;
    for (const Asking& a : askingWindows(folder.path(), tipLists.path())) {
        SCOPED_TRACE(a.window);
        StartedFor started(folder, a);
        ASSERT_TRUE(started.program.started());
        kvtest::ShownBoxResponder& boxes = started.boxes;
        const QString name = QString::fromLatin1(a.window);
        DesktopUser user;
        QString work;
        user.in(QStringLiteral("frm3Main"), [&](QWidget*) { a.open(); });
        user.in(name, [&](QWidget* w) {
            work = a.work(w);
            boxes.expect(QString::fromUtf8(a.question), QString::fromLatin1(a.stay));
            DesktopUser::closeRequests(w, 2);
            // And one for the main window, which comes while the question is open.
            DesktopUser::closeRequests(widgets::mainWindow(), 1);
        });
        user.in(name, [&](QWidget* w) {
            EXPECT_EQ(asked(boxes, a.question), 1) << boxes.texts().join(u'|').toStdString();
            EXPECT_TRUE(onScreen(widgets::mainWindow()));
            EXPECT_EQ(a.shown(w), work);
            boxes.expect(QString::fromUtf8(a.question), QString::fromLatin1(a.leave));
            DesktopUser::closeRequests(w, 1);
        });
        user.in(QStringLiteral("frm3Main"), [&](QWidget*) { EXPECT_EQ(DesktopUser::shown(name), nullptr); });
        EXPECT_TRUE(user.run(20));
        kvtest::deleteOpenDialogs();
    }
}

// The main window's title bar used while a modal window opened from its menu is on the screen
// with keys typed into it: its close (requested twice, at once, as the title bar's close asks)
// and its minimising (which the window manager does to the modal window too) leave the modal
// window on the screen, active, and the main window behind it; the program is never left with
// no window on the screen while the modal window's loop runs.
TEST_F(DesktopCloseRequests, TheMainWindowsTitleBarLeavesAModalWindowOnTheScreen)
{
    using kvtest::DesktopUser;
    const struct {
        const char* what;
        bool keysReadFirst;
        bool minimise;
        int closes;
    } cases[] = {{"close with the keys", false, false, 2}, {"close after the keys", true, false, 2},
                 {"minimised", false, true, 0}, {"minimised, then closed", true, true, 1}};
    const auto seen = [](const QWidget* w) {
        return w && w->isVisible() && !w->isMinimized() && w->windowHandle() && w->windowHandle()->isExposed();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kvtest::StartedProgram program(folder);
        ASSERT_TRUE(program.started());
        frm3Main* main = program.mainWindow();
        kvtest::ShownBoxResponder boxes;
        DesktopUser user;
        QPointer<QWidget> settings;
        user.in(QStringLiteral("frm3Main"), [&](QWidget*) { kvtest::chooseMainMenu(main, 7, QStringLiteral("Generelle Einstellungen")); });
        user.in(QStringLiteral("frm3User"), [&](QWidget* w) {
            settings = w;
            DesktopUser::typeThroughX(QStringLiteral("XY"));
            if (c.keysReadFirst)
                DesktopUser::waitForX();
            if (c.minimise)
                DesktopUser::minimise(main);
            DesktopUser::closeRequests(main, c.closes);
            DesktopUser::waitForX();
        });
        QElapsedTimer since;
        user.once(
            QStringLiteral("a second after the title bar's use"),
            [&] {
                if (!since.isValid())
                    since.start();
                return since.elapsed() > 1000;
            },
            [&] {
                ASSERT_TRUE(settings);
                EXPECT_TRUE(seen(settings));
                EXPECT_TRUE(seen(main));
                EXPECT_EQ(QApplication::activeModalWidget(), settings.data());
                EXPECT_EQ(QApplication::activeWindow(), settings.data());
                boxes.allowAny();
                if (settings)
                    DesktopUser::closeRequests(settings, 1);
            });
        user.in(QStringLiteral("frm3Main"), [&](QWidget*) { EXPECT_EQ(DesktopUser::shown(QStringLiteral("frm3User")), nullptr); });
        EXPECT_TRUE(user.run(30));
        kvtest::deleteOpenDialogs();
    }
}
