#pragma once
// The clock seam: "today", "now" and pauses. Tests install a fixed or advancing clock so
// that dates are fixed and no test ever sleeps.
#include <QDate>
#include <QDateTime>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Blocks for `ms` milliseconds without processing window events.
    virtual void pause(int ms) = 0;
};

// A clock that stands still until it is set or advanced; a pause advances it.
class ManualClock : public Clock {
public:
    explicit ManualClock(const QDateTime& start) : now_(start) {}
    QDateTime now() const override { return now_; }
    void pause(int ms) override { now_ = now_.addMSecs(ms); }
    void set(const QDateTime& t) { now_ = t; }
    void advance(qint64 ms) { now_ = now_.addMSecs(ms); }

private:
    QDateTime now_;
};

// Installs `clock` (not owned) for the whole program; nullptr goes back to the system clock.
// Returns the clock installed before.
Clock* installClock(Clock* clock);

QDateTime now();
QDate today();
int secondsSinceMidnight(); // whole seconds of the local time of day
void pause(int ms);

} // namespace platform
