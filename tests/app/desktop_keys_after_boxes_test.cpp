// A Return typed through the X server right after the click on "Löschen", before the question
// whether to delete is on the screen: it answers no question (its default "Nein"), which the
// person answers. The key comes at once with the click, or 20 or 100 ms after it; one typed
// once the question shows is the question's and is not held to the rule.
#include "shell/frm3main.h"
#include "support/clock_random.h"
#include "support/desktop_steps.h"
#include "support/paced_keys.h"
#include "support/program_start.h"
#include "support/shown_box_responder.h"
#include "support/ui_helpers.h"
#include "syndicate/frm3tgmitspieler.h"
#include "syndicate/grid_columns.h"
#include "syndicate/syndicate_state.h"
#include "widgets/data_grid.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

using kvtest::DesktopUser;

class DesktopKeysAfterBoxes : public ::testing::Test {
protected:
    void SetUp() override { KV_DESKTOP_ONLY(); }
    void TearDown() override { kvtest::deleteOpenDialogs(); }
    kvtest::TempProgramFolder folder;
    kvtest::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))};
};

// A member's row deleted with "Löschen", a Return typed right after the click: the question
// whether to delete is answered by the person ("Ja"), not by the Return (its default "Nein").
TEST_F(DesktopKeysAfterBoxes, AReturnAfterTheClickOnLöschenAnswersNoQuestion)
{
    for (const int ms : {0, 20, 100}) {
        SCOPED_TRACE(ms);
        kvtest::StartedProgram program(folder);
        ASSERT_TRUE(program.started());
        g_TG_sDropBoxPfad = folder.path() + QLatin1Char('/');
        frm3Main* main = program.mainWindow();
        kvtest::ShownBoxResponder boxes;
        boxes.allowAny();
        DesktopUser user;
        kvtest::FirstBoxWatch firstBox;
        std::unique_ptr<kvtest::KeysTyped> typed;
        int rows = 0;
        user.in(QStringLiteral("frm3Main"), [&](QWidget*) { kvtest::chooseMainMenu(main, 8, QStringLiteral("Mitspielerstamm")); });
        user.in(QStringLiteral("frm3TGMitspieler"), [&](QWidget* window) {
            auto* w = static_cast<frm3TGMitspieler*>(window);
            for (const char* code : {"10001-MG", "10002-KS"}) {
                DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdAddNew")));
                const int row = w->grid()->gridRowCount();
                kvtest::typeIntoGridCell(w->grid(), row, syndicate::columns::kKennung, QString::fromLatin1(code));
                kvtest::typeIntoGridCell(w->grid(), row, syndicate::columns::kFamilienname, QStringLiteral("Müller"));
            }
            rows = w->grid()->gridRowCount();
            DesktopUser::click(w->grid()->viewport(), Qt::LeftButton, kvtest::cellCentre(w->grid(), 1, syndicate::columns::kFamilienname));
            boxes.expect(QStringLiteral("löschen"), QStringLiteral("cmdJa"));
            DesktopUser::clickThroughX(kvtest::control<QPushButton>(w, QStringLiteral("cmdDelete")));
            typed = std::make_unique<kvtest::KeysTyped>(QStringLiteral("\n"), ms, firstBox);
        });
        kvtest::settleAfterBoxes(user, QStringLiteral("the question answered"));
        user.in(QStringLiteral("frm3TGMitspieler"), [&](QWidget* window) {
            auto* w = static_cast<frm3TGMitspieler*>(window);
            ASSERT_TRUE(typed);
            if (typed->beforeTheBox()) {
                EXPECT_EQ(w->grid()->gridRowCount(), rows - 1) << boxes.texts().join(u'|').toStdString();
                EXPECT_EQ(boxes.texts().filter(QStringLiteral("löschen")).size(), 1) << boxes.texts().join(u'|').toStdString();
            } else {
                boxes.withdraw(QStringLiteral("löschen"));
            }
            boxes.expect(QStringLiteral("Änderungen speichern"), QStringLiteral("cmdNein"));
            DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdBeenden")));
        });
        user.in(QStringLiteral("frm3Main"), [](QWidget*) {});
        ASSERT_TRUE(user.run(60));
        kvtest::deleteOpenDialogs();
        g_TG_sDropBoxPfad.clear();
    }
}

} // namespace
