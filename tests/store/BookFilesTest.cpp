// Opening a book's month files for the month the shared state names: the
// month record's period and counters, the paths, the file numbers, the
// counters kept in the month files, and 0 counters reading as 1.

#include "StoreTestSupport.h"
#include "support/MonthRecords.h"

#include "store/BookFiles.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/SharedState.h"

#include <gtest/gtest.h>

using namespace vz::store;
using vz::test::MonthRecordOf;

namespace {

// Fixture in a temporary folder: files holds the open files under test, and st is the shared state
// that the Open functions read the month index from and fill.
class BookFilesTest : public vz::store::testing::InTempFolder {
 protected:
  RecordFiles files;
  SharedState st;

  // Writes record 1 of a month file the book opens itself later.
  template <class R>
  static void WriteFirstRecord(FileNo file, const QString& path, const R& rec) {
    // Uses a separate RecordFiles, so `files` does not already have that path open when the book
    // opens it later.
    RecordFiles other;
    other.open<R>(file, path);
    other.write(file, 1, rec);
  }
};

// Month index 2 selects record 2 of the system records (2010.4). The ledger counters come from
// that record, and the management counters come from record 1 of HG2010.4.
TEST_F(BookFilesTest, LedgerReadsItsMonthRecordAndManagementCounters) {
  files.open<SystemRecord>(FileSystemRecords, DataPath(SystemFileName));
  auto m = MonthRecordOf<SystemRecord>(2010, 4);
  m.accountNextRecord = 120;
  m.voucherNextRecord = 7;
  files.write(FileSystemRecords, 2, m);
  ManagementRecord hg1;
  hg1.itemNextRecord = 5;
  hg1.unitNextRecord = 3;
  WriteFirstRecord(FileManagement, MonthFilePath(StemManagement, 2010, 4), hg1);

  st.acctMonthIndex = 2;
  OpenLedgerFiles(st, files);
  EXPECT_EQ(st.acctYear, 2010);
  EXPECT_EQ(st.acctMonth, 4);
  EXPECT_EQ(st.accountNextRec, 120);
  EXPECT_EQ(st.voucherLineNextRec, 7);
  EXPECT_EQ(st.mgmtItemNextRec, 5);
  EXPECT_EQ(st.mgmtUnitNextRec, 3);
  // Month file paths are the stem followed by year.month, with no zero padding: month 4 gives
  // ".4".
  const std::pair<FileNo, QString> expected[] = {
      {FileAccounts, QStringLiteral("财务数据库/ZH2010.4")},
      {FileVouchers, QStringLiteral("财务数据库/PZ2010.4")},
      {FileStatementRows, QStringLiteral("财务数据库/CB2010.4")},
      {FileManagement, QStringLiteral("财务数据库/HG2010.4")},
  };
  for (const auto& [no, path] : expected) EXPECT_EQ(files.path(no), path) << no;
  EXPECT_EQ(st.accountFilePath, expected[0].second);
  EXPECT_EQ(st.voucherFilePath, expected[1].second);
  EXPECT_EQ(st.statementFilePath, expected[2].second);
  EXPECT_EQ(st.mgmtFilePath, expected[3].second);

  // Closes only the four month files; the system-record file they were read through stays open.
  CloseLedgerFiles(files);
  for (const auto& [no, path] : expected) EXPECT_FALSE(files.isOpen(no)) << no;
  EXPECT_TRUE(files.isOpen(FileSystemRecords));

  // Back to month 1, whose counters are all 0: each reads as 1.
  files.write(FileSystemRecords, 1, MonthRecordOf<SystemRecord>(2010, 3));
  // Record 1 was written with all counters left at 0, and each 0 counter is read as 1.
  st.acctMonthIndex = 1;
  OpenLedgerFiles(st, files);
  EXPECT_EQ(files.path(FileAccounts), QStringLiteral("财务数据库/ZH2010.3"));
  EXPECT_EQ(st.accountNextRec, 1);
  EXPECT_EQ(st.voucherLineNextRec, 1);
  EXPECT_EQ(st.mgmtItemNextRec, 1);
  EXPECT_EQ(st.mgmtUnitNextRec, 1);
}

// The month comes from acctYear and acctMonth, not from a month record, so counters held there,
// such as accountNextRec, keep their values.
TEST_F(BookFilesTest, LedgerMonthFilesOfAMonthNotYetRecorded) {
  files.open<SystemRecord>(FileSystemRecords, DataPath(SystemFileName));
  st.acctYear = 2011;
  st.acctMonth = 12;
  st.accountNextRec = 99;  // left alone: the month record is not read
  OpenLedgerMonthFiles(st, files);
  EXPECT_EQ(files.path(FileVouchers), QStringLiteral("财务数据库/PZ2011.12"));
  EXPECT_EQ(st.accountNextRec, 99);
  // No HG2011.12 record holds a counter, so the counter comes out as 1.
  EXPECT_EQ(st.mgmtItemNextRec, 1);
}

// All three books read month record 3. Counters stored as 0 (departments, documents, issue
// departments) read as 1. The inventory group counters come from record 1 of CHB2012.2.
TEST_F(BookFilesTest, OtherBooksReadTheirMonthRecords) {
  files.open<AssetMonthRecord>(FileAssetMonths, DataPath(AssetMonthsFileName));
  files.open<InventoryMonthRecord>(FileInventoryMonths, DataPath(InventoryMonthsFileName));
  files.open<PayrollMonthRecord>(FilePayrollMonths, DataPath(PayrollMonthsFileName));
  auto a = MonthRecordOf<AssetMonthRecord>(2012, 1);
  a.assetNextRecord = 9;
  a.categoryNextRecord = 4;
  a.departmentNextRecord = 0;
  files.write(FileAssetMonths, 3, a);
  auto i = MonthRecordOf<InventoryMonthRecord>(2012, 2);
  i.itemNextRecord = 11;
  i.documentNextRecord = 0;
  files.write(FileInventoryMonths, 3, i);
  auto p = MonthRecordOf<PayrollMonthRecord>(2012, 3);
  p.entryNextRecord = 21;
  files.write(FilePayrollMonths, 3, p);
  InventoryGroupRecord chb1;
  chb1.categoryNextRecord = 6;
  chb1.issueDeptNextRecord = 0;
  chb1.salesDeptNextRecord = 2;
  WriteFirstRecord(FileInventoryGroups, MonthFilePath(StemInventoryGroups, 2012, 2), chb1);

  st.assetMonthIndex = st.invMonthIndex = st.payMonthIndex = 3;
  OpenAssetFiles(st, files);
  OpenInventoryFiles(st, files);
  OpenPayrollFiles(st, files);

  // Checks year and month together: 2012 and 1 give 201201.
  EXPECT_EQ(st.assetYear * 100 + st.assetMonth, 201201);
  EXPECT_EQ(st.assetNextRec, 9);
  EXPECT_EQ(st.assetCategoryNextRec, 4);
  EXPECT_EQ(st.assetDeptNextRec, 1);
  EXPECT_EQ(files.path(FileAssets), QStringLiteral("财务数据库/GZC2012.1"));
  EXPECT_EQ(st.assetFilePath, files.path(FileAssets));

  EXPECT_EQ(st.invYear * 100 + st.invMonth, 201202);
  EXPECT_EQ(st.invItemNextRec, 11);
  EXPECT_EQ(st.invDocLineNextRec, 1);
  EXPECT_EQ(st.invCategoryNextRec, 6);
  EXPECT_EQ(st.invIssueDeptNextRec, 1);
  EXPECT_EQ(st.invSalesDeptNextRec, 2);
  EXPECT_EQ(files.path(FileInventoryItems), QStringLiteral("财务数据库/CHM2012.2"));
  EXPECT_EQ(files.path(FileInventoryDocuments), QStringLiteral("财务数据库/CHD2012.2"));
  EXPECT_EQ(files.path(FileInventoryGroups), QStringLiteral("财务数据库/CHB2012.2"));
  EXPECT_EQ(st.invItemFilePath, files.path(FileInventoryItems));
  EXPECT_EQ(st.invDocFilePath, files.path(FileInventoryDocuments));
  EXPECT_EQ(st.invGroupFilePath, files.path(FileInventoryGroups));

  EXPECT_EQ(st.payYear * 100 + st.payMonth, 201203);
  EXPECT_EQ(st.payEntryNextRec, 21);
  EXPECT_EQ(files.path(FilePayroll), QStringLiteral("财务数据库/GX2012.3"));
  EXPECT_EQ(st.payFilePath, files.path(FilePayroll));

  // Each Close function closes the book's month files and leaves its month table open.
  CloseAssetFiles(files);
  CloseInventoryFiles(files);
  ClosePayrollFiles(files);
  for (FileNo no : {FileAssets, FileInventoryItems, FileInventoryDocuments, FileInventoryGroups,
                    FilePayroll})
    EXPECT_FALSE(files.isOpen(no)) << no;
  for (FileNo no : {FileAssetMonths, FileInventoryMonths, FilePayrollMonths})
    EXPECT_TRUE(files.isOpen(no)) << no;
}

// A damaged month table can name a month record no table holds; it reads as
// the empty record instead of stopping the program.
TEST_F(BookFilesTest, MonthRecordNumberOutOfRangeReadsAsEmpty) {
  files.open<SystemRecord>(FileSystemRecords, DataPath(SystemFileName));
  files.open<PayrollMonthRecord>(FilePayrollMonths, DataPath(PayrollMonthsFileName));
  // Both 0 and -5 are outside any table's record range.
  for (int bad : {0, -5}) {
    st.acctMonthIndex = st.payMonthIndex = bad;
    EXPECT_NO_THROW(OpenLedgerFiles(st, files)) << bad;
    EXPECT_NO_THROW(OpenPayrollFiles(st, files)) << bad;
    // The empty record has year 0, and its 0 counters read as 1.
    EXPECT_EQ(st.acctYear, 0);
    EXPECT_EQ(st.accountNextRec, 1);
    EXPECT_EQ(st.payEntryNextRec, 1);
    // Closed before the next bad index opens the files again.
    CloseLedgerFiles(files);
    ClosePayrollFiles(files);
  }
}

}  // namespace
