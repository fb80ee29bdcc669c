// Slip printing from the tip window: its button and menu item close the tip for a window of
// their own, so they stay disabled until that window is part of the program.
#include "shell/window_registry.h"
#include "support/message_box_responder.h"
#include "support/tip_window_fixture.h"
#include "support/ui_helpers.h"

#include <QDialog>
#include <QMenu>
#include <QToolButton>

namespace {

struct SlipMenuState {
    bool shown = false;
    bool slipEnabled = true;
};

// Opens the print menu with a click on its arrow (the real popup) and reads the slip item
// while it shows; a click on that item follows, then the menu goes.
SlipMenuState openPrintMenuAndClickSlips(QToolButton* arrow)
{
    SlipMenuState state;
    QMenu* menu = arrow->menu();
    QAction* slips = menu->actions().constFirst();
    kvtest::whenMenuTakesClicks(menu, [&state, menu, slips] {
        state.shown = menu->isVisible();
        state.slipEnabled = slips->isEnabled();
        kvtest::clickAt(menu, menu->actionGeometry(slips).center());
        if (menu->isVisible())
            menu->hide();
    });
    kvtest::clickAt(arrow, QPoint(arrow->width() / 2, arrow->height() / 2));
    kvtest::processEvents();
    return state;
}

class SlipPrintingTest : public kvtest::TipWindowFixture {};

TEST_F(SlipPrintingTest, ButtonAndItemStayDisabledUntilTheSlipWindowExists)
{
    startProgram();
    // The program registers the slip window: taken out again for this test.
    registerWindow(QStringLiteral("frm3ScheinDruck"), WindowFactory());
    ASSERT_FALSE(windowExists(QStringLiteral("frm3ScheinDruck")));
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbNo);
    weekFixtureList();
    frm3TippErstellung* w = openTip(QStringLiteral("SCHEINE.TIPP"));
    ASSERT_NE(w, nullptr);
    auto* arrow = kvtest::control<QToolButton>(w, QStringLiteral("cmdProgrammfunktion_9_Menü"));
    ASSERT_NE(arrow, nullptr);
    const int boxesBefore = boxes.count();

    const SlipMenuState without = openPrintMenuAndClickSlips(arrow);
    EXPECT_TRUE(without.shown);
    EXPECT_FALSE(without.slipEnabled);
    EXPECT_FALSE(w->cmdProgrammfunktion(9)->isEnabled());
    kvtest::click(w->cmdProgrammfunktion(9));
    // Neither the item nor the button has closed the tip.
    EXPECT_EQ(shownTipWindow(), w);
    EXPECT_EQ(boxes.count(), boxesBefore);

    // Once the window is registered the same menu offers it.
    registerWindow(QStringLiteral("frm3ScheinDruck"), [](QWidget* owner) -> QDialog* { return new QDialog(owner); });
    bool enabledWhenShown = false;
    kvtest::whenMenuTakesClicks(arrow->menu(), [&enabledWhenShown, menu = arrow->menu()] {
        enabledWhenShown = menu->actions().constFirst()->isEnabled();
        menu->hide();
    });
    kvtest::clickAt(arrow, QPoint(arrow->width() / 2, arrow->height() / 2));
    kvtest::processEvents();
    registerWindow(QStringLiteral("frm3ScheinDruck"), WindowFactory());
    EXPECT_TRUE(enabledWhenShown);
    EXPECT_TRUE(w->cmdProgrammfunktion(9)->isEnabled());
}

} // namespace
