// A syndicate window's question whether to save its changes, on a slow machine (the box drawn a
// second after it was mapped, when the window manager may have handed it the keyboard already),
// with keys typed before it, as it maps, and a close request: nothing typed before the box was
// on the screen answers it; the person answers it once it shows.
#include "core/main_state.h"
#include "shell/frm3main.h"
#include "widgets/message_box_types.h"
#include "support/clock_random.h"
#include "support/desktop_steps.h"
#include "support/paced_keys.h"
#include "support/program_start.h"
#include "support/shown_box_responder.h"
#include "support/ui_helpers.h"
#include "syndicate/frm3tgmitspieler.h"
#include "syndicate/syndicate_state.h"
#include "widgets/data_grid.h"
#include "syndicate/grid_columns.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class DesktopSlowBoxOfTheSyndicate : public ::testing::Test {
protected:
    void SetUp() override { KV_DESKTOP_ONLY(); }
    void TearDown() override
    {
        g_TG_sDropBoxPfad.clear();
        kvtest::deleteWindows(QStringLiteral("frm3TGMitspieler"));
    }
    kvtest::TempProgramFolder folder;
    kvtest::FixedClock clock{QDateTime(QDate(2021, 1, 5), QTime(10, 0, 0))}; // Tuesday of week 1
};

} // namespace

// A member typed into the members' window, which is closed with a click, and keys typed on
// behind the click: the person answers "Änderungen speichern" with "Nein" and the window closes;
// a key typed before the question showed would have saved (Return) or kept the window (Escape).
TEST_F(DesktopSlowBoxOfTheSyndicate, NothingTypedBeforeTheQuestionToSaveAnswersIt)
{
    using kvtest::DesktopUser;
    const QString question = QStringLiteral("Änderungen speichern");
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    g_TG_sDropBoxPfad = folder.path() + QLatin1Char('/');
    frm3Main* main = program.mainWindow();
    for (const kvtest::SlowBoxKeys& c : kvtest::slowBoxKeys()) {
        kvtest::SlowBoxCase road(c, question, QStringLiteral("cmdNein"));
        SCOPED_TRACE(road.typing.trace());
        DesktopUser user;
        user.in(QStringLiteral("frm3Main"), [&](QWidget*) { kvtest::chooseMainMenu(main, 8, QStringLiteral("Mitspielerstamm")); });
        user.in(QStringLiteral("frm3TGMitspieler"), [&](QWidget* window) {
            auto* w = static_cast<frm3TGMitspieler*>(window);
            EXPECT_EQ(w->grid()->gridRowCount(), 0); // nothing saved before
            DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdAddNew")));
            kvtest::typeIntoGridCell(w->grid(), w->grid()->gridRowCount(), syndicate::columns::kKennung, QStringLiteral("10001-MG"));
            DesktopUser::clickThroughX(kvtest::control<QPushButton>(w, QStringLiteral("cmdBeenden")));
            road.typing.atStep();
        });
        kvtest::settleAfterBoxes(user, QStringLiteral("the question answered"));
        user.in(QStringLiteral("frm3Main"), [&](QWidget*) {
            EXPECT_EQ(kvtest::answersTo(road.boxes, question), std::vector<int>{vbNo}) << road.boxes.titles().join(u'|').toStdString();
        });
        ASSERT_TRUE(user.run(60)) << road.boxes.titles().join(u'|').toStdString();
    }
}
