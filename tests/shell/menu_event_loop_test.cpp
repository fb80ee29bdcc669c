// The main window's menu as the user meets it: the real popup of a menu button, windows
// opened modally in their own event loop.
#include "core/bettype_values.h"
#include "core/main_state.h"
#include "shell/frm3main.h"
#include "shell/main_menu_bar.h"
#include "shell/frm3user.h"
#include "shell/settings_bettype_frame.h"
#include "shell/window_registry.h"
#include "support/desktop_steps.h"
#include "support/message_box_responder.h"
#include "support/program_start.h"
#include "support/ui_helpers.h"
#include "widgets/window_opener.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class MenuEventLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        program_ = std::make_unique<kvtest::StartedProgram>(folder_);
        ASSERT_TRUE(program_->started());
        boxes_.allowAny();
    }
    void TearDown() override
    {
        for (const char* name : {"frm3WettartUser", "frm3User"})
            kvtest::deleteWindows(QString::fromLatin1(name));
        program_.reset();
    }

    kvtest::TempProgramFolder folder_;
    kvtest::MessageBoxResponder boxes_;
    std::unique_ptr<kvtest::StartedProgram> program_;
};

// The first switch to a bet type without its user settings, chosen in the real menu with
// windows opened modally: the settings window has nothing to edit and closes at once, the
// activation that follows it runs, and the menu bar answers again. A modal loop left
// running behind the closed window would never end: a nested loop that waits for events
// while no modal window or menu shows is that hang, and the check ends it and fails.
TEST_F(MenuEventLoopTest, FirstSwitchToABetTypeWithoutUserSettingsLeavesTheMenuWorking)
{
    frm3Main* f = program_->mainWindow();
    ASSERT_TRUE(windowExists(QStringLiteral("frm3WettartUser")));
    ASSERT_FALSE(folder_.exists(QStringLiteral("INI/USER-DE15.INI")));
    const int entry = kvtest::betTypeMenuItem(f, QStringLiteral("DE15"));
    ASSERT_GT(entry, 0);
    widgets::setOpenMode(widgets::OpenMode::Modal);

    bool hung = false;
    const kvtest::WhenNestedLoopWaits check([&hung] {
        if (!kvtest::nothingShownEndsALoop())
            return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->objectName() == QLatin1String("frm3WettartUser") && !d->isVisible()) {
                hung = true;
                d->show();
                d->done(QDialog::Rejected);
            }
    });

    QToolButton* button = f->menuButton(7);
    kvtest::chooseWhenShown(button->menu(), f->menuEntry(7, entry));
    kvtest::clickAt(button, QPoint(button->width() / 2, button->height() / 2));
    kvtest::processEvents();

    EXPECT_FALSE(hung) << "the settings window closed while opening and its modal loop kept running";
    EXPECT_EQ(g_WETTART_sWettartKZ, QStringLiteral("DE15"));
    EXPECT_TRUE(folder_.exists(QStringLiteral("INI/USER-DE15.INI")));
    EXPECT_TRUE(f->coolbar()->isEnabled());
    EXPECT_TRUE(f->menuEntry(7, 3)->text().startsWith(QStringLiteral("DE15")));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// "Wettart wechseln" in the general settings lists the other bet types; the chosen one is
// switched to once the window has closed.
TEST_F(MenuEventLoopTest, GeneralSettingsSwitchTheBetType)
{
    ASSERT_TRUE(openRegisteredWindow(QStringLiteral("frm3User")));
    QPointer<frm3User> u;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* candidate = qobject_cast<frm3User*>(w); candidate && candidate->isVisible())
            u = candidate;
    ASSERT_FALSE(u.isNull());
    kvtest::click(u->betTypeFrame()->cmdWettartÖffnen());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* de15 = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().startsWith(QStringLiteral("DE15")))
            de15 = a;
    ASSERT_NE(de15, nullptr);
    EXPECT_FALSE(de15->icon().isNull()); // the country's flag
    kvtest::clickAt(menu, menu->actionGeometry(de15).center());
    kvtest::processEvents();
    EXPECT_TRUE(u.isNull() || !u->isVisible());
    EXPECT_EQ(g_WETTART_sWettartKZ, QStringLiteral("DE15"));
    EXPECT_TRUE(program_->mainWindow()->coolbar()->isEnabled());
}

} // namespace
