#include "widgets/held_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace widgets {

namespace {

// The keys on their way back now: a key given back may open a box whose own keys are given
// back before the first one's handling has ended.
std::vector<const QEvent*>& keysOnTheirWay()
{
    static std::vector<const QEvent*> events;
    return events;
}

// Sends a key given back, marked while it is on its way.
void sendMarked(QWidget* target, QKeyEvent& key)
{
    keysOnTheirWay().push_back(&key);
    QApplication::sendEvent(target, &key);
    keysOnTheirWay().pop_back();
}

} // namespace

bool isGivenBack(const QEvent* event)
{
    const std::vector<const QEvent*>& events = keysOnTheirWay();
    return event && std::find(events.begin(), events.end(), event) != events.end();
}

bool typesCharacter(const QKeyEvent* key)
{
    if (key->text().isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const QString text = key->text();
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

bool HeldKeys::hold(const QKeyEvent* key)
{
    if (isGivenBack(key))
        return false;
    keys_.push_back({key->key(), key->modifiers(), key->text()});
    return true;
}

void HeldKeys::giveBack(const std::function<QWidget*()>& target)
{
    if (givingBack_)
        return;
    givingBack_ = true;
    const std::weak_ptr<int> alive = life_;
    while (!alive.expired() && !keys_.empty()) {
        const Key k = keys_.front();
        keys_.pop_front();
        const QPointer<QWidget> receiver(target());
        if (!receiver)
            continue;
        QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, k.text);
        sendMarked(receiver, press);
        QKeyEvent release(QEvent::KeyRelease, k.key, k.modifiers, k.text);
        if (receiver)
            sendMarked(receiver, release);
    }
    if (!alive.expired())
        givingBack_ = false;
}

} // namespace widgets
