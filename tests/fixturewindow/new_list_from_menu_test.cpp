// "Spielpläne" > "Neuen Spielplan anlegen" on a fresh install, clicked as a new user would: the
// dialog proposes the coming event without a message, shows its boxes and its explanation in
// full, refuses a week that no calendar has, and files the new list as the current one.
#include "core/bettype_values.h"
#include "core/fixture_slots.h"
#include "core/main_state.h"
#include "fixtures/frm3spielplananlegenneu.h"
#include "fixturewindow/frm3spielplan.h"
#include "platform/path_resolver.h"
#include "shell/frm3main.h"
#include "support/clock_random.h"
#include "support/message_box_responder.h"
#include "support/program_start.h"
#include "support/ui_helpers.h"
#include "widgets/data_grid.h"
#include "widgets/message_box_window.h"
#include "widgets/window_opener.h"
#include "fixturewindow/grid_columns.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QPointer>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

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

// A person at the program's real boxes: answers each with Return, once the keys meant for it
// (given with a part of its title, each used once) are typed into it one per pass.
class BoxAnswerer {
public:
    explicit BoxAnswerer(QList<std::pair<QString, QString>> keysIntoBoxes = {}) : into_(std::move(keysIntoBoxes))
    {
        core::setPresenter({});
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(5);
    }
    ~BoxAnswerer()
    {
        timer_.stop();
        kvtest::installMessageBoxGuard();
    }
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    // The titles of the boxes answered, in their order.
    const QStringList& seen() const { return seen_; }
    bool typing() const { return typist_ && !typist_->done(); }

private:
    void answer()
    {
        auto* box = qobject_cast<widgets::MessageBoxWindow*>(QApplication::activeModalWidget());
        if (!box || !box->isActiveWindow() || typing())
            return;
        for (auto& [title, keys] : into_)
            if (!keys.isEmpty() && box->windowTitle().contains(title)) {
                typist_ = std::make_unique<kvtest::WindowSystemTypist>(std::exchange(keys, QString()));
                return;
            }
        seen_ << box->windowTitle().trimmed();
        QTest::sendKeyEvent(QTest::Click, QGuiApplication::focusWindow(), Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
    }

    QList<std::pair<QString, QString>> into_;
    std::unique_ptr<kvtest::WindowSystemTypist> typist_;
    QStringList seen_;
    QTimer timer_;
};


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
    // Creates this weekend's list from the main menu as the dialog proposes it (`afterClick`
    // runs right after the click on "Spielplan neu anlegen", `whenFinished` as the dialog
    // finishes, after the window's own handler); the fixture-list window that shows it, once it
    // is active again with no box and no typing into one left.
    static QDialog* createList(kvtest::StartedProgram& program, const BoxAnswerer& person,
                               const std::function<void(QWindow* dialog)>& afterClick = {},
                               const std::function<void()>& whenFinished = {})
    {
        program.chooseMenu(2, 6);
        frm3SpielplanAnlegenNeu* d = shownNewListDialog();
        if (!d)
            return nullptr;
        const QPointer<QWindow> dialog(d->windowHandle());
        if (whenFinished)
            QObject::connect(d, &QDialog::finished, d, whenFinished);
        kvtest::click(d, QStringLiteral("cmdNeuanlage"));
        if (afterClick)
            afterClick(dialog);
        QDialog* w = nullptr;
        kvtest::waitUntil([&] {
            w = kvtest::shownWindow<frm3SpielPlan>();
            return w && w->isActiveWindow() && kvtest::noBoxPending() && !person.typing();
        });
        return w;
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

// The first pairing typed as soon as the new list shows lands in it, however fast it comes:
// the keyboard is in the home team's cell of game 1 once the boxes of the list's opening are
// answered, and keys typed before a box showed go on there, also those typed right after the
// click on "Spielplan neu anlegen". Keys typed into a box answer nothing and go nowhere.
TEST_F(NewListFromMenuTest, TheFirstPairingTypedAtOnceLandsInTheNewList)
{
    const QString keys = QStringLiteral("Schalke\tHertha\t");
    // RightAfterTheClick: typed into the dialog the click closes; IntoTheWindowBeforeItGoesOn:
    // read by the list's window once the dialog has gone, before the window shows the new list
    // (a slow machine).
    enum class Typing { AllAtOnce, OnePerPass, RightAfterTheClick, IntoTheWindowBeforeItGoesOn, IntoTheBox };
    for (const Typing typing : {Typing::AllAtOnce, Typing::OnePerPass, Typing::RightAfterTheClick, Typing::IntoTheWindowBeforeItGoesOn,
                                Typing::IntoTheBox}) {
        SCOPED_TRACE(typing == Typing::AllAtOnce ? "all at once" : typing == Typing::OnePerPass ? "one per pass"
                     : typing == Typing::RightAfterTheClick ? "right after the click"
                     : typing == Typing::IntoTheWindowBeforeItGoesOn ? "into the window before it goes on" : "into the box");
        kvtest::TempProgramFolder own;
        kvtest::StartedProgram program(own);
        ASSERT_TRUE(program.started());
        BoxAnswerer person(typing == Typing::IntoTheBox ? QList<std::pair<QString, QString>>{{QStringLiteral("noch nicht bekannt"), keys}}
                                                        : QList<std::pair<QString, QString>>{});
        QObject typed;
        QDialog* w = createList(
            program, person,
            [&](QWindow* dialog) {
                if (typing == Typing::RightAfterTheClick)
                    kvtest::postAllAtOnce(&typed, keys, dialog); // typed into the dialog the click closes
            },
            [&] {
                if (typing == Typing::IntoTheWindowBeforeItGoesOn)
                    if (QDialog* list = kvtest::shownWindow<frm3SpielPlan>())
                        kvtest::postAheadOfTheProgram(&typed, keys, list->windowHandle());
            });
        ASSERT_NE(w, nullptr);
        std::unique_ptr<kvtest::WindowSystemTypist> typist;
        if (typing == Typing::AllAtOnce)
            kvtest::typeAllAtOnce(keys);
        else if (typing == Typing::OnePerPass)
            typist = std::make_unique<kvtest::WindowSystemTypist>(keys);
        kvtest::waitUntil([&] { return (!typist || typist->done()) && kvtest::noBoxPending() && !person.typing(); });
        kvtest::processEvents();
        auto* g = kvtest::control<widgets::DataGrid>(w, QStringLiteral("gridSpielplanSP"));
        ASSERT_NE(g, nullptr);
        QStringList boxes{QStringLiteral("Information über die KelvoraIII-Spielpläne"), QStringLiteral("Dieser Spielplan ist noch nicht bekannt")};
        if (typing == Typing::IntoTheBox) {
            EXPECT_EQ(person.seen(), boxes);
            EXPECT_EQ(g->cellText(1, fixturewindow::columns::kHeim), QString());
            EXPECT_EQ(g->cellText(1, fixturewindow::columns::kGast), QString());
            EXPECT_EQ(std::make_pair(g->currentRowNumber(), g->currentColumnKey()), std::make_pair(1, fixturewindow::columns::kHeim));
        } else {
            // The club of the second team plays in a league: its country and league are offered.
            EXPECT_EQ(person.seen(), boxes << QStringLiteral("Land und Liga können eingesetzt werden"));
            EXPECT_EQ(g->cellText(1, fixturewindow::columns::kHeim), QStringLiteral("Schalke"));
            EXPECT_EQ(g->cellText(1, fixturewindow::columns::kGast), QStringLiteral("Hertha BSC"));
            EXPECT_EQ(std::make_pair(g->currentRowNumber(), g->currentColumnKey()), std::make_pair(2, fixturewindow::columns::kHeim));
        }
        kvtest::deleteWindows(QStringLiteral("frm3SpielPlan"));
    }
}

// Whole pairings typed faster than the boxes they bring: each key typed before a box showed
// lands, in order, in the cell it was typed for once the box is answered, also when a key given
// back asks again (the Tab that ends a team asks for its league); none lands twice or elsewhere.
// Typed at once, and one key per pass by a person who stops at each box and goes on after it.
TEST_F(NewListFromMenuTest, PairingsTypedFasterThanTheirBoxesLandEachInItsCell)
{
    const QString keys = QStringLiteral("Schalke\tHertha\tBayern\tDortmund\t");
    for (const bool atOnce : {true, false}) {
        SCOPED_TRACE(atOnce ? "all at once" : "one per pass");
        kvtest::TempProgramFolder own;
        kvtest::StartedProgram program(own);
        ASSERT_TRUE(program.started());
        BoxAnswerer person;
        QDialog* w = createList(program, person);
        ASSERT_NE(w, nullptr);
        std::unique_ptr<kvtest::WindowSystemTypist> typist;
        if (atOnce)
            kvtest::typeAllAtOnce(keys);
        else
            typist = std::make_unique<kvtest::WindowSystemTypist>(keys, true);
        kvtest::waitUntil([&] { return (!typist || typist->done()) && kvtest::noBoxPending(); });
        kvtest::processEvents();
        auto* g = kvtest::control<widgets::DataGrid>(w, QStringLiteral("gridSpielplanSP"));
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(person.seen(), (QStringList{QStringLiteral("Information über die KelvoraIII-Spielpläne"),
                                              QStringLiteral("Dieser Spielplan ist noch nicht bekannt"),
                                              QStringLiteral("Land und Liga können eingesetzt werden"),
                                              QStringLiteral("Land und Liga können eingesetzt werden"),
                                              QStringLiteral("Land und Liga können eingesetzt werden")}));
        EXPECT_EQ(g->cellText(1, fixturewindow::columns::kHeim), QStringLiteral("Schalke"));
        EXPECT_EQ(g->cellText(1, fixturewindow::columns::kGast), QStringLiteral("Hertha BSC"));
        EXPECT_EQ(g->cellText(2, fixturewindow::columns::kHeim), QStringLiteral("FC Bayern München"));
        EXPECT_EQ(g->cellText(2, fixturewindow::columns::kGast), QStringLiteral("Borussia Dortmund"));
        EXPECT_EQ(std::make_pair(g->currentRowNumber(), g->currentColumnKey()), std::make_pair(3, fixturewindow::columns::kHeim));
        kvtest::deleteWindows(QStringLiteral("frm3SpielPlan"));
    }
}

} // namespace
