// The switch through every bet type in the main window's menu, as a new user does it: each
// first switch sets up the bet type's user settings, and afterwards the main window still
// answers and a new tip takes the values of the bet type it belongs to.
#include "app/wiring.h"
#include "core/bettype_values.h"
#include "core/recent_tips.h"
#include "shell/frm3main.h"
#include "support/message_box_responder.h"
#include "support/program_start.h"
#include "support/shown_box_responder.h"
#include "support/ui_helpers.h"
#include "fixtures/prediction_state.h"
#include "tipplan/plan_model.h"
#include "tipplan/tip_basis.h"
#include "tipplan/tip_state.h"
#include "tipwindow/frm3tipperstellung.h"
#include "widgets/window_opener.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <map>

namespace {

constexpr int kBetTypeButton = 7;
constexpr int kFirstSwitchEntry = 8;

// The codes of the bet types the menu offers to switch to ("AT12", "DE15", ...).
QStringList switchCodes(frm3Main* f)
{
    QStringList codes;
    for (int k = kFirstSwitchEntry; k < kFirstSwitchEntry + 15; ++k)
        if (QAction* a = f->menuEntry(kBetTypeButton, k); a && a->isVisible() && !a->text().isEmpty())
            codes << a->text().left(4);
    return codes;
}

int switchEntry(frm3Main* f, const QString& code)
{
    for (int k = kFirstSwitchEntry; k < kFirstSwitchEntry + 15; ++k)
        if (QAction* a = f->menuEntry(kBetTypeButton, k); a && a->isVisible() && a->text().startsWith(code))
            return k;
    return 0;
}

// A click that comes through the window system onto the menu button "Wettart": true when its
// menu opened. A window left blocked by a modal window that is gone takes no click. The window
// system's click is handled before QTest returns, and the menu opens on the press: so the menu
// has opened by then or it does not open.
bool menuOpensOnARealClick(frm3Main* f)
{
    bool opened = false;
    QToolButton* b = f->menuButton(kBetTypeButton);
    const QMetaObject::Connection shown = QObject::connect(b->menu(), &QMenu::aboutToShow, b->menu(), [&opened, b] {
        opened = true;
        QTimer::singleShot(0, b->menu(), [b] { b->menu()->close(); });
    });
    QTest::mouseClick(f->windowHandle(), Qt::LeftButton, Qt::NoModifier, b->mapTo(f, b->rect().center()));
    QObject::disconnect(shown);
    kvtest::processEvents();
    return opened;
}

// With every window and message box opened modally: a first switch to a bet type without
// user settings opens the settings window, which sets the file up and closes itself; AT12's
// base file of 12 games is missing and built on the way, between its notice and its completion
// message. The main window must take clicks afterwards.
void switchThroughEveryBetTypeForTheFirstTime()
{
    kvtest::MessageBoxResponder startBoxes;
    startBoxes.allowAny();
    kvtest::TempProgramFolder folder;
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("Basen/VOLL1X2-12.TXT"))));
    frm3Main* f = program.mainWindow();
    f->activateWindow();
    kvtest::processEvents();
    ASSERT_TRUE(menuOpensOnARealClick(f));

    const QStringList codes = switchCodes(f);
    ASSERT_TRUE(codes.contains(QStringLiteral("AT12")) && codes.contains(QStringLiteral("DE15")));
    widgets::setOpenMode(widgets::OpenMode::Modal);
    kvtest::ShownBoxResponder boxes;
    boxes.allowAny();
    for (const QString& code : codes) {
        SCOPED_TRACE(code.toStdString());
        ASSERT_FALSE(folder.exists(QStringLiteral("INI/USER-%1.INI").arg(code)));
        program.chooseMenu(kBetTypeButton, switchEntry(f, code));
        EXPECT_EQ(g_WETTART_sWettartKZ, code);
        EXPECT_TRUE(folder.exists(QStringLiteral("INI/USER-%1.INI").arg(code)));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(menuOpensOnARealClick(f)) << "the main window takes no click after the switch";
    }
    const QString shown = boxes.texts().join(u'\n');
    EXPECT_TRUE(shown.contains(QStringLiteral("wurde mit Vorgabewerten")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Die Wettart-Datei VOLL1X2-12.TXT wird jetzt angelegt")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Die Wettart-Datei wurde erfolgreich angelegt!")));
    EXPECT_EQ(QFileInfo(folder.file(QStringLiteral("Basen/VOLL1X2-12.TXT"))).size(), 531441 * 17);
}

bool onDesktop() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Under a real window manager, where the fault was met.
TEST(DesktopBetTypeSwitch, EveryFirstSwitchLeavesTheMainWindowTakingClicks)
{
    if (!onDesktop())
        GTEST_SKIP() << "needs a desktop (xcb)";
    switchThroughEveryBetTypeForTheFirstTime();
}

// Without a desktop the click through the window system is blocked just the same.
TEST(BetTypeSwitchRoad, EveryFirstSwitchLeavesTheMainWindowTakingClicks)
{
    if (onDesktop())
        GTEST_SKIP() << "runs as DesktopBetTypeSwitch there";
    switchThroughEveryBetTypeForTheFirstTime();
}

// What a new tip takes from its bet type when it is created.
struct NewTipValues {
    QString stake;
    bool stakeEditable = false;
    int games = 0, banks = 0, twoWays = 0, threeWays = 0;
    int prognosis = 0, basisKind = 0, guarantee = 0;
    bool operator==(const NewTipValues&) const = default;
};

std::ostream& operator<<(std::ostream& os, const NewTipValues& v)
{
    return os << "stake " << v.stake.toStdString() << (v.stakeEditable ? " editable" : " fixed") << ", games " << v.games
              << ", ways " << v.banks << "/" << v.twoWays << "/" << v.threeWays << ", prognosis " << v.prognosis << ", basis "
              << v.basisKind << "/" << v.guarantee;
}

NewTipValues newTipValues(frm3Main* f)
{
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbYes);
    g_TIPP_sAktTippMitPfad = g_WETTART_sTippOrdner + QStringLiteral("NEU.TIPP");
    f->MAIN_Tippfenster_Oeffnen(QStringLiteral("TP"), true);
    kvtest::processEvents();
    NewTipValues v;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<frm3TippErstellung*>(w); t && t->isVisible()) {
            v.stake = t->txtEinsatzJeTipp()->text();
            v.stakeEditable = t->txtEinsatzJeTipp()->isEnabled();
        }
    v.games = g_WETTART_iAnzSpiele;
    v.banks = g_TIPP_iAnzBänke;
    v.twoWays = g_TIPP_iAnzZweiwege;
    v.threeWays = g_TIPP_iAnzDreiwege;
    v.prognosis = g_PROGNOSE_iOptionNr;
    v.basisKind = g_TIPP_iBasisSystemart;
    v.guarantee = g_TIPP_iBasisGarantie;
    kvtest::deleteWindows(QStringLiteral("frm3TippErstellung"));
    return v;
}

// A program started in AT12 and switched to every other bet type in turn: each new tip is the
// one a fresh start in its bet type makes (AT12's preferred stake of 1,00 doubled every DE13
// winning).
TEST(BetTypeSwitchRoad, EveryNewTipAfterASwitchIsTheOneOfAFreshStart)
{
    kvtest::MessageBoxResponder boxes;
    boxes.allowAny(vbYes);
    std::map<QString, NewTipValues> fresh;
    QStringList codes;
    {
        kvtest::TempProgramFolder folder;
        kvtest::StartedProgram program(folder, QString(), 12, QStringLiteral("AT"));
        ASSERT_TRUE(program.started());
        codes = switchCodes(program.mainWindow());
        fresh[QStringLiteral("AT12")] = newTipValues(program.mainWindow());
    }
    ASSERT_TRUE(codes.contains(QStringLiteral("DE13")));
    for (const QString& code : codes) {
        app::resetProgramState();
        kvtest::TempProgramFolder folder;
        kvtest::StartedProgram program(folder, QString(), code.right(2).toInt(), code.left(2));
        ASSERT_TRUE(program.started());
        ASSERT_EQ(g_WETTART_sWettartKZ, code);
        fresh[code] = newTipValues(program.mainWindow());
    }
    EXPECT_NE(fresh[QStringLiteral("AT12")].stake, fresh[QStringLiteral("DE13")].stake) << "the stakes must tell the bet types apart";

    app::resetProgramState();
    kvtest::TempProgramFolder folder;
    kvtest::StartedProgram program(folder, QString(), 12, QStringLiteral("AT"));
    ASSERT_TRUE(program.started());
    for (const QString& code : codes + QStringList{QStringLiteral("AT12")}) {
        SCOPED_TRACE(code.toStdString());
        program.chooseMenu(kBetTypeButton, switchEntry(program.mainWindow(), code));
        ASSERT_EQ(g_WETTART_sWettartKZ, code);
        EXPECT_EQ(newTipValues(program.mainWindow()), fresh[code]);
    }
}

} // namespace
