#pragma once
// A person at a real desktop, for the Desktop* suites (scripts/desktop-run starts an X server
// with a window manager): the program opens its windows modally in their own event loops as it
// does for a user, and the person acts, step after step, on the window that is actually shown
// and active. Mouse and keys go in as the window system delivers them: a click lands on the
// window under it (lost while a modal window blocks it) and keys reach the focus widget of
// the focused window, so a window that does not get the focus, stays blocked or hangs stops
// the road at the step that waits for it.
#include "support/window_thread_watch.h"

#include <QPoint>
#include <QString>
#include <QTimer>

#include <atomic>
#include <deque>
#include <functional>
#include <thread>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace kvtest {

// Whether the tests run on a real desktop (Qt's xcb platform).
bool onDesktop();

#define KV_DESKTOP_ONLY()                                                                                   \
    if (!kvtest::onDesktop())                                                                               \
    GTEST_SKIP() << "runs on a desktop only (scripts/desktop-run)"

class DesktopUser {
public:
    // Windows open modally from now on; the opening mode before comes back with the destructor.
    DesktopUser();
    ~DesktopUser();
    DesktopUser(const DesktopUser&) = delete;
    DesktopUser& operator=(const DesktopUser&) = delete;

    // The next step: once the top-level window of that objectName is shown and active (the
    // focused window, no modal window above it), `act` runs with it.
    DesktopUser& in(const QString& window, std::function<void(QWidget*)> act);
    // The next step: once `ready` holds, `act` runs; `what` names the step in a failure.
    DesktopUser& once(const QString& what, std::function<bool()> ready, std::function<void()> act);

    // Takes the steps in turn (each may open a window whose loop the later steps run in) until
    // the last has returned. When a step is not ready within `seconds`, fails naming it, closes
    // the windows left open and returns false. A handler of the program that kept the window
    // thread busy too long meanwhile fails the test too (see window_thread_watch.h).
    bool run(int seconds = 60);

    // Input as it comes from the window system.
    static void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint(-1, -1));
    // A quick left click at `at` in `w` (its middle by default) as the X server brings it: press
    // and release both wait for the program before it handles the press (click() hands the
    // release over only after the press is handled). Returns when `w` has received the release.
    static void quickClick(QWidget* w, QPoint at = QPoint(-1, -1));
    // The same click sent through the X server without waiting for the program, as a person
    // clicks and types on at once (typeThroughX right after it goes to the window clicked).
    static void clickThroughX(QWidget* w, QPoint at = QPoint(-1, -1));
    static void doubleClick(QWidget* w, QPoint at);
    // `count` requests to close the window of `w` as the window manager sends them for Alt+F4
    // or the title bar's close button (WM_DELETE_WINDOW), all sent before the program reads
    // the first: a second one comes while the first one's handling still runs.
    static void closeRequests(QWidget* w, int count);
    // Minimises the window of `w` as the title bar's button asks the window manager to
    // (WM_CHANGE_STATE to the iconic state).
    static void minimise(QWidget* w);
    // Keys to the focused window: one key (with its text), or a text key by key ('\n' is
    // Enter, '\t' is Tab).
    static void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void type(const QString& text);
    // Keys through the X server, as a keyboard brings them: each press and release goes to the
    // window that has the X input focus when it is sent, all sent at once; the program reads
    // them whenever its event loop comes to them. '\n' is Enter, '\t' Tab, '\b' Backspace. waitForX() returns
    // once the program has read every event sent before it (serving its events meanwhile).
    static void typeThroughX(const QString& text);
    static void waitForX();
    // One key through the X server to the window with the X input focus; false while none has
    // it (the window manager handing it on), when a keyboard types into nothing.
    static bool keyThroughX(QChar c);
    // Whether the X server gives the keys typed now to the window of `w` (the window manager
    // hands the input focus on some time after the window system named the window active).
    static bool hasXFocus(QWidget* w);
    // One step of a person at the X server: a key, or (window not 0) a left click at `local` in
    // that X window, `global` on the screen.
    struct XStep {
        QChar key;
        quint32 window = 0;
        QPoint local, global;
        // A click at `at` in `w` (its middle by default), placed as `w` stands now.
        static XStep clickOn(QWidget* w, QPoint at = QPoint(-1, -1));
        static std::vector<XStep> keys(const QString& text);
    };
    // A person typing and clicking on whatever the program does meanwhile: the steps go through
    // the X server one after the other, `msPerStep` apart (0: all at once), from a thread with a
    // connection of its own, so that no handler of the program holds them up; each key to the
    // window that has the X input focus at its turn. The destructor waits for the last step.
    class XTypist {
    public:
        // `beforeStep(i)` runs on the typist's thread just before step i, `afterStep(i)` once
        // the X server has passed step i on; with `pauseFirst` the first step also comes
        // `msPerStep` after now.
        XTypist(std::vector<XStep> steps, int msPerStep, std::function<void(std::size_t)> beforeStep = {},
                bool pauseFirst = false, std::function<void(std::size_t)> afterStep = {});
        ~XTypist();
        XTypist(const XTypist&) = delete;
        XTypist& operator=(const XTypist&) = delete;
        bool done() const { return done_; }
        // A key no key of the X keyboard types, or no connection to the X server.
        bool failed() const { return failed_; }

    private:
        std::atomic<bool> done_{false};
        std::atomic<bool> failed_{false};
        std::thread thread_;
    };
    // A menu opened by a click on `opener` (a menu button, or with the right button at `at` a
    // context menu), its item chosen with the mouse.
    static void choose(QWidget* opener, QMenu* menu, QAction* item, Qt::MouseButton button = Qt::LeftButton,
                       QPoint at = QPoint(-1, -1));
    // A point of `w` where none of its children lies (where a click reaches `w` itself).
    static QPoint bareSpot(QWidget* w);

    // The shown top-level window of that objectName; nullptr when none.
    static QWidget* shown(const QString& window);

private:
    struct Step {
        QString what;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    void tick();
    static void clickWhenShown(QMenu* menu, QAction* item);

    std::deque<Step> steps_;
    int taken_ = 0;
    QString waitingFor_;
    // The steps still running, innermost last: the event-loop level and the number of windows
    // with loops of their own when each began.
    struct Running {
        int level;
        int windows;
    };
    std::vector<Running> running_;
    QTimer timer_;
    int modeBefore_ = 0;
    WindowThreadWatch watch_;
};

} // namespace kvtest
