// Memory in large pages: the heap is grown and marked in one step at start,
// and large buffers start on a large-page boundary.

#include "store/LargeMemory.h"

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

using namespace vz::store;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressChecker = true;
#else
constexpr bool kUnderAddressChecker = false;
#endif

bool HeapMarkedForLargePages() {
  std::ifstream maps("/proc/self/smaps");
  bool inHeap = false;
  for (std::string line; std::getline(maps, line);) {
    // A region's first line starts "begin-end perms ..."; its fields follow as "Key: value".
    const std::string first = line.substr(0, line.find(' '));
    if (first.find('-') != std::string::npos && first.find(':') == std::string::npos)
      inHeap = line.find("[heap]") != std::string::npos;
    else if (inHeap && line.rfind("VmFlags:", 0) == 0 && line.find(" hg") != std::string::npos)
      return true;
  }
  return false;
}

// Each test runs in a process of its own, so the heap is still small here.
TEST(LargeMemory, TheHeapGrowsOnceAndIsMarkedForLargePages) {
  if (kUnderAddressChecker)
    GTEST_SKIP() << "under the address checker malloc serves blocks from the checker's own mappings, "
                    "so the heap this marks never grows";
#ifdef MADV_HUGEPAGE
  std::ifstream enabled("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string modes;
  std::getline(enabled, modes);
  if (modes.empty() || modes.find("[never]") != std::string::npos) GTEST_SKIP() << "no large pages here";
  const size_t marked = UseLargePagesForTheHeap();
  EXPECT_GE(marked, size_t{60} << 20);
  EXPECT_TRUE(HeapMarkedForLargePages());
  // The marked heap serves a block of several megabytes, whole.
  auto* block = static_cast<char*>(malloc(size_t{8} << 20));
  ASSERT_NE(block, nullptr);
  std::memset(block, 7, size_t{8} << 20);
  EXPECT_EQ(block[(size_t{8} << 20) - 1], 7);
  free(block);
#else
  GTEST_SKIP() << "no large pages here";
#endif
}

TEST(LargeMemory, LargeBuffersStartOnALargePageAndHoldTheirBytes) {
  for (size_t bytes : {size_t{256} << 10, (size_t{2} << 20) + 1, size_t{7} << 20}) {
    auto* p = static_cast<unsigned char*>(AllocateLarge(bytes));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % (uintptr_t{2} << 20), 0u) << bytes;
    p[0] = 1;
    p[bytes - 1] = 2;
    EXPECT_EQ(p[0] + p[bytes - 1], 3) << bytes;
    FreeLarge(p, bytes);
  }
}

}  // namespace
