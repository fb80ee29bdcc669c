#pragma once
// Keys typed while they cannot be handled where they were meant to go (a grid still busy with
// the key before, a message box that came up under the typist's fingers) are held, in the
// order typed, and given back later. A key given back is marked while it is on its way, so
// that no holder takes it again: a held key is handled once, wherever it lands, and giving
// back can never run in a circle.
#include <QString>
#include <Qt>

#include <deque>
#include <functional>
#include <memory>

class QEvent;
class QKeyEvent;
class QWidget;

namespace widgets {

class HeldKeys {
public:
    HeldKeys() = default;
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

    // Keeps the key to give it back later; a key being given back now is not kept (false).
    bool hold(const QKeyEvent* key);
    bool empty() const { return keys_.empty(); }
    // True while the held keys are being given back.
    bool givingBack() const { return givingBack_; }
    void clear() { keys_.clear(); }

    // Gives the held keys back one after the other, press and release, each to the widget
    // `target` names at its turn; a key without a target is dropped. Keys held while this runs
    // are given back after them.
    void giveBack(const std::function<QWidget*()>& target);

private:
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    std::deque<Key> keys_;
    bool givingBack_ = false;
    // A key given back may close the window that owns the holder.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// Whether the event is a key being given back by a HeldKeys now.
bool isGivenBack(const QEvent* event);

// A key that types a character (a blank included), not one that commands (Return, Escape,
// Tab, arrows, function keys, shortcuts with Ctrl, Alt or Meta).
bool typesCharacter(const QKeyEvent* key);

} // namespace widgets
