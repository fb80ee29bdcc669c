// The context menus of three frames of the tip window, driven with the mouse's menu: the
// evaluated tip entered into the syndicate's winnings list, the tip's text file emptied and
// the quick-save switch.
#include "core/main_state.h"
#include "core/numbers.h"
#include "core/recent_tips.h"
#include "evaluation/hit_balance_view.h"
#include "platform/path_resolver.h"
#include "support/file_dialog_responder.h"
#include "support/message_box_responder.h"
#include "support/tip_window_fixture.h"
#include "support/ui_helpers.h"
#include "support/tip_window_controls.h"
#include "syndicate/syndicate_state.h"
#include "tipwindow/frm3tipperstellung.h"
#include "tipwindow/tip_file_area_state.h"
#include "tipwindow/tip_file_panel.h"
#include "tipwindow/tip_info_panel.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The fixture starts the program before each test. Each test then opens a tip, takes a frame from
// its window and sends the right click through chooseFromFrameMenu().
class FrameSwitches : public kvtest::TipWindowFixture {
protected:
    void SetUp() override
    {
        startProgram();
        // The path ends in a slash and names the same root as groupList(). Only the path is set
        // here: the group's folder is not created, which the first part of the winnings list test
        // relies on.
        g_TG_sTGOrdner = folder.file(QStringLiteral("KV3-TG")) + u'/';
    }

    // The frame's menu opened by a right click and its item `action` chosen.
    static void chooseFromFrameMenu(QWidget* frame, const QString& menuName, const QString& action)
    {
        // The ASSERT lines below leave only this helper, not the calling test, so a missing menu
        // or item is recorded as a failure while the test runs on.
        auto* menu = frame->findChild<QMenu*>(menuName);
        ASSERT_NE(menu, nullptr) << menuName.toStdString();
        QAction* item = nullptr;
        // The item is found by its object name, not its caption. Without a match `item` stays null
        // and the check below reports the name searched for.
        for (QAction* a : menu->actions())
            if (a->objectName() == action)
                item = a;
        ASSERT_NE(item, nullptr) << action.toStdString();
        // The choice has to be arranged before the event is sent: the right click runs the menu's
        // own loop, and nothing after sendEvent() could choose an item while that loop waits.
        kvtest::chooseWhenShown(menu, item);
        const QPoint at(8, 8);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, frame->mapToGlobal(at));
        QApplication::sendEvent(frame, &event);
        kvtest::processEvents();
    }

    QString groupList() const { return QStringLiteral("KV3-TG/_Marvento/2026-11-KV3-TG/2026-11-KV3-TG-Gewinne.txt"); }

    kvtest::MessageBoxResponder boxes;
    kvtest::FileDialogResponder dialogs;
};

} // namespace

TEST_F(FrameSwitches, EvaluatedTipEntersTheWinningsListOfItsGroup)
{
    boxes.allowAny(vbNo);
    frm3TippErstellung* w = evaluatedTip(QStringLiteral("2026-11 QN.TIPP"));
    ASSERT_NE(w, nullptr);
    kvtest::click(kvtest::infoControl<QPushButton>(w->infoPanel(), "cmdTrefferbilanzAnzeigenX"));
    QGroupBox* frame = kvtest::infoControl<QGroupBox>(w->infoPanel(), "frameTrefferbilanzAuswahl");
    ASSERT_TRUE(frame->isVisible());
    const evaluation::HitBalance& b = w->infoPanel()->hitBalance()->balance();
    // The loop further down reads rows[0] to rows[3], so fewer than four rows must end the test
    // here.
    ASSERT_GE(b.rows.size(), 4u);
    ASSERT_EQ(b.rows[0].hitsText, "1");

    // Without the group's folder nothing is written.
    boxes.expect("Der Ordner der TG-Gewinnliste fehlt", vbOK);
    chooseFromFrameMenu(frame, QStringLiteral("mnuTrefferbilanzAuswahl"), QStringLiteral("mnuTGGewinnlisteEintragen"));
    EXPECT_FALSE(folder.exists(groupList()));

    // Only the folders are made, not the list file. The command has to create that file itself
    // once its folder exists.
    QDir().mkpath(folder.file(QStringLiteral("KV3-TG/_Marvento/2026-11-KV3-TG")));
    boxes.expect("2026-11 QN wurde in TG-Liste aufgenommen/geändert", vbOK);
    chooseFromFrameMenu(frame, QStringLiteral("mnuTrefferbilanzAuswahl"), QStringLiteral("mnuTGGewinnlisteEintragen"));
    EXPECT_EQ(boxes.last().buttons, vbOKOnly);
    // One line ended by CRLF splits into two pieces, the line and an empty rest, so a size of 2
    // means exactly one entry.
    const QStringList lines = folder.readText(groupList()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 2);
    const QStringList f = lines[0].split(u';');
    // Eleven fields: the tip's name, four counts, four winnings, the total and a closing number, 1
    // + 4 + 4 + 1 + 1.
    ASSERT_EQ(f.size(), 11);
    EXPECT_EQ(f[0], "2026-11 QN");
    // One row with 13 hits, four with 12, four with 11 of the nine played.
    EXPECT_EQ(f.mid(1, 4), QStringList({" 1", " 4", " 4", " 0"}));
    // Field 4 + r belongs to row r - 1: r = 1 compares f[5] with rows[0], r = 4 compares f[8] with
    // rows[3]. Amounts are rounded to whole units, then padded on the left to ten characters.
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(f[4 + r], core::Format(std::nearbyint(b.rows[size_t(r - 1)].winnings), u"#,##0.00").rightJustified(10)) << r;
    // The total is rounded by itself, not added up from rounded rows. Three rows of 0.4 would
    // round to 0 each, while their total of 1.2 gives 1.
    EXPECT_EQ(f[9], core::Format(std::nearbyint(b.total), u"#,##0.00").rightJustified(10));
    EXPECT_EQ(f[10], "    9");
}

TEST_F(FrameSwitches, TextFileEmptiedFromTheBlockFrame)
{
    boxes.allowAny(vbNo);
    frm3TippErstellung* w = openTip(QStringLiteral("LEER.TIPP"));
    ASSERT_NE(w, nullptr);
    QWidget* frame = w->findChild<QGroupBox*>(QStringLiteral("frameBlockfilter"));
    ASSERT_NE(frame, nullptr);
    const QString txt = QStringLiteral("TIPPS/DE13/LEER.TXT");
    // The first round empties a file with content, the second starts without the file and expects
    // an empty one to be created. The removal is needed because the first round leaves its file
    // behind.
    for (const bool present : {true, false}) {
        if (present)
            folder.writeText(txt, QStringLiteral("1 1 1\r\n2 2 2\r\n"));
        else
            platform::removeFile(folder.file(txt));
        chooseFromFrameMenu(frame, QStringLiteral("mnuBlockfilter"), QStringLiteral("mnuTextdateiLeeren"));
        // Existence is asserted first because QFileInfo::size() also returns 0 for a file that
        // does not exist.
        ASSERT_TRUE(folder.exists(txt)) << present;
        EXPECT_EQ(QFileInfo(folder.file(txt)).size(), 0) << present;
    }
    // A tip path without its ".TIPP" ending never empties the tip file itself.
    folder.writeText(QStringLiteral("TIPPS/DE13/ANDERS"), QStringLiteral("x\r\n"));
    // Swapping the ending of this path would change nothing, so the text file's name would equal
    // the tip's own. The content must therefore still be there after the command.
    g_TIPP_sAktTippMitPfad = folder.file(QStringLiteral("TIPPS/DE13/ANDERS"));
    chooseFromFrameMenu(frame, QStringLiteral("mnuBlockfilter"), QStringLiteral("mnuTextdateiLeeren"));
    EXPECT_EQ(folder.readText(QStringLiteral("TIPPS/DE13/ANDERS")), "x\r\n");
}

TEST_F(FrameSwitches, QuickSaveSwitchOfTheFixtureFrame)
{
    boxes.allowAny(vbNo);
    frm3TippErstellung* w = openTip(QStringLiteral("SCHNELL#001.TIPP"));
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(g_TIPPDATEI_logSchnellspeichern);
    auto* menu = w->frameSpielplan()->findChild<QMenu*>(QStringLiteral("mnuSpielplan"));
    ASSERT_NE(menu, nullptr);
    // The switch starts off, so three choices give on, off, on. The last value matters: the save
    // below needs the switch on.
    for (const bool expected : {true, false, true}) {
        chooseFromFrameMenu(w->frameSpielplan(), QStringLiteral("mnuSpielplan"), QStringLiteral("mnuSchnellspeichern"));
        EXPECT_EQ(g_TIPPDATEI_logSchnellspeichern, expected);
        EXPECT_EQ(menu->actions().front()->isChecked(), expected);
    }
    // While it is on, the save-as command saves under the next number without a dialog.
    nineRowPlan(w);
    kvtest::click(kvtest::cmdTippErstellen(w));
    w->tipFilePanel()->saveAs(false);
    EXPECT_TRUE(dialogs.requests().empty());
    // The number in the name counts up from #001 to #002, and the new file becomes the current
    // tip.
    EXPECT_TRUE(g_TIPP_sAktTippMitPfad.endsWith("SCHNELL#002.TIPP")) << g_TIPP_sAktTippMitPfad.toStdString();
    EXPECT_TRUE(platform::fileExists(g_TIPP_sAktTippMitPfad));
}

// A field of the window is left when the fixture frame's menu opens; what reaches the menu
// while that leaving serves events, before the menu is on the screen, must not leave the right
// click in the menu's loop with nothing to end it.
TEST_F(FrameSwitches, InputWhileTheFrameMenuOpensLeavesNoLoopWaiting)
{
    boxes.allowAny(vbNo);
    frm3TippErstellung* w = openTip(QStringLiteral("SCHNELL#001.TIPP"));
    ASSERT_NE(w, nullptr);
    QGroupBox* frame = w->frameSpielplan();
    auto* menu = frame->findChild<QMenu*>(QStringLiteral("mnuSpielplan"));
    ASSERT_NE(menu, nullptr);
    QAction* item = menu->actions().front();
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"item clicked", [menu, item] { kvtest::clickAt(menu, menu->actionGeometry(item).center()); }},
        {"Escape", [menu] { kvtest::pressKey(menu, Qt::Key_Escape); }},
        {"closed", [menu] { menu->close(); }},
    };
    // The first visible, enabled, writable field without a validator is taken, since a validator
    // could refuse the text typed below.
    QLineEdit* field = nullptr; // a field of the window that takes typing
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (!field && e->isVisible() && e->isEnabled() && !e->isReadOnly() && !e->validator())
            field = e;
    ASSERT_NE(field, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kvtest::showWindow(w->window());
        field->setFocus();
        kvtest::typeText(field, QStringLiteral("4,66"), true, false);
        ASSERT_TRUE(field->hasFocus());
        bool left = false;
        // The action is queued and then served at once by processEvents(), so it runs inside the
        // field's leaving, before the menu is shown.
        const auto leaving = QObject::connect(field, &QLineEdit::editingFinished, w, [&c, w, &left] {
            left = true;
            QMetaObject::invokeMethod(w, c.act, Qt::QueuedConnection);
            QCoreApplication::processEvents();
        });
        const bool hung = kvtest::menuLoopHung(menu, [frame] {
            const QPoint at(8, 8);
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, frame->mapToGlobal(at));
            QApplication::sendEvent(frame, &event);
        });
        // The handler refers to `left` and `c` of this round, so it must be gone before the next
        // round begins.
        QObject::disconnect(leaving);
        kvtest::processEvents();
        // This proves that the field really was left and the action queued. Without it the checks
        // below could pass with nothing tested.
        EXPECT_TRUE(left);
        EXPECT_FALSE(hung);
        EXPECT_FALSE(menu->isVisible());
    }
}
