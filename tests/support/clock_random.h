#pragma once
// A fixed clock and a seeded random source for tests.
#include "platform/clock.h"

#include <QDateTime>

namespace kvtest {

// Installs a clock that stands still at `start` (pauses move it on) until the object ends.
class FixedClock {
public:
    explicit FixedClock(const QDateTime& start = QDateTime(QDate(2026, 3, 14), QTime(10, 0, 0)));
    ~FixedClock();
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    void advance(qint64 ms) { clock_.advance(ms); }
    void set(const QDateTime& t) { clock_.set(t); }
    QDateTime now() const { return clock_.now(); }

private:
    platform::ManualClock clock_;
    platform::Clock* previous_ = nullptr;
};

// The clock of every test binary: the real time, but a pause returns at once.
class NoPauseClock : public platform::Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    void pause(int) override {}
};

// Starts the program's random sequence from a fixed seed.
void seedRandom(double seed = 1.0);

} // namespace kvtest
