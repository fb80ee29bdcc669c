#include "platform/clock.h"

#include <QThread>

namespace platform {

namespace {

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    void pause(int ms) override
    {
        if (ms > 0)
            QThread::msleep(ulong(ms));
    }
};

SystemClock systemClock;
Clock* current = &systemClock;

} // namespace

Clock* installClock(Clock* clock)
{
    Clock* previous = current;
    current = clock ? clock : &systemClock;
    return previous;
}

QDateTime now() { return current->now(); }
QDate today() { return current->now().date(); }
int secondsSinceMidnight() { return current->now().time().msecsSinceStartOfDay() / 1000; }
void pause(int ms) { current->pause(ms); }

} // namespace platform
