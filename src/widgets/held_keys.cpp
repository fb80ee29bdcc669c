#include "widgets/held_keys.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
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
        if (!receiver)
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
// keyboard now, as the window system gives the keys typed after a window closed to the next.
QWidget* receiverIn(QWidget* window)
{
    if (!window)
        window = QApplication::activeWindow();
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

    void giveBack() { keys.giveBack(receiverIn); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!event->spontaneous() || !watched->isWindowType())
            return false;
        const QEvent::Type type = event->type();
        const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
        if (!key && opening == 0 && keys.empty())
            return false;
        QWidget* window = widgetOfWindow(static_cast<QWindow*>(watched));
        if (key) {
            // A key for a window closed meanwhile (a dialog that a click just closed) waits
            // for the window that takes the keyboard next.
            const bool closed = !window || !window->isVisible();
            if ((opening == 0 && !closed && !keys.holdsFor(window)) || QApplication::activePopupWidget())
                return false;
            if (type == QEvent::KeyPress) {
                const bool first = keys.empty();
                keys.hold(static_cast<QKeyEvent*>(event), closed ? nullptr : window);
                if (first && opening == 0)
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
            keys.dropFor(window);
            return false;
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TabletPress:
        case QEvent::TouchBegin:
            return opening > 0;
        case QEvent::Close:
            if (opening == 0)
                return false;
            event->ignore();
            return true;
        default:
            return false;
        }
    }
};

BoxKeyGate* boxKeyGate()
{
    static QPointer<BoxKeyGate> gate;
    if (!gate && qApp) {
        gate = new BoxKeyGate(qApp);
        qApp->installEventFilter(gate);
    }
    return gate;
}

bool AfterHandler::event(QEvent* e)
{
    if (e->type() == QEvent::DeferredDelete)
        if (BoxKeyGate* gate = boxKeyGate())
            gate->giveBack();
    return QObject::event(e);
}

} // namespace

KeysAroundBox::KeysAroundBox()
{
    BoxKeyGate* gate = boxKeyGate();
    if (!gate)
        return;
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
    if (gate && !gate->keys.empty())
        (new AfterHandler)->deleteLater();
}

bool keysHeldAroundBoxes()
{
    const BoxKeyGate* gate = boxKeyGate();
    return gate && !gate->keys.empty();
}

void dropKeysTypedAhead()
{
    if (BoxKeyGate* gate = boxKeyGate())
        gate->keys.clear();
}

} // namespace widgets
