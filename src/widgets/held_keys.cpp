#include "widgets/held_keys.h"

#include "platform/blocked_window_keys.h"
#include "widgets/message_box_window.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace widgets {

namespace {

// The keys on their way back now, with their holder: a key given back may open a box whose
// own held keys are given back before the first one's handling has ended.
std::vector<std::pair<const QEvent*, const HeldKeys*>>& keysOnTheirWay()
{
    static std::vector<std::pair<const QEvent*, const HeldKeys*>> events;
    return events;
}

// Whether the window is a box: one asked now owns the keyboard while it shows.
bool isBox(const QWidget* window)
{
    return qobject_cast<const MessageBoxWindow*>(window) || qobject_cast<const QMessageBox*>(window);
}

// Sends a key given back, marked while it is on its way.
void sendMarked(QWidget* target, QKeyEvent& key, const HeldKeys* holder)
{
    keysOnTheirWay().emplace_back(&key, holder);
    QApplication::sendEvent(target, &key);
    keysOnTheirWay().pop_back();
}

} // namespace

bool isGivenBack(const QEvent* event)
{
    const auto& events = keysOnTheirWay();
    return event && std::any_of(events.begin(), events.end(), [event](const auto& e) { return e.first == event; });
}

bool goesBack(const QEvent* event)
{
    if (!event)
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    // Not only while spontaneous: a key a field passes on to its window reaches it as sent.
    return isGivenBack(event) || platform::keySentAgain(static_cast<const QKeyEvent*>(event)->nativeModifiers());
}

bool takesKeyGivenBack(const QObject* receiver)
{
    const auto* w = qobject_cast<const QWidget*>(receiver);
    if (!w)
        return true; // a window-system window hands it on to its focus widget
    if (w->isWindow() || qobject_cast<const QAbstractButton*>(w))
        return false;
    return !isBox(w->window());
}

bool typesCharacter(const QKeyEvent* key)
{
    if (key->text().isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const QString text = key->text();
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

bool HeldKeys::givesBack(const QEvent* event) const
{
    const auto& events = keysOnTheirWay();
    return event && std::any_of(events.begin(), events.end(), [&](const auto& e) { return e.first == event && e.second == this; });
}

bool HeldKeys::hold(const QKeyEvent* key, QWidget* window)
{
    if (givesBack(key))
        return false;
    keys_.push_back({key->key(), key->modifiers(), key->text(), window, window != nullptr});
    return true;
}

bool HeldKeys::holdsFor(const QWidget* window) const
{
    // A key held without a window waits for whichever window takes the keyboard next.
    return std::any_of(keys_.begin(), keys_.end(), [window](const Key& k) { return !k.window || k.window == window; });
}

void HeldKeys::dropFor(const QWidget* window)
{
    std::erase_if(keys_, [window](const Key& k) { return !k.window || k.window == window; });
}

void HeldKeys::giveBack(const std::function<QWidget*(QWidget* window)>& target)
{
    if (givingBack_)
        return;
    givingBack_ = true;
    const std::weak_ptr<int> alive = life_;
    while (!alive.expired() && !keys_.empty()) {
        const Key k = keys_.front();
        keys_.pop_front();
        if (k.typedIntoWindow && !k.window)
            continue; // its window is gone
        const QPointer<QWidget> receiver(target(k.window));
        if (!receiver || !takesKeyGivenBack(receiver))
            continue;
        QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, k.text);
        sendMarked(receiver, press, this);
        QKeyEvent release(QEvent::KeyRelease, k.key, k.modifiers, k.text);
        if (receiver)
            sendMarked(receiver, release, this);
    }
    if (!alive.expired())
        givingBack_ = false;
}

// ---------------------------------------------------------------- keys around a box

namespace {

// The top-level widget whose window the window system delivered an event to.
QWidget* widgetOfWindow(const QWindow* window)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window)
            return w;
    return nullptr;
}

// Where a key held for `window` goes now: the widget with the focus in it, as the window system
// would hand it over; nowhere while the window is hidden, disabled or blocked by a modal window.
// A key that came for a window already closed (none) goes on in the window that has the
// keyboard now, as the window system gives the keys typed after a window closed to the next:
// the active one, or the modal window on top while the window system has named none yet (just
// after a box).
QWidget* receiverIn(QWidget* window)
{
    if (!window) {
        window = QApplication::activeWindow();
        if (!window || !window->isVisible())
            window = QApplication::activeModalWidget();
    }
    if (!window || !window->isVisible() || !window->isEnabled())
        return nullptr;
    if (const QWidget* modal = QApplication::activeModalWidget(); modal && modal != window)
        return nullptr;
    QWidget* focus = window->focusWidget();
    return focus && focus->isVisible() && focus->isEnabled() ? focus : window;
}

// Gives the keys held around the boxes back once the handler that asked for a box has ended:
// a deferred deletion is carried out only when the event loop that was running when it was
// asked for (the one that called the handler) runs again, never in a loop opened meanwhile.
class AfterHandler : public QObject {
protected:
    bool event(QEvent* e) override;
};

// The keys typed into the windows while a box opens, and the window system's input held back
// meanwhile. One filter on the application sees every event the window system delivers to a
// window before any widget does.
class BoxKeyGate : public QObject {
public:
    using QObject::QObject;

    HeldKeys keys;
    int opening = 0; // boxes opening now (serving the window system's events first)
    int asking = 0;  // boxes being asked now, from their opening on
    std::vector<QPointer<QWidget>> prepared; // windows whose keys wait until they are ready
    std::vector<QPointer<QWidget>> onScreen; // boxes shown in their own loops, until answered
    std::vector<QEventLoop*> waiting;        // boxes asked meanwhile, waiting for their turn
    std::vector<std::function<void()>> later; // calls for when no box is asked (afterBoxes)

    bool aBoxShows() const
    {
        return std::any_of(onScreen.begin(), onScreen.end(), [](const QPointer<QWidget>& b) { return b && b->isVisible(); });
    }

    // A box asked while another is on the screen (its loop ran the call that asks) waits in a
    // loop of its own until that one is answered: then both loops end in turn, the latest first.
    void waitWhileABoxShows()
    {
        while (aBoxShows()) {
            QEventLoop loop;
            waiting.push_back(&loop);
            loop.exec();
            std::erase(waiting, &loop);
        }
    }

    bool preparing(const QWidget* window) const
    {
        return window && std::find(prepared.begin(), prepared.end(), window) != prepared.end();
    }

    // The keys wait while a box is asked: a deferred call can come in a box's own loop. Keys
    // typed into a window closed since wait for the window that takes the keyboard next: until
    // the loop waits for input (`idle`), the handlers its closing started may still show that
    // window or ask first. Keys for a window go back once the handler that asked has ended
    // (AfterHandler), not in a loop a later handler opens. Those the window system layer held
    // back follow the keys held here, through the window system: a window takes them as keys
    // typed now, or the next box holds them again.
    void giveBack(bool idle);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Hide && !waiting.empty() && watched->isWidgetType() && isBox(static_cast<QWidget*>(watched)))
            for (QEventLoop* loop : waiting)
                loop->quit(); // a box answered: the next one asked may come
        const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
        // A key given back, or sent again through the window system, reaches a button, a box or
        // its window itself (passed on by the field it went to) only to be dropped there.
        const bool back = goesBack(event);
        const bool sentAgain = back && event->spontaneous();
        if (back && !takesKeyGivenBack(watched)) {
            event->accept();
            return true;
        }
        if (!event->spontaneous() || !watched->isWindowType())
            return false;
        if (!key && opening == 0 && keys.empty())
            return false;
        QWidget* window = widgetOfWindow(static_cast<QWindow*>(watched));
        if (key) {
            // A key for a window closed meanwhile (a dialog that a click just closed) waits
            // for the window that takes the keyboard next.
            const bool closed = !window || !window->isVisible();
            // A key typed into the box on the screen is the box's, whatever waits for the
            // windows behind it.
            const bool boxOwn = asking > 0 && !closed && isBox(window) && window == QApplication::activeModalWidget();
            if ((opening == 0 && !closed && (boxOwn || (!keys.holdsFor(window) && !preparing(window))))
                || QApplication::activePopupWidget()) {
                // A key sent again triggers no shortcut (a button's mnemonic, a menu's command).
                if (sentAgain && type == QEvent::ShortcutOverride) {
                    event->accept();
                    return true;
                }
                return false;
            }
            if (type == QEvent::KeyPress) {
                const bool first = keys.empty();
                keys.hold(static_cast<QKeyEvent*>(event), closed ? nullptr : window);
                if (first && opening == 0 && !preparing(window))
                    (new AfterHandler)->deleteLater();
            } else if (type == QEvent::ShortcutOverride) {
                event->accept(); // a key held triggers no shortcut: it is a key for later
            }
            return true;
        }
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (opening > 0)
                return true;
            // A click that answers a box is no sign that the typist went on elsewhere.
            if (asking == 0)
                keys.dropFor(window);
            return false;
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TabletPress:
        case QEvent::TouchBegin:
            return opening > 0;
        default:
            return false;
        }
    }
};

QPointer<BoxKeyGate>& theBoxKeyGate()
{
    static QPointer<BoxKeyGate> gate;
    return gate;
}

BoxKeyGate* boxKeyGate()
{
    QPointer<BoxKeyGate>& gate = theBoxKeyGate();
    if (!gate && qApp) {
        gate = new BoxKeyGate(qApp);
        qApp->installEventFilter(gate);
        if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance())
            QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, gate, [g = gate.data()] { g->giveBack(true); });
        // A key typed into a window before the box had the keyboard, read once the box blocks
        // that window, is held back by the window system layer for after the box as well; and
        // so is every key after it until they go back, so that none overtakes them.
        platform::holdBackBlockedKeys([g = QPointer<BoxKeyGate>(gate)](quintptr target, quint32 time) {
            using platform::BlockedKey;
            if (!g)
                return BlockedKey::InTurn;
            // A key for a window deleted before it was read (a dialog a click just closed)
            // waits for the window that takes the keyboard next.
            if (!platform::nativeWindowAlive(target))
                return BlockedKey::Hold;
            if (g->asking == 0)
                return BlockedKey::InTurn; // those typed after keys held back wait behind them there
            // A key typed into the box on the screen is the box's, whatever waits for the
            // windows behind it: else the box could not be answered from the keyboard.
            const QWindow* modal = QGuiApplication::modalWindow();
            if (!modal)
                return BlockedKey::InTurn;
            auto* box = qobject_cast<MessageBoxWindow*>(widgetOfWindow(modal));
            if (modal->winId() != target) {
                if (box)
                    box->noteKeyTypedBefore();
                return BlockedKey::Hold;
            }
            if (g->opening != 0 || !isBox(widgetOfWindow(modal)))
                return BlockedKey::InTurn;
            // The window manager hands the keyboard to a box before it is on the screen: a key
            // it had before then was typed for the window behind, and goes back there after it.
            if (platform::typedAfterShown(target, time))
                return BlockedKey::Pass;
            if (box)
                box->noteKeyTypedBefore();
            return BlockedKey::Hold;
        });
    }
    return gate;
}

bool AfterHandler::event(QEvent* e)
{
    if (e->type() == QEvent::DeferredDelete)
        if (BoxKeyGate* gate = boxKeyGate())
            gate->giveBack(false);
    return QObject::event(e);
}

void BoxKeyGate::giveBack(bool idle)
{
    std::erase_if(prepared, [](const QPointer<QWidget>& w) { return !w; });
    if (asking > 0 || opening > 0 || !prepared.empty())
        return;
    if (idle) {
        // The loop waits for input and no box is asked: what is held goes now, once a window
        // has the keyboard (between a window's closing and the next one's activation none has)
        // and the window a key is for takes it (not while a window opened since blocks it).
        const QWidget* active = QApplication::activeWindow();
        if (!active || !active->isVisible())
            return;
        if (!keys.empty() && !keys.nextWithoutWindow() && !receiverIn(keys.nextWindow()))
            return;
    } else if (keys.nextWithoutWindow()) {
        return;
    }
    keys.giveBack(receiverIn);
    if (asking == 0 && opening == 0) {
        const QWidget* active = QApplication::activeWindow();
        const QWindow* handle = active && active->isVisible() ? active->windowHandle() : nullptr;
        platform::sendBlockedKeysAgain(handle && handle->handle() ? handle->winId() : 0);
    }
}

} // namespace

KeysAroundBox::KeysAroundBox()
{
    BoxKeyGate* gate = boxKeyGate();
    if (!gate)
        return;
    gate->waitWhileABoxShows();
    // Asked from inside another box's opening: this box comes first and takes the keys and
    // clicks meant for it; the other one's opening goes on once it is answered.
    suspended_ = std::exchange(gate->opening, 0);
    ++gate->asking;
    ++gate->opening;
    // Everything waiting: the events posted so far (a nested loop leaves those it finds already
    // waiting to its caller) and what the window system has sent so far, after one round trip
    // to it where it has one.
    QCoreApplication::sendPostedEvents();
    QGuiApplication::sync();
    --gate->opening;
}

KeysAroundBox::~KeysAroundBox()
{
    BoxKeyGate* gate = boxKeyGate();
    if (!gate)
        return;
    --gate->asking;
    gate->opening += suspended_;
    if (gate->asking == 0)
        for (std::function<void()>& call : std::exchange(gate->later, {}))
            afterBoxes(std::move(call));
    if (!gate->keys.empty() || platform::blockedKeysHeld())
        (new AfterHandler)->deleteLater();
}

void afterBoxes(std::function<void()> call)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app,
        [call = std::move(call)]() mutable {
            BoxKeyGate* gate = boxKeyGate();
            if (gate && (gate->asking > 0 || gate->opening > 0)) {
                gate->later.push_back(std::move(call));
                return;
            }
            call();
        },
        Qt::QueuedConnection);
}

void afterBoxes(QObject* context, std::function<void()> call)
{
    afterBoxes([context = QPointer<QObject>(context), call = std::move(call)] {
        if (context)
            call();
    });
}

BoxOnScreen::BoxOnScreen(QWidget* box) : box_(box)
{
    if (BoxKeyGate* gate = boxKeyGate(); gate && box)
        gate->onScreen.emplace_back(box);
}

BoxOnScreen::~BoxOnScreen()
{
    if (BoxKeyGate* gate = theBoxKeyGate())
        std::erase_if(gate->onScreen, [this](const QPointer<QWidget>& b) { return !b || b == box_; });
}

void watchKeysAroundBoxes()
{
    boxKeyGate();
}

bool keysHeldAroundBoxes()
{
    const BoxKeyGate* gate = boxKeyGate();
    return (gate && !gate->keys.empty()) || platform::blockedKeysHeld();
}

KeysHeldForWindow::KeysHeldForWindow(QWidget* window) : window_(window)
{
    if (BoxKeyGate* gate = boxKeyGate(); gate && window)
        gate->prepared.emplace_back(window);
}

KeysHeldForWindow::~KeysHeldForWindow()
{
    BoxKeyGate* gate = theBoxKeyGate();
    if (!gate)
        return;
    auto& prepared = gate->prepared;
    // One entry of this hold: another may hold the same window.
    if (const auto it = std::find(prepared.begin(), prepared.end(), window_); window_ && it != prepared.end())
        prepared.erase(it);
    if (!gate->keys.empty() || platform::blockedKeysHeld())
        (new AfterHandler)->deleteLater();
}

bool boxOpening()
{
    const BoxKeyGate* gate = theBoxKeyGate();
    return gate && gate->opening > 0;
}

bool boxAsked()
{
    const BoxKeyGate* gate = theBoxKeyGate();
    return gate && gate->asking > 0;
}

void dropKeysTypedAhead()
{
    if (BoxKeyGate* gate = boxKeyGate())
        gate->keys.clear();
    platform::dropBlockedKeys();
}

} // namespace widgets
