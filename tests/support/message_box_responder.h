#pragma once
// Answers the program's message boxes in tests. Every box is recorded; a box that no
// expectation matches fails the test (outside a responder every box fails the test).
#include "core/message_box.h"

#include <QString>
#include <functional>
#include <vector>

namespace kvtest {

struct RecordedBox {
    QString key;        // catalogue key (yvMsgBox), empty for yvMsgBoxText
    QString text;
    QString title;      // as shown, with its two leading blanks
    int buttons = 0;
    bool checkBox = false;
    QString checkBoxCaption;
    int countdown = 0;
    int answer = 0;
    bool expected = false;
};

class MessageBoxResponder {
public:
    MessageBoxResponder();
    // Fails the test for expectations that no box used (unless relaxed()).
    ~MessageBoxResponder();
    MessageBoxResponder(const MessageBoxResponder&) = delete;
    MessageBoxResponder& operator=(const MessageBoxResponder&) = delete;

    // The next box whose key equals `match` or whose text or title contains it (an empty
    // match takes any box) gets `answer` and the check-box state; `whileShown` runs first, as
    // if while the box is on the screen. Expectations are used in the order they were given,
    // each once.
    MessageBoxResponder& expect(const QString& match, int answer = vbOK, int checkBox = 0,
                                std::function<void()> whileShown = {});
    // Any box that no expectation takes gets `answer` instead of failing the test.
    MessageBoxResponder& allowAny(int answer = vbOK);
    // Unused expectations do not fail the test.
    MessageBoxResponder& relaxed();

    const std::vector<RecordedBox>& boxes() const { return boxes_; }
    int count() const { return static_cast<int>(boxes_.size()); }
    // True when some recorded box has the key `match` or contains it in text or title.
    bool saw(const QString& match) const;
    const RecordedBox& last() const;
    void clear();

    widgets::MessageAnswer respond(const widgets::MessageRequest& request);

private:
    struct Expectation {
        QString match;
        int answer;
        int checkBox;
        std::function<void()> whileShown;
        bool used = false;
    };
    std::vector<Expectation> expectations_;
    std::vector<RecordedBox> boxes_;
    bool allowAny_ = false;
    int anyAnswer_ = vbOK;
    bool relaxed_ = false;
    MessageBoxResponder* previous_ = nullptr;
};

// Fails the test when the default answer of a box with these texts, or its Escape answer,
// destroys stored work.
void checkDefaultAnswer(const QString& text, const QString& title, int buttons, int defaultButton);

// Installs the box dispatch of the test binaries (test main does it once).
void installMessageBoxGuard();

} // namespace kvtest
