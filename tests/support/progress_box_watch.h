#pragma once
// Watches a progress box of a running transfer, and the window thread meanwhile, in tests.
#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace kvtest {

// Watches for the progress box named `name` while a transfer runs, and clicks its cancel
// button once when asked to, the way a user does it. A box shown at all is seen, however
// briefly it stays.
struct ProgressBoxWatch : QObject {
    explicit ProgressBoxWatch(const QString& name, bool cancel) : name_(name)
    {
        qApp->installEventFilter(this);
        QObject::connect(&timer, &QTimer::timeout, [this, name, cancel] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QProgressDialog*>(w);
                if (!box || box->objectName() != name || !box->isVisible())
                    continue;
                seen = true;
                if (labels.isEmpty() || labels.last() != box->labelText())
                    labels << box->labelText();
                QPushButton* button = box->findChild<QPushButton*>();
                if (cancel && !clicked && button) {
                    clicked = true;
                    button->click();
                }
            }
        });
        timer.start(100);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && qobject_cast<QProgressDialog*>(o) && o->objectName() == name_)
            seen = true;
        return false;
    }
    QTimer timer;
    bool seen = false;
    QStringList labels; // the texts the box showed, in their order
    bool clicked = false;

private:
    QString name_;
};

// A transfer held in progress by a test server's gate: once the server keeps a reply back
// (`held`) and the window thread meanwhile has shown the progress box `box` and served this
// watch's own event, the watch notes it and opens the gate (`open`). A window thread blocked
// by the transfer never gets here: the gate stays shut and the transfer ends by its stall limit.
struct ServedWhileHeld {
    ServedWhileHeld(const QString& box, std::function<bool()> held, std::function<void()> open)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, box, held = std::move(held), open = std::move(open)] {
            if (served || !held())
                return;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* shown = qobject_cast<QProgressDialog*>(w); shown && w->objectName() == box && w->isVisible()) {
                    served = true;
                    label = shown->labelText();
                    title = shown->windowTitle();
                    width = shown->width();
                    open();
                    return;
                }
        });
        timer.start(10);
    }
    QTimer timer;
    bool served = false;
    // The box as it stood while the reply was kept back.
    QString label;
    QString title;
    int width = 0;
};

} // namespace kvtest
