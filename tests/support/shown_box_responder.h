#pragma once
// Answers the program's real message box windows: while it lives, boxes are shown as the
// program shows them (modal, in their own event loop) and each box actually shown (on a
// desktop: the active window) is answered by clicking its button. A box that no expectation matches fails the test and is
// answered with its default button.
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

namespace kvtest {

class ShownBoxResponder {
public:
    ShownBoxResponder();
    // Goes back to the scripted boxes; fails for expectations that no box used.
    ~ShownBoxResponder();
    ShownBoxResponder(const ShownBoxResponder&) = delete;
    ShownBoxResponder& operator=(const ShownBoxResponder&) = delete;

    // The next shown box whose text or title contains `match` is answered with the button
    // of that objectName ("cmdJa", "cmdNein", "cmdOK", "cmdAbbrechen").
    ShownBoxResponder& expect(const QString& match, const QString& button = QStringLiteral("cmdOK"));
    // As above; `whileShown` runs first, while the box is on the screen in its own loop (what
    // a person does meanwhile), and the box is answered on a later pass once it is still shown.
    ShownBoxResponder& expect(const QString& match, const QString& button, std::function<void()> whileShown);

    // Boxes that no expectation matches are answered with their default button and do not
    // fail the test (for roads that meet many notices on their way).
    ShownBoxResponder& allowAny()
    {
        allowAny_ = true;
        return *this;
    }

    // Texts of the boxes answered so far.
    const QStringList& texts() const { return texts_; }
    // The button captions of each box answered so far, in the box's order.
    const std::vector<QStringList>& buttonCaptions() const { return captions_; }

private:
    void answerShownBox();

    struct Expectation {
        QString match;
        QString button;
        std::function<void()> whileShown;
        bool used = false;
    };
    std::vector<Expectation> expectations_;
    QStringList texts_;
    std::vector<QStringList> captions_;
    QTimer timer_;
    bool allowAny_ = false;
};

} // namespace kvtest
