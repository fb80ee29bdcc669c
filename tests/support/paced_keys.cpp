#include "support/paced_keys.h"

#include "core/message_box.h"
#include "widgets/held_keys.h"
#include "widgets/message_box_window.h"
#include "widgets/window_opener.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <memory>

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
    // Asked once the X server has passed the key on: a box shown only later cannot have had
    // the key, whereas one shown between the typist's look and the key may have.
    typist_ = std::make_unique<DesktopUser::XTypist>(DesktopUser::XStep::keys(keys), ms, nullptr, true,
                                                     [this, &boxes](std::size_t i) {
                                                         if (i == 0)
                                                             beforeTheBox_ = !boxes.shown;
                                                     });
}

KeysTyped::~KeysTyped()
{
    finish();
}

bool KeysTyped::done() const
{
    return !typist_ || typist_->done();
}

void KeysTyped::finish()
{
    typist_.reset();
}

SlowBoxes::SlowBoxes(std::function<bool()> typingDone, const bool* closeRequest, std::function<void(const QString& title)> mapped)
{
    core::setPresenter([typingDone = std::move(typingDone), closeRequest, mapped = std::move(mapped)](const widgets::MessageRequest& request) {
        widgets::MessageBoxWindow box(request, widgets::currentOwner());
        const widgets::BoxOnScreen onScreen(&box);
        widgets::showInFront(&box);
        if (closeRequest && *closeRequest)
            DesktopUser::closeRequests(&box, 1);
        if (mapped)
            mapped(request.title);
        QElapsedTimer busy;
        busy.start();
        while (busy.elapsed() < 1000 || (typingDone && !typingDone())) {
        }
        widgets::execModal(&box);
        widgets::MessageAnswer a = box.answer();
        if (a.button == 0)
            a.button = box.defaultButtonCode();
        return a;
    });
}

SlowBoxes::~SlowBoxes()
{
    core::setPresenter({});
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
