/*
 * Sends time queries and pauses through one replaceable clock pointer, which starts at the
 * built-in system clock. installClock() swaps it and returns the previous one, so the caller can
 * put that back.
 */
#include "platform/clock.h"

#include <QThread>

namespace platform {

namespace {

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    void pause(int ms) override
    {
        // Converted to unsigned, a negative count would become a huge wait.
        if (ms > 0)
            QThread::msleep(ulong(ms));
    }
};

// The clock the program reads: the system's unless a test installed its own.
struct ClockChoice {
    SystemClock system;
    Clock* current = &system;
};
constinit ClockChoice g_clock;

} // namespace

Clock* installClock(Clock* clock)
{
    Clock* previous = g_clock.current;
    g_clock.current = clock ? clock : &g_clock.system;
    return previous;
}

QDateTime now() { return g_clock.current->now(); }
QDate today() { return g_clock.current->now().date(); }
int secondsSinceMidnight() { return g_clock.current->now().time().msecsSinceStartOfDay() / 1000; }
void pause(int ms) { g_clock.current->pause(ms); }

} // namespace platform
