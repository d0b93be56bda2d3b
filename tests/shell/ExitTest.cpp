// 退出 of the main window (and its title-bar close box): every file closed,
// exactly the empty files removed, the folder of a never-started data set
// removed, the program ended.

#include "PanelsFixture.h"

#include <set>

using namespace vz;
using namespace vz::test;
using namespace vz::store;
namespace user = vz::ui::user;

namespace {

class ExitTest : public PanelsTest {
 protected:
  std::set<QString> files_() {
    const QStringList l = DataFiles();
    return {l.begin(), l.end()};
  }
  void exitYes() {
    dialogs().yes();
    run->pick("cd80");
  }
  static std::set<QString> minus(std::set<QString> a, const std::set<QString>& b) {
    for (const QString& s : b) a.erase(s);
    return a;
  }
};

TEST_F(ExitTest, NoChangesNothing) {
  startNewDataSet();
  const std::set<QString> before = files_();
  dialogs().no();
  run->pick("cd80");
  const ui::DialogRecord& box = dialogs().log().back();
  EXPECT_EQ(box.prompt, QStringLiteral("确实要退出吗？"));
  EXPECT_TRUE(box.title.isEmpty());
  EXPECT_EQ(box.buttons, ui::MsgButtons::YesNo);
  EXPECT_EQ(box.defaultButton, 1);
  EXPECT_FALSE(run->s.ended());
  EXPECT_TRUE(files().isOpen(FileAccounts));
  EXPECT_EQ(files_(), before);
}

TEST_F(ExitTest, NeverStartedRemovesTheFolder) {
  run->startAndLogIn();
  ASSERT_TRUE(QDir(DataFolder()).exists());
  exitYes();
  EXPECT_TRUE(run->s.ended());
  EXPECT_FALSE(QDir(DataFolder()).exists());
}

TEST_F(ExitTest, NewDataSetKeepsWhatHoldsData) {
  startNewDataSet();
  exitYes();
  EXPECT_TRUE(run->s.ended());
  for (int n = 1; n <= kFileNumberCount; ++n) EXPECT_FALSE(files().isOpen(static_cast<FileNo>(n)));
  // The empty asset and inventory books, the empty voucher and management
  // files are gone; the chart, the statement rows and the payroll book stay.
  const std::set<QString> expected = {"CB2010.3", "GX2010.3", "ZH2010.3", "gxfs", "lbfs"};
  EXPECT_EQ(files_(), expected);

  // The next start sets the asset and inventory books up again.
  ProgramRun& next = restart();
  next.startAndLogIn();
  EXPECT_EQ(next.s.st.assetMonthIndex, 1);
  EXPECT_EQ(next.s.st.assetYear, 2010);
  EXPECT_TRUE(Exists(Data("gzfy")));
  EXPECT_TRUE(Exists(Data("lpfs")));
}

TEST_F(ExitTest, BooksWithDataLoseOnlyTheirEmptyMonthFiles) {
  PrepareFolder(2010, 1, 3);
  run->startAndLogIn();
  const std::set<QString> before = files_();
  exitYes();
  // March has no voucher line and no stock document.
  EXPECT_EQ(minus(before, files_()), (std::set<QString>{"PZ2010.3", "CHD2010.3"}));
}

TEST_F(ExitTest, ControlFilesStayWhileTheirBookHoldsEarlierMonths) {
  // Two months in every book; February (the latest) holds nothing in the
  // asset and inventory books. Its files go, the month tables stay.
  PrepareFolder(2010, 1, 2);
  {
    RecordFiles f;
    f.open<AssetMonthRecord>(FileAssetMonths, DataPath(AssetMonthsFileName));
    AssetMonthRecord a = f.read<AssetMonthRecord>(FileAssetMonths, 2);
    a.assetNextRecord = 1;
    f.write(FileAssetMonths, 2, a);
    f.open<InventoryMonthRecord>(FileInventoryMonths, DataPath(InventoryMonthsFileName));
    InventoryMonthRecord i = f.read<InventoryMonthRecord>(FileInventoryMonths, 2);
    i.itemNextRecord = 1;
    f.write(FileInventoryMonths, 2, i);
    f.closeAll();
    WriteRecord(MonthFilePath(StemInventoryGroups, 2010, 2), 1, InventoryGroupRecord{});
    QFile(MonthFilePath(StemAssets, 2010, 2)).resize(0);
    QFile(MonthFilePath(StemInventoryItems, 2010, 2)).resize(0);
  }
  run->startAndLogIn();
  ASSERT_EQ(st().assetNextRec, 1);
  ASSERT_EQ(st().invItemNextRec, 1);
  exitYes();
  EXPECT_FALSE(Exists(MonthFilePath(StemAssets, 2010, 2)));
  EXPECT_FALSE(Exists(MonthFilePath(StemInventoryItems, 2010, 2)));
  EXPECT_FALSE(Exists(MonthFilePath(StemInventoryDocuments, 2010, 2)));
  EXPECT_FALSE(Exists(MonthFilePath(StemInventoryGroups, 2010, 2)));
  EXPECT_TRUE(Exists(Data("gzfy")));
  EXPECT_TRUE(Exists(Data("lpfs")));
  EXPECT_TRUE(Exists(MonthFilePath(StemAssets, 2010, 1)));
  EXPECT_TRUE(Exists(MonthFilePath(StemInventoryItems, 2010, 1)));
}

TEST_F(ExitTest, AnEmptyBookWithAPasswordKeepsItsControlFile) {
  startNewDataSet();
  AssetMonthRecord a = files().read<AssetMonthRecord>(FileAssetMonths, 1);
  a.adminPassword = QStringLiteral("abc   ");
  files().write(FileAssetMonths, 1, a);
  InventoryMonthRecord i = files().read<InventoryMonthRecord>(FileInventoryMonths, 1);
  i.adminPassword = QStringLiteral("xyz   ");
  files().write(FileInventoryMonths, 1, i);
  exitYes();
  EXPECT_FALSE(Exists(MonthFilePath(StemAssets, 2010, 3)));
  EXPECT_FALSE(Exists(MonthFilePath(StemInventoryItems, 2010, 3)));
  EXPECT_TRUE(Exists(Data("gzfy")));
  EXPECT_TRUE(Exists(Data("lpfs")));
}

TEST_F(ExitTest, TheFolderGoesOnlyWhenLbfsSaysNeverStarted) {
  startNewDataSet();
  st().acctYear = 0;  // whatever else left it 0, the data set was started
  exitYes();
  EXPECT_TRUE(QDir(DataFolder()).exists());
  EXPECT_TRUE(Exists(MonthFilePath(StemAccounts, 2010, 3)));
  EXPECT_TRUE(Exists(Data("lbfs")));
}

TEST_F(ExitTest, PreprocessingLeavesNoProvisionalAccountsFile) {
  startNewDataSet();
  // The next month opened provisionally, with a voucher entered in it.
  files().close(FileAccounts);
  files().close(FileVouchers);
  st().accountFilePath = MonthFilePath(StemAccounts, 2010, 4);
  st().voucherFilePath = MonthFilePath(StemVouchers, 2010, 4);
  files().open<AccountRecord>(FileAccounts, st().accountFilePath);
  files().open<VoucherLine>(FileVouchers, st().voucherFilePath);
  files().write(FileAccounts, 1, AccountRecord{});
  files().write(FileVouchers, 1, VoucherLine{});
  st().voucherLineNextRec = 2;
  st().voucherPreprocessMode = -1;
  exitYes();
  EXPECT_FALSE(Exists(MonthFilePath(StemAccounts, 2010, 4)));
  EXPECT_TRUE(Exists(MonthFilePath(StemVouchers, 2010, 4)));
  EXPECT_TRUE(Exists(MonthFilePath(StemAccounts, 2010, 3)));
}

TEST_F(ExitTest, TitleBarCloseRunsTheSameExit) {
  startNewDataSet();
  dialogs().no();
  user::closeWindow(main());
  EXPECT_FALSE(run->s.ended());
  EXPECT_TRUE(main().visible());
  EXPECT_EQ(dialogs().log().back().prompt, QStringLiteral("确实要退出吗？"));

  dialogs().yes();
  user::closeWindow(main());
  EXPECT_TRUE(run->s.ended());
  EXPECT_FALSE(Exists(Data("gzfy")));
  EXPECT_TRUE(Exists(MonthFilePath(StemAccounts, 2010, 3)));
}

}  // namespace

namespace {

// The management file of the month in use: kept while it holds a unit,
// whatever its counters say; gone when it holds nothing but its own counters
// at 1, as the month-end writes them for a month without units or items.
TEST_F(ExitTest, TheManagementFileGoesOnlyWhenItHoldsNothingButItsCounters) {
  const QString hg = MonthFilePath(StemManagement, 2010, 2);
  for (const bool holdsAUnit : {true, false}) {
    SCOPED_TRACE(holdsAUnit);
    restartOnAnEmptyFolder();
    PrepareFolder(2010, 1, 2);
    ManagementRecord r1 = ReadRecordOf<ManagementRecord>(hg, 1);
    if (!holdsAUnit) r1 = ManagementRecord{};
    r1.unitNextRecord = holdsAUnit ? 0 : 1;  // a damaged counter; the month-end's own
    r1.itemNextRecord = holdsAUnit ? 0 : 1;
    WriteRecord(hg, 1, r1);
    const QByteArray bytes = FileBytes(hg);
    run->startAndLogIn();
    ASSERT_EQ(st().mgmtUnitNextRec, 1);
    exitYes();
    if (holdsAUnit) {
      EXPECT_EQ(FileBytes(hg), bytes);
    } else {
      EXPECT_FALSE(Exists(hg));
    }
  }
}

}  // namespace
