#pragma once
// Large working arrays (row matrices, count tables of tens to hundreds of MB).
#include <cstddef>

namespace platform {

// Uninitialised memory, freed with std::free, aligned to a cache line (vectors of up to
// 64 bytes); blocks of 4 MB and more in whole huge pages (2 MB aligned), which saves
// most of the page faults of the first touch.
// Throws std::bad_alloc.
void* allocateLargeBlock(std::size_t bytes);

} // namespace platform
