#pragma once
// Acting on windows in tests (offscreen): show a window, find a control by objectName,
// click it, type into it, give it the focus or the mouse.
#include "widgets/column_key.h"
#include <QString>
#include <QList>
#include <functional>
#include <utility>
#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

class QAction;
class QMenu;
class QWindow;
namespace widgets {
class DataGrid;
}

namespace kvtest {

// Deletes every top-level window of that objectName (a window's own popups, which are
// top-level widgets too, go with it).
void deleteWindows(const QString& objectName);

// Deletes every named dialog still open (the windows a test left behind).
void deleteOpenDialogs();

// Shows a window (non-blocking) and lets it settle.
void showWindow(QWidget* window);

// Lets pending events run.
void processEvents();

// Counts the events of one type that reach the objects it is installed on as event filter.
class EventCounter : public QObject {
public:
    explicit EventCounter(QEvent::Type type) : type_(type) {}
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        count += e->type() == type_ ? 1 : 0;
        return false;
    }

private:
    QEvent::Type type_;
};

// The top-level window of that kind shown now, or nullptr.
template <class T>
T* shownWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = dynamic_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// The child control of that objectName (or the window itself); nullptr when none.
QWidget* findControlWidget(QWidget* root, const QString& name);

// The control of that name and kind; fails the test (and gives nullptr) when missing.
template <class T = QWidget>
T* control(QWidget* root, const QString& name)
{
    QWidget* w = findControlWidget(root, name);
    T* typed = qobject_cast<T*>(w);
    if (!typed)
        ADD_FAILURE() << "no control \"" << name.toStdString() << "\" of kind "
                      << T::staticMetaObject.className();
    return typed;
}

// Clicks a button (or presses and releases the left mouse button in the middle of a widget).
void click(QWidget* w);
void click(QWidget* root, const QString& name);
// Presses and releases the left mouse button at a point of a widget (a menu item, an arrow).
void clickAt(QWidget* w, const QPoint& point);

// Clicks `item` as soon as `menu` shows: a menu opened by a click may run in a loop of its own
// until an item is chosen, so the click is arranged before; it comes on the first pass of the
// event loop once the menu takes clicks.
void chooseWhenShown(QMenu* menu, QAction* item);
// Calls `act` on the first pass of the event loop once `menu` (shown now or next) takes clicks.
void whenMenuTakesClicks(QMenu* menu, const std::function<void()>& act);
// Whether `menu` is on the screen and takes a click, as a person sees it: not while it is still
// being shown (the field it takes the focus from may serve events meanwhile).
bool menuTakesClicks(const QMenu* menu);

// Serves the events until `state` holds, however long that takes on a busy machine; a state
// that never comes is left to the suite's time limit.
void waitUntil(const std::function<bool()>& state);

// While it lives, calls `idle` whenever an event loop nested inside the one it was made in has
// nothing left to do and waits for events: where a person acts on what shows, and where a loop
// that nothing shown can end is told as a hang (by state, whatever the machine's speed).
class WhenNestedLoopWaits {
public:
    explicit WhenNestedLoopWaits(std::function<void()> idle);
    ~WhenNestedLoopWaits();
    WhenNestedLoopWaits(const WhenNestedLoopWaits&) = delete;
    WhenNestedLoopWaits& operator=(const WhenNestedLoopWaits&) = delete;

private:
    int outerLoops_;
    QMetaObject::Connection connection_;
};

// No modal window and no popup shows: nothing the user could end a nested loop with.
bool nothingShownEndsALoop();

// Runs `open`, while a person closes `menu` whenever it waits open. Returns true when a loop
// waited with the menu closed and nothing else shown (a hang), freed by showing and closing
// the menu once more.
bool menuLoopHung(QMenu* menu, const std::function<void()>& open);

// Gives the control the focus and types the text key by key (replacing its text by default),
// then leaves it with Tab unless told otherwise.
void typeText(QWidget* w, const QString& text, bool replace = true, bool leave = true);
void typeText(QWidget* root, const QString& name, const QString& text);

// Presses and releases a mouse button at a point of the widget.
void clickAt(QWidget* w, Qt::MouseButton button, QPoint pos);

// Sends one key press and release (with the text the key types, if any).
void pressKey(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString());

// Keys typed one by one into the widget (the one with the focus); '\n' is Enter.
void typeKeys(QWidget* w, const QString& keys);

// Keys of a typist faster than the program: all are queued at once, before the program has
// handled the first, so the work a key leaves for later (an editor opening, a cell moving on)
// runs only after the last. Each key goes, as the window system brings it, to the window that
// has the keyboard focus when its turn comes (none while a modal window blocks it); '\x1b' is Escape, '\n' is
// Enter, '\t' Tab. Returns when every key and what it queued has run.
void typeAllAtOnce(const QString& keys);
// The same with keys given by code and text (arrows and the like have no text).
void typeAllAtOnce(const QList<std::pair<int, QString>>& keys);
// The same keys queued at once without waiting for them: they go out whenever a loop comes to
// them (a box's opening, say). The queue belongs to `owner`. Keys typed into `typedInto` go
// there whatever has the focus at their turn, as the window system addresses a key to the
// window that had the keyboard when it was typed (one closed since included).
void postAllAtOnce(QObject* owner, const QString& keys, QWindow* typedInto = nullptr);
// The same, read from the window system before what the program has posted for later: keys
// typed into `typedInto` while the handler running now still works.
void postAheadOfTheProgram(QObject* owner, const QString& keys, QWindow* typedInto);
// Keys of a typist faster than the program's displays: each key is already waiting while the
// one before it is handled, so a handler that serves the window's events meanwhile receives it.
void typeWhileBusy(const QString& keys);
void typeWhileBusy(const QList<std::pair<int, QString>>& keys);
// A typist at the window system: one key each pass of the event loop, each to the window that
// has the keyboard focus when its turn comes, as the window system delivers it (a window that a
// modal window blocks takes none); while a modal window has come up that has not got the
// focus yet, the key waits for it. A typist that stops at boxes reads a box that comes up and
// goes on once it is answered. Starts at once and types on in whatever loop runs; '\n' is
// Enter, '\t' Tab. `send` types a key another way (through the X server, say); it returns
// false when the key cannot go out now and waits for the next pass.
class WindowSystemTypist : public QObject {
public:
    using Send = std::function<bool(QChar)>;
    explicit WindowSystemTypist(const QString& text, bool stopsAtBoxes = false, Send send = {});
    bool done() const { return next_ >= text_.size(); }

protected:
    void customEvent(QEvent* event) override;

private:
    QString text_;
    bool stopsAtBoxes_;
    Send send_;
    qsizetype next_ = 0;
};

// Keys typed at the speed given: all queued at once (typeAllAtOnce), or one each pass of the
// event loop (WindowSystemTypist), each to the widget with the keyboard focus when its turn comes.
void typeAtSpeed(const QString& keys, bool atOnce);

// True once no message box is shown and no key typed before one waits to go on.
bool noBoxPending();

// Brings the tab pages that hold the control to the front, as a person picks the tab first.
void pickTabOf(QWidget* control);

// A grid cell as the user reaches it: on its page, scrolled into view, clicked (with `button`),
// or clicked and its editor given the text, ended with Enter. `key` is the column's key.
QPoint cellCentre(widgets::DataGrid* grid, int row, const widgets::ColumnKey& key);
void clickCell(widgets::DataGrid* grid, int row, const widgets::ColumnKey& key, Qt::MouseButton button = Qt::LeftButton);
void typeIntoCell(widgets::DataGrid* grid, int row, const widgets::ColumnKey& key, const QString& text);

// Sends the focus-in event a control gets when it gains the focus.
void focusIn(QWidget* w);
// Sends the event a control gets when the mouse enters it.
void hover(QWidget* w);

} // namespace kvtest
