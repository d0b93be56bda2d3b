// The creation of a data set forces every file it wrote to disk before it
// writes the record that starts the data set: when any of those syncs fails,
// the failure stops the creation and the data set stays never started.

#include "ShellFixture.h"

#include "store/FaultyFileLayer.h"
#include "store/StoreError.h"

using namespace vz;
using namespace vz::test;
using namespace vz::store;

namespace {

TEST_F(ShellTest, AFailedSyncLeavesTheDataSetNeverStarted) {
  int failures = 0;
  for (int n = 1;; ++n) {
    SCOPED_TRACE(testing::Message() << "sync call " << n << " fails");
    run.reset();
    QDir(DataFolder()).removeRecursively();
    FaultyFileLayer layer;
    {
      ProgramRun faulty(layer);
      faulty.startAndLogIn();
      layer.arm(n, FaultyFileLayer::Mode::FailOnce, EIO, FaultyFileLayer::Call::Sync);
      try {
        faulty.startDataSet(QStringLiteral("2010.03"));
      } catch (const StoreError& e) {
        EXPECT_EQ(e.operation, QStringLiteral("sync"));
        EXPECT_FALSE(e.path.isEmpty());
      }
      if (!layer.fired()) break;
      ++failures;
      EXPECT_EQ(faulty.main().startMarker, 99);
    }
    // The next run finds a data set that was never started and can create it.
    ASSERT_NO_FATAL_FAILURE(expectNeverStartedAndStartAgain());
    EXPECT_EQ(ReadRecordOf<SystemRecord>(Data("lbfs"), 1).periodMonth, 3);
  }
  // The written files and their folder: every one of them is synced.
  EXPECT_GE(failures, 2);
}

}  // namespace
