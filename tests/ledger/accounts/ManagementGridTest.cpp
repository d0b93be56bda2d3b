// The units and items list: codes, removal, the sort at the exit and the
// write-back into HG.

#include <gtest/gtest.h>

#include "ledger/accounts/ManagementGrid.h"
#include "store/RecordFiles.h"
#include "store/Records.h"

#include <QDir>
#include <QTemporaryDir>

namespace vz::ledger {
namespace {

using store::ManagementRecord;

// Tests the units-and-items grid against a management record file opened fresh for each test in
// its own temporary folder. Rows are edited with setCode, loaded from and written back to the
// file, and sorted by finish before write. put and rec set up and read back whole records, so each
// test can check that the unit half and the item half of a record change apart from each other.
// Record 1 carries the next-record counters, which write rewrites as the row count plus one.
class ManagementGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.filePath("HG2010.3");
    files_.open<ManagementRecord>(store::FileManagement, path_);
  }
  ManagementRecord rec(int n) { return files_.read<ManagementRecord>(store::FileManagement, n); }
  void put(int n, const ManagementRecord& r) { files_.write(store::FileManagement, n, r); }

  QTemporaryDir dir_;
  QString path_;
  store::RecordFiles files_;
};

TEST_F(ManagementGridTest, CodesAddRefuseAndRemoveRows) {
  ManagementGrid grid(GridKind::Units);
  // On an empty grid row 0 is the trailing empty row, so a code there appends it and the size goes
  // from 0 to 1.
  EXPECT_EQ(grid.setCode(0, "12"), CodeEntry::Taken);  // the empty row becomes row 1
  EXPECT_EQ(grid.size(), 1);
  // Row 3 lies past the single empty row at index 1, so the entry is dropped without adding rows.
  EXPECT_EQ(grid.setCode(3, "77"), CodeEntry::Ignored);  // below the empty row
  EXPECT_EQ(grid.setCode(1, " 5 "), CodeEntry::Taken);
  EXPECT_EQ(grid.row(1).code, "5");
  // " 5 " was stored trimmed; "12" clashes with row 0 and the new row is not added, so the size
  // stays 2.
  EXPECT_EQ(grid.setCode(2, "12"), CodeEntry::Duplicate);
  EXPECT_EQ(grid.size(), 2);
  EXPECT_EQ(grid.setCode(1, "12"), CodeEntry::Duplicate);
  EXPECT_EQ(grid.row(1).code, "5");
  EXPECT_EQ(grid.setCode(1, "5"), CodeEntry::Taken);  // its own code again
  EXPECT_EQ(grid.setCode(2, "北京公司"), CodeEntry::TooLong);  // 8 bytes
  EXPECT_EQ(grid.setCode(2, "京A"), CodeEntry::Taken);         // 3 bytes fit
  // Clearing a code leaves an empty row: removeFirstEmpty drops it and returns its index, and a
  // second call finds none and returns -1.
  EXPECT_EQ(grid.setCode(2, ""), CodeEntry::Taken);
  EXPECT_EQ(grid.removeFirstEmpty(), 2);
  EXPECT_EQ(grid.removeFirstEmpty(), -1);
  EXPECT_EQ(grid.size(), 2);
}

TEST_F(ManagementGridTest, RefusesARowBeyondTheBound) {
  std::vector<ManagementRow> rows(kMaxManagementRows);
  for (int i = 0; i < kMaxManagementRows; ++i) rows[i].code = QString::number(i);
  ManagementGrid grid(GridKind::Items);
  grid.assign(rows);
  // Index kMaxManagementRows is where the next row would be appended, and at the bound it is
  // refused.
  EXPECT_EQ(grid.setCode(kMaxManagementRows, "X"), CodeEntry::Full);
  EXPECT_EQ(grid.size(), kMaxManagementRows);
}

TEST_F(ManagementGridTest, UnitsSortedAndWrittenBackWithTheirTotals) {
  // Three units as the carry-forward left them, and an item list beside them.
  const char* codes[] = {"12", "5", "A1"};
  for (int i = 0; i < 3; ++i) {
    ManagementRecord r;
    r.unitCode = codes[i];
    r.unitName = QStringLiteral("单位") + codes[i];
    r.unitOpening = 100 * (i + 1);
    r.unitMonthDebit = 10 * (i + 1);
    r.unitMonthCredit = i + 1;
    r.unitClosing = 109 * (i + 1);
    r.itemCode = QStringLiteral("I%1").arg(i);
    r.itemPriorDebit = 7;
    put(i + 1, r);
  }
  auto first = rec(1);
  // One past the three records written above.
  first.unitNextRecord = 4;
  first.itemNextRecord = 4;
  put(1, first);

  ManagementGrid grid(GridKind::Units);
  grid.load(files_, 4);
  ASSERT_EQ(grid.size(), 3);
  // 600 is the sum of the openings, 100 + 200 + 300, not of the closings, which would give 654.
  EXPECT_DOUBLE_EQ(grid.balanceTotal(), 600);
  // The total adds whole cents: no drift, at any size.
  for (const auto& [balances, total] : std::vector<std::pair<std::vector<double>, double>>{
           {{0.1, 0.2}, 0.3}, {{9999999999999.99, 1.38, 5.83}, 10000000000007.20}}) {
    ManagementGrid g(GridKind::Units);
    std::vector<ManagementRow> rows(balances.size());
    for (size_t k = 0; k < rows.size(); ++k) rows[k].balance = balances[k];
    g.assign(rows);
    // Plain double addition gives 0.1 + 0.2 = 0.30000000000000004, so exact equality holds only
    // because the sum goes through whole cents.
    EXPECT_EQ(g.balanceTotal(), total);
  }
  grid.row(2).code = "";  // A1 emptied: dropped at the exit
  // finish drops rows with an empty code and sorts by padded code, so "   5" comes before "  12".
  grid.finish();
  ASSERT_EQ(grid.size(), 2);
  EXPECT_EQ(grid.row(0).code, "5");  // " 5" sorts before "12"
  grid.write(files_);

  EXPECT_EQ(rec(1).unitCode.trimmed(), "5");
  EXPECT_EQ(rec(1).unitName.trimmed(), "单位5");
  EXPECT_EQ(rec(1).unitOpening, 200);
  EXPECT_EQ(rec(1).unitMonthDebit, 20);  // the totals moved with the unit
  EXPECT_EQ(rec(1).unitMonthCredit, 2);
  EXPECT_EQ(rec(1).unitClosing, 218);
  EXPECT_EQ(rec(2).unitCode.trimmed(), "12");
  EXPECT_EQ(rec(2).unitClosing, 109);
  // Two rows written, so the unit counter is 3.
  EXPECT_EQ(rec(1).unitNextRecord, 3);
  // The item half of every record is untouched.
  EXPECT_EQ(rec(1).itemCode.trimmed(), "I0");
  EXPECT_EQ(rec(2).itemCode.trimmed(), "I1");
  EXPECT_EQ(rec(1).itemNextRecord, 4);
  EXPECT_EQ(rec(3).unitCode.trimmed(), "A1");  // past the counter, left as it was
}

TEST_F(ManagementGridTest, ItemsKeepTheirAmountsThroughTheSort) {
  ManagementGrid grid(GridKind::Items);
  auto item = [](const char* code, const char* account, double debit, double credit) {
    ManagementRow r;
    r.code = code;
    r.name = QStringLiteral("项目") + code;
    r.accountCode = account;
    r.priorDebit = debit;
    r.priorCredit = credit;
    return r;
  };
  // Padded, the codes sort as "   2", "  10", "  30", and each row's amounts travel with it.
  grid.assign({item("30", "5401", 3, 0), item("2", "5401", 1, 9), item("10", "540101", 0, 2)});
  grid.finish();
  grid.write(files_);
  EXPECT_EQ(rec(1).itemCode.trimmed(), "2");
  EXPECT_EQ(rec(1).itemPriorDebit, 1);
  EXPECT_EQ(rec(1).itemPriorCredit, 9);
  EXPECT_EQ(rec(2).itemCode.trimmed(), "10");
  EXPECT_EQ(rec(2).itemAccountCode.trimmed(), "540101");
  EXPECT_EQ(rec(3).itemCode.trimmed(), "30");
  EXPECT_EQ(rec(3).itemPriorDebit, 3);
  EXPECT_EQ(rec(1).itemNextRecord, 4);
  // The unit counter was never set in this file and reads 0.
  EXPECT_EQ(rec(1).unitNextRecord, 0);
  // Leaving with every row emptied writes a counter of 1.
  ManagementGrid empty(GridKind::Items);
  empty.load(files_, 4);
  for (int r = 0; r < 3; ++r) empty.row(r).code.clear();
  empty.finish();
  empty.write(files_);
  // With no rows left the counter is 1, while record 1's item fields keep their old values.
  EXPECT_EQ(rec(1).itemNextRecord, 1);
  EXPECT_EQ(rec(1).itemCode.trimmed(), "2");
}

TEST(ManagementCode, PaddedForTheSort) {
  EXPECT_EQ(PaddedManagementCode("5"), "   5");
  EXPECT_EQ(PaddedManagementCode("1234"), "1234");
  // Unpadded, "9" would sort after "10" as text.
  EXPECT_LT(PaddedManagementCode("9"), PaddedManagementCode("10"));
}

}  // namespace
}  // namespace vz::ledger
