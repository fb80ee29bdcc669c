// The slip-printing window of the 15-game bet type, opened from the menu bar right after the
// print settings were set up on a fresh folder: the window is taller than the room below the
// main window's menu bar and is placed at the top of the screen. Once the window manager has
// framed it, its title bar stands on the screen, where the window can be moved and closed.
#include "shell/frm3main.h"
#include "support/clock_random.h"
#include "support/desktop_steps.h"
#include "support/message_box_responder.h"
#include "support/program_start.h"
#include "support/shown_box_responder.h"
#include "support/ui_helpers.h"

#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>
#include <optional>

namespace {

class DesktopSlipWindowPlace : public ::testing::Test {
protected:
    void SetUp() override { KV_DESKTOP_ONLY(); }
    void TearDown() override
    {
        kvtest::deleteWindows(QStringLiteral("frm3ScheinDruck"));
        kvtest::deleteWindows(QStringLiteral("frm3Scheinparameter"));
    }
    kvtest::TempProgramFolder folder;
    kvtest::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))};
};

// Framed by the window manager: its frame reaches beyond the inside.
bool framed(const QWidget* w) { return w->frameGeometry().top() < w->geometry().top(); }

TEST_F(DesktopSlipWindowPlace, TheSlipWindowAfterThePrintSettingsShowsItsTitleBar)
{
    using kvtest::DesktopUser;
    std::optional<kvtest::StartedProgram> program;
    {
        kvtest::MessageBoxResponder notes; // of the bet type's first start
        notes.allowAny().relaxed();
        program.emplace(folder, QString(), 15);
    }
    ASSERT_TRUE(program->started());
    frm3Main* main = program->mainWindow();
    kvtest::ShownBoxResponder boxes;
    boxes.allowAny();
    DesktopUser user;
    QPointer<QWidget> slips;
    user.in(QStringLiteral("frm3Main"), [&](QWidget*) {
        boxes.expect(QStringLiteral("Druckparameter einrichten"));
        kvtest::chooseMainMenu(main, 4, QStringLiteral("Tippschein-Druckparameter"));
    });
    user.in(QStringLiteral("frm3Scheinparameter"),
            [&](QWidget* w) { DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdBeenden"))); });
    user.in(QStringLiteral("frm3Main"), [&](QWidget*) {
        EXPECT_EQ(DesktopUser::shown(QStringLiteral("frm3Scheinparameter")), nullptr);
        kvtest::chooseMainMenu(main, 4, QStringLiteral("Normalschein drucken"));
    });
    user.in(QStringLiteral("frm3ScheinDruck"), [&](QWidget* w) { slips = w; });
    user.once(
        QStringLiteral("the slip window framed"), [&] { return slips && framed(slips); },
        [&] {
            const QRect area = slips->screen()->availableGeometry();
            const QRect frame = slips->frameGeometry();
            EXPECT_GE(frame.top(), area.top()) << "frame " << frame.top() << ", inside " << slips->geometry().top();
            EXPECT_LE(frame.bottom(), area.bottom());
            DesktopUser::click(kvtest::control<QPushButton>(slips, QStringLiteral("cmdBeenden")));
        });
    user.in(QStringLiteral("frm3Main"), [](QWidget*) { EXPECT_EQ(DesktopUser::shown(QStringLiteral("frm3ScheinDruck")), nullptr); });
    ASSERT_TRUE(user.run());
    EXPECT_TRUE(boxes.texts().filter(QStringLiteral("Druckparameter")).size() >= 1) << boxes.texts().join(u'|').toStdString();
}

} // namespace
