// A seeded random user on every window of the program, through Qt's own
// events (see Monkey.h). In ctest a fixed seed runs briefly;
// VZ_MONKEY_SEED and VZ_MONKEY_EVENTS run other seeds and longer runs.

#include "FirmDataSet.h"
#include "Monkey.h"

#include "support/TestSession.h"
#include "ui/qt/QtTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace vz::test::monkey {
namespace {

TEST(RandomInput, EveryWindowTakesRandomInputWithoutFault) {
  gui::EnsureApp();
  WorkFolder folder;
  MakeFirmDataSet(folder.path());
  const MonkeyOptions options = OptionsFromEnvironment({.seed = 46, .events = 2500});
  std::printf("random input: seed %llu, %lld events\n", static_cast<unsigned long long>(options.seed),
              static_cast<long long>(options.events));
  const MonkeyReport report = RunMonkey(options);
  std::printf("%s\n", qPrintable(report.summary()));
  EXPECT_FALSE(report.failed) << report.failure.toStdString();
}

}  // namespace
}  // namespace vz::test::monkey
