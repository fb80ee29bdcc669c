/*
 * Answers real modal message boxes from a timer whose ticks run inside the box's own event loop. A
 * tick takes at most one step with the box in front: it waits, runs whileShown, types, or answers,
 * so one box can need several ticks. What is still to be done is kept in the expectations, which
 * are searched in the order they were added and answer one box each. The destructor stops the
 * timer before it brings the scripted boxes back.
 */
#include "support/shown_box_responder.h"

#include "core/message_box.h"
#include "support/desktop_user.h"
#include "support/message_box_responder.h"
#include "support/ui_helpers.h"
#include "widgets/message_box_window.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <utility>

namespace kvtest {

ShownBoxResponder::ShownBoxResponder()
{
    core::setPresenter({});
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { answerShownBox(); });
    timer_.start();
}

ShownBoxResponder::~ShownBoxResponder()
{
    timer_.stop();
    installMessageBoxGuard();
    for (const Expectation& e : expectations_)
        if (!e.used)
            ADD_FAILURE() << "expected message box was not shown: " << e.match.toStdString();
}

void ShownBoxResponder::withdraw(const QString& match)
{
    // Drops each unused expectation with exactly this text; used ones stay.
    std::erase_if(expectations_, [&match](const Expectation& e) { return !e.used && e.match == match; });
}

ShownBoxResponder& ShownBoxResponder::expect(const QString& match, const QString& button, const QString& typedInto)
{
    expectations_.push_back({match, button, typedInto, {}});
    return *this;
}

ShownBoxResponder& ShownBoxResponder::expect(const QString& match, const QString& button, std::function<void()> whileShown)
{
    expectations_.push_back({match, button, QString(), std::move(whileShown)});
    return *this;
}

void ShownBoxResponder::answerShownBox()
{
    auto* box = qobject_cast<widgets::MessageBoxWindow*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    // On a desktop a person answers only the box in front of them: one the window manager keeps
    // hidden or behind another window waits, and the road stops there.
    if (onDesktop() && (!box->isActiveWindow() || !box->onScreen()))
        return;
    // Typing at once may let events run, and a tick arriving then must not answer the half-filled
    // box.
    if (typingAtOnce_ || (typist_ && !typist_->done()))
        return; // still typing into the box
    if (typingDone_ && !typingDone_())
        return; // the person is still typing elsewhere
    const auto* label = box->findChild<QLabel*>(QStringLiteral("lblText"));
    // The box shows long words with invisible break chances; the text is the one asked for.
    const QString text = label ? QString(label->text()).remove(QChar(0x200B)) : QString();
    for (Expectation& e : expectations_)
        if (!e.used && (text.contains(e.match) || box->windowTitle().contains(e.match))) {
            if (e.whileShown) {
                // Moved out and cleared before the call, since act() can let further ticks run,
                // which must not start it again. It may also add expectations and so move the
                // vector's elements; `e` is not touched afterwards. The box may be gone by then,
                // so the answer waits for a later tick.
                const std::function<void()> act = std::move(e.whileShown);
                e.whileShown = nullptr;
                act();
                return;
            }
            // Only the first match counts; the whileShown of a later one waits until this one is
            // used.
            break;
        }
    // A typist that still exists here has finished, so the box is due for its answer.
    if (!typist_)
        for (Expectation& e : expectations_)
            if (!e.used && !e.typedInto.isEmpty() && (text.contains(e.match) || box->windowTitle().contains(e.match))) {
                // Emptying typedInto keeps the next tick from typing the same keys again.
                const QString keys = std::exchange(e.typedInto, QString());
                if (typesAtOnce_) {
                    typingAtOnce_ = true;
                    typeAllAtOnce(keys);
                    typingAtOnce_ = false;
                } else {
                    typist_ = std::make_unique<WindowSystemTypist>(keys);
                }
                return;
            }
    // Cleared so that the next box can get a typist of its own.
    typist_.reset();
    texts_ << text;
    titles_ << box->windowTitle();
    QStringList captions;
    for (const QPushButton* candidate : box->findChildren<QPushButton*>())
        captions << candidate->text();
    // A box shown on the screen is held to the rule of the defaults like a scripted one.
    checkDefaultAnswer(text, box->windowTitle(), box->request().buttons, box->defaultButtonCode());
    captions_.push_back(captions);
    QString button;
    for (Expectation& e : expectations_) {
        if (!e.used && (text.contains(e.match) || box->windowTitle().contains(e.match))) {
            // Marked before the click, because the click may bring up another box whose ticks
            // search this list again.
            e.used = true;
            button = e.button;
            break;
        }
    }
    if (button.isEmpty() && !allowAny_)
        ADD_FAILURE() << "unexpected message box: \"" << text.toStdString() << "\"";
    // Turns null if answering deletes the box. An answer is read only from a box that still exists
    // and is hidden; otherwise 0 is recorded.
    const QPointer<widgets::MessageBoxWindow> answered(box);
    if (button == kEscape) {
        // Sent to the window rather than to a button, so the key takes the box's own way of
        // handling Escape.
        QTest::sendKeyEvent(QTest::Click, box->windowHandle(), Qt::Key_Escape, QString(), Qt::NoModifier);
        answers_.push_back(answered && !answered->isVisible() ? answered->answer().button : 0);
        return;
    }
    // No name means that nothing matched, or that the expectation named no button; the default
    // button is then used.
    auto* b = button.isEmpty() ? nullptr : box->findChild<QPushButton*>(button);
    if (!button.isEmpty() && !b)
        ADD_FAILURE() << "the box has no button " << button.toStdString();
    if (!b) // the default button, so that the box never stays open
        for (QPushButton* candidate : box->findChildren<QPushButton*>())
            if (candidate->isDefault())
                b = candidate;
    if (b)
        b->click();
    answers_.push_back(answered && !answered->isVisible() ? answered->answer().button : 0);
}

} // namespace kvtest
