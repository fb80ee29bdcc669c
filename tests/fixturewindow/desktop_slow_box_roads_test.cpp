// Boxes of the fixture lists on a slow machine (each box drawn a second after it was mapped, when
// the window manager may have handed it the keyboard already), with keys typed before it, as it
// maps, and a close request: nothing typed before a box was on the screen answers it; the
// person answers it once it shows.
#include "fixtures/fixture_list.h"
#include "fixturewindow/new_list_desktop_test.h"
#include "shell/frm3main.h"
#include "support/clock_random.h"
#include "support/desktop_steps.h"
#include "support/paced_keys.h"
#include "support/program_start.h"
#include "support/shown_box_responder.h"
#include "support/ui_helpers.h"
#include "widgets/message_box_types.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Each road a suite of its own: each takes long on a slow machine.
class DesktopSlowBoxOfTheCalendar : public NewListDesktopTest {};
class DesktopSlowBoxOfANewList : public NewListDesktopTest {};

} // namespace

// A day before the begin chosen in the end date's calendar with Return, and keys typed on behind
// it: nothing typed before the correction of the end date was on the screen answers it; the
// person answers it, the end date is the begin's, and the dialog stays.
TEST_F(DesktopSlowBoxOfTheCalendar, NothingTypedBeforeTheCorrectionOfAChosenEndDateAnswersIt)
{
    using kvtest::DesktopUser;
    const QString corrected = QStringLiteral("Das Bis-Datum wurde korrigiert");
    kvtest::TempProgramFolder folder;
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    frm3Main* main = program.mainWindow();
    for (const kvtest::SlowBoxKeys& c : kvtest::slowBoxKeys()) {
        kvtest::SlowBoxCase road(c, corrected);
        SCOPED_TRACE(road.typing.trace());
        DesktopUser user;
        QString begin;
        user.in(QStringLiteral("frm3Main"), [&](QWidget*) { kvtest::chooseMainMenu(main, 2, QStringLiteral("Neuen Spielplan anlegen")); });
        user.in(QStringLiteral("frm3SpielplanAnlegenNeu"), [&](QWidget* w) {
            begin = kvtest::control<QLineEdit>(w, QStringLiteral("txtTTMMJJJJ"))->text();
            const QDate day = QDate::fromString(begin, QStringLiteral("dd.MM.yyyy"));
            ASSERT_TRUE(day.isValid()) << begin.toStdString();
            // The calendar opens on the end date: the day before the begin.
            kvtest::control<QLineEdit>(w, QStringLiteral("txtTTMMJJJJBis"))->setText(day.addDays(-1).toString(QStringLiteral("dd.MM.yyyy")));
            DesktopUser::clickThroughX(kvtest::control<QWidget>(w, QStringLiteral("txtTTMMJJJJBisKalender")));
        });
        user.once(
            QStringLiteral("the calendar open"), [] { return qobject_cast<QCalendarWidget*>(QApplication::activePopupWidget()) != nullptr; },
            [&] { road.typing.atStep(QStringLiteral("\n")); });
        kvtest::settleAfterBoxes(user, QStringLiteral("the correction answered"));
        user.in(QStringLiteral("frm3SpielplanAnlegenNeu"), [&](QWidget* w) {
            EXPECT_EQ(kvtest::answersTo(road.boxes, corrected), std::vector<int>{vbOK}) << road.boxes.titles().join(u'|').toStdString();
            EXPECT_EQ(kvtest::control<QLineEdit>(w, QStringLiteral("txtTTMMJJJJBis"))->text(), begin);
            DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdAbbrechen")));
        });
        user.in(QStringLiteral("frm3Main"), [](QWidget*) {});
        ASSERT_TRUE(user.run(60)) << road.boxes.titles().join(u'|').toStdString();
    }
}

// A new list of the week, made with a click on "Spielplan neu anlegen" and keys typed on behind
// it: nothing typed before its note "Dieser Spielplan ist noch nicht bekannt" was on the screen
// answers it; the person answers it ("Ja": the note is deleted).
TEST_F(DesktopSlowBoxOfANewList, NothingTypedBeforeTheNoteOfAListNotYetKnownAnswersIt)
{
    using kvtest::DesktopUser;
    const QString unknown = QStringLiteral("Dieser Spielplan ist noch nicht bekannt");
    for (const kvtest::SlowBoxKeys& c : kvtest::slowBoxKeys()) {
        kvtest::TempProgramFolder folder; // each on a program of its own: the same week's list again
        kvtest::StartedProgram program(folder);
        ASSERT_TRUE(program.started());
        frm3Main* main = program.mainWindow();
        kvtest::SlowBoxCase road(c, unknown, QStringLiteral("cmdJa"));
        SCOPED_TRACE(road.typing.trace());
        DesktopUser user;
        user.in(QStringLiteral("frm3Main"), [&](QWidget*) { kvtest::chooseMainMenu(main, 2, QStringLiteral("Neuen Spielplan anlegen")); });
        user.in(QStringLiteral("frm3SpielplanAnlegenNeu"), [&](QWidget* w) {
            DesktopUser::clickThroughX(kvtest::control<QPushButton>(w, QStringLiteral("cmdNeuanlage")));
            road.typing.atStep();
        });
        kvtest::settleAfterBoxes(user, QStringLiteral("the note answered"));
        user.in(QStringLiteral("frm3SpielPlan"), [&](QWidget* w) {
            EXPECT_EQ(kvtest::answersTo(road.boxes, unknown), std::vector<int>{vbYes}) << road.boxes.titles().join(u'|').toStdString();
            EXPECT_TRUE(g_SPIELPLAN_sInfoTitel.isEmpty());
            static_cast<QDialog*>(w)->QDialog::done(QDialog::Rejected);
        });
        user.in(QStringLiteral("frm3Main"), [](QWidget*) {});
        ASSERT_TRUE(user.run(60)) << road.boxes.titles().join(u'|').toStdString();
    }
}
