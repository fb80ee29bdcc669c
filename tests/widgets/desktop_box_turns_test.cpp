// One box at a time on a real desktop: a box asked while another opens or shows (a note of a
// foreign file found meanwhile, a refusal queued before, a grid's refusal of a cell or the check
// of a day chosen in a calendar left for after their handler, a notice asked from the box's own loop)
// comes up only when no other box is on the screen, and each is answered by Return, Escape or a
// click as the X server brings them. A key typed before a box was on the screen never answers it.
#include "core/foreign_notes.h"
#include "core/message_box.h"
#include "platform/file_io.h"
#include "support/desktop_user.h"
#include "support/paced_keys.h"
#include "support/ui_helpers.h"
#include "widgets/data_grid.h"
#include "widgets/date_popup.h"
#include "widgets/held_keys.h"
#include "widgets/message_box_window.h"
#include "widgets/window_opener.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "test_grid_columns.h"

#include <functional>
#include <memory>

namespace {

using kvtest::DesktopUser;

enum class Answer { Return, Escape, Click };

const char* nameOf(Answer a)
{
    return a == Answer::Return ? "Return" : a == Answer::Escape ? "Escape" : "a click";
}

// The window the boxes belong to: a field with the keyboard and a button that takes no focus.
struct BoxOwner {
    BoxOwner()
    {
        window.setObjectName(QStringLiteral("frmProbe"));
        auto* layout = new QVBoxLayout(&window);
        txtFeld = new QLineEdit(&window);
        cmdFragen = new QPushButton(QStringLiteral("Fragen"), &window);
        cmdFragen->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(txtFeld);
        layout->addWidget(cmdFragen);
        window.resize(400, 200);
        widgets::setMainWindow(&window);
        widgets::showInFront(&window);
        txtFeld->setFocus();
    }
    ~BoxOwner()
    {
        window.hide();
        widgets::setMainWindow(nullptr);
    }
    // Whether the window has the keyboard, as the X server sees it too.
    bool ready() const { return window.isActiveWindow() && DesktopUser::hasXFocus(txtFeld) && !QApplication::activeModalWidget(); }

    QDialog window;
    QLineEdit* txtFeld = nullptr;
    QPushButton* cmdFragen = nullptr;
};

// The boxes as they come up: their titles in order, and whether one came up over another.
class BoxLog : public QObject {
public:
    BoxLog() { qApp->installEventFilter(this); }
    QStringList shown;
    bool overAnother = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* box = qobject_cast<widgets::MessageBoxWindow*>(watched);
        if (!box)
            return false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != box && w->isVisible() && qobject_cast<widgets::MessageBoxWindow*>(w))
                overAnother = true;
        shown << box->windowTitle().trimmed();
        return false;
    }
};

// A person who answers each box once it is on the screen and has the keyboard: with Return,
// Escape, or a click on its last button, through the X server. `first` runs once with the
// first box before it is answered (what happens meanwhile), which is answered on a later look.
class Person {
public:
    Person(Answer how, std::function<void()> first = {}) : how_(how), first_(std::move(first))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start(10);
    }
    int answered = 0;

private:
    void look()
    {
        auto* box = qobject_cast<widgets::MessageBoxWindow*>(QApplication::activeModalWidget());
        if (!box || box == last_ || !box->isActiveWindow() || !box->onScreen() || !DesktopUser::hasXFocus(box))
            return;
        if (first_) {
            std::exchange(first_, nullptr)();
            return;
        }
        last_ = box;
        ++answered;
        switch (how_) {
        case Answer::Return:
            DesktopUser::typeThroughX(QStringLiteral("\n"));
            break;
        case Answer::Escape:
            DesktopUser::typeThroughX(QStringLiteral("\x1b"));
            break;
        case Answer::Click:
            DesktopUser::clickThroughX(box->findChildren<QPushButton*>().last());
            break;
        }
    }

    Answer how_;
    std::function<void()> first_;
    QPointer<widgets::MessageBoxWindow> last_;
    QTimer timer_;
};

// Waits until `state` holds, at most `ms`, in an event loop that waits for input as the
// program's loop does (what is handed back once the loop is idle comes only then).
bool waitIdleUntil(const std::function<bool()>& state, int ms)
{
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (state())
            loop.quit();
    });
    look.start(10);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    if (!state())
        loop.exec();
    return state();
}

// What a box of these buttons answers to the way it was answered.
int expectedAnswer(int buttons, Answer how)
{
    widgets::MessageRequest r;
    r.buttons = buttons;
    const widgets::MessageBoxWindow box(r);
    switch (how) {
    case Answer::Return:
        return box.defaultButtonCode();
    case Answer::Escape:
        return widgets::escapeButtonOf(buttons);
    case Answer::Click:
        break;
    }
    const QString last = box.findChildren<QPushButton*>().last()->objectName();
    return last == u"cmdJa" ? vbYes : last == u"cmdNein" ? vbNo : last == u"cmdAbbrechen" ? vbCancel : vbOK;
}

class DesktopBoxTurns : public ::testing::Test {
protected:
    void SetUp() override
    {
        KV_DESKTOP_ONLY();
        core::setPresenter({});
        previousSink_ = platform::foreignSetJournalSink();
        core::installForeignNoteWarning();
    }
    void TearDown() override
    {
        if (kvtest::onDesktop())
            platform::setForeignSetJournalSink(previousSink_);
        kvtest::deleteOpenDialogs();
    }

private:
    std::function<void(const QString&)> previousSink_;
};

// Each kind of box is asked while a second one waits: a note of a foreign file found just before
// (it comes after the box), a refusal queued before the box was asked (it was first: it comes
// first, and the box waits for it), a grid's refusal of a cell and the check of a day chosen in a
// calendar, both left for after their handler just before the box was asked (they come after
// it), a notice asked from the box's own loop while it shows (it comes after the box). Never two
// boxes at once; both answered the way the person answers.
TEST_F(DesktopBoxTurns, ABoxAskedWhileAnotherOpensOrShowsComesInTurnAndEachIsAnswered)
{
    const struct {
        const char* what;
        int buttons;
    } kinds[] = {
        {"notice", vbOKOnly | vbInformation},
        {"question", vbYesNo | vbQuestion},
        {"question with cancel", vbYesNoCancel | vbExclamation},
        {"refusal", vbFehlerHinweis},
        {"choice of OK and cancel", vbOKCancel | vbDefaultButton2},
    };
    enum class Road { ForeignNote, QueuedBefore, CellRefused, DayChosen, AskedWhileShown };
    const Road roads[] = {Road::ForeignNote, Road::QueuedBefore, Road::CellRefused, Road::DayChosen, Road::AskedWhileShown};
    const QString note = QStringLiteral("Fremde Datei im Ordner");
    const QString refusal = QStringLiteral("Eingabe abgelehnt");
    const QString cellRefusal = QStringLiteral("Zu lang");
    const QString dayCorrected = QStringLiteral("Das Bis-Datum wurde korrigiert");
    const QString notice = QStringLiteral("Hinweis");
    int i = 0;
    for (const auto& kind : kinds)
        for (const Road road : roads) {
            const Answer how = Answer(i++ % 3);
            const QString second = road == Road::ForeignNote    ? note
                                   : road == Road::QueuedBefore ? refusal
                                   : road == Road::CellRefused  ? cellRefusal
                                   : road == Road::DayChosen    ? dayCorrected
                                                                : notice;
            const int secondButtons = road == Road::QueuedBefore || road == Road::CellRefused ? vbFehlerHinweis : vbOKOnly;
            SCOPED_TRACE(std::string(kind.what) + ", then " + second.toStdString() + ", answered with " + nameOf(how));
            BoxOwner owner;
            // A grid whose short cell refuses a longer text, told in a box of its own.
            auto* grid = new widgets::DataGrid(&owner.window);
            grid->addColumn(testgrid::kKurz, QStringLiteral("Kurz"), 900);
            grid->setColumnEditable(testgrid::kKurz, true);
            grid->setRowCount(1);
            grid->setColumnInput(testgrid::kKurz, QString(), 2);
            owner.window.layout()->addWidget(grid);
            ASSERT_TRUE(waitIdleUntil([&] { return owner.ready(); }, 5000));
            BoxLog log;
            int answer = -1;
            int secondAnswer = -1;
            widgets::setCellRefusalHandler([&](QWidget*, widgets::CellRefusal, const QString&, int, const QString&) {
                secondAnswer = yvMsgBoxText(cellRefusal, vbFehlerHinweis, cellRefusal);
            });
            const auto askSecond = [&](int buttons, const QString& title) {
                QMetaObject::invokeMethod(
                    qApp, [&secondAnswer, buttons, title] { secondAnswer = yvMsgBoxText(title, buttons, title); }, Qt::QueuedConnection);
            };
            Person person(how, road == Road::AskedWhileShown ? std::function<void()>([&] { askSecond(vbOKOnly | vbInformation, notice); })
                                                             : std::function<void()>());
            QMetaObject::invokeMethod(
                qApp,
                [&] {
                    switch (road) {
                    case Road::ForeignNote:
                        platform::foreignSetJournalSink()(QStringLiteral("/tmp/KV3-TG/.~kvset.~kvZZZZZZ.set"));
                        break;
                    case Road::QueuedBefore:
                        askSecond(vbFehlerHinweis, refusal);
                        break;
                    case Road::CellRefused: {
                        grid->setCurrentCell(1, testgrid::kKurz);
                        grid->edit(grid->currentIndex());
                        auto* editor = grid->viewport()->findChild<QLineEdit*>();
                        ASSERT_TRUE(editor);
                        for (const QChar c : QStringLiteral("abc"))
                            kvtest::pressKey(editor, 0, Qt::NoModifier, QString(c));
                        kvtest::pressKey(editor, Qt::Key_Return);
                        break;
                    }
                    case Road::DayChosen: {
                        widgets::showDatePopup(owner.cmdFragen, owner.txtFeld, [&] {
                            secondAnswer = yvMsgBoxText(QStringLiteral("Das Bis-Datum kann nicht vor dem Von-Datum liegen"), vbOKOnly, dayCorrected);
                        });
                        auto* calendar = owner.cmdFragen->findChild<QCalendarWidget*>();
                        ASSERT_TRUE(calendar);
                        emit calendar->clicked(QDate(2026, 3, 14));
                        break;
                    }
                    case Road::AskedWhileShown:
                        break;
                    }
                    answer = yvMsgBoxText(QStringLiteral("Die erste Frage"), kind.buttons, QStringLiteral("Erste Frage"));
                },
                Qt::QueuedConnection);
            const bool done = waitIdleUntil(
                [&] { return answer >= 0 && (secondAnswer >= 0 || (road == Road::ForeignNote && person.answered == 2)) && !widgets::boxAsked(); },
                20000);
            widgets::setCellRefusalHandler({});
            ASSERT_TRUE(done) << "shown: " << log.shown.join(u'|').toStdString() << ", answered " << person.answered;
            EXPECT_FALSE(log.overAnother) << log.shown.join(u'|').toStdString();
            const QStringList order = road == Road::QueuedBefore ? QStringList{refusal, QStringLiteral("Erste Frage")}
                                                                 : QStringList{QStringLiteral("Erste Frage"), second};
            EXPECT_EQ(log.shown.join(u'|').toStdString(), order.join(u'|').toStdString());
            EXPECT_EQ(answer, expectedAnswer(kind.buttons, how));
            if (road != Road::ForeignNote) {
                EXPECT_EQ(secondAnswer, expectedAnswer(secondButtons, how));
            }
            if (road == Road::DayChosen) {
                EXPECT_EQ(owner.txtFeld->text(), QStringLiteral("14.03.2026"));
            }
            kvtest::processEvents();
        }
}

// The person clicks the button that asks, and types on at once or 20 or 100 ms a key, while the
// machine is slow: the box is mapped (the window manager may hand it the keyboard) a second
// before the program draws it. Nothing typed before it was on the screen answers it: not Return,
// not Escape, not a close request (Alt+F4); the person answers it ("Nein"), and the characters go
// to the field they were typed for.
TEST_F(DesktopBoxTurns, NothingTypedBeforeASlowBoxWasOnTheScreenAnswersIt)
{
    const struct {
        const char* what;
        const char* keys;
        bool closeRequest;
        const char* field;
    } cases[] = {
        {"characters and Return", "abc\n", false, "abc"},
        {"Escape", "\x1b", false, ""},
        {"a close request", "", true, ""},
    };
    // The box drawn a second after it was mapped, the typing done by then.
    bool closeRequest = false;
    std::unique_ptr<kvtest::KeysTyped> typed;
    const kvtest::SlowBoxes slow([&] { return !typed || typed->done(); }, &closeRequest);
    for (const auto& c : cases)
        for (const int ms : {0, 20, 100}) {
            if (c.closeRequest && ms > 0)
                continue;
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(ms) + " ms a key");
            closeRequest = c.closeRequest;
            typed.reset();
            BoxOwner owner;
            ASSERT_TRUE(waitIdleUntil([&] { return owner.ready(); }, 5000));
            int answer = -1;
            QObject::connect(owner.cmdFragen, &QPushButton::clicked, [&answer] {
                answer = yvMsgBoxText(QStringLiteral("Soll die Liste eingelesen werden?"), vbYesNoCancel, QStringLiteral("Liste besteht bereits"));
            });
            kvtest::FirstBoxWatch firstBox;
            DesktopUser::clickThroughX(owner.cmdFragen);
            if (*c.keys)
                typed = std::make_unique<kvtest::KeysTyped>(QString::fromUtf8(c.keys), ms, firstBox);
            // The person reads the box once done typing, and answers it with a click on "Nein".
            QTimer person;
            QObject::connect(&person, &QTimer::timeout, [&] {
                auto* box = qobject_cast<widgets::MessageBoxWindow*>(QApplication::activeModalWidget());
                if (box && box->onScreen() && box->isActiveWindow() && (!typed || typed->done()))
                    DesktopUser::clickThroughX(box->findChild<QPushButton*>(QStringLiteral("cmdNein")));
            });
            person.start(100);
            ASSERT_TRUE(waitIdleUntil([&] { return answer >= 0 && !widgets::keysHeldAroundBoxes(); }, 20000))
                << "answer " << answer << ", keys held " << widgets::keysHeldAroundBoxes() << ", box "
                << (QApplication::activeModalWidget() ? QApplication::activeModalWidget()->objectName().toStdString() : "none") << ", active "
                << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none") << ", field "
                << owner.txtFeld->text().toStdString();
            person.stop();
            for (int round = 0; round < 3; ++round) {
                DesktopUser::waitForX();
                kvtest::processEvents();
            }
            EXPECT_EQ(answer, vbNo);
            EXPECT_EQ(owner.txtFeld->text(), QString::fromUtf8(c.field));
            EXPECT_TRUE(owner.window.isVisible());
        }
    typed.reset();
}

} // namespace
