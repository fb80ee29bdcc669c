#pragma once
// A key typed by a person a given time after a click, whatever the program does meanwhile, and
// whether it came before the program's first box showed (see desktop_user.h for the desktop).
#include "support/desktop_user.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <thread>

namespace kvtest {

// Notes when the first message box of the program shows, from its construction on.
class FirstBoxWatch : public QObject {
public:
    FirstBoxWatch();
    std::atomic<bool> shown{false};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Return typed `ms` after now: at once through the X server (0), or from a thread of its own
// through a connection of its own, to the window that has the X input focus then.
class ReturnTyped {
public:
    ReturnTyped(int ms, const FirstBoxWatch& boxes);
    ~ReturnTyped();
    ReturnTyped(const ReturnTyped&) = delete;
    ReturnTyped& operator=(const ReturnTyped&) = delete;
    // Whether it came before the first box showed.
    bool beforeTheBox() const { return beforeTheBox_; }

private:
    std::atomic<bool> beforeTheBox_{true};
    std::thread typist_;
};

// The next step of `user`: once no box has been on the screen for a second, when what a key
// typed ahead would do has been done.
void settleAfterBoxes(DesktopUser& user, const QString& what);

} // namespace kvtest
