// The week's fixture list on a real desktop: created from the menu bar, Bundesliga pairings (one
// team outside the league kept as typed), kick-off, result and stake typed with keys, printed to a PDF file through the print
// dialog, saved, closed, and reopened from the archive with every value back.
#include "core/bettype_values.h"
#include "fixturewindow/new_list_desktop_test.h"
#include "platform/file_io.h"
#include "platform/path_resolver.h"
#include "shell/frm3main.h"
#include "support/clock_random.h"
#include "support/desktop_steps.h"
#include "support/file_dialog_responder.h"
#include "support/paced_keys.h"
#include "support/program_start.h"
#include "support/shown_box_responder.h"
#include "support/ui_helpers.h"
#include "widgets/data_grid.h"
#include "widgets/message_box_window.h"
#include "fixturewindow/grid_columns.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct DesktopCell {
    const char* grid;
    int row;
    widgets::ColumnKey key;
    const char* typed;
    const char* shown;
};

const DesktopCell kDesktopCells[] = {
    {"gridSpielplanSP", 1, fixturewindow::columns::kLandKZ, "de", "DE"},
    {"gridSpielplanSP", 1, fixturewindow::columns::kLiga, "1. Bundesliga", "1. Bundesliga"},
    {"gridSpielplanSP", 1, fixturewindow::columns::kHeim, "Bayern München", "FC Bayern München"},
    {"gridSpielplanSP", 1, fixturewindow::columns::kGast, "Borussia Dortmund", "Borussia Dortmund"},
    {"gridSpielplanSP", 2, fixturewindow::columns::kHeim, "Werder Bremen", "SV Werder Bremen"},
    {"gridSpielplanSP", 2, fixturewindow::columns::kGast, "Hamburger SV", "Hamburger SV"},
    {"gridAnpfiffzeiten", 2, fixturewindow::columns::kSpielzeit, "18:30", "18:30"},
    {"gridErgebnisse", 1, fixturewindow::columns::kTorErg, "2:1", "2:1"},
};

class DesktopFixtureListRoad : public NewListDesktopTest {
protected:
    kvtest::TempProgramFolder folder;
    kvtest::FileDialogResponder dialogs;
};

TEST_F(DesktopFixtureListRoad, TypedPrintedSavedAndReopened)
{
    using kvtest::DesktopUser;
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    frm3Main* main = program.mainWindow();
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("spielplan.pdf"));
    const QString list = g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2026-11.INI");
    kvtest::ShownBoxResponder boxes;
    DesktopUser user;
    const auto typeCells = [](QWidget* w) {
        for (const DesktopCell& c : kDesktopCells)
            kvtest::typeIntoGridCell(kvtest::control<widgets::DataGrid>(w, QString::fromUtf8(c.grid)), c.row, c.key,
                                     QString::fromUtf8(c.typed));
        kvtest::typeIntoField(kvtest::control<QLineEdit>(w, QStringLiteral("txtEinsGesamt")), QStringLiteral("1234567,50"));
    };
    const auto checkCells = [](QWidget* w) {
        for (const DesktopCell& c : kDesktopCells)
            EXPECT_EQ(kvtest::control<widgets::DataGrid>(w, QString::fromUtf8(c.grid))->cellText(c.row, c.key), QString::fromUtf8(c.shown))
                << c.grid << " " << c.row << " " << c.key.text().toStdString();
        EXPECT_EQ(kvtest::control<QLineEdit>(w, QStringLiteral("txtEinsGesamt"))->text(), QStringLiteral("1.234.567,50"));
    };

    // The shipped bet-type file has no odds-level tables: no opening calls it outdated.
    user.in(QStringLiteral("frm3Main"), [&](QWidget*) {
        kvtest::chooseMainMenu(main, 2, QStringLiteral("Neuen Spielplan anlegen"));
    });
    user.in(QStringLiteral("frm3SpielplanAnlegenNeu"), [&](QWidget* w) {
        boxes.expect(QStringLiteral("Information über die KelvoraIII-Spielpläne"))
            .expect(QStringLiteral("Dieser Spielplan ist noch nicht bekannt"), QStringLiteral("cmdNein"));
        DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdNeuanlage")));
    });
    user.in(QStringLiteral("frm3SpielPlan"), [&](QWidget* w) {
        boxes.expect(QStringLiteral("Tragen Sie je Spiel die Heim- und die Gastmannschaft"));
        typeCells(w);
        checkCells(w);
        // A team outside the row's league, kept as typed.
        auto* pairings = kvtest::control<widgets::DataGrid>(w, QStringLiteral("gridSpielplanSP"));
        boxes.expect(QStringLiteral("Die Mannschaft 'FC Bayern' ist nicht in der '1. Bundesliga' enthalten."), QStringLiteral("cmdJa"));
        kvtest::typeIntoGridCell(pairings, 3, fixturewindow::columns::kHeim, QStringLiteral("FC Bayern"), u'\t');
        EXPECT_EQ(pairings->cellText(3, fixturewindow::columns::kHeim), QStringLiteral("FC Bayern"));
        // Printing through the print dialog's file output writes the PDF.
        DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdDrucken")));
    });
    kvtest::printToPdfFile(user, pdf);
    user.in(QStringLiteral("frm3SpielPlan"), [&](QWidget* w) {
        boxes.expect(QStringLiteral("Sollen die Änderungen gespeichert werden?"), QStringLiteral("cmdJa"))
            .expect(QStringLiteral("Der Spielplan ist gespeichert"));
        DesktopUser::click(kvtest::control(w, QStringLiteral("cmdSpielplanspeichern")));
        DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdBeenden")));
    });
    user.in(QStringLiteral("frm3Main"), [&](QWidget*) {
        EXPECT_EQ(DesktopUser::shown(QStringLiteral("frm3SpielPlan")), nullptr);
        ASSERT_TRUE(platform::fileExists(list));
        dialogs.answer(list);
        boxes.expect(QStringLiteral("Information über die KelvoraIII-Spielpläne"))
            .expect(QStringLiteral("Dieser Spielplan ist noch nicht bekannt"), QStringLiteral("cmdNein"));
        kvtest::chooseMainMenu(main, 2, QStringLiteral("Spielplan-Archiv"));
    });
    user.in(QStringLiteral("frm3SpielPlan"), [&](QWidget* w) {
        checkCells(w);
        DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdBeenden")));
    });
    user.in(QStringLiteral("frm3Main"), [](QWidget*) {});
    ASSERT_TRUE(user.run());
    const auto text = kvtest::pdfTextOf(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("FC Bayern München"))) << text.toStdString();
}

// The first pairing of a new list typed once, straight on with Tab and Enter: the boxes of the
// new list and the hint on typing pairings, each answered as it comes, keep every name typed.
TEST_F(DesktopFixtureListRoad, TheFirstPairingIsTypedOnceThroughTheBoxes)
{
    using kvtest::DesktopUser;
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    frm3Main* main = program.mainWindow();
    kvtest::ShownBoxResponder boxes;
    DesktopUser user;
    user.in(QStringLiteral("frm3Main"), [&](QWidget*) { kvtest::chooseMainMenu(main, 2, QStringLiteral("Neuen Spielplan anlegen")); });
    user.in(QStringLiteral("frm3SpielplanAnlegenNeu"), [&](QWidget* w) {
        boxes.expect(QStringLiteral("Information über die KelvoraIII-Spielpläne"))
            .expect(QStringLiteral("Dieser Spielplan ist noch nicht bekannt"), QStringLiteral("cmdNein"));
        DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdNeuanlage")));
    });
    user.in(QStringLiteral("frm3SpielPlan"), [&](QWidget* w) {
        auto* pairings = kvtest::control<widgets::DataGrid>(w, QStringLiteral("gridSpielplanSP"));
        // The hint comes over the open editor at the first Enter.
        boxes.expect(QStringLiteral("Tragen Sie je Spiel die Heim- und die Gastmannschaft"));
        kvtest::typeIntoGridCell(pairings, 1, fixturewindow::columns::kLandKZ, QStringLiteral("de\tBayern München\tBorussia Dortmund"));
        const QStringList row1{pairings->cellText(1, fixturewindow::columns::kLandKZ), pairings->cellText(1, fixturewindow::columns::kLiga),
                               pairings->cellText(1, fixturewindow::columns::kHeim), pairings->cellText(1, fixturewindow::columns::kGast)};
        EXPECT_EQ(row1, QStringList({QStringLiteral("DE"), QStringLiteral("1. Bundesliga"), QStringLiteral("FC Bayern München"),
                                     QStringLiteral("Borussia Dortmund")}));
        EXPECT_EQ(pairings->currentRowNumber(), 2);
        boxes.expect(QStringLiteral("Sollen die Änderungen gespeichert werden?"), QStringLiteral("cmdNein"));
        DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdBeenden")));
    });
    user.in(QStringLiteral("frm3Main"), [](QWidget*) {});
    ASSERT_TRUE(user.run());
}

// The last game of a new list kicked off earlier in the day than the first, the calendar of
// its day opened: where the day before the list's start stands in it (a day of the month's
// middle, whose number stands once).
kvtest::CalendarDay dayBeforeTheStartInTheCalendar(QWidget* w)
{
    const QString start = kvtest::control<QLineEdit>(w, QStringLiteral("txtTTMMJJJJ"))->text();
    const QDate dayBefore = QDate::fromString(start, QStringLiteral("dd.MM.yyyy")).addDays(-1);
    if (dayBefore.day() < 8 || dayBefore.day() > 22) {
        ADD_FAILURE() << "no day of the month's middle before " << start.toStdString();
        return {};
    }
    kvtest::typeIntoField(kvtest::control(w, QStringLiteral("txtAnpfiffLetztesSpiel")), QStringLiteral("12:00"));
    kvtest::DesktopUser::click(kvtest::control(w, QStringLiteral("txtTTMMJJJJBisKalender")));
    const auto* calendar = w->findChild<QCalendarWidget*>(QStringLiteral("calTTMMJJJJBis"));
    if (!calendar || !calendar->isVisible() || calendar->monthShown() != dayBefore.month()) {
        ADD_FAILURE() << "the calendar shows not the month of " << start.toStdString();
        return {};
    }
    return kvtest::calendarDay(calendar, dayBefore.day());
}

// The calendar beside "Zuletzt stattfindendes Spiel" of a new list whose last kick-off is typed
// earlier in the day than the first, a day before the start clicked: the end day and then the
// last kick-off are corrected, each box answered on the
// screen, and the window goes on with the corrected values. The boxes come once the calendar's
// click has ended: inside it, they had the closed calendar deleted under its own mouse event.
TEST_F(DesktopFixtureListRoad, ADayBeforeTheStartChosenInTheCalendarIsCorrected)
{
    using kvtest::DesktopUser;
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    frm3Main* main = program.mainWindow();
    kvtest::ShownBoxResponder boxes;
    DesktopUser user;
    QString start;
    user.in(QStringLiteral("frm3Main"), [&](QWidget*) { kvtest::chooseMainMenu(main, 2, QStringLiteral("Neuen Spielplan anlegen")); });
    user.in(QStringLiteral("frm3SpielplanAnlegenNeu"), [&](QWidget* w) {
        start = kvtest::control<QLineEdit>(w, QStringLiteral("txtTTMMJJJJ"))->text();
        const kvtest::CalendarDay day = dayBeforeTheStartInTheCalendar(w);
        ASSERT_NE(day.viewport, nullptr);
        boxes.expect(QStringLiteral("Das Bis-Datum wurde korrigiert")).expect(QStringLiteral("Die Bis-Zeit wurde korrigiert"));
        DesktopUser::click(day.viewport, Qt::LeftButton, day.at);
    });
    user.in(QStringLiteral("frm3SpielplanAnlegenNeu"), [&](QWidget* w) {
        EXPECT_EQ(boxes.texts().filter(QStringLiteral("kann nicht vor")).size(), 2) << boxes.texts().join(u'|').toStdString();
        EXPECT_EQ(kvtest::control<QLineEdit>(w, QStringLiteral("txtTTMMJJJJBis"))->text(), start);
        EXPECT_EQ(kvtest::control<QLineEdit>(w, QStringLiteral("txtAnpfiffLetztesSpiel"))->text(),
                  kvtest::control<QLineEdit>(w, QStringLiteral("txtAnpfiffErstesSpiel"))->text());
        DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdAbbrechen")));
    });
    user.in(QStringLiteral("frm3Main"), [](QWidget*) { EXPECT_EQ(DesktopUser::shown(QStringLiteral("frm3SpielplanAnlegenNeu")), nullptr); });
    ASSERT_TRUE(user.run());
}

// A field of a new list left by Tab, its value needing a correction: the correction is told by
// one box. The box coming up takes the window's focus from the field the Tab went to; that is
// no leave of that field and brings no second box for the same cause.
TEST_F(DesktopFixtureListRoad, EachCorrectionIsToldOnceWhenAFieldIsLeft)
{
    using kvtest::DesktopUser;
    const struct {
        const char* field; // left by Tab once the last kick-off reads 12:00
        bool endDay;       // the start day typed into it (else 12:00 into the last kick-off)
    } leaves[] = {{"txtTTMMJJJJBis", true}, {"txtAnpfiffLetztesSpiel", false}};
    for (const auto& leave : leaves) {
        SCOPED_TRACE(leave.field);
        kvtest::StartedProgram program(folder);
        ASSERT_TRUE(program.started());
        frm3Main* main = program.mainWindow();
        kvtest::ShownBoxResponder boxes;
        DesktopUser user;
        user.in(QStringLiteral("frm3Main"), [&](QWidget*) { kvtest::chooseMainMenu(main, 2, QStringLiteral("Neuen Spielplan anlegen")); });
        user.in(QStringLiteral("frm3SpielplanAnlegenNeu"), [&](QWidget* w) {
            const auto field = [w](const char* name) { return kvtest::control<QLineEdit>(w, QLatin1String(name)); };
            const QString start = field("txtTTMMJJJJ")->text();
            kvtest::typeIntoField(field("txtAnpfiffErstesSpiel"), QStringLiteral("18:00"));
            kvtest::typeIntoField(field("txtAnpfiffLetztesSpiel"), QStringLiteral("12:00")); // a later day: nothing to correct
            ASSERT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
            boxes.expect(QStringLiteral("Die Bis-Zeit wurde korrigiert"));
            if (leave.endDay) {
                kvtest::typeIntoField(field("txtTTMMJJJJBis"), start);
            } else {
                field("txtTTMMJJJJBis")->setText(start);
                kvtest::typeIntoField(field("txtAnpfiffLetztesSpiel"), QStringLiteral("12:00"));
            }
        });
        user.in(QStringLiteral("frm3SpielplanAnlegenNeu"), [&](QWidget* w) {
            EXPECT_EQ(boxes.titles().size(), 1) << boxes.titles().join(u'|').toStdString();
            EXPECT_EQ(kvtest::control<QLineEdit>(w, QStringLiteral("txtAnpfiffLetztesSpiel"))->text(), QStringLiteral("18:00"));
            DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdAbbrechen")));
        });
        user.in(QStringLiteral("frm3Main"), [](QWidget*) {});
        ASSERT_TRUE(user.run());
    }
}

// The calendar of a new list's last game by keyboard: an end day before the start typed and not
// yet left, "..." clicked: the calendar opens on that day with no box (the field is not left);
// the arrow keys move the day and Return takes it. F4 in the field opens the calendar too, and
// Escape closes it with the field as it was; leaving the field then tells the correction once.
TEST_F(DesktopFixtureListRoad, TheCalendarChoosesADayByKeyboard)
{
    using kvtest::DesktopUser;
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    frm3Main* main = program.mainWindow();
    kvtest::ShownBoxResponder boxes;
    DesktopUser user;
    QString start;
    QDate dayBefore;
    QPointer<QCalendarWidget> calendar;
    const auto calendarHasTheKeys = [&calendar] {
        QWidget* focus = QApplication::focusWidget();
        return calendar && calendar->isVisible() && focus && (focus == calendar || calendar->isAncestorOf(focus));
    };
    user.in(QStringLiteral("frm3Main"), [&](QWidget*) { kvtest::chooseMainMenu(main, 2, QStringLiteral("Neuen Spielplan anlegen")); });
    user.in(QStringLiteral("frm3SpielplanAnlegenNeu"), [&](QWidget* w) {
        start = kvtest::control<QLineEdit>(w, QStringLiteral("txtTTMMJJJJ"))->text();
        dayBefore = QDate::fromString(start, QStringLiteral("dd.MM.yyyy")).addDays(-1);
        auto* bis = kvtest::control<QLineEdit>(w, QStringLiteral("txtTTMMJJJJBis"));
        kvtest::typeIntoField(kvtest::control<QLineEdit>(w, QStringLiteral("txtAnpfiffLetztesSpiel")), QStringLiteral("23:59"));
        DesktopUser::click(bis);
        DesktopUser::key(Qt::Key_A, Qt::ControlModifier);
        DesktopUser::type(dayBefore.toString(QStringLiteral("dd.MM.yyyy")));
        DesktopUser::click(kvtest::control(w, QStringLiteral("txtTTMMJJJJBisKalender")));
        calendar = w->findChild<QCalendarWidget*>(QStringLiteral("calTTMMJJJJBis"));
    });
    user.once(QStringLiteral("the calendar shown with the keys"), calendarHasTheKeys, [&] {
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
        EXPECT_EQ(calendar->selectedDate(), dayBefore);
        DesktopUser::key(Qt::Key_Right);
        DesktopUser::key(Qt::Key_Right);
        DesktopUser::key(Qt::Key_Return);
    });
    user.in(QStringLiteral("frm3SpielplanAnlegenNeu"), [&](QWidget* w) {
        EXPECT_TRUE(!calendar || !calendar->isVisible());
        auto* bis = kvtest::control<QLineEdit>(w, QStringLiteral("txtTTMMJJJJBis"));
        EXPECT_EQ(bis->text(), dayBefore.addDays(2).toString(QStringLiteral("dd.MM.yyyy")));
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
        // F4 opens it again; Escape closes it and leaves the field's text.
        DesktopUser::click(bis);
        DesktopUser::key(Qt::Key_A, Qt::ControlModifier);
        DesktopUser::type(dayBefore.toString(QStringLiteral("dd.MM.yyyy")));
        DesktopUser::key(Qt::Key_F4);
        calendar = w->findChild<QCalendarWidget*>(QStringLiteral("calTTMMJJJJBis"));
    });
    user.once(QStringLiteral("the calendar opened by F4"), calendarHasTheKeys, [&] { DesktopUser::key(Qt::Key_Escape); });
    user.once(QStringLiteral("the calendar closed"), [&calendar] { return !calendar || !calendar->isVisible(); }, [&] {
        QWidget* w = DesktopUser::shown(QStringLiteral("frm3SpielplanAnlegenNeu"));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
        auto* bis = kvtest::control<QLineEdit>(w, QStringLiteral("txtTTMMJJJJBis"));
        EXPECT_EQ(bis->text(), dayBefore.toString(QStringLiteral("dd.MM.yyyy")));
        EXPECT_EQ(QApplication::focusWidget(), bis);
        boxes.expect(QStringLiteral("Das Bis-Datum wurde korrigiert"));
        DesktopUser::key(Qt::Key_Tab);
    });
    user.in(QStringLiteral("frm3SpielplanAnlegenNeu"), [&](QWidget* w) {
        EXPECT_EQ(boxes.titles().size(), 1) << boxes.titles().join(u'|').toStdString();
        EXPECT_EQ(kvtest::control<QLineEdit>(w, QStringLiteral("txtTTMMJJJJBis"))->text(), start);
        DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdAbbrechen")));
    });
    user.in(QStringLiteral("frm3Main"), [](QWidget*) {});
    ASSERT_TRUE(user.run());
}

// The day before the list's start chosen in the calendar of its last game: the two correction
// boxes come, and a Return typed right after the click on the day presses no "Spielplan neu
// anlegen" once they are answered.
TEST_F(DesktopFixtureListRoad, AReturnAfterADayOfTheCalendarCreatesNoList)
{
    using kvtest::DesktopUser;
    for (const int ms : {0, 20, 100}) {
        SCOPED_TRACE(ms);
        kvtest::StartedProgram program(folder);
        ASSERT_TRUE(program.started());
        frm3Main* main = program.mainWindow();
        kvtest::ShownBoxResponder boxes;
        boxes.allowAny(); // the two correction boxes; and a Return typed once they are answered creates the list
        DesktopUser user;
        kvtest::FirstBoxWatch firstBox;
        std::unique_ptr<kvtest::KeysTyped> typed;
        user.in(QStringLiteral("frm3Main"), [&](QWidget*) { kvtest::chooseMainMenu(main, 2, QStringLiteral("Neuen Spielplan anlegen")); });
        user.in(QStringLiteral("frm3SpielplanAnlegenNeu"), [&](QWidget* w) {
            const kvtest::CalendarDay day = dayBeforeTheStartInTheCalendar(w);
            ASSERT_NE(day.viewport, nullptr);
            DesktopUser::clickThroughX(day.viewport, day.at);
            typed = std::make_unique<kvtest::KeysTyped>(QStringLiteral("\n"), ms, firstBox);
        });
        kvtest::settleAfterBoxes(user, QStringLiteral("the boxes answered"));
        user.once(QStringLiteral("the window after the boxes"), [] { return true; }, [&] {
            ASSERT_TRUE(typed);
            // A Return typed once a box shows is that box's: it may answer one of them.
            if (typed->beforeTheBox()) {
                EXPECT_EQ(boxes.texts().filter(QStringLiteral("kann nicht vor")).size(), 2) << boxes.texts().join(u'|').toStdString();
                EXPECT_NE(DesktopUser::shown(QStringLiteral("frm3SpielplanAnlegenNeu")), nullptr) << boxes.texts().join(u'|').toStdString();
            }
            if (QWidget* w = DesktopUser::shown(QStringLiteral("frm3SpielplanAnlegenNeu")))
                DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdAbbrechen")));
            else if (auto* list = qobject_cast<QDialog*>(DesktopUser::shown(QStringLiteral("frm3SpielPlan"))))
                list->QDialog::done(QDialog::Rejected); // the list created by a Return typed late
        });
        ASSERT_TRUE(user.run(60));
        kvtest::deleteOpenDialogs();
    }
}

// The next step of `user`: once the new list is shown and active with every box answered, `act`
// runs with its pairings grid in `pairings`.
void onceTheNewListShows(kvtest::DesktopUser& user, widgets::DataGrid*& pairings, std::function<void()> act)
{
    user.once(
        QStringLiteral("the new list with every box answered"),
        [&pairings] {
            QWidget* w = kvtest::DesktopUser::shown(QStringLiteral("frm3SpielPlan"));
            pairings = w ? kvtest::control<widgets::DataGrid>(w, QStringLiteral("gridSpielplanSP")) : nullptr;
            return pairings && w->isActiveWindow() && kvtest::noBoxPending();
        },
        std::move(act));
}

// Whole pairings typed through the X server right after the click on "Spielplan neu anlegen",
// before the new list or any of its boxes is on the screen: once the boxes of the list's opening
// and of the pairings are answered, each name has landed in its cell, none split, lost or twice.
TEST_F(DesktopFixtureListRoad, PairingsTypedRightAfterTheClickLandEachInItsCell)
{
    using kvtest::DesktopUser;
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    frm3Main* main = program.mainWindow();
    kvtest::ShownBoxResponder boxes; // a person who answers each box with its default
    boxes.allowAny();
    DesktopUser user;
    user.in(QStringLiteral("frm3Main"), [&](QWidget*) { kvtest::chooseMainMenu(main, 2, QStringLiteral("Neuen Spielplan anlegen")); });
    user.in(QStringLiteral("frm3SpielplanAnlegenNeu"), [&](QWidget* w) {
        DesktopUser::clickThroughX(kvtest::control<QPushButton>(w, QStringLiteral("cmdNeuanlage")));
        // Typed on into game 3: what the grid shows is read up to the Tab before it.
        DesktopUser::typeThroughX(QStringLiteral("Schalke\tHertha\tBayern\tDortmund\tMainz"));
    });
    widgets::DataGrid* pairings = nullptr;
    onceTheNewListShows(user, pairings, [&] {
        const auto pairingCells = [&] {
            QStringList cells;
            for (int r = 1; r <= 2; ++r)
                for (const auto& k : {fixturewindow::columns::kHeim, fixturewindow::columns::kGast})
                    cells << pairings->cellText(r, k);
            return cells << QString::number(pairings->currentRowNumber());
        };
        // Each box holds the keys read meanwhile and sends them on after it: the X server
        // is read until a round leaves the grid as it was.
        QStringList cells;
        for (int round = 0; round < 10 && (round < 9 || cells != pairingCells()); ++round) {
            cells = pairingCells();
            DesktopUser::waitForX();
            kvtest::waitUntil(kvtest::noBoxPending);
            kvtest::processEvents();
        }
        cells = pairingCells();
        cells.removeLast();
        EXPECT_EQ(cells, (QStringList{QStringLiteral("Schalke"), QStringLiteral("Hertha BSC"), QStringLiteral("FC Bayern München"),
                                      QStringLiteral("Borussia Dortmund")}));
        EXPECT_EQ(pairings->currentRowNumber(), 3);
        EXPECT_EQ(pairings->currentColumnKey(), fixturewindow::columns::kHeim);
        boxes.expect(QStringLiteral("Sollen die Änderungen gespeichert werden?"), QStringLiteral("cmdNein"));
        DesktopUser::click(kvtest::control<QPushButton>(pairings->window(), QStringLiteral("cmdBeenden")));
    });
    user.in(QStringLiteral("frm3Main"), [](QWidget*) {});
    ASSERT_TRUE(user.run());
}


// Pairings typed on into a box that comes up mid-word (a team's land and league can be set):
// the keys typed before the box had the keyboard wait for after it, and a Return typed into the
// box once it shows answers it with its default ("Nicht einsetzen"), whatever waits behind it.
TEST_F(DesktopFixtureListRoad, AReturnTypedIntoABoxThatCameUpMidWordAnswersIt)
{
    using kvtest::DesktopUser;
    for (const int ms : {20, 100}) {
        SCOPED_TRACE(ms);
        kvtest::StartedProgram program(folder);
        ASSERT_TRUE(program.started());
        frm3Main* main = program.mainWindow();
        bool personAnswers = true;
        kvtest::ShownBoxResponder boxes;
        boxes.allowAny().answerOnceTyped([&] { return personAnswers; });
        DesktopUser user;
        kvtest::FirstBoxWatch firstBox;
        std::unique_ptr<kvtest::KeysTyped> typed;
        user.in(QStringLiteral("frm3Main"), [&](QWidget*) { kvtest::chooseMainMenu(main, 2, QStringLiteral("Neuen Spielplan anlegen")); });
        user.in(QStringLiteral("frm3SpielplanAnlegenNeu"), [&](QWidget* w) {
            DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdNeuanlage")));
        });
        widgets::DataGrid* pairings = nullptr;
        onceTheNewListShows(user, pairings, [&] {
            personAnswers = false;
            typed = std::make_unique<kvtest::KeysTyped>(QStringLiteral("Bayern\tDortmund"), ms, firstBox);
        });
        user.once(
            QStringLiteral("the box about land and league, the typing done"),
            [&] {
                auto* box = qobject_cast<widgets::MessageBoxWindow*>(QApplication::activeModalWidget());
                return typed && typed->done() && box && box->isActiveWindow() && box->onScreen()
                    && box->windowTitle().contains(QStringLiteral("Land und Liga"));
            },
            [&] { DesktopUser::typeThroughX(QStringLiteral("\n")); });
        // The person answers again only the boxes after that one.
        user.once(
            QStringLiteral("the box about land and league answered"),
            [&] {
                auto* box = qobject_cast<widgets::MessageBoxWindow*>(QApplication::activeModalWidget());
                return !box || !box->windowTitle().contains(QStringLiteral("Land und Liga"));
            },
            [&] { personAnswers = true; });
        kvtest::settleAfterBoxes(user, QStringLiteral("the boxes answered"));
        user.in(QStringLiteral("frm3SpielPlan"), [&](QWidget* w) {
            EXPECT_EQ(pairings->cellText(1, fixturewindow::columns::kHeim), QStringLiteral("FC Bayern München"));
            // The Return answered the box ("Nicht einsetzen"); the person answered none of its kind.
            EXPECT_TRUE(pairings->cellText(1, fixturewindow::columns::kLandKZ).isEmpty());
            EXPECT_TRUE(boxes.titles().filter(QStringLiteral("Land und Liga")).isEmpty()) << boxes.titles().join(u'|').toStdString();
            // What was typed before the box had the keyboard went on in the away cell, in order.
            const QString away = pairings->cellText(1, fixturewindow::columns::kGast);
            EXPECT_TRUE(QStringLiteral("Dortmund").startsWith(away) || away == QStringLiteral("Borussia Dortmund")) << away.toStdString();
            boxes.expect(QStringLiteral("Sollen die Änderungen gespeichert werden?"), QStringLiteral("cmdNein"));
            DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdBeenden")));
        });
        user.in(QStringLiteral("frm3Main"), [](QWidget*) {});
        ASSERT_TRUE(user.run(30));
    }
}

// Return on "Spielplan neu anlegen" (or a click on it) and pairings typed behind it through the X server, at once or
// 20 or 50 ms a key, before the new list or its boxes are on the screen: once the boxes are
// answered, the names have landed in order in the cells they were typed for, or nowhere; never
// out of order, never in the other cell. An Escape typed behind the Return leaves the keyboard
// where the list shows its current cell.
TEST_F(DesktopFixtureListRoad, KeysTypedBehindTheReturnLandInOrderOrNowhere)
{
    using kvtest::DesktopUser;
    const struct {
        const char* what;
        bool click; // else Return on the button
        const char* keys;
    } cases[] = {{"pairings", false, "\nSchalke\tHertha\tBayern"},
                 {"Escape", false, "\n\x1b"},
                 {"pairings after a click", true, "Schalke\tHertha\tBayern"}};
    for (const int ms : {0, 20, 50})
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(ms) + " ms a key");
        kvtest::StartedProgram program(folder);
        ASSERT_TRUE(program.started());
        frm3Main* main = program.mainWindow();
        std::unique_ptr<kvtest::KeysTyped> typed;
        // A person who answers each box with its default once done typing: a key typed while a
        // box shows is the box's.
        kvtest::ShownBoxResponder boxes;
        boxes.allowAny().answerOnceTyped([&] { return !typed || typed->done(); });
        DesktopUser user;
        kvtest::FirstBoxWatch firstBox;
        user.in(QStringLiteral("frm3Main"), [&](QWidget*) { kvtest::chooseMainMenu(main, 2, QStringLiteral("Neuen Spielplan anlegen")); });
        user.in(QStringLiteral("frm3SpielplanAnlegenNeu"), [&](QWidget* w) {
            auto* cmdNeuanlage = kvtest::control<QPushButton>(w, QStringLiteral("cmdNeuanlage"));
            ASSERT_TRUE(cmdNeuanlage->hasFocus());
            if (c.click)
                DesktopUser::clickThroughX(cmdNeuanlage);
            typed = std::make_unique<kvtest::KeysTyped>(QString::fromUtf8(c.keys), ms, firstBox);
        });
        widgets::DataGrid* pairings = nullptr;
        onceTheNewListShows(user, pairings, [&] {
            typed->finish();
            for (int round = 0; round < 5; ++round) {
                DesktopUser::waitForX();
                kvtest::waitUntil(kvtest::noBoxPending);
                kvtest::processEvents();
            }
            const QString home = pairings->cellText(1, fixturewindow::columns::kHeim);
            const QString away = pairings->cellText(1, fixturewindow::columns::kGast);
            // In order in its own cell, or nowhere: the name typed, or what is left of it
            // once a box that came up meanwhile took the keys typed into it (a name the
            // league knows is completed).
            const auto inOrder = [](const QString& cell, const QString& typed, const QString& known) {
                if (cell == known)
                    return true;
                qsizetype at = 0;
                for (const QChar ch : cell)
                    if ((at = typed.indexOf(ch, at)) < 0)
                        return false;
                    else
                        ++at;
                return true;
            };
            EXPECT_TRUE(inOrder(home, QStringLiteral("Schalke"), QStringLiteral("FC Schalke 04"))) << home.toStdString();
            EXPECT_TRUE(inOrder(away, QStringLiteral("Hertha"), QStringLiteral("Hertha BSC"))) << away.toStdString();
            // The last name has no Tab behind it: it is still in its cell's editor.
            const auto* editing = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            const bool inNext = editing && pairings->isAncestorOf(editing) && pairings->currentRowNumber() == 2
                && pairings->currentColumnKey() == fixturewindow::columns::kHeim;
            const QString next = inNext ? editing->text() : pairings->cellText(2, fixturewindow::columns::kHeim);
            EXPECT_TRUE(inOrder(next, QStringLiteral("Bayern"), QStringLiteral("FC Bayern München"))) << next.toStdString();
            // Typed all at once, before any box showed, every key was typed for the list: the
            // names land whole, none cut or missing a key.
            if (ms == 0 && std::string(c.what) != "Escape") {
                const QStringList cells{home, away, next};
                EXPECT_TRUE((QStringList{QStringLiteral("Schalke"), QStringLiteral("FC Schalke 04")}.contains(home))) << cells.join(u'|').toStdString();
                EXPECT_TRUE((QStringList{QStringLiteral("Hertha"), QStringLiteral("Hertha BSC")}.contains(away))) << cells.join(u'|').toStdString();
                EXPECT_TRUE((QStringList{QStringLiteral("Bayern"), QStringLiteral("FC Bayern München")}.contains(next))) << cells.join(u'|').toStdString();
            }
            // The keyboard is where the list shows its current cell.
            QWidget* focus = QApplication::focusWidget();
            EXPECT_TRUE(focus && (focus == pairings || pairings->isAncestorOf(focus)))
                << (focus ? focus->objectName().toStdString() : std::string("none"));
            // The list is left without its questions: what they ask depends on what landed.
            static_cast<QDialog*>(pairings->window())->QDialog::done(QDialog::Rejected);
        });
        user.in(QStringLiteral("frm3Main"), [](QWidget*) {});
        ASSERT_TRUE(user.run());
    }
}

} // namespace

// A list for the week exists already; the person clicks "Spielplan neu anlegen" and types on
// ("abc" Return) at once or 20 or 100 ms a key while the machine is slow (the box asking whether
// to read the list in is drawn a second after it was mapped): nothing typed before it was on the
// screen answers it. The person answers "Nein": the dialog stays.
TEST_F(DesktopFixtureListRoad, NothingTypedBeforeTheSlowQuestionOfAnExistingListAnswersIt)
{
    using kvtest::DesktopUser;
    for (const int ms : {0, 20, 100}) {
    SCOPED_TRACE(ms);
    kvtest::TempProgramFolder own; // each timing on a program of its own
    kvtest::StartedProgram program(own);
    ASSERT_TRUE(program.started());
    frm3Main* main = program.mainWindow();
    // The list's file as the dialog names it (the dialog proposes the week after a list made).
    const auto listFile = [](QWidget* w) {
        return platform::resolvePath(g_WETTART_sSpielplanOrdner + kvtest::control<QPushButton>(w, QStringLiteral("cmdSpielplanDatei"))->text());
    };
    QString made;
    {
        kvtest::ShownBoxResponder boxes; // the week's list made once
        boxes.allowAny();
        DesktopUser user;
        user.in(QStringLiteral("frm3Main"), [&](QWidget*) { kvtest::chooseMainMenu(main, 2, QStringLiteral("Neuen Spielplan anlegen")); });
        user.in(QStringLiteral("frm3SpielplanAnlegenNeu"), [&](QWidget* w) {
            made = listFile(w);
            DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdNeuanlage")));
        });
        user.in(QStringLiteral("frm3SpielPlan"), [&](QWidget* w) { static_cast<QDialog*>(w)->QDialog::done(QDialog::Rejected); });
        user.in(QStringLiteral("frm3Main"), [](QWidget*) {});
        ASSERT_TRUE(user.run());
        ASSERT_TRUE(QFile::exists(made)) << made.toStdString();
    }
    {
        std::unique_ptr<kvtest::KeysTyped> typed;
        // The person reads each box once done typing; the question is answered "Nein".
        kvtest::ShownBoxResponder boxes;
        boxes.expect(QStringLiteral("Spielplan besteht bereits"), QStringLiteral("cmdNein")).allowAny().answerOnceTyped([&] {
            return typed && typed->done();
        });
        const kvtest::SlowBoxes slow([&] { return !typed || typed->done(); }); // after the responder, which shows boxes as the program does
        kvtest::FirstBoxWatch firstBox;
        DesktopUser user;
        user.in(QStringLiteral("frm3Main"), [&](QWidget*) { kvtest::chooseMainMenu(main, 2, QStringLiteral("Neuen Spielplan anlegen")); });
        user.in(QStringLiteral("frm3SpielplanAnlegenNeu"), [&](QWidget* w) {
            // The week the dialog proposes has a list (the one made above, by another name).
            ASSERT_TRUE(QFile::copy(made, listFile(w))) << listFile(w).toStdString();
            DesktopUser::clickThroughX(kvtest::control<QPushButton>(w, QStringLiteral("cmdNeuanlage")));
            typed = std::make_unique<kvtest::KeysTyped>(QStringLiteral("abc\n"), ms, firstBox);
        });
        kvtest::settleAfterBoxes(user, QStringLiteral("the question answered"));
        user.in(QStringLiteral("frm3SpielplanAnlegenNeu"), [&](QWidget* w) {
            EXPECT_EQ(boxes.titles().filter(QStringLiteral("Spielplan besteht bereits")).size(), 1) << boxes.titles().join(u'|').toStdString();
            EXPECT_EQ(boxes.answers(), std::vector<int>{vbNo});
            DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdAbbrechen")));
        });
        // The archive's list the dialog was opened from.
        user.in(QStringLiteral("frm3SpielPlan"), [&](QWidget* w) { static_cast<QDialog*>(w)->QDialog::done(QDialog::Rejected); });
        user.in(QStringLiteral("frm3Main"), [](QWidget*) {});
        ASSERT_TRUE(user.run(60)) << boxes.titles().join(u'|').toStdString();
    }
    }
}
