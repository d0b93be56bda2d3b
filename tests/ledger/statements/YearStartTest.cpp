// The year-start amounts: the January roll-over (once a year, whole or not
// at all), the December reset, and a past month that changes nothing.

#include "StatementsFixture.h"

#include "common/Numbers.h"
#include "ledger/statements/StatementRows.h"

using namespace vz;
using namespace vz::ledger;
using namespace vz::ledger::testing;

namespace {

// The hand-worked month with every opening balance equal to its closing
// balance, so the year-start column repeats the closing one.
std::vector<store::AccountRecord> JanuaryAccounts() {
  auto recs = HandWorkedMonth();
  for (auto& a : recs) {
    a.openingDebit = a.closingDebit;
    a.openingCredit = a.closingCredit;
  }
  return recs;
}

class YearStart : public ::testing::Test {
 protected:
  test::TestSession t;
  void SetUp() override {
    OpenLedgerMonth(t.s, 2011, 1, QStringLiteral("测试"));
    PutAccounts(t.s, JanuaryAccounts());
  }
  bool apply(int month, bool latest = true) {
    BalanceSheetRows rows = LoadBalanceSheetRows(t.s.files);
    const LeafTable leaves(LoadMonthAccounts(t.s.files, t.s.st.accountNextRec), 4);
    return ApplyYearStartRules(t.s.files, month, latest, rows, leaves);
  }
  store::StatementRow row(int r) {
    return t.s.files.read<store::StatementRow>(store::FileStatementRows, r);
  }
  const std::vector<char> cb() {
    const auto& held = t.s.files.image(store::FileStatementRows);
    return std::vector<char>(held.begin(), held.end());
  }
};

TEST_F(YearStart, JanuaryRollOverStoresWholeCentsOnceAndSetsTheFlag) {
  auto r22 = row(22);
  r22.leftYearStart = 800;  // typed earlier: kept as it is, not turned round
  t.s.files.write(store::FileStatementRows, 22, r22);

  ASSERT_TRUE(apply(1));
  EXPECT_EQ(ReadYearStartFlag(t.s.files), kYearStartFixed);
  EXPECT_DOUBLE_EQ(row(2).leftYearStart, 5800);
  EXPECT_DOUBLE_EQ(row(5).leftYearStart, 3700);
  EXPECT_DOUBLE_EQ(row(6).leftYearStart, 150);  // built credit, stored positive
  EXPECT_DOUBLE_EQ(row(22).leftYearStart, 800);
  EXPECT_DOUBLE_EQ(row(21).leftYearStart, 20000);
  EXPECT_DOUBLE_EQ(row(4).rightYearStart, 4500);
  EXPECT_DOUBLE_EQ(row(35).rightYearStart, 2870);
  for (int r : {1, 7, 17, 18, 20, 23, 28, 29, 35, 36, 38}) EXPECT_EQ(row(r).leftYearStart, 0) << r;
  for (int r : {1, 17, 18, 25, 26, 29, 30, 36, 38}) EXPECT_EQ(row(r).rightYearStart, 0) << r;
  // The captions and formulas are written back as they were.
  EXPECT_EQ(row(2).leftFormula.trimmed(), QStringLiteral("#1001#1002"));
  EXPECT_EQ(row(2).leftCaption.trimmed(), QStringLiteral("货币资金"));

  const auto once = cb();
  EXPECT_FALSE(apply(1));
  EXPECT_EQ(cb(), once);
}

TEST_F(YearStart, DecemberResetsThePastNeverActs) {
  WriteYearStartFlag(t.s.files, kYearStartFixed);
  EXPECT_FALSE(apply(12, /*latest=*/false));
  EXPECT_EQ(ReadYearStartFlag(t.s.files), kYearStartFixed);
  EXPECT_FALSE(apply(12));
  EXPECT_EQ(ReadYearStartFlag(t.s.files), 0);

  // A past January with the flag 0 keeps its rows and the flag.
  const auto rows = cb();
  EXPECT_FALSE(apply(1, /*latest=*/false));
  EXPECT_EQ(cb(), rows);
  EXPECT_EQ(ReadYearStartFlag(t.s.files), 0);
  // Any other month leaves the flag alone.
  EXPECT_FALSE(apply(5));
  EXPECT_EQ(ReadYearStartFlag(t.s.files), 0);
}

TEST(YearStartFaults, RollOverIsWholeAtEveryStopPoint) {
  test::WorkFolder folder;
  const QString cbPath = store::MonthFilePath(store::StemStatementRows, 2011, 1);
  const QString lbfs = store::DataPath("lbfs");
  {
    PlainSession plain;
    Session& s = plain.s;
    OpenLedgerMonth(s, 2011, 1, QStringLiteral("测试"));
    PutAccounts(s, JanuaryAccounts());
    WriteYearStartFlag(s.files, 0);
  }
  auto open = [](Session& s) { OpenLedgerMonth(s, 2011, 1, QStringLiteral("测试")); };
  auto roll = [](Session& s) {
    BalanceSheetRows rows = LoadBalanceSheetRows(s.files);
    const LeafTable leaves(LoadMonthAccounts(s.files, s.st.accountNextRec), 4);
    ApplyYearStartRules(s.files, 1, true, rows, leaves);
  };
  const QByteArray cbBefore = FileBytes(cbPath), lbfsBefore = FileBytes(lbfs);
  {
    PlainSession plain;
    Session& s = plain.s;
    open(s);
    roll(s);
  }
  const QByteArray cbAfter = FileBytes(cbPath), lbfsAfter = FileBytes(lbfs);
  ASSERT_NE(cbBefore, cbAfter);
  PutFileBytes(cbPath, cbBefore);
  PutFileBytes(lbfs, lbfsBefore);

  const int points = ForEachStopPoint({cbPath, lbfs}, open, roll, [&] {
    const QByteArray cbNow = FileBytes(cbPath), lbfsNow = FileBytes(lbfs);
    // The flag is never set over rows that were not written.
    if (lbfsNow == lbfsAfter) EXPECT_EQ(cbNow, cbAfter);
    else EXPECT_EQ(lbfsNow, lbfsBefore);
    // The next opening of the balance sheet finishes the roll-over.
    PlainSession plain;
    Session& s = plain.s;
    open(s);
    roll(s);
    s.files.closeAll();
    EXPECT_EQ(FileBytes(cbPath), cbAfter);
    EXPECT_EQ(FileBytes(lbfs), lbfsAfter);
  });
  EXPECT_GE(points, 3);
  RecordProperty("stop_points", points);
}

}  // namespace
