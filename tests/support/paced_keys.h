#pragma once
// Keys typed by a person at a pace of their own after a click, whatever the program does
// meanwhile, and whether they came before the program's first box showed (see desktop_user.h).
#include "support/desktop_user.h"
#include "support/shown_box_responder.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kvtest {

// Notes when the first message box of the program shows, from its construction on.
class FirstBoxWatch : public QObject {
public:
    FirstBoxWatch();
    std::atomic<bool> shown{false};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Keys typed by a person, each `ms` after the one before (the first `ms` after now): all at once
// through the X server (0), or from a thread of its own through a connection of its own, each to
// the window that has the X input focus when it is typed. '\n' is Enter, '\t' Tab, '\x1b' Escape.
class KeysTyped {
public:
    KeysTyped(const QString& keys, int ms, const FirstBoxWatch& boxes);
    ~KeysTyped();
    KeysTyped(const KeysTyped&) = delete;
    KeysTyped& operator=(const KeysTyped&) = delete;
    // Whether the first key was on the X server before the first box showed; false also where
    // the box showed while the key was on its way, when either may have had it.
    bool beforeTheBox() const { return beforeTheBox_; }
    // Whether the last key is typed.
    bool done() const;
    // Waits until the last key is typed.
    void finish();

private:
    std::atomic<bool> beforeTheBox_{true};
    std::unique_ptr<DesktopUser::XTypist> typist_;
};

// A slow machine, while it lives: each box is put on the screen (mapped; the window manager may
// hand it the keyboard) and drawn only a second later, and not before `typingDone` says so;
// with `closeRequest` a request to close it (Alt+F4) is made meanwhile; `mapped` runs with the
// box's title once it is mapped, before it is drawn (a person who starts typing then). The
// program's own box comes back with the destructor.
class SlowBoxes {
public:
    explicit SlowBoxes(std::function<bool()> typingDone = {}, const bool* closeRequest = nullptr,
                       std::function<void(const QString& title)> mapped = {});
    ~SlowBoxes();
    SlowBoxes(const SlowBoxes&) = delete;
    SlowBoxes& operator=(const SlowBoxes&) = delete;
};

// What a person types around a box on a slow machine (the box drawn a second after it was
// mapped, when the window manager may have handed it the keyboard already): characters and
// Return or Escape, at once or 20 or 100 ms a key, from the step before the box on; Return or
// Escape from the moment the box is mapped on; or a close request (Alt+F4) as it maps.
struct SlowBoxKeys {
    const char* what;
    const char* keys;
    bool closeRequest;
    int ms;
    bool asItMaps; // else typed from the step before the box on
};
std::vector<SlowBoxKeys> slowBoxKeys();

// The typing of one case of slowBoxKeys(): the keys typed at the road's step, and those typed as
// the box of `title` is mapped (SlowBoxes' `mapped`).
class SlowBoxTyping {
public:
    SlowBoxTyping(const SlowBoxKeys& keys, QString title);
    ~SlowBoxTyping();
    SlowBoxTyping(const SlowBoxTyping&) = delete;
    SlowBoxTyping& operator=(const SlowBoxTyping&) = delete;
    std::string trace() const;
    bool closeRequest() const { return keys_.closeRequest; }
    // Whether every key of the case is typed.
    bool done() const;
    // The keys of the step; `first` comes before them (the Return that takes a day).
    void atStep(const QString& first = QString());
    void mapped(const QString& title);

private:
    const SlowBoxKeys& keys_;
    QString title_;
    FirstBoxWatch firstBox_;
    std::unique_ptr<KeysTyped> atStep_, asItMaps_;
};

// One case of slowBoxKeys() on a road whose box holds `title`, while it lives: its typing, a
// person who answers that box with `button` (every box with its default when empty) once every
// key is typed, and the slow machine.
class SlowBoxCase {
public:
    SlowBoxCase(const SlowBoxKeys& keys, const QString& title, const QString& button = QString());
    SlowBoxTyping typing;
    ShownBoxResponder boxes;

private:
    SlowBoxes slow_; // after the responder, which shows boxes as the program does
};

// The answers the person gave to the boxes whose title holds `title`.
std::vector<int> answersTo(const ShownBoxResponder& boxes, const QString& title);

// The next step of `user`: once no box has been on the screen for a second, when what a key
// typed ahead would do has been done.
void settleAfterBoxes(DesktopUser& user, const QString& what);

} // namespace kvtest
