// Damaged data folders: the start stops in order naming the damaged file,
// writes and deletes nothing, and neither exit removes a folder that holds
// the user's work. A folder that holds only what an unfinished creation
// writes is still removed by the login's exit.

#include "PanelsFixture.h"

#include "shell/DataFolderCheck.h"
#include "store/FaultyFileLayer.h"
#include "store/StoreError.h"

#include <functional>

using namespace vz;
using namespace vz::test;
using namespace vz::store;

namespace {

class DamagedFolderTest : public PanelsTest {
 protected:
  // A data set started in March 2010 with an account added after the
  // default chart (the user's work); the program then ended.
  void startedWithWork() {
    startNewDataSet();
    AccountRecord a;
    a.accountCode = QStringLiteral("6902");
    a.accountName = QStringLiteral("其他支出");
    files().write(FileAccounts, 134, a);
    SystemRecord r1 = files().read<SystemRecord>(FileSystemRecords, 1);
    r1.accountNextRecord = 135;
    files().write(FileSystemRecords, 1, r1);
    run.reset();
  }
  static void cut(const char* name, int bytes) { QFile(Data(name)).resize(bytes); }
  bool mayRemove() {
    RecordFiles probe;
    return shell::MayRemoveDataFolder(probe);
  }
};

TEST_F(DamagedFolderTest, TheStartStopsNamingTheFileAndChangesNothing) {
  struct Case {
    const char* what;
    const char* file;  // the file the stop names
    std::function<void()> damage;
  } cases[] = {
      {"lbfs cut to 0 bytes", "lbfs", [] { cut("lbfs", 0); }},
      {"lbfs cut to 1 byte", "lbfs", [] { cut("lbfs", 1); }},
      {"lbfs cut to 22 bytes", "lbfs", [] { cut("lbfs", 22); }},
      {"lbfs cut to 143 bytes", "lbfs", [] { cut("lbfs", 143); }},
      {"lbfs record 1 zeroed", "lbfs", [] { WriteRecord(Data("lbfs"), 1, SystemRecord{}); }},
      {"lbfs record 1 half started", "lbfs",
       [] {
         SystemRecord r = ReadRecordOf<SystemRecord>(Data("lbfs"), 1);
         r.settingValue = 0;
         WriteRecord(Data("lbfs"), 1, r);
       }},
      {"lbfs missing", "lbfs", [] { QFile::remove(Data("lbfs")); }},
      {"ZH missing", "ZH2010.3", [] { QFile::remove(Data("ZH2010.3")); }},
      {"ZH cut short", "ZH2010.3", [] { cut("ZH2010.3", 133 * AccountRecord::kLength + 50); }},
      {"impossible year", "lbfs",
       [] {
         SystemRecord r = ReadRecordOf<SystemRecord>(Data("lbfs"), 1);
         r.periodYear = -1;
         WriteRecord(Data("lbfs"), 1, r);
       }},
      {"impossible month", "lbfs",
       [] {
         SystemRecord r = ReadRecordOf<SystemRecord>(Data("lbfs"), 1);
         r.periodMonth = 13;
         WriteRecord(Data("lbfs"), 1, r);
       }},
      {"asset month impossible", "gzfy",
       [] {
         AssetMonthRecord a = ReadRecordOf<AssetMonthRecord>(Data("gzfy"), 1);
         a.periodMonth = 0;
         WriteRecord(Data("gzfy"), 1, a);
       }},
      {"payroll table cut inside a record", "gxfs", [] { cut("gxfs", 40); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    run.reset();
    QDir(DataFolder()).removeRecursively();
    run = std::make_unique<ProgramRun>();
    startedWithWork();
    c.damage();
    const auto before = DataSnapshot();

    // Twice: a second start finds the same damage (nothing was papered over).
    for (int attempt = 0; attempt < 2; ++attempt) {
      run = std::make_unique<ProgramRun>();
      try {
        run->startAndLogIn();
        ADD_FAILURE() << "the start went on";
      } catch (const StoreError& e) {
        EXPECT_EQ(e.operation, QStringLiteral("damaged"));
        EXPECT_EQ(e.path, Data(c.file));
        EXPECT_TRUE(e.userMessage().contains(Data(c.file)));
      }
      run->s.quit();  // the front end's orderly stop
      run.reset();
      EXPECT_TRUE(DataSnapshot() == before) << "nothing created, written or deleted";
    }
    // What both exits ask before removing the folder.
    EXPECT_FALSE(mayRemove());
  }
}

// The main window's exit, when lbfs record 1 reads never started in the run
// (as a damaged file would), keeps a folder that holds the user's work.
TEST_F(DamagedFolderTest, TheMainExitKeepsAFolderWithWork) {
  startNewDataSet();
  AccountRecord a = files().read<AccountRecord>(FileAccounts, 1);
  a.openingDebit = 150000;
  files().write(FileAccounts, 1, a);
  files().write(FileSystemRecords, 1, SystemRecord{});
  dialogs().yes();
  run->pick("cd80");
  EXPECT_TRUE(run->s.ended());
  EXPECT_TRUE(Exists(Data("ZH2010.3")));
  EXPECT_TRUE(Exists(Data("lbfs")));
}

// An interrupted creation holds nothing of the user's: the login's exit
// removes it, whichever call stopped the creation.
TEST_F(DamagedFolderTest, TheLoginExitRemovesAnUnfinishedCreation) {
  for (int n : {5, 40, 120, 170}) {
    SCOPED_TRACE(n);
    run.reset();
    QDir(DataFolder()).removeRecursively();
    FaultyFileLayer layer;
    {
      ProgramRun faulty(layer);
      faulty.startAndLogIn();
      layer.arm(n, FaultyFileLayer::Mode::Crash);
      try {
        faulty.startDataSet(QStringLiteral("2010.03"));
      } catch (const SimulatedCrash&) {
      }
      ASSERT_TRUE(layer.fired());
    }
    EXPECT_TRUE(mayRemove());
    run = std::make_unique<ProgramRun>();
    run->start();
    ui::user::click(run->login().an2);
    EXPECT_TRUE(run->s.ended());
    EXPECT_FALSE(QDir(DataFolder()).exists());
  }
}

}  // namespace
