#pragma once
// Memory in large pages.
//
// On a virtual machine the first touch of each fresh 4 KB page of memory costs
// 10–20 µs. A full month's voucher file is 4.2 MB and the posting, the voucher
// list and the chart built from it take as much again, so a bookkeeper's
// first minute would spend 20–30 ms on page faults alone. Memory in 2 MB
// pages faults once where small pages fault 512 times. Where the system has no
// large pages, both of these are ordinary memory and change nothing.

#include <cstddef>

namespace vz::store {

// Memory for a large file image: mapped straight from the system on a 2 MB
// boundary and marked for large pages. Throws std::bad_alloc.
void* AllocateLarge(size_t bytes);
void FreeLarge(void* p, size_t bytes) noexcept;

// Called first thing in main: the C library's heap is grown now in one step
// of 64 MB and marked for large pages, blocks up to 32 MB are taken from it rather
// than mapped one by one, and memory freed is kept for the next use instead
// of going back to the system (where the next use would fault it in again).
// Returns the bytes of heap marked (0 where the system has no large pages).
size_t UseLargePagesForTheHeap();

}  // namespace vz::store
