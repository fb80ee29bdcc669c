#pragma once
// Watches a progress box of a running transfer in tests.
#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QString>
#include <QTimer>

namespace kvtest {

// Watches for the progress box named `name` while a transfer runs, and clicks its cancel
// button once when asked to, the way a user does it.
struct ProgressBoxWatch {
    explicit ProgressBoxWatch(const QString& name, bool cancel)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, name, cancel] {
            ++turns;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QProgressDialog*>(w);
                if (!box || box->objectName() != name || !box->isVisible())
                    continue;
                seen = true;
                QPushButton* button = box->findChild<QPushButton*>();
                if (cancel && !clicked && button) {
                    clicked = true;
                    button->click();
                }
            }
        });
        timer.start(100);
    }
    QTimer timer;
    int turns = 0; // the window system was served this often
    bool seen = false;
    bool clicked = false;
};

} // namespace kvtest
