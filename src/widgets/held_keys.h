#pragma once
// Keys typed while they cannot be handled where they were meant to go (a grid still busy with
// the key before, a box about to come up under the typist's fingers) are held, in the order
// typed, and given back later. A key given back is marked, with its holder, while it is on its
// way, so that this holder never takes it again: a held key is handled once, and giving back
// can never run in a circle.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <Qt>

#include <deque>
#include <functional>
#include <memory>

class QEvent;
class QKeyEvent;

namespace widgets {

class HeldKeys {
public:
    HeldKeys() = default;
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

    // Keeps the key, typed into `window` (none: the giver decides), to give it back later; a key
    // this holder is giving back now is not kept (false).
    bool hold(const QKeyEvent* key, QWidget* window = nullptr);
    bool empty() const { return keys_.empty(); }
    // Whether keys typed into the window, or held without one, wait here.
    bool holdsFor(const QWidget* window) const;
    // Whether the key to go back next was typed into a window closed since; the window it was
    // typed into.
    bool nextWithoutWindow() const { return !keys_.empty() && !keys_.front().typedIntoWindow; }
    QWidget* nextWindow() const { return keys_.empty() ? nullptr : keys_.front().window.data(); }
    // True while the held keys are being given back.
    bool givingBack() const { return givingBack_; }
    // Whether the event is a key this holder is giving back now.
    bool givesBack(const QEvent* event) const;
    void clear() { keys_.clear(); }
    // Forgets the keys typed into the window and those held without one.
    void dropFor(const QWidget* window);

    // Gives the held keys back one after the other, press and release, each to the widget
    // `target` names at its turn for the window it was typed into; a key without a target, or
    // whose target takes no key given back, is dropped. Keys held while this runs are given back after them.
    void giveBack(const std::function<QWidget*(QWidget* window)>& target);

private:
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        QPointer<QWidget> window;
        bool typedIntoWindow; // else held without a window
    };
    std::deque<Key> keys_;
    bool givingBack_ = false;
    // A key given back may close the window that owns the holder.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// Whether the event is a key being given back by any holder now.
bool isGivenBack(const QEvent* event);
// Whether the event is a key typed before and going back now: given back by a holder, or sent
// again through the window system.
bool goesBack(const QEvent* event);

// Whether a key given back (by a holder, or sent again through the window system) may go on to
// `receiver`: only a cell or a field takes one. A button would be pressed by it, a box answered
// by a key typed before it showed, and a window that a key reaches itself (no field took it)
// would take it as its default button or its Escape: there the key is dropped.
bool takesKeyGivenBack(const QObject* receiver);

// A key that types a character (a blank included), not one that commands (Return, Escape,
// Tab, arrows, function keys, shortcuts with Ctrl, Alt or Meta).
bool typesCharacter(const QKeyEvent* key);

// Keys around a box: for the lifetime of this object a box is asked (shown, or answered by a
// test's responder). First the events waiting for the window system are served, as the box's
// own loop would serve them, but the keys among them are held for the window they were typed
// into, and clicks on the windows are dropped, as the box drops them once it shows (a close
// request goes on to its window, which asks its own question after the box). After the box the
// held keys go back in the order typed, each to the focus widget its window has at its turn,
// once the handler that asked for the box has ended; keys typed into that window meanwhile wait
// behind them, and a click into it drops them (the typist went on elsewhere). Keys typed into a
// window closed since go to the window that has the keyboard once the loop waits for input. A
// key the window system brings to a window the box blocks was typed before the box had the
// keyboard: it goes back after the box as well. A key typed while the box has the keyboard is
// the box's: it answers the box or nothing, and goes nowhere after it.
//
// One box at a time: a box asked while another is on the screen (a timer or a queued call run by
// that box's loop) waits here until that one is answered. One asked from inside another's
// opening (a call that was queued before it) comes first: that opening is suspended until it is
// answered, so that it takes its keys and clicks; calls queued with afterBoxes() never run there.
class KeysAroundBox {
public:
    KeysAroundBox();
    ~KeysAroundBox();
    KeysAroundBox(const KeysAroundBox&) = delete;
    KeysAroundBox& operator=(const KeysAroundBox&) = delete;

private:
    int suspended_ = 0; // the openings of the boxes asked before this one, suspended meanwhile
};

// A box shown in its own loop, on the screen until it is answered (hidden): a box asked
// meanwhile waits for it (see KeysAroundBox).
class BoxOnScreen {
public:
    explicit BoxOnScreen(QWidget* box);
    ~BoxOnScreen();
    BoxOnScreen(const BoxOnScreen&) = delete;
    BoxOnScreen& operator=(const BoxOnScreen&) = delete;

private:
    QPointer<QWidget> box_;
};

// Runs `call` on the window thread once no box is asked: queued (from any thread), and when it
// comes while a box opens or is on the screen, after the last box asked meanwhile is answered.
// For a box of its own that is found in the middle of something else (a note found while a file
// is written), which must not come up inside another box's opening.
void afterBoxes(std::function<void()> call);
// As above, on behalf of `context`: the call is dropped once `context` is gone. For what a
// handler leaves to run once it has ended and that may end in a box (a refusal told after its
// key, the check of a day chosen in a calendar, a broken line reported).
void afterBoxes(QObject* context, std::function<void()> call);

// Keys for a window being prepared: for the lifetime of this object keys typed into `window`
// are held, as around a box, and go back in the order typed to the focus widget it has after
// the handler that ends the hold (a list read and shown after its dialog, whose first cell takes
// the keyboard only then).
class KeysHeldForWindow {
public:
    explicit KeysHeldForWindow(QWidget* window);
    ~KeysHeldForWindow();
    KeysHeldForWindow(const KeysHeldForWindow&) = delete;
    KeysHeldForWindow& operator=(const KeysHeldForWindow&) = delete;

private:
    QPointer<QWidget> window_;
};

// Watches the keys from now on: a key typed just before the first box must be seen when it
// comes (the main window and every window opened call it).
void watchKeysAroundBoxes();

// Whether keys typed before a box still wait to go back to their window.
bool keysHeldAroundBoxes();

// Whether a box is opening now: the events that waited before it are being served from inside
// the handler that asked for it.
bool boxOpening();
// Whether a box is being asked now: from its opening until the call that asked for it returns
// (its window may be gone already, its loop still ending).
bool boxAsked();

// Forgets the keys held for after the box being asked now: the box refused what they were
// typed for, and each would only bring the refusal again.
void dropKeysTypedAhead();

} // namespace widgets
