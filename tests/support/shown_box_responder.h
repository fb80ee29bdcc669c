#pragma once
// Answers the program's real message box windows: while it lives, boxes are shown as the
// program shows them (modal, in their own event loop) and each box actually shown (on a
// desktop: the active window) is answered by clicking its button. A box that no expectation matches fails the test and is
// answered with its default button.
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

namespace kvtest {

class WindowSystemTypist;

class ShownBoxResponder {
public:
    static inline const QString kEscape = QStringLiteral("Escape");

    ShownBoxResponder();
    // Goes back to the scripted boxes; fails for expectations that no box used.
    ~ShownBoxResponder();
    ShownBoxResponder(const ShownBoxResponder&) = delete;
    ShownBoxResponder& operator=(const ShownBoxResponder&) = delete;

    // The next shown box whose text or title contains `match` is answered with the button
    // of that objectName ("cmdJa", "cmdNein", "cmdOK", "cmdAbbrechen"), or with the key
    // Escape (kEscape) as the window system brings it; `typedInto` is typed into the box first,
    // one key per pass (or all at once, typeIntoBoxesAtOnce), as by a person who goes on typing
    // while the box shows.
    ShownBoxResponder& expect(const QString& match, const QString& button = QStringLiteral("cmdOK"),
                              const QString& typedInto = QString());

    // Keys typed into the boxes come all at once, as from a typist faster than the box reads
    // them, instead of one per pass.
    ShownBoxResponder& typeIntoBoxesAtOnce(bool atOnce = true)
    {
        typesAtOnce_ = atOnce;
        return *this;
    }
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

    // Boxes are answered only once `typingDone` says so, as by a person who reads a box that
    // came up under their fingers once they have stopped typing.
    ShownBoxResponder& answerOnceTyped(std::function<bool()> typingDone)
    {
        typingDone_ = std::move(typingDone);
        return *this;
    }

    // Drops the expectation for `match` that no box has used: for a box that a key typed as it
    // came up may have answered before the person did.
    void withdraw(const QString& match);

    // Texts and titles of the boxes answered so far.
    const QStringList& texts() const { return texts_; }
    const QStringList& titles() const { return titles_; }
    // The answers of the boxes answered so far (vbYes, vbNo, ...; 0 for a box still open).
    const std::vector<int>& answers() const { return answers_; }
    // The button captions of each box answered so far, in the box's order.
    const std::vector<QStringList>& buttonCaptions() const { return captions_; }

private:
    void answerShownBox();

    struct Expectation {
        QString match;
        QString button;
        QString typedInto;
        std::function<void()> whileShown;
        bool used = false;
    };
    std::vector<Expectation> expectations_;
    std::unique_ptr<WindowSystemTypist> typist_; // typing into the box shown now
    bool typesAtOnce_ = false;
    bool typingAtOnce_ = false; // the keys typed at once are on their way into the box now
    QStringList texts_;
    QStringList titles_;
    std::vector<int> answers_;
    std::vector<QStringList> captions_;
    QTimer timer_;
    bool allowAny_ = false;
    std::function<bool()> typingDone_;
};

} // namespace kvtest
