#include "support/clock_random.h"

#include "platform/random.h"

namespace kvtest {

FixedClock::FixedClock(const QDateTime& start) : clock_(start)
{
    platform::installClock(&clock_);
}

FixedClock::~FixedClock()
{
    platform::installClock(nullptr);
}

void seedRandom(double seed)
{
    platform::randomize(seed);
}

} // namespace kvtest
