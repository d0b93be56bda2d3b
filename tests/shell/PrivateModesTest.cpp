// The books hold every employee's pay and the passwords in plain text: the
// data folder and every file a new data set and the carry-forwards create
// are their owner's alone (0700, 0600) under the common umask 022, while a
// folder or file the user set up keeps the mode he gave it.

#include "ShellFixture.h"

#include "assets/AssetFile.h"
#include "inventory/StockProcessing.h"
#include "ledger/vouchers/MonthEnd.h"
#include "payroll/PayrollFile.h"

#include <sys/stat.h>

using namespace vz;
using namespace vz::test;
using namespace vz::store;

namespace {

mode_t ModeOf(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Every entry of the data folder with its mode.
std::map<std::string, mode_t> DataModes() {
  std::map<std::string, mode_t> out;
  for (const QString& name : QDir(DataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
    out[name.toStdString()] = ModeOf(DataPath(name));
  return out;
}

std::map<std::string, mode_t> AllPrivate(std::initializer_list<const char*> names) {
  std::map<std::string, mode_t> out;
  for (const char* n : names) out[n] = kPrivateFileMode;
  return out;
}

class PrivateModesTest : public ShellTest {
 protected:
  mode_t oldMask_ = ::umask(022);
  ~PrivateModesTest() override { ::umask(oldMask_); }

  // Every book carried from March into April, as their month-ends do (the
  // empty March files of the vouchers, units and stock go).
  void carryEveryBookForward() {
    Session& s = run->s;
    ASSERT_EQ(ledger::CarryForward(s.files, s.st), ledger::CarryForwardResult::Done);
    assets::CarryForward(s.files, s.st);
    inventory::RunMonthEnd(s.files, s.st);
    payroll::CarryForward(s.files, s.st);
  }
};

TEST_F(PrivateModesTest, ANewDataSetAndEveryCarryForwardMakeOnlyPrivateFiles) {
  run->startAndLogIn();
  EXPECT_EQ(ModeOf(DataFolder()), kPrivateFolderMode);
  run->startDataSet(QStringLiteral("2010.03"));
  EXPECT_EQ(DataModes(), AllPrivate({"CB2010.3", "CHB2010.3", "CHD2010.3", "CHM2010.3", "GX2010.3", "GZC2010.3",
                                     "HG2010.3", "PZ2010.3", "ZH2010.3", "gxfs", "gzfy", "lbfs", "lpfs"}));

  ASSERT_NO_FATAL_FAILURE(carryEveryBookForward());
  EXPECT_EQ(run->s.st.acctMonth, 4);
  EXPECT_EQ(DataModes(),
            AllPrivate({"CB2010.3", "CB2010.4", "CHB2010.4", "CHD2010.4", "CHM2010.4", "GX2010.3", "GX2010.4",
                        "GZC2010.3", "GZC2010.4", "HG2010.4", "PZ2010.4", "ZH2010.3", "ZH2010.4", "gxfs", "gzfy",
                        "lbfs", "lpfs"}));
  EXPECT_EQ(ModeOf(DataFolder()), kPrivateFolderMode);
}

TEST_F(PrivateModesTest, AFolderAndFilesTheUserSetUpKeepTheirModes) {
  ASSERT_TRUE(QDir().mkdir(DataFolder()));
  ASSERT_EQ(::chmod(QFile::encodeName(DataFolder()).constData(), 0750), 0);
  run->startAndLogIn();
  run->startDataSet(QStringLiteral("2010.03"));
  // Shared with the owner's group, as a user may set it: the carry-forward
  // replaces lbfs and ZH through temporaries, and keeps these modes.
  for (const char* name : {"lbfs", "ZH2010.3", "gzfy"})
    ASSERT_EQ(::chmod(QFile::encodeName(Data(name)).constData(), 0640), 0);
  restart().startAndLogIn();
  ASSERT_NO_FATAL_FAILURE(carryEveryBookForward());
  EXPECT_EQ(ModeOf(DataFolder()), 0750u);
  for (const char* name : {"lbfs", "ZH2010.3", "gzfy"}) EXPECT_EQ(ModeOf(Data(name)), 0640u) << name;
  EXPECT_EQ(ModeOf(Data("ZH2010.4")), kPrivateFileMode);
}

}  // namespace
