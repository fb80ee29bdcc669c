// A country code the new list refuses ("Unbekannter Ländercode") while the person types on at
// 40 ms a key, on a machine that draws the box at once and on one that draws it a second after it
// was mapped: the box comes once and takes the keyboard, a Return typed once it shows answers it,
// the refused cell keeps what was typed into it, and the names typed on after the correction land
// in order.
#include "fixturewindow/new_list_desktop_test.h"
#include "shell/frm3main.h"
#include "support/clock_random.h"
#include "support/desktop_steps.h"
#include "support/paced_keys.h"
#include "support/program_start.h"
#include "support/shown_box_responder.h"
#include "support/ui_helpers.h"
#include "widgets/data_grid.h"
#include "widgets/message_box_window.h"
#include "fixturewindow/grid_columns.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The boxes of a title shown so far, however they were answered.
class BoxesShown : public QObject {
public:
    explicit BoxesShown(QString title) : title_(std::move(title)) { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<widgets::MessageBoxWindow*>(watched); box && box->windowTitle().contains(title_))
                ++count;
        return false;
    }

private:
    QString title_;
};

class DesktopRefusalWhileTyping : public NewListDesktopTest {};

TEST_F(DesktopRefusalWhileTyping, TheBoxOfAnUnknownCountryCodeComesOnceAndTheNamesAfterItLandInOrder)
{
    using kvtest::DesktopUser;
    using namespace fixturewindow::columns;
    const QString unknown = QStringLiteral("Unbekannter Ländercode");
    // The box drawn at once, a second after it was mapped, or as the person types on (a Tab the
    // first key it has: it goes with the typing, not to the box's buttons).
    enum class Drawn { AtOnce, Late, AsTypingGoesOn };
    for (const Drawn drawn : {Drawn::AtOnce, Drawn::Late, Drawn::AsTypingGoesOn}) {
        SCOPED_TRACE(drawn == Drawn::AtOnce ? "box drawn at once" : drawn == Drawn::Late ? "box drawn a second after it was mapped" : "box drawn as the typing goes on");
        kvtest::TempProgramFolder folder;
        kvtest::StartedProgram program(folder);
        ASSERT_TRUE(program.started());
        frm3Main* main = program.mainWindow();
        bool personAnswers = true; // the boxes of the list's opening
        kvtest::ShownBoxResponder boxes;
        boxes.allowAny().answerOnceTyped([&] { return personAnswers; });
        std::unique_ptr<kvtest::SlowBoxes> slowBoxes;
        kvtest::FirstBoxWatch firstBox;
        std::unique_ptr<kvtest::KeysTyped> typed;
        BoxesShown refusals(unknown);
        widgets::DataGrid* pairings = nullptr;
        const auto editorText = [&pairings]() -> QString {
            const auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            return editor && pairings && pairings->isAncestorOf(editor) ? editor->text() : QStringLiteral("(no editor)");
        };
        DesktopUser user;
        user.in(QStringLiteral("frm3Main"), [&](QWidget*) { kvtest::chooseMainMenu(main, 2, QStringLiteral("Neuen Spielplan anlegen")); });
        user.in(QStringLiteral("frm3SpielplanAnlegenNeu"), [&](QWidget* w) {
            DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdNeuanlage")));
        });
        user.once(
            QStringLiteral("the new list with every box answered"),
            [&pairings] {
                QWidget* w = DesktopUser::shown(QStringLiteral("frm3SpielPlan"));
                pairings = w ? kvtest::control<widgets::DataGrid>(w, QStringLiteral("gridSpielplanSP")) : nullptr;
                return pairings && w->isActiveWindow() && kvtest::noBoxPending();
            },
            [&] {
                personAnswers = false;
                if (drawn == Drawn::Late)
                    slowBoxes = std::make_unique<kvtest::SlowBoxes>();
                else if (drawn == Drawn::AsTypingGoesOn)
                    slowBoxes = std::make_unique<kvtest::SlowBoxes>([&typed] { return typed && typed->done(); });
                // A code the program does not know, and the pairings typed on behind its Tab.
                DesktopUser::click(pairings->viewport(), Qt::LeftButton, kvtest::cellCentre(pairings, 1, kLandKZ));
                typed = std::make_unique<kvtest::KeysTyped>(drawn == Drawn::AsTypingGoesOn ? QStringLiteral("xx\tBayern")
                                                                                           : QStringLiteral("xx\tBayern\tDortmund\tWerder\tHamburger SV\t"),
                                                            40, firstBox);
            });
        const auto refusalShown = [&] {
            auto* box = qobject_cast<widgets::MessageBoxWindow*>(QApplication::activeModalWidget());
            return typed && typed->done() && box && box->isActiveWindow() && box->onScreen() && box->windowTitle().contains(unknown);
        };
        if (drawn == Drawn::AsTypingGoesOn)
            user.once(QStringLiteral("the refusal on the screen as the typing goes on"), refusalShown,
                      [&] { typed = std::make_unique<kvtest::KeysTyped>(QStringLiteral("\tDortmund\t"), 40, firstBox); });
        user.once(
            QStringLiteral("the refusal on the screen, the typing done"), refusalShown,
            [&] {
                // Characters typed into the box go nowhere; its Return corrects the code.
                typed = std::make_unique<kvtest::KeysTyped>(QStringLiteral("Schalke\n"), 40, firstBox);
            });
        kvtest::settleAfterBoxes(user, QStringLiteral("the refusal answered"));
        user.once(QStringLiteral("the code's cell after the refusal"), [&] { return typed->done(); }, [&] {
            slowBoxes.reset();
            EXPECT_EQ(refusals.count, 1);
            EXPECT_EQ(boxes.titles().filter(unknown).size(), 0) << boxes.titles().join(u'|').toStdString();
            EXPECT_EQ(pairings->currentRowNumber(), 1);
            EXPECT_EQ(pairings->currentColumnKey(), kLandKZ);
            EXPECT_EQ(editorText(), QStringLiteral("xx"));
            EXPECT_TRUE(pairings->cellText(1, kHeim).isEmpty()) << pairings->cellText(1, kHeim).toStdString();
            typed = std::make_unique<kvtest::KeysTyped>(QStringLiteral("\b\bde\tBayern\tDortmund\t"), 40, firstBox);
        });
        user.once(QStringLiteral("the pairing typed after the correction"), [&] { return typed->done() && kvtest::noBoxPending(); }, [&] {
            kvtest::processEvents();
            const QStringList row1{pairings->cellText(1, kLandKZ), pairings->cellText(1, kLiga), pairings->cellText(1, kHeim),
                                   pairings->cellText(1, kGast)};
            EXPECT_EQ(row1, QStringList({QStringLiteral("DE"), QStringLiteral("1. Bundesliga"), QStringLiteral("FC Bayern München"),
                                         QStringLiteral("Borussia Dortmund")}));
            EXPECT_EQ(pairings->currentRowNumber(), 2);
            EXPECT_EQ(pairings->currentColumnKey(), kHeim);
            EXPECT_EQ(refusals.count, 1);
            static_cast<QDialog*>(pairings->window())->QDialog::done(QDialog::Rejected);
        });
        user.in(QStringLiteral("frm3Main"), [](QWidget*) {});
        ASSERT_TRUE(user.run(30)) << refusals.count << " refusals; the code's cell: " << editorText().toStdString();
    }
}

// A new list refused for a missing kick-off, clicked on a slow machine (the box drawn a second
// after it was mapped) and typed on behind the click: the keys typed before the box showed go
// nowhere, so that none lands in the dialog's fields nor brings the refusal again.
TEST_F(DesktopRefusalWhileTyping, KeysTypedBehindARefusedNewListGoNowhere)
{
    using kvtest::DesktopUser;
    const QString incomplete = QStringLiteral("Unvollständige Angaben");
    kvtest::TempProgramFolder folder;
    kvtest::StartedProgram program(folder);
    ASSERT_TRUE(program.started());
    frm3Main* main = program.mainWindow();
    std::unique_ptr<kvtest::KeysTyped> typed;
    kvtest::ShownBoxResponder boxes;
    boxes.expect(incomplete).answerOnceTyped([&] { return typed && typed->done(); });
    const kvtest::SlowBoxes slow;
    kvtest::FirstBoxWatch firstBox;
    BoxesShown refusals(incomplete);
    DesktopUser user;
    user.in(QStringLiteral("frm3Main"), [&](QWidget*) { kvtest::chooseMainMenu(main, 2, QStringLiteral("Neuen Spielplan anlegen")); });
    user.in(QStringLiteral("frm3SpielplanAnlegenNeu"), [&](QWidget* w) {
        kvtest::control<QLineEdit>(w, QStringLiteral("txtAnpfiffErstesSpiel"))->clear();
        DesktopUser::clickThroughX(kvtest::control<QPushButton>(w, QStringLiteral("cmdNeuanlage")));
        typed = std::make_unique<kvtest::KeysTyped>(QStringLiteral("1830\n"), 40, firstBox);
    });
    kvtest::settleAfterBoxes(user, QStringLiteral("the refusal answered"));
    user.in(QStringLiteral("frm3SpielplanAnlegenNeu"), [&](QWidget* w) {
        EXPECT_EQ(refusals.count, 1);
        auto* time = kvtest::control<QLineEdit>(w, QStringLiteral("txtAnpfiffErstesSpiel"));
        EXPECT_TRUE(time->text().isEmpty()) << time->text().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), time);
        DesktopUser::click(kvtest::control<QPushButton>(w, QStringLiteral("cmdAbbrechen")));
    });
    user.in(QStringLiteral("frm3Main"), [](QWidget*) {});
    ASSERT_TRUE(user.run(30)) << refusals.count << " refusals";
}

} // namespace
