#include "store/LargeMemory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace vz::store {

namespace {

constexpr uintptr_t LargePage = uintptr_t{2} << 20;

uintptr_t RoundUp(uintptr_t n) {
  return (n + LargePage - 1) & ~(LargePage - 1);
}

uintptr_t RoundDown(uintptr_t n) {
  return n & ~(LargePage - 1);
}

// Returns the bytes marked: 0 where the system refuses.
size_t MarkForLargePages(uintptr_t begin, uintptr_t end) {
#ifdef MADV_HUGEPAGE
  // A hint: refused where the system has no large pages, and then nothing changes.
  if (end > begin && madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE) == 0) return end - begin;
#else
  (void)begin;
  (void)end;
#endif
  return 0;
}

}  // namespace

void* AllocateLarge(size_t bytes) {
  // One large page more is mapped than the buffer needs, and the ends are cut
  // off so that the buffer starts on a large-page boundary: only then can the
  // system back it with large pages.
  const uintptr_t span = RoundUp(bytes);
  void* raw = mmap(nullptr, span + LargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  const auto base = reinterpret_cast<uintptr_t>(raw);
  const uintptr_t start = RoundUp(base);
  if (start > base) munmap(raw, start - base);
  const uintptr_t end = base + span + LargePage;
  if (end > start + span) munmap(reinterpret_cast<void*>(start + span), end - start - span);
  MarkForLargePages(start, start + span);
  return reinterpret_cast<void*>(start);
}

void FreeLarge(void* p, size_t bytes) noexcept {
  munmap(p, RoundUp(bytes));
}

size_t UseLargePagesForTheHeap() {
  mallopt(M_MMAP_THRESHOLD, 32 << 20);  // the most the C library takes
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_TOP_PAD, 64 << 20);
  // One block larger than anything free makes the heap grow by it and the pad;
  // the whole grown stretch is then marked.
  // (The pointer is volatile so that the compiler keeps the pair of calls.)
  const auto before = reinterpret_cast<uintptr_t>(sbrk(0));
  void* volatile grow = malloc(size_t{1} << 20);
  free(grow);
  const auto after = reinterpret_cast<uintptr_t>(sbrk(0));
  if (before == static_cast<uintptr_t>(-1) || after == static_cast<uintptr_t>(-1)) return 0;
  return MarkForLargePages(RoundUp(before), RoundDown(after));
}

}  // namespace vz::store
