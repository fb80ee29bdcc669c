// The watch of the road tests and the robot user: it names a handler that keeps the window
// thread from its event loop too long, and lets it pass while the program's progress bar is
// shown or while the handler serves events.
#include "support/ui_helpers.h"
#include "support/window_thread_watch.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <ctime>
#include <functional>

namespace {

qint64 threadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Keeps the thread busy for `ms` of its own time, calling `between` every 10 ms.
void work(int ms, const std::function<void()>& between)
{
    const qint64 start = threadMs();
    qint64 last = start;
    while (threadMs() - start < ms) {
        if (threadMs() - last >= 10) {
            last = threadMs();
            between();
        }
    }
}

// The limit fixed as on a quiet machine while the test runs: read from the machine, it may grow
// between the test's reading and the watch's (the suite starting alongside), and a handler long
// by the first would pass by the second.
struct QuietMachine {
    QuietMachine() { kvtest::WindowThreadWatch::assumeLoadPerCore(1); }
    ~QuietMachine() { kvtest::WindowThreadWatch::assumeLoadPerCore(0); }
};

TEST(WindowThreadWatch, NamesALongHandlerUnlessProgressIsShownOrEventsAreServed)
{
    const QuietMachine quiet;
    const int limit = kvtest::WindowThreadWatch::limitMs();
    const struct {
        const char* what;
        bool showBar;
        bool serveEvents;
        bool found;
    } cases[] = {
        {"busy", false, false, true},
        {"bar shown", true, false, false},
        {"serving events", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.setObjectName(QStringLiteral("frmProbe"));
        auto* button = new QPushButton(QStringLiteral("Rechnen"), &window);
        button->setObjectName(QStringLiteral("cmdRechnen"));
        auto* bar = new QProgressBar(&window);
        bar->setObjectName(QStringLiteral("progBar"));
        bar->hide();
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(button);
        layout->addWidget(bar);
        kvtest::showWindow(&window);
        QObject::connect(button, &QPushButton::clicked, &window, [&c, bar, limit] {
            if (c.showBar)
                bar->show();
            work(limit * 2, [&c] {
                if (c.serveEvents)
                    QCoreApplication::processEvents();
            });
            bar->hide();
        });
        kvtest::WindowThreadWatch watch;
        kvtest::clickAt(button, button->rect().center());
        const QStringList findings = watch.takeFindings();
        if (c.found) {
            ASSERT_EQ(findings.size(), 1);
            EXPECT_TRUE(findings[0].startsWith(QStringLiteral("cmdRechnen in frmProbe, MouseButtonRelease: "))) << findings[0].toStdString();
        } else {
            EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
        }
    }
}

} // namespace
