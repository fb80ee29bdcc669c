// The main window's status bar, where the hints of the controls show, stays in view beside every
// window on a desktop larger than the window audit's (1280 x 800): the suite runs at 1920 x 1080
// (scripts/desktop-run --screen), where the main window keeps its own size and the windows open
// at theirs, with the bet type of 15 games, whose windows are the tallest; also when a window
// grows while it shows.
#include "core/bettype_values.h"
#include "core/fixture_slots.h"
#include "core/main_state.h"
#include "core/message_box.h"
#include "fixtures/fixture_file.h"
#include "fixtures/fixture_list.h"
#include "shell/frm3main.h"
#include "shell/window_registry.h"
#include "support/desktop_user.h"
#include "support/message_box_responder.h"
#include "support/program_start.h"
#include "support/tip_window_controls.h"
#include "support/tip_window_fixture.h"
#include "support/ui_helpers.h"
#include "tipfiles/tipfiles_state.h"
#include "tipwindow/frm3tipperstellung.h"
#include "widgets/window_opener.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

namespace {

QWidget* shownWindowNamed(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

class StatusBarInViewOnALargerDesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        KV_DESKTOP_ONLY();
        boxes_.allowAny(vbOK).relaxed(); // also the notes of the bet type's first start
        program_ = std::make_unique<kvtest::StartedProgram>(folder_, QString(), 15);
        ASSERT_TRUE(program_->started());
        bar_ = program_->mainWindow()->findChild<QWidget*>(QStringLiteral("StatusBar1"));
        ASSERT_NE(bar_, nullptr);
    }
    void TearDown() override
    {
        kvtest::deleteOpenDialogs();
        program_.reset();
    }

    QRect bar() const { return QRect(bar_->mapToGlobal(QPoint(0, 0)), bar_->size()); }

    // The tip window with a new tip of 15 games.
    QWidget* openNewTip()
    {
        g_TIPP_sAktTippMitPfad = g_WETTART_sTippOrdner + QStringLiteral("2026-11 STATUS.TIPP");
        kvtest::TipWindowFixture::weekFixtureList();
        const QString list = folder_.path() + QStringLiteral("/LISTE-DES-NEUEN-TIPPS.INI");
        if (!TIPPINI_Spielplan_Schreiben(fixtures::kAktuellerSpielplan, list, 0))
            return nullptr;
        g_TIPPDATEI_sSpielplanNeuerTipp = list;
        program_->mainWindow()->MAIN_Tippfenster_Oeffnen(QStringLiteral("TP"), true);
        kvtest::processEvents();
        return shownWindowNamed(QStringLiteral("frm3TippErstellung"));
    }

    // Once the window manager has framed the window and the program has placed it: whether its
    // frame lies on the status bar (a finding naming it) or not (empty).
    QString covering(QWidget* w, const QString& name) const
    {
        const QWindow* handle = w->windowHandle();
        static_cast<void>(QTest::qWaitFor([&] { return handle && handle->isExposed() && handle->frameMargins().top() > 0; }, 3000));
        const auto covers = [&] { return w->frameGeometry().intersects(bar()); };
        static_cast<void>(QTest::qWaitFor([&] { return !covers(); }, 1500));
        if (!covers())
            return QString();
        const QRect f = w->frameGeometry();
        return QStringLiteral("%1: frame %2,%3 %4 x %5 lies on the status bar from %6 (screen %7 x %8)")
            .arg(name)
            .arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height())
            .arg(bar().top())
            .arg(w->screen()->size().width()).arg(w->screen()->size().height());
    }

    kvtest::TempProgramFolder folder_;
    kvtest::MessageBoxResponder boxes_;
    std::unique_ptr<kvtest::StartedProgram> program_;
    QWidget* bar_ = nullptr;
};

} // namespace

// Every window of the program, opened from its registration as the menus open it.
TEST_F(StatusBarInViewOnALargerDesktop, EveryRegisteredWindow)
{
    QStringList findings;
    for (const QString& name : registeredWindows()) {
        if (name == QLatin1String("frm3TippErstellung"))
            continue; // below, with a tip
        ASSERT_TRUE(openRegisteredWindow(name)) << name.toStdString();
        kvtest::processEvents();
        if (QWidget* w = shownWindowNamed(name)) // some refuse to open in this state (a message said why)
            findings << covering(w, name);
        kvtest::deleteWindows(name);
    }
    findings.removeAll(QString());
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

// The tip window of 15 games, and the window growing while it shows: made taller than the room
// above the status bar, it is lowered and moved up again.
TEST_F(StatusBarInViewOnALargerDesktop, TheTipWindowAlsoWhenItGrows)
{
    QWidget* w = openNewTip();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(covering(w, QStringLiteral("frm3TippErstellung")), QString());
    w->resize(w->width(), w->screen()->availableGeometry().height());
    kvtest::processEvents();
    EXPECT_EQ(covering(w, QStringLiteral("frm3TippErstellung grown")), QString());
}

// The slip window with the rows of a tip of 15 games, opened from the tip window; and at its least
// size, left just above the status bar, growing while it reads a tip from its file (the progress
// bar and the wait hint below the tip's lines): it is moved up clear of the bar.
TEST_F(StatusBarInViewOnALargerDesktop, TheSlipWindowOfFifteenGamesAlsoWhenItGrows)
{
    auto* tip = static_cast<frm3TippErstellung*>(openNewTip());
    ASSERT_NE(tip, nullptr);
    kvtest::TipWindowFixture::nineRowPlan(tip);
    kvtest::click(kvtest::cmdTippErstellen(tip));
    kvtest::processEvents();
    kvtest::click(tip->cmdProgrammfunktion(9));
    kvtest::processEvents();
    QWidget* w = shownWindowNamed(QStringLiteral("frm3ScheinDruck"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(covering(w, QStringLiteral("frm3ScheinDruck")), QString());

    const QSize least = w->minimumSize().expandedTo(w->minimumSizeHint());
    w->resize(least);
    w->move(w->frameGeometry().left(), bar().top() - least.height() - (w->frameGeometry().height() - w->height()) - 2);
    static_cast<void>(QTest::qWaitFor([&] { return w->size() == least; }, 2000));
    EXPECT_EQ(covering(w, QStringLiteral("frm3ScheinDruck least")), QString());
    for (const char* reading : {"progBar", "lblHinweis"})
        kvtest::control<QWidget>(w, QString::fromLatin1(reading))->show();
    kvtest::processEvents();
    EXPECT_GT(w->height(), least.height());
    EXPECT_EQ(covering(w, QStringLiteral("frm3ScheinDruck reading")), QString());
}
