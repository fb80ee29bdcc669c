/*
 * Answers message boxes from a script instead of showing them. The presenter set by
 * installMessageBoxGuard() checks the default and Escape answers of a box, then passes the request
 * to the current MessageBoxResponder or fails the test when there is none. Responders nest: each
 * remembers the one before it and puts it back on destruction, so they must be destroyed in
 * reverse order of construction. respond() tries the expectations, then allowAny(), and records
 * the box in either case. Expectations left over are reported by the destructor.
 */
#include "support/message_box_responder.h"

#include "support/destructive_defaults.h"

#include <gtest/gtest.h>

namespace kvtest {

namespace {

// Returns a reference to the pointer, so that the constructor and destructor can assign through
// it; null means that no responder is alive.
MessageBoxResponder*& currentBoxResponder()
{
    static MessageBoxResponder* r = nullptr;
    return r;
}

bool matches(const QString& match, const QString& key, const QString& text, const QString& title)
{
    // The key must match in full, while text and title need only contain the string: "del" takes
    // the text "delete it?" but not the key "delAll".
    return match.isEmpty() || key == match || text.contains(match) || title.contains(match);
}

int firstButton(int buttons)
{
    // The low four bits hold the kind of box, the higher ones icon and default button. With
    // vbYesNo as 4, buttons 36 (4 + 32) gives 4 and so vbYes; kinds without a Yes give vbOK.
    const int kind = buttons & 0xF;
    return (kind == vbYesNo || kind == vbYesNoCancel) ? vbYes : vbOK;
}

} // namespace

MessageBoxResponder::MessageBoxResponder() : previous_(currentBoxResponder())
{
    currentBoxResponder() = this;
}

MessageBoxResponder::~MessageBoxResponder()
{
    // Comes before the check of relaxed_, since a relaxed responder must hand back its place too.
    currentBoxResponder() = previous_;
    if (relaxed_)
        return;
    for (const Expectation& e : expectations_)
        if (!e.used)
            ADD_FAILURE() << "expected message box did not appear: " << e.match.toStdString();
}

MessageBoxResponder& MessageBoxResponder::expect(const QString& match, int answer, int checkBox, std::function<void()> whileShown)
{
    expectations_.push_back({match, answer, checkBox, std::move(whileShown)});
    return *this;
}

MessageBoxResponder& MessageBoxResponder::allowAny(int answer)
{
    allowAny_ = true;
    anyAnswer_ = answer;
    return *this;
}

MessageBoxResponder& MessageBoxResponder::relaxed()
{
    relaxed_ = true;
    return *this;
}

bool MessageBoxResponder::saw(const QString& match) const
{
    // A box is recorded only once it is answered, so a `whileShown` callback does not find its own
    // box here.
    for (const RecordedBox& b : boxes_)
        if (matches(match, b.key, b.text, b.title))
            return true;
    return false;
}

const RecordedBox& MessageBoxResponder::last() const
{
    static const RecordedBox none;
    // The reference points into boxes_ and is good only until the next box is recorded or clear()
    // is called.
    return boxes_.empty() ? none : boxes_.back();
}

void MessageBoxResponder::clear()
{
    boxes_.clear();
    // Unused expectations are dropped without failing the test; allowAny() and relaxed() stay in
    // force.
    expectations_.clear();
}

widgets::MessageAnswer MessageBoxResponder::respond(const widgets::MessageRequest& request)
{
    RecordedBox box;
    box.key = request.key;
    box.text = request.text;
    box.title = request.title;
    box.buttons = request.buttons;
    box.checkBox = request.showCheckBox;
    box.checkBoxCaption = request.checkBoxCaption;
    box.countdown = request.countdownSeconds;

    widgets::MessageAnswer answer;
    // ADD_FAILURE does not end the test, so even an unexpected box needs an answer with which the
    // program can go on.
    answer.button = firstButton(request.buttons);
    for (Expectation& e : expectations_) {
        if (!e.used && matches(e.match, request.key, request.text, request.title)) {
            // Marked as used before the callback runs: a box opened from within it goes to the
            // next expectation and is recorded ahead of this one.
            e.used = true;
            box.expected = true;
            answer.button = e.answer;
            answer.checkBox = e.checkBox;
            if (e.whileShown)
                e.whileShown();
            break;
        }
    }
    if (!box.expected) {
        if (allowAny_) {
            box.expected = true;
            answer.button = anyAnswer_;
        } else {
            ADD_FAILURE() << "unexpected message box: title \"" << request.title.toStdString()
                          << "\" key \"" << request.key.toStdString() << "\" text \""
                          << request.text.toStdString() << "\"";
        }
    }
    box.answer = answer.button;
    boxes_.push_back(box);
    return answer;
}

void checkDefaultAnswer(const QString& text, const QString& title, int buttons, int defaultButton)
{
    // destructiveDefault() returns the reason as text, empty when there is no objection. Escape is
    // checked separately below only if it gives another button than the default, or one box would
    // be reported twice.
    const QString why = destructiveDefault(text, title, buttons, defaultButton);
    if (!why.isEmpty())
        ADD_FAILURE() << "question whose default answer destroys work (" << why.toStdString() << "): title \""
                      << title.toStdString() << "\" text \"" << text.toStdString() << "\"";
    // Escape answers with the safe answer as well.
    if (const int escape = widgets::escapeButtonOf(buttons); escape != 0 && escape != defaultButton) {
        const QString escapeWhy = destructiveDefault(text, title, buttons, escape);
        if (!escapeWhy.isEmpty())
            ADD_FAILURE() << "question whose Escape answer destroys work (as " << escapeWhy.toStdString() << "): title \""
                          << title.toStdString() << "\" text \"" << text.toStdString() << "\"";
    }
}

void installMessageBoxGuard()
{
    core::setPresenter([](const widgets::MessageRequest& request) {
        // Every box of every test is held to the rule of the defaults.
        checkDefaultAnswer(request.text, request.title, request.buttons, widgets::defaultButtonOf(request.buttons));
        // Looked up for each box, not at installation, so responders created later are found.
        if (MessageBoxResponder* r = currentBoxResponder())
            return r->respond(request);
        ADD_FAILURE() << "message box outside a responder: title \"" << request.title.toStdString()
                      << "\" text \"" << request.text.toStdString() << "\"";
        widgets::MessageAnswer a;
        a.button = firstButton(request.buttons);
        return a;
    });
}

} // namespace kvtest
