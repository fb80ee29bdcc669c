/*
 * Plays a person typing around a message box that is slow to appear. SlowBoxCase joins the parts:
 * atStep() types the keys that come before the box, and the presenter of SlowBoxes shows the box,
 * lets mapped() type those due at that moment, and blocks the GUI thread until the typing is done.
 * Only then does the box run its event loop and meet what has queued up. Paced keys come from a
 * thread of their own, so they go on during the block, and the flags shared with it are atomic.
 */
#include "support/paced_keys.h"

#include "core/message_box.h"
#include "support/shown_box_responder.h"
#include "widgets/held_keys.h"
#include "widgets/message_box_window.h"
#include "widgets/window_opener.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <memory>

namespace kvtest {

FirstBoxWatch::FirstBoxWatch()
{
    // A filter on the application object sees the events of the GUI thread's objects, so no box
    // need be known beforehand. The QApplication must already exist.
    qApp->installEventFilter(this);
}

bool FirstBoxWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && qobject_cast<widgets::MessageBoxWindow*>(watched))
        shown = true;
    // The event is only watched, never swallowed; `shown` stays true after the first box.
    return false;
}

KeysTyped::KeysTyped(const QString& keys, int ms, const FirstBoxWatch& boxes)
{
    // Without a typist, done() is true at once and beforeTheBox_ keeps its initial true.
    if (ms == 0) {
        DesktopUser::typeThroughX(keys);
        return;
    }
    // Asked once the X server has passed the key on: a box shown only later cannot have had
    // the key, whereas one shown between the typist's look and the key may have.
    typist_ = std::make_unique<DesktopUser::XTypist>(DesktopUser::XStep::keys(keys), ms, nullptr, true,
                                                     [this, &boxes](std::size_t i) {
                                                         // Only the first key, index 0, decides. The callback
                                                         // uses this object and `boxes`, so both must outlive
                                                         // the typist.
                                                         if (i == 0)
                                                             beforeTheBox_ = !boxes.shown;
                                                     });
}

KeysTyped::~KeysTyped()
{
    finish();
}

bool KeysTyped::done() const
{
    return !typist_ || typist_->done();
}

void KeysTyped::finish()
{
    typist_.reset();
}

SlowBoxes::SlowBoxes(std::function<bool()> typingDone, const bool* closeRequest, std::function<void(const QString& title)> mapped)
{
    // closeRequest is kept as a pointer and read at each box, so the bool must live as long as
    // this presenter.
    core::setPresenter([typingDone = std::move(typingDone), closeRequest, mapped = std::move(mapped)](const widgets::MessageRequest& request) {
        widgets::MessageBoxWindow box(request, widgets::currentOwner());
        const widgets::BoxOnScreen onScreen(&box);
        widgets::showInFront(&box);
        if (closeRequest && *closeRequest)
            DesktopUser::closeRequests(&box, 1);
        if (mapped)
            mapped(request.title);
        QElapsedTimer busy;
        busy.start();
        // Spins without handling events, which keeps the box undrawn and the input queued. "abc"
        // and Return at 100 ms a key take about 400 ms, so the full second decides; typing that
        // lasts longer extends the wait.
        while (busy.elapsed() < 1000 || (typingDone && !typingDone())) {
        }
        widgets::execModal(&box);
        widgets::MessageAnswer a = box.answer();
        // A box left without a button code reports its default button.
        if (a.button == 0)
            a.button = box.defaultButtonCode();
        return a;
    });
}

SlowBoxes::~SlowBoxes()
{
    // A presenter set before the constructor ran is not put back.
    core::setPresenter({});
}

std::vector<SlowBoxKeys> slowBoxKeys()
{
    std::vector<SlowBoxKeys> cases;
    // Six cases here, four in the next loop and the close request make eleven.
    for (const int ms : {0, 20, 100}) {
        cases.push_back({"characters and Return", "abc\n", false, ms, false});
        cases.push_back({"Escape", "\x1b", false, ms, false});
    }
    for (const int ms : {0, 100}) {
        cases.push_back({"Return as the box maps", "\n", false, ms, true});
        cases.push_back({"Escape as the box maps", "\x1b", false, ms, true});
    }
    cases.push_back({"a close request", "", true, 0, false});
    return cases;
}

// keys_ is a reference, so the case must outlive this object; a list from slowBoxKeys() has to be
// kept while it is in use.
SlowBoxTyping::SlowBoxTyping(const SlowBoxKeys& keys, QString title) : keys_(keys), title_(std::move(title)) {}

SlowBoxTyping::~SlowBoxTyping() = default;

std::string SlowBoxTyping::trace() const
{
    return std::string(keys_.what) + " at " + std::to_string(keys_.ms) + " ms a key";
}

bool SlowBoxTyping::done() const
{
    // Typing that has not begun counts as done. SlowBoxes therefore calls `mapped` before it first
    // asks, or it could miss the keys started there.
    return (!atStep_ || atStep_->done()) && (!asItMaps_ || asItMaps_->done());
}

void SlowBoxTyping::atStep(const QString& first)
{
    // With `first` as Return, an "abc" case types Return, abc, Return here; a case typed as the
    // box maps sends just the first Return.
    atStep_ = std::make_unique<KeysTyped>(first + (keys_.asItMaps ? QString() : QString::fromUtf8(keys_.keys)), keys_.ms, firstBox_);
}

void SlowBoxTyping::mapped(const QString& title)
{
    // Typed once, for the first box with a matching title; later boxes get no keys.
    if (keys_.asItMaps && !asItMaps_ && title.contains(title_))
        asItMaps_ = std::make_unique<KeysTyped>(QString::fromUtf8(keys_.keys), keys_.ms, firstBox_);
}

SlowBoxCase::SlowBoxCase(const SlowBoxKeys& keys, const QString& title, const QString& button)
    : typing(keys, title),
      slow_([this] { return typing.done(); }, &keys.closeRequest, [this](const QString& shown) { typing.mapped(shown); })
{
    // The specific answer is given first, then the rule for the remaining boxes. Answers wait for
    // the end of the typing, so that the person does not get ahead of the keys.
    if (!button.isEmpty())
        boxes.expect(title, button);
    boxes.allowAny().answerOnceTyped([this] { return typing.done(); });
}

std::vector<int> answersTo(const ShownBoxResponder& boxes, const QString& title)
{
    std::vector<int> answers;
    // Titles and answers are paired by index; a box that has no answer yet is left out.
    for (qsizetype i = 0; i < boxes.titles().size(); ++i)
        if (boxes.titles()[i].contains(title) && std::size_t(i) < boxes.answers().size())
            answers.push_back(boxes.answers()[std::size_t(i)]);
    return answers;
}

void settleAfterBoxes(DesktopUser& user, const QString& what)
{
    // Shared, because the condition may run after this function has returned.
    auto since = std::make_shared<QElapsedTimer>();
    user.once(
        what,
        [since] {
            // A visible box invalidates the timer and the first look without one restarts it: a
            // box that appears after 600 ms of quiet makes the full second count anew.
            if (DesktopUser::shown(QStringLiteral("frmMeldung")))
                since->invalidate();
            else if (!since->isValid())
                since->start();
            return since->isValid() && since->elapsed() > 1000;
        },
        [] {});
}

} // namespace kvtest
