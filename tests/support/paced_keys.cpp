#include "support/paced_keys.h"

#include "widgets/message_box_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <chrono>
#include <memory>
#include <xcb/xcb.h>

namespace kvtest {

FirstBoxWatch::FirstBoxWatch()
{
    qApp->installEventFilter(this);
}

bool FirstBoxWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && qobject_cast<widgets::MessageBoxWindow*>(watched))
        shown = true;
    return false;
}

KeysTyped::KeysTyped(const QString& keys, int ms, const FirstBoxWatch& boxes)
{
    if (ms == 0) {
        DesktopUser::typeThroughX(keys);
        return;
    }
    typist_ = std::thread([this, keys, ms, &boxes] {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        for (qsizetype i = 0; i < keys.size(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            if (i == 0)
                beforeTheBox_ = !boxes.shown;
            if (xcb_connection_has_error(connection) == 0)
                DesktopUser::keyThroughConnection(connection, keys.at(i));
        }
        xcb_disconnect(connection);
    });
}

KeysTyped::~KeysTyped()
{
    finish();
}

void KeysTyped::finish()
{
    if (typist_.joinable())
        typist_.join();
}

void settleAfterBoxes(DesktopUser& user, const QString& what)
{
    auto since = std::make_shared<QElapsedTimer>();
    user.once(
        what,
        [since] {
            if (DesktopUser::shown(QStringLiteral("frmMeldung")))
                since->invalidate();
            else if (!since->isValid())
                since->start();
            return since->isValid() && since->elapsed() > 1000;
        },
        [] {});
}

} // namespace kvtest
