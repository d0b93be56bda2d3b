#pragma once
// The stop-at-call-N loop of the crash and I/O-error tests: a change is run
// with the fault layer armed at call 1, 2, ... of each kind of fault until a
// run goes through without the fault, and after each run the test judges
// what a fresh start finds.

#include <gtest/gtest.h>

#include "store/FaultyFileLayer.h"
#include "store/StoreError.h"

#include <cerrno>
#include <functional>
#include <vector>

namespace vz::test {

// A kind of fault: how the armed call fails, and which calls count.
struct StopKind {
  store::FaultyFileLayer::Mode mode;
  store::FaultyFileLayer::Call only = store::FaultyFileLayer::Call::Any;
};

// Call N fails once, every call from N on fails, the program stops at call N.
inline const std::vector<StopKind> kEveryStopKind = {
    {store::FaultyFileLayer::Mode::FailOnce},
    {store::FaultyFileLayer::Mode::FailFromThenOn},
    {store::FaultyFileLayer::Mode::Crash},
};

// Arms `layer` at call `n`, runs `change` and disarms: a StoreError or a
// SimulatedCrash ends the change as the stop would. Returns whether the
// fault fired (false: the change ran to its end untouched).
inline bool RunStoppedAt(store::FaultyFileLayer& layer, int n, StopKind kind,
                         const std::function<void()>& change) {
  layer.arm(n, kind.mode, EIO, kind.only);
  try {
    change();
  } catch (const store::StoreError&) {
  } catch (const store::SimulatedCrash&) {
  }
  const bool fired = layer.fired();
  layer.disarm();
  return fired;
}

// For each kind and N = 1, 2, ...: `run(kind, n)` sets up, runs the change
// stopped at call n (RunStoppedAt), checks the outcome and returns whether the
// fault fired; the kind ends with the first run where it did not. Returns
// the number of stop points checked.
inline int ForEachStop(const std::vector<StopKind>& kinds,
                       const std::function<bool(StopKind, int)>& run) {
  int stops = 0;
  for (const StopKind kind : kinds) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(kind.mode) << " only "
                                        << static_cast<int>(kind.only) << " call " << n);
      if (!run(kind, n)) break;
      ++stops;
    }
  }
  return stops;
}

}  // namespace vz::test
