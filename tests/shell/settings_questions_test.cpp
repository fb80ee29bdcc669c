// The general settings opened from the main menu (the real popup) of the started program:
// the save question comes only after a real change, and never after an explicit save.
#include "core/control_hints.h"
#include "core/window_titles.h"
#include "shell/frm3main.h"
#include "shell/frm3user.h"
#include "shell/new_tip_settings_frame.h"
#include "support/clock_random.h"
#include "support/message_box_responder.h"
#include "support/program_start.h"
#include "support/ui_helpers.h"
#include "widgets/window_opener.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <optional>

namespace {

const QString kSettingsSaveQuestion = QStringLiteral("Sollen die Eingaben/Änderungen gespeichert werden?");
const QString kSettingsQuestionsIni = QStringLiteral("INI/KelvoraIII.INI");

class SettingsQuestionsTest : public ::testing::Test {
protected:
    void SetUp() override { program.emplace(folder); }
    // The stopped program leaves modal opening behind; later tests of this binary would
    // then block on the first window they open.
    void TearDown() override
    {
        kvtest::deleteWindows(QStringLiteral("frm3User"));
        program.reset();
        widgets::setOpenMode(widgets::OpenMode::NonBlocking);
    }

    // "Wettart" > "Generelle Einstellungen"; the window shown, or nullptr.
    frm3User* openSettings()
    {
        frm3Main* main = program->mainWindow();
        QToolButton* b = main->menuButton(7);
        EXPECT_EQ(main->menuEntry(7, 1)->text(), QStringLiteral("Generelle Einstellungen"));
        kvtest::chooseWhenShown(b->menu(), main->menuEntry(7, 1));
        kvtest::clickAt(b, QPoint(b->width() / 2, b->height() / 2));
        kvtest::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* u = qobject_cast<frm3User*>(w); u && u->isVisible())
                return u;
        return nullptr;
    }

    // Shows every page by its tab, which reorders the window's widgets, and comes back to the first.
    static void visitEveryPage(frm3User* u)
    {
        QTabBar* tabs = u->pages()->tabBar();
        for (int i = tabs->count() - 1; i >= 0; --i) {
            kvtest::clickAt(tabs, tabs->tabRect(i).center());
            ASSERT_EQ(u->pages()->currentIndex(), i);
        }
    }

    kvtest::TempProgramFolder folder;
    kvtest::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))};
    std::optional<kvtest::StartedProgram> program;
};

TEST_F(SettingsQuestionsTest, OpeningAndClosingWithoutAChangeAsksNothing)
{
    ASSERT_TRUE(program->started());
    const QString iniBefore = folder.readText(kSettingsQuestionsIni);
    for (bool visitPages : {false, true}) {
        SCOPED_TRACE(visitPages ? "every page shown" : "closed at once");
        kvtest::MessageBoxResponder boxes; // any box fails the test
        QPointer<frm3User> u = openSettings();
        ASSERT_FALSE(u.isNull());
        if (visitPages)
            visitEveryPage(u);
        kvtest::click(kvtest::control<QPushButton>(&*u, QStringLiteral("cmdBeenden")));
        EXPECT_TRUE(u.isNull() || !u->isVisible());
    }
    EXPECT_EQ(folder.readText(kSettingsQuestionsIni), iniBefore);
}

TEST_F(SettingsQuestionsTest, AChangedValueAsksBeforeClosing)
{
    ASSERT_TRUE(program->started());
    const QString iniBefore = folder.readText(kSettingsQuestionsIni);
    QPointer<frm3User> u = openSettings();
    ASSERT_FALSE(u.isNull());
    kvtest::click(u->tipFrame()->chkDreiwegsprung());
    visitEveryPage(u);
    {
        kvtest::MessageBoxResponder boxes;
        boxes.expect(kSettingsSaveQuestion, vbCancel);
        kvtest::click(kvtest::control<QPushButton>(&*u, QStringLiteral("cmdBeenden")));
        EXPECT_TRUE(boxes.saw(kSettingsSaveQuestion));
        ASSERT_FALSE(u.isNull());
        EXPECT_TRUE(u->isVisible()); // cancelled: the input stays
    }
    kvtest::MessageBoxResponder boxes;
    boxes.expect(kSettingsSaveQuestion, vbNo);
    kvtest::click(kvtest::control<QPushButton>(&*u, QStringLiteral("cmdBeenden")));
    EXPECT_TRUE(boxes.saw(kSettingsSaveQuestion));
    EXPECT_TRUE(u.isNull() || !u->isVisible());
    EXPECT_EQ(folder.readText(kSettingsQuestionsIni), iniBefore);
}

TEST_F(SettingsQuestionsTest, AnExplicitSaveAsksNothingThenOrOnClosing)
{
    ASSERT_TRUE(program->started());
    kvtest::MessageBoxResponder boxes; // any box fails the test
    QPointer<frm3User> u = openSettings();
    ASSERT_FALSE(u.isNull());
    // The whole title shows in the window's title bar (with its buttons).
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    EXPECT_LE(title.horizontalAdvance(u->windowTitle()) + 140, u->width()) << u->windowTitle().toStdString();
    // The long form, with the bet type.
    EXPECT_EQ(u->windowTitle(), core::windowCaption(QStringLiteral("Generelle Einstellungen - KelvoraIII.INI"), false));
    kvtest::typeText(u->tipFrame()->txtInitialen(), QStringLiteral("ab"));
    kvtest::click(kvtest::control<QPushButton>(&*u, QStringLiteral("cmdUserIniSpeichern")));
    EXPECT_TRUE(u->isVisible());
    // The status bar tells where the settings went.
    EXPECT_TRUE(core::statusPanelText(3).startsWith(QStringLiteral("Einstellungen gespeichert in ")));
    EXPECT_FALSE(core::statusPanelText(3).contains(u'\\'));
    EXPECT_TRUE(folder.readText(kSettingsQuestionsIni).contains(QStringLiteral("Namensvorschlag Initialen-Text=AB\r\n")));
    kvtest::click(kvtest::control<QPushButton>(&*u, QStringLiteral("cmdBeenden")));
    EXPECT_TRUE(u.isNull() || !u->isVisible());
    EXPECT_EQ(boxes.count(), 0);
}

} // namespace
