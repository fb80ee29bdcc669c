// The older guarantee calculator on a real desktop: opened from the systems menu, a standard
// system chosen in its file list with the mouse, its guarantee computed, the window still on
// the screen, and the table printed to a PDF file through the print dialog.
#include "core/recent_tips.h"
#include "shell/frm3main.h"
#include "support/clock_random.h"
#include "support/desktop_steps.h"
#include "support/program_start.h"
#include "support/shown_box_responder.h"
#include "support/ui_helpers.h"
#include "systems/systems_state.h"
#include "tipplan/tip_basis.h"
#include "systems_fixture.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(DesktopOlderCalculatorRoad, StandardSystemComputedAndPrinted)
{
    // The macro comes before anything is built, so a run without a desktop has nothing to undo.
    KV_DESKTOP_ONLY();
    using kvtest::DesktopUser;
    kvtest::TempProgramFolder folder;
    systemstest::writeSmallStandardSystem(folder);
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    systemstest::chooseSmallStandardSystem(folder);
    // QTemporaryDir deletes its folder when it goes out of scope, so the PDF has to be read before
    // the test body ends.
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("garantie-kv2.pdf"));
    frm3Main* main = program.mainWindow();
    kvtest::ShownBoxResponder boxes;
    DesktopUser user;
    // Each in() names the window its step works on, and the steps are run in this order by run()
    // below. The lambdas hold references to main and boxes, so these locals must outlive that
    // call.
    user.in(QStringLiteral("frm3Main"), [&](QWidget*) { kvtest::chooseMainMenu(main, 6, QStringLiteral("Garantieberechnung aus KV2")); });
    user.in(QStringLiteral("frm3GarantieBerechnen"), [&](QWidget* w) {
        auto* files = kvtest::control<QListWidget>(w, QStringLiteral("fileDateiListe"));
        const QList<QListWidgetItem*> found = files->findItems(QStringLiteral("S3-02-01.SYSTEM"), Qt::MatchExactly);
        // A failed ASSERT inside a lambda leaves only this step; the test body goes on.
        ASSERT_EQ(found.size(), 1);
        // An entry scrolled out of view has no clickable place in the viewport, so the list is
        // scrolled before its rectangle is asked for.
        files->scrollToItem(found.front());
        DesktopUser::click(files->viewport(), Qt::LeftButton, files->visualItemRect(found.front()).center());
        EXPECT_EQ(files->currentItem(), found.front());
        EXPECT_EQ(kvtest::control<QLabel>(w, QStringLiteral("lblGarantie_1"))->text(), QStringLiteral("unbek."));
        // The answer is registered before the click, because the box comes up while the click is
        // still being handled.
        boxes.expect(QStringLiteral("Fertig"), QStringLiteral("cmdJa"));
        DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdBerechnen")));
        EXPECT_NE(kvtest::control<QLabel>(w, QStringLiteral("lblGarantie_1"))->text(), QStringLiteral("unbek."));
        EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry())) << w->width() << "x" << w->height();
        DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdDrucken")));
    });
    kvtest::printToPdfFile(user, pdf);
    user.in(QStringLiteral("frm3GarantieBerechnen"), [&](QWidget* w) {
        DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdBeenden")));
    });
    // This empty step asks only that the main window is there again after the calculator was
    // closed.
    user.in(QStringLiteral("frm3Main"), [](QWidget*) {});
    ASSERT_TRUE(user.run());
    EXPECT_TRUE(QFile::exists(folder.path() + QStringLiteral("/StandardSysteme/S3-02-01-GAR-TOTAL.TXT")));
    EXPECT_TRUE(kvtest::pdfTextOf(pdf).contains(QStringLiteral("S3-02-01")));
}

} // namespace
