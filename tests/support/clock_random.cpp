/*
 * Puts a manual clock in place of the program's clock for an object's lifetime, and seeds the
 * random sequence; nested clocks must end in reverse order.
 */
#include "support/clock_random.h"

#include "platform/random.h"

namespace kvtest {

FixedClock::FixedClock(const QDateTime& start) : clock_(start)
{
    previous_ = platform::installClock(&clock_);
}

FixedClock::~FixedClock()
{
    platform::installClock(previous_);
}

void seedRandom(double seed)
{
    platform::randomize(seed);
}

} // namespace kvtest
