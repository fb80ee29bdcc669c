// The tip import's question before a text file is deleted, on a slow machine (the box drawn a
// second after it was mapped, when the window manager may have handed it the keyboard already),
// with keys typed before it, as it maps, and a close request: nothing typed before the box was
// on the screen answers it; the person answers it once it shows.
#include "core/bettype_values.h"
#include "platform/path_resolver.h"
#include "shell/frm3main.h"
#include "widgets/message_box_types.h"
#include "support/clock_random.h"
#include "support/desktop_steps.h"
#include "support/paced_keys.h"
#include "support/program_start.h"
#include "support/shown_box_responder.h"
#include "support/ui_helpers.h"
#include "widgets/data_grid.h"

#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class DesktopSlowBoxOfTheTipImport : public ::testing::Test {
protected:
    void SetUp() override { KV_DESKTOP_ONLY(); }
    void TearDown() override { kvtest::deleteWindows(QStringLiteral("frm3TippImport")); }
    kvtest::TempProgramFolder folder;
    kvtest::FixedClock clock;
};

} // namespace

// A text file of the import folder deleted with a click on its button, and keys typed on behind
// the click: the person answers the question "Ja", and the file is deleted; a key typed before
// the question showed would have answered "Nein" and kept it.
TEST_F(DesktopSlowBoxOfTheTipImport, NothingTypedBeforeTheQuestionToDeleteAFileAnswersIt)
{
    using kvtest::DesktopUser;
    const QString question = QStringLiteral("Löschen eines Tipps - Sicherheitsabfrage");
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    frm3Main* main = program.mainWindow();
    const QString file = platform::resolvePath(g_WETTART_sTippOrdner + QStringLiteral("A.TXT"));
    for (const kvtest::SlowBoxKeys& c : kvtest::slowBoxKeys()) {
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
            f.write("1021012102121\r\n");
        }
        kvtest::SlowBoxCase road(c, question, QStringLiteral("cmdJa"));
        SCOPED_TRACE(road.typing.trace());
        DesktopUser user;
        user.in(QStringLiteral("frm3Main"), [&](QWidget*) { kvtest::chooseMainMenu(main, 1, QStringLiteral("Importieren")); });
        user.in(QStringLiteral("frm3TippImport"), [&](QWidget* w) {
            auto* files = kvtest::control<widgets::DataGrid>(w, QStringLiteral("gridTextdateien"));
            ASSERT_EQ(files->gridRowCount(), 1);
            DesktopUser::clickThroughX(kvtest::control<QPushButton>(w, QStringLiteral("cmdDateiLöschen")));
            road.typing.atStep();
        });
        kvtest::settleAfterBoxes(user, QStringLiteral("the question answered"));
        user.in(QStringLiteral("frm3TippImport"), [&](QWidget* w) {
            EXPECT_EQ(kvtest::answersTo(road.boxes, question), std::vector<int>{vbYes}) << road.boxes.titles().join(u'|').toStdString();
            EXPECT_FALSE(QFile::exists(file));
            DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdBeenden")));
        });
        user.in(QStringLiteral("frm3Main"), [](QWidget*) {});
        ASSERT_TRUE(user.run(60)) << road.boxes.titles().join(u'|').toStdString();
    }
}
