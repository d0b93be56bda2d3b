// The benchmarks' main: the heap set up as the program sets it up, so that
// what is measured is what a bookkeeper's program does.

#include "store/LargeMemory.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
  vz::store::UseLargePagesForTheHeap();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
