// "Spielpläne" > "Neuen Spielplan anlegen" on a fresh install, clicked as a new user would: the
// dialog proposes the coming event without a message, shows its boxes and its explanation in
// full, refuses a week that no calendar has, and files the new list as the current one.
#include "core/bettype_values.h"
#include "core/fixture_slots.h"
#include "core/main_state.h"
#include "fixtures/frm3spielplananlegenneu.h"
#include "platform/path_resolver.h"
#include "shell/frm3main.h"
#include "support/clock_random.h"
#include "support/message_box_responder.h"
#include "support/program_start.h"
#include "support/ui_helpers.h"
#include "widgets/window_opener.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

frm3SpielplanAnlegenNeu* shownNewListDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = dynamic_cast<frm3SpielplanAnlegenNeu*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

QLineEdit* box(frm3SpielplanAnlegenNeu* d, const char* name)
{
    return kvtest::control<QLineEdit>(d, QString::fromLatin1(name));
}

class NewListFromMenuTest : public ::testing::Test {
protected:
    void SetUp() override { openModeBefore = widgets::openMode(); }
    void TearDown() override
    {
        kvtest::deleteWindows(QStringLiteral("frm3SpielplanAnlegenNeu"));
        kvtest::deleteWindows(QStringLiteral("frm3SpielPlan"));
        // The started program leaves modal opening behind; later tests expect the mode they had.
        widgets::setOpenMode(openModeBefore);
    }
    widgets::OpenMode openModeBefore = widgets::OpenMode::NonBlocking;
    kvtest::TempProgramFolder folder;
    // A Saturday morning: the shipped German bet type begins its events on Saturday at 15:30.
    kvtest::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))};
};

TEST_F(NewListFromMenuTest, ProposesTheComingEventRefusesWeek99AndFilesTheListAsCurrent)
{
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    frm3Main* main = program.mainWindow();
    ASSERT_TRUE(platform::listEntries(g_WETTART_sSpielplanOrdner, QStringLiteral("*.INI")).isEmpty());
    ASSERT_EQ(main->menuEntry(2, 6)->text(), QStringLiteral("Neuen Spielplan anlegen"));

    frm3SpielplanAnlegenNeu* d = nullptr;
    {
        // Opening asks nothing: the shipped bet-type file is no outdated one.
        kvtest::MessageBoxResponder boxes;
        QToolButton* b = main->menuButton(2);
        kvtest::chooseWhenShown(b->menu(), main->menuEntry(2, 6));
        kvtest::clickAt(b, QPoint(b->width() / 2, b->height() / 2));
        kvtest::processEvents();
        d = shownNewListDialog();
        ASSERT_NE(d, nullptr);
    }
    EXPECT_EQ(box(d, "txtJJJJ")->text(), QStringLiteral("2026"));
    EXPECT_EQ(box(d, "txtWW")->text(), QStringLiteral("11"));
    EXPECT_EQ(box(d, "txtTTMMJJJJ")->text(), QStringLiteral("14.03.2026"));
    EXPECT_EQ(box(d, "txtAnpfiffErstesSpiel")->text(), QStringLiteral("15:30"));
    EXPECT_EQ(box(d, "txtTTMMJJJJBis")->text(), QStringLiteral("15.03.2026"));
    EXPECT_EQ(kvtest::control<QPushButton>(d, QStringLiteral("cmdSpielplanDatei"))->text(), QStringLiteral("DE13-SPIELPLAN-2026-11.INI"));
    // Every box shows its whole text, the explanation all its lines.
    for (QLineEdit* e : {box(d, "txtJJJJ"), box(d, "txtWW"), box(d, "txtTTMMJJJJ"), box(d, "txtAnpfiffErstesSpiel"), box(d, "txtTTMMJJJJBis"), box(d, "txtAnpfiffLetztesSpiel")})
        EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(e->text()) + 8) << e->objectName().toStdString();
    auto* hinweis = kvtest::control<QLabel>(d, QStringLiteral("lblZeitenHinweis"));
    ASSERT_NE(hinweis, nullptr);
    EXPECT_GE(hinweis->height(), hinweis->heightForWidth(hinweis->width()));
    EXPECT_FALSE(hinweis->text().contains(QStringLiteral("An- ")));

    {   // A week no calendar has: refused, the dialog stays open, nothing is written.
        kvtest::MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("erlaubt sind 1 bis 53"));
        kvtest::typeText(box(d, "txtWW"), QStringLiteral("99"));
        kvtest::click(d, QStringLiteral("cmdNeuanlage"));
        EXPECT_EQ(shownNewListDialog(), d);
        EXPECT_TRUE(platform::listEntries(g_WETTART_sSpielplanOrdner, QStringLiteral("*.INI")).isEmpty());
    }
    {
        kvtest::MessageBoxResponder boxes;
        boxes.allowAny(vbNo);
        kvtest::typeText(box(d, "txtWW"), QStringLiteral("11"));
        kvtest::click(d, QStringLiteral("cmdNeuanlage"));
        kvtest::processEvents();
    }
    EXPECT_EQ(shownNewListDialog(), nullptr);
    // The list of this weekend is the current list, which the menu's entry opens.
    const QString list = g_WETTART_sSpielplanOrdner + QStringLiteral("DE13-SPIELPLAN-2026-11.INI");
    EXPECT_TRUE(platform::fileExists(list));
    EXPECT_EQ(platform::toStoredPath(SPIELPLAN_FUNC_sAktualitätspfad(1)), platform::toStoredPath(list));
    EXPECT_EQ(g_SPIELPLAN_iAnsicht, 1);
}

} // namespace
