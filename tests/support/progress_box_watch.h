#pragma once
// Watches a progress box of a running transfer, and the window thread meanwhile, in tests.
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <algorithm>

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
    QTimer timer;
    int turns = 0; // the window system was served this often
    bool seen = false;
    QStringList labels; // the texts the box showed, in their order
    bool clicked = false;
};

// The longest time the window thread went without serving its events while it lives.
struct WindowThreadGaps {
    WindowThreadGaps()
    {
        clock.start();
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        timer.start(10);
    }
    qint64 longestStop() const { return std::max(longest, clock.elapsed() - last); }
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
};

} // namespace kvtest
