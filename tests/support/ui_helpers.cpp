/*
 * Drives widgets as a user would, on two levels. The direct helpers build mouse, key and focus
 * events and send them straight to a widget, mostly serving the event queue afterwards so that the
 * effects are in place on return. The typist helpers post events to small queue objects instead;
 * each event's turn in the loop becomes a key sent through Qt's window-system input, so that focus
 * and modal windows decide who gets it. Waiting goes by state: the event loop turns until a
 * condition holds, or a hook runs when a nested loop is about to block.
 */
#include "support/ui_helpers.h"

#include "widgets/data_grid.h"
#include "widgets/held_keys.h"
#include "widgets/message_box_window.h"
#include "widgets/popup_menu.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QEventLoop>
#include <QTextEdit>
#include <QThread>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <utility>

namespace kvtest {

void processEvents()
{
    QApplication::processEvents();
}

void deleteWindows(const QString& objectName)
{
    // Guarded pointers, because deleting one window can take others of the list with it; their
    // entries then read null, and deleting null does nothing.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == objectName)
            windows.append(w);
    for (const QPointer<QWidget>& w : windows)
        delete w.data();
}

void deleteOpenDialogs()
{
    // Names are gathered first and looked up anew by deleteWindows, so no window pointer is kept
    // across a deletion. Two dialogs of one name put it in the list twice, and the second pass
    // finds nothing left.
    QStringList open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(w) && !w->objectName().isEmpty())
            open << w->objectName();
    for (const QString& name : open)
        deleteWindows(name);
}

void showWindow(QWidget* window)
{
    window->show();
    window->activateWindow();
    QApplication::processEvents();
}

QWidget* findControlWidget(QWidget* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    return root->findChild<QWidget*>(name);
}

void click(QWidget* w)
{
    if (!w)
        return;
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        // QAbstractButton::click does nothing on a disabled button, just as a user's click would.
        button->click();
        QApplication::processEvents();
    } else {
        // Integer halves: a widget 25 wide and 10 high is hit at (12, 5).
        clickAt(w, Qt::LeftButton, QPoint(w->width() / 2, w->height() / 2));
    }
}

void clickAt(QWidget* w, Qt::MouseButton button, QPoint pos)
{
    const QPointF local(pos);
    const QPointF global = w->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    // The release still names the button that changed, but the set of buttons held down is empty
    // by then.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
    QApplication::processEvents();
}

void clickAt(QWidget* w, const QPoint& point)
{
    clickAt(w, Qt::LeftButton, point);
}

void click(QWidget* root, const QString& name)
{
    // When the name is missing, control has already recorded the test failure, and the null it
    // returns makes click do nothing.
    click(control<QWidget>(root, name));
}

void pressKey(QWidget* w, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // The press may close the widget (an editor ended by Tab): the release then has no receiver.
    const QPointer<QWidget> receiver(w);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(w, &press);
    if (!receiver)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(w, &release);
}

namespace {

// A key as the window system brings it: press and release to `window`, or to the window that
// has the keyboard focus now, through Qt's window-system input (a window that a modal window
// blocks takes none).
void windowSystemKey(int key, const QString& text, QWindow* window = nullptr)
{
    if (!window)
        window = QGuiApplication::focusWindow();
    // With no focus window the active widget's native window stands in; if that has none either,
    // the key is dropped.
    if (!window && QApplication::activeWindow())
        window = QApplication::activeWindow()->windowHandle();
    if (!window)
        return;
    // Handling the press can destroy the window, so the release goes out only if it still exists.
    const QPointer<QWindow> receiver(window);
    QTest::sendKeyEvent(QTest::Press, window, Qt::Key(key), text, Qt::NoModifier);
    if (receiver)
        QTest::sendKeyEvent(QTest::Release, receiver, Qt::Key(key), text, Qt::NoModifier);
}

// One key of typeAllAtOnce, delivered when the queue comes to it.
class QueuedKey : public QEvent {
public:
    QueuedKey(int key, QString text) : QEvent(QEvent::User), key(key), text(std::move(text)) {}
    int key;
    QString text;
};

class KeyQueue : public QObject {
public:
    // intoOne_ remembers that a window was given, since typedInto_ turns null by itself when that
    // window is destroyed.
    explicit KeyQueue(QWindow* typedInto = nullptr) : typedInto_(typedInto), intoOne_(typedInto != nullptr) {}
    qsizetype delivered = 0;

protected:
    void customEvent(QEvent* event) override
    {
        const auto* k = static_cast<QueuedKey*>(event);
        // Counted before the key goes out, and for dropped keys too: runUntilDelivered waits for
        // the full number and would otherwise never end.
        ++delivered;
        // A key meant for a window since destroyed is dropped here; passing the null on would send
        // it to whatever has the focus.
        if (!intoOne_ || typedInto_)
            windowSystemKey(k->key, k->text, typedInto_);
    }

private:
    QPointer<QWindow> typedInto_; // none: the focus window at each key's turn
    bool intoOne_;
};

// The keys of typeWhileBusy: each is posted as the one before it goes out, so it waits while
// that one is handled.
class BusyKeyQueue : public QObject {
public:
    explicit BusyKeyQueue(const QList<std::pair<int, QString>>& keys) : keys_(keys) {}
    qsizetype delivered = 0;
    void start() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }

protected:
    void customEvent(QEvent*) override
    {
        // The index moves on and the next event is posted before the key is sent, so a nested loop
        // inside the handling gets the following key. With three keys, delivered goes 1, 2, 3 and
        // start is called after the first two only.
        const auto [key, text] = keys_[delivered++];
        if (delivered < keys_.size())
            start();
        windowSystemKey(key, text);
    }

private:
    QList<std::pair<int, QString>> keys_;
};

// The key code and text of a typed character ('\n' Enter, '\t' Tab).
std::pair<int, QString> codedKey(QChar c)
{
    // Enter carries a carriage return as its text, as Qt's Return key does. Ordinary letters get
    // the upper-case code with the text as typed: 'a' gives code 65 and text "a".
    if (c == u'\n')
        return {Qt::Key_Return, QStringLiteral("\r")};
    if (c == u'\t')
        return {Qt::Key_Tab, QStringLiteral("\t")};
    if (c == QChar(0x1b))
        return {Qt::Key_Escape, QString(c)};
    // The text carries the case: a Shift key of its own would let the next key overtake this one.
    return {int(c.toUpper().unicode()), QString(c)};
}

QList<std::pair<int, QString>> codedKeys(const QString& keys)
{
    QList<std::pair<int, QString>> coded;
    for (const QChar c : keys)
        coded.append(codedKey(c));
    return coded;
}

// The count comes by reference because the queue raises it while the loop runs here; a copy would
// never change.
void runUntilDelivered(const qsizetype& delivered, qsizetype count)
{
    while (delivered < count)
        QApplication::processEvents();
    // The last key may have posted work, which may post more in turn; a few further passes run it.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

} // namespace

void typeAllAtOnce(const QString& keys)
{
    typeAllAtOnce(codedKeys(keys));
}

void typeAllAtOnce(const QList<std::pair<int, QString>>& keys)
{
    // The queue is on the stack, so this must not return before the last key: Qt discards the
    // events still posted to a destroyed object.
    KeyQueue queue;
    for (const auto& [key, text] : keys)
        QCoreApplication::postEvent(&queue, new QueuedKey(key, text));
    runUntilDelivered(queue.delivered, keys.size());
}

void postAllAtOnce(QObject* owner, const QString& keys, QWindow* typedInto)
{
    // On the heap, because the keys outlast this call. Destroying the owner destroys the queue,
    // and with it the keys not yet delivered.
    auto* queue = new KeyQueue(typedInto);
    queue->setParent(owner);
    for (const QChar c : keys) {
        const auto [key, text] = codedKey(c);
        QCoreApplication::postEvent(queue, new QueuedKey(key, text));
    }
}

void postAheadOfTheProgram(QObject* owner, const QString& keys, QWindow* typedInto)
{
    auto* queue = new KeyQueue(typedInto);
    queue->setParent(owner);
    for (const QChar c : keys) {
        const auto [key, text] = codedKey(c);
        // Qt sorts posted events by priority and keeps the posting order within one priority:
        // these keys overtake normal events already queued, yet stay in typing order among
        // themselves.
        QCoreApplication::postEvent(queue, new QueuedKey(key, text), Qt::HighEventPriority);
    }
}

void typeWhileBusy(const QString& keys)
{
    typeWhileBusy(codedKeys(keys));
}

void typeWhileBusy(const QList<std::pair<int, QString>>& keys)
{
    BusyKeyQueue queue(keys);
    // The queue reads its first key without checking, so an empty list must not be started; the
    // wait below is then for zero keys.
    if (!keys.isEmpty())
        queue.start();
    runUntilDelivered(queue.delivered, keys.size());
}

WindowSystemTypist::WindowSystemTypist(const QString& text, bool stopsAtBoxes, Send send)
    : text_(text), stopsAtBoxes_(stopsAtBoxes), send_(std::move(send))
{
    // Only posted, so the first key goes out when an event loop next runs, not inside the
    // constructor.
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void WindowSystemTypist::customEvent(QEvent*)
{
    // The constructor posts an event for an empty text too, and then there is no character to
    // read.
    if (done())
        return;
    // While a message box is the active modal widget, a typist that stops at boxes types nothing
    // but keeps posting itself events, and so notices when the box is gone.
    const bool reading = stopsAtBoxes_ && qobject_cast<widgets::MessageBoxWindow*>(QApplication::activeModalWidget());
    QWindow* focus = QGuiApplication::focusWindow();
    QWindow* modal = QGuiApplication::modalWindow();
    const QChar c = text_.at(next_);
    bool typed = false;
    // A custom send skips the focus and modal checks and answers for itself. None of the typist's
    // events is pending while it runs, so a nested loop inside it brings no second key.
    if (!reading && send_)
        typed = send_(c);
    else if (!reading && focus && (!modal || modal == focus)) {
        const auto [key, text] = codedKey(c);
        // The next key is on its way before this one is handled: a box this one brings up gets it.
        ++next_;
        if (!done())
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        QTest::sendKeyEvent(QTest::Click, focus, Qt::Key(key), text, Qt::NoModifier);
        return;
    }
    if (typed)
        ++next_;
    // Posted whether or not a key went out, which is how a refused character gets its next try.
    if (!done())
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

bool noBoxPending()
{
    return !qobject_cast<widgets::MessageBoxWindow*>(QApplication::activeModalWidget()) && !widgets::keysHeldAroundBoxes();
}

void typeAtSpeed(const QString& keys, bool atOnce)
{
    if (atOnce) {
        typeAllAtOnce(keys);
        return;
    }
    const WindowSystemTypist typist(keys);
    // The typist is on the stack, so the wait must last until its final key is out; the pass after
    // it handles what that key queued.
    waitUntil([&typist] { return typist.done(); });
    processEvents();
}

void focusIn(QWidget* w)
{
    w->setFocus(Qt::OtherFocusReason);
    // In a window that is not active, setFocus may bring no focus-in event, so one is sent by
    // hand. A widget that does gain the focus can therefore see two.
    QFocusEvent event(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(w, &event);
    QApplication::processEvents();
}

void hover(QWidget* w)
{
    const QPointF local(w->width() / 2.0, w->height() / 2.0);
    QEnterEvent event(local, w->mapTo(w->window(), local), w->mapToGlobal(local));
    QApplication::sendEvent(w, &event);
    QApplication::processEvents();
}

void typeText(QWidget* w, const QString& text, bool replace, bool leave)
{
    if (!w)
        return;
    // Typing goes to the control's focus proxy if it has one, and from there to a line edit inside
    // it, unless the target is a line edit itself.
    QWidget* target = w->focusProxy() ? w->focusProxy() : w;
    if (auto* edit = target->findChild<QLineEdit*>(); edit && !qobject_cast<QLineEdit*>(target))
        target = edit;
    focusIn(target);
    // Selecting is all that happens here: the first typed character replaces the old text, so an
    // empty text leaves it standing, selected.
    if (replace) {
        if (auto* line = qobject_cast<QLineEdit*>(target))
            line->selectAll();
        else
            pressKey(target, Qt::Key_A, Qt::ControlModifier);
    }
    for (const QChar c : text) {
        // The key code is 0, so the input rests on the text alone; a handler that looks at key
        // codes does not react as it would to typeKeys.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
    if (leave) {
        // The focus does not really move: signal and event are delivered by hand. QLineEdit may
        // emit the signal again on the focus-out, so a connected slot can run twice.
        if (auto* line = qobject_cast<QLineEdit*>(target))
            emit line->editingFinished();
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(target, &out);
    }
    QApplication::processEvents();
}

void typeKeys(QWidget* w, const QString& keys)
{
    for (const QChar c : keys) {
        // Unlike codedKey this keeps the character's own code: 'a' gives 97, not 65.
        const int key = c == u'\n' ? int(Qt::Key_Return) : int(c.unicode());
        const QString text = c == u'\n' ? QStringLiteral("\r") : QString(c);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &release);
    }
    processEvents();
}

void pickTabOf(QWidget* control)
{
    for (QWidget* w = control; w; w = w->parentWidget()) {
        // A tab page sits in the tab widget's internal stack, so the QTabWidget is two parents up;
        // indexOf confirms that w is one of its pages. The walk goes on to the top, so nested tab
        // widgets are turned as well.
        auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
        if (tabs && tabs->indexOf(w) >= 0 && tabs->currentWidget() != w) {
            tabs->setCurrentWidget(w);
            processEvents();
        }
    }
}

QPoint cellCentre(widgets::DataGrid* grid, int row, const widgets::ColumnKey& key)
{
    pickTabOf(grid);
    // Rows and column numbers count from 1, model indexes from 0: row 1 in column number 3 is
    // index (0, 2).
    const QModelIndex i = grid->model()->index(row - 1, grid->columnNumber(key) - 1);
    // Scrolling comes first, because visualRect depends on the scroll position.
    grid->scrollTo(i);
    return grid->visualRect(i).center();
}

void clickCell(widgets::DataGrid* grid, int row, const widgets::ColumnKey& key, Qt::MouseButton button)
{
    // Item views take their mouse events on the viewport, and the cell's centre is in its
    // coordinates.
    clickAt(grid->viewport(), button, cellCentre(grid, row, key));
}

void typeIntoCell(widgets::DataGrid* grid, int row, const widgets::ColumnKey& key, const QString& text)
{
    const auto shownEditor = [grid]() -> QLineEdit* {
        for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                return e;
        return nullptr;
    };
    // A grid that steps on to the next cell after Enter has its editor open there already.
    QLineEdit* editor = shownEditor();
    // An open editor counts only if it covers the centre of the wanted cell; one open elsewhere is
    // left by the click.
    if (!editor || !editor->geometry().contains(cellCentre(grid, row, key))) {
        clickCell(grid, row, key);
        editor = shownEditor();
    }
    if (!editor) { // grids that edit on a key, not on a click
        pressKey(grid, Qt::Key_F2);
        editor = shownEditor();
    }
    // ASSERT_NE returns from this function only; the calling test goes on after the failure.
    ASSERT_NE(editor, nullptr) << "no editor in row " << row << " column " << key.text().toStdString();
    editor->selectAll();
    typeKeys(editor, text + QLatin1Char('\n'));
    processEvents(); // a grid that steps on opens the next editor on the pass after Enter
}

void typeText(QWidget* root, const QString& name, const QString& text)
{
    typeText(control<QWidget>(root, name), text);
}

bool menuTakesClicks(const QMenu* menu)
{
    const auto* popup = qobject_cast<const widgets::PopupMenu*>(menu);
    return menu->isVisible() && !(popup && popup->opening());
}

// Acts once the menu takes clicks; gives up when it closed before.
static void actOnceTaking(QMenu* menu, const std::function<void()>& act)
{
    // The menu is the timer's context, so one destroyed meanwhile cancels the call. A menu that is
    // visible but still opening is asked again on the next pass.
    QTimer::singleShot(0, menu, [menu, act] {
        if (menuTakesClicks(menu))
            act();
        else if (menu->isVisible())
            actOnceTaking(menu, act);
    });
}

void whenMenuTakesClicks(QMenu* menu, const std::function<void()>& act)
{
    if (menu->isVisible()) {
        actOnceTaking(menu, act);
        return;
    }
    // The lambda has to hold a connection that is assigned only after the lambda is made, hence
    // the shared pointer. Disconnecting makes it act for one showing only, and since aboutToShow
    // comes before the menu is visible, acting is left to the timer.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(menu, &QMenu::aboutToShow, menu, [once, menu, act] {
        QObject::disconnect(*once);
        actOnceTaking(menu, act);
    });
}

void chooseWhenShown(QMenu* menu, QAction* item)
{
    // The item's rectangle is asked for at click time, when the menu has been laid out.
    whenMenuTakesClicks(menu, [menu, item] { clickAt(menu, menu->actionGeometry(item).center()); });
}

void waitUntil(const std::function<bool()>& state)
{
    while (!state()) {
        // The timer ends the inner loop after about 5 ms so that the state is asked again; exec
        // sleeps between events instead of spinning. A state that holds from the start returns
        // without serving any event.
        QEventLoop pass;
        QTimer::singleShot(5, &pass, &QEventLoop::quit);
        pass.exec();
    }
}

// The loop level at construction is the mark: made at level 1, this calls idle at level 2 and
// deeper. It has to be made in the thread whose loops it watches, as both the level and the
// dispatcher are the current thread's.
WhenNestedLoopWaits::WhenNestedLoopWaits(std::function<void()> idle)
    : outerLoops_(QThread::currentThread()->loopLevel()),
      connection_(QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                   [this, idle = std::move(idle)] {
                                       if (QThread::currentThread()->loopLevel() > outerLoops_)
                                           idle();
                                   }))
{
}

WhenNestedLoopWaits::~WhenNestedLoopWaits()
{
    // The connected lambda holds this object's address, so the connection must not outlive it.
    QObject::disconnect(connection_);
}

bool nothingShownEndsALoop()
{
    const QWidget* modal = QApplication::activeModalWidget();
    const QWidget* popup = QApplication::activePopupWidget();
    return !(modal && modal->isVisible()) && !(popup && popup->isVisible());
}

bool menuLoopHung(QMenu* menu, const std::function<void()>& open)
{
    bool hung = false;
    WhenNestedLoopWaits person([menu, &hung] {
        if (menu->isVisible()) {
            pressKey(menu, Qt::Key_Escape);
        } else if (nothingShownEndsALoop()) {
            // Hiding a hidden menu does nothing, so it is shown first; the hide then gives the
            // waiting loop a closing to end on.
            hung = true;
            menu->show();
            menu->hide();
        }
    });
    open();
    return hung;
}

} // namespace kvtest
