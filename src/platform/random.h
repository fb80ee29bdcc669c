#pragma once
// The random seam, seeded the way the program's code seeds it (a number such as the
// seconds since midnight). The same seed always gives the same sequence, so tests seed it
// to get reproducible draws.
#include <QtGlobal>

namespace platform {

// Starts a new sequence from `seed`.
void randomize(double seed);

// The next number of the sequence, 0 <= value < 1.
double rnd();

} // namespace platform
