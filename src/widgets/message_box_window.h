#pragma once
// The program's own message box: text, title, the buttons and symbol of a button code,
// an optional check box, an optional countdown that closes the box by itself, a picture.
#include "widgets/message_box_types.h"

#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

namespace widgets {

class MessageBoxWindow : public QDialog {
    Q_OBJECT
public:
    explicit MessageBoxWindow(const MessageRequest& request, QWidget* parent = nullptr);

    // The answer so far: the pressed button (the default button when the countdown ran
    // out) and the check box.
    MessageAnswer answer() const;

    // Seconds left of the countdown (0 without one).
    int secondsLeft() const { return secondsLeft_; }

    // Updates the countdown from the clock and closes the box when it has run out;
    // the box's timer calls it, tests call it after moving the clock on.
    void tick();

    // Code of the button that the countdown and Enter choose.
    int defaultButtonCode() const { return defaultCode_; }
    const MessageRequest& request() const { return request_; }
    // Whether the box is on the screen for the person in front of it: shown, and its showing
    // stamped by the window system; a key typed before then does not answer it.
    bool onScreen() const;
    // A key typed before the box was on the screen was held for the window it was typed for:
    // a Tab read right behind it still belongs to that typing.
    void noteKeyTypedBefore() { typedBefore_.start(); }

protected:
    // Escape and the close button answer with the box's safe answer (escapeButtonOf); a box
    // without one stays.
    void reject() override;
    // A box is answered only by the keys meant for it: Return, Escape, Tab and the arrows
    // (a Tab only until characters were typed into the box). Characters typed into it, a blank
    // included, answer nothing and go nowhere: the box is on the screen, they are its own.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Only what is typed once the box is on the screen answers it (held_keys.h).
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void finish(int code);
    void updateCountdownCaption();

    MessageRequest request_;
    QLabel* lblText_ = nullptr;
    QLabel* lblCountdown_ = nullptr;
    QCheckBox* chkCheckbox_ = nullptr;
    QTimer* timer_ = nullptr;
    QDateTime started_;
    int secondsLeft_ = 0;
    int pressed_ = 0;
    int defaultCode_ = vbOK;
    int escapeCode_ = 0;    // code of Escape and the close box; 0 = the box cannot be dismissed
    bool typedInto_ = false; // characters were typed into the box: a Tab goes with them
    QElapsedTimer typedBefore_; // since the last key typed before the box was on the screen was read
};

// Shows the box modally over the current owner and returns the answer.
MessageAnswer runMessageBox(const MessageRequest& request);

} // namespace widgets
