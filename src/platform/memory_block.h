#pragma once
// Large working arrays (row matrices, count tables of tens to hundreds of MB).
#include <cstddef>

namespace platform {

// Uninitialised memory, freed with std::free, aligned to a cache line (vectors of up to
// 64 bytes); blocks of 4 MB and more in whole huge pages (2 MB aligned), which saves
// most of the page faults of the first touch.
// Throws std::bad_alloc.
void* allocateLargeBlock(std::size_t bytes);

// The same, for arrays that are used whole and live from one run to the next (the row
// matrix): a block of the same size given back earlier is taken again, and a new large one
// has its pages mapped by all pool threads at once, so that the first run after the
// program starts does not fault them in one by one. Given back with releaseLargeBlock.
void* obtainLargeBlock(std::size_t bytes);

// Gives back a block of obtainLargeBlock (kept for the next one of its size; the oldest
// spares beyond three, one matrix's blocks, are freed) or of allocateLargeBlock (freed). Null does nothing.
void releaseLargeBlock(void* block) noexcept;

// Readies a buffer of any allocator that is about to be written for the first time (a vector
// just reserved): its whole 2 MB pages are asked for as huge pages and mapped from all pool
// threads, as obtainLargeBlock maps a new block, instead of faulting in 4 KB at a time at the
// first write of one thread. Buffers of less than two huge pages are left alone.
void mapBufferPages(void* buffer, std::size_t bytes);

// Frees the kept blocks (tests and benchmarks measure a first run with it).
void freeSpareBlocks() noexcept;

} // namespace platform
