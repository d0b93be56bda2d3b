// The ledger's month end: the carry-forward to the next month and the voucher
// pre-processing, on small folders that show each rule.

#include <gtest/gtest.h>

#include "MonthEndFixture.h"
#include "ledger/vouchers/MonthEnd.h"

#include <QFileInfo>

using namespace vz;
using namespace vz::ledger;
using namespace vz::store;
using namespace vz::test;

namespace {

// March 2010, the third month: cash 1001 and a bank with two sub-accounts,
// a receivable 1122 managed by unit, an expense 5001 managed by item; two
// units, two items, two voucher categories.
LedgerSpec March() {
  LedgerSpec s;
  s.chart = {Account("1001", 500), Account("1002"), Account("100201", 300), Account("100202", 0, 100),
             Account("1122", 200, 0, "x"), Account("4001", 0, 900), Account("5001", 0, 0, "z")};
  s.chart[0].priorDebit = 40;
  s.chart[0].priorCredit = 10;
  s.lines = {Line(1, "1122", 50, 0, "x", "U001"), Line(1, "4001", 0, 50),
             Line(2, "1001", 120, 0), Line(2, "1122", 0, 120, "x", "U001"),
             Line(3, "5001", 30, 0, "z", "I002"), Line(3, "100201", 0, 30)};
  s.units = 2;
  s.items = 2;
  s.mgmt.resize(2);
  s.mgmt[0].unitCode = "U001";
  s.mgmt[0].unitName = QStringLiteral("甲公司");
  s.mgmt[0].unitOpening = 200;
  s.mgmt[0].unitBank = QStringLiteral("工行");
  s.mgmt[1].unitCode = "U002";
  s.mgmt[1].unitOpening = -15;
  s.mgmt[0].itemCode = "I001";
  s.mgmt[0].itemPriorDebit = 7;
  s.mgmt[1].itemCode = "I002";
  s.mgmt[1].itemName = QStringLiteral("差旅费");
  s.mgmt[1].itemAccountCode = "5001";
  s.mgmt[1].itemPriorDebit = 100;
  s.rows.resize(60);
  for (int r = 0; r < 60; ++r) {
    s.rows[static_cast<size_t>(r)].leftCaption = QStringLiteral("行%1").arg(r + 1);
    s.rows[static_cast<size_t>(r)].leftYearStart = 10.0 * (r + 1);
    s.rows[static_cast<size_t>(r)].rightYearStart = 5.0 * (r + 1);
    s.rows[static_cast<size_t>(r)].leftFormula = QStringLiteral("+1001");
    s.rows[static_cast<size_t>(r)].spareDouble = 99;
  }
  s.rows[0].signatureText = QStringLiteral("王五   ");
  s.categoryLast = {7, 3};
  return s;
}

class MonthEndTest : public ::testing::Test {
 protected:
  WorkFolder folder;
};

TEST_F(MonthEndTest, MarchIsClosedAndAprilOpensFromItsBalances) {
  WriteLedger(March());
  Book b;
  ASSERT_EQ(CarryForward(*b.files, b.st), CarryForwardResult::Done);

  // The book is in April, the latest month, with its files open.
  EXPECT_EQ(b.st.acctMonthIndex, 4);
  EXPECT_EQ(b.st.acctLatestMonthIndex, 4);
  EXPECT_EQ(b.st.acctMonth, 4);
  EXPECT_EQ(b.st.accountFilePath, MonthFilePath(StemAccounts, 2010, 4));
  EXPECT_EQ(b.st.voucherLineNextRec, 1);
  EXPECT_EQ(b.st.mgmtUnitNextRec, 3);
  EXPECT_EQ(b.st.mgmtItemNextRec, 3);
  EXPECT_EQ(b.lbfs(1).settingValue, 4);
  EXPECT_EQ(b.lbfs(1).reverseBlocked, 0);
  EXPECT_EQ(b.lbfs(4).periodYear, 2010);
  EXPECT_EQ(b.lbfs(4).periodMonth, 4);
  EXPECT_EQ(b.lbfs(4).accountNextRecord, 8);
  // No voucher saved for April yet: every category starts again at 0.
  EXPECT_EQ(b.lbfs(1).categoryLastNumber, 0);
  EXPECT_EQ(b.lbfs(2).categoryLastNumber, 0);
  EXPECT_EQ(b.lbfs(11).settingValue, 11);  // not January: the flag stays

  // April's accounts: March's closing as opening, year-to-date summed.
  const auto cash = b.read<AccountRecord>(FileAccounts, 1);
  EXPECT_EQ(cash.accountName.trimmed(), QStringLiteral("科目1001"));
  EXPECT_DOUBLE_EQ(cash.openingDebit, 620);
  EXPECT_DOUBLE_EQ(cash.openingCredit, 0);
  EXPECT_DOUBLE_EQ(cash.priorDebit, 160);
  EXPECT_DOUBLE_EQ(cash.priorCredit, 10);
  EXPECT_DOUBLE_EQ(cash.closingDebit, 620);  // posted: no vouchers yet
  const auto bank = b.read<AccountRecord>(FileAccounts, 2);
  EXPECT_DOUBLE_EQ(bank.openingDebit, 170);  // 270 - 100, rolled up
  const auto receivable = b.read<AccountRecord>(FileAccounts, 5);
  EXPECT_DOUBLE_EQ(receivable.openingDebit, 130);
  EXPECT_EQ(receivable.managementFlag, QStringLiteral("x"));

  // March's HG: the units' month totals and closing; April's opens with them.
  const auto u1 = ReadFileRecord<ManagementRecord>(MonthFilePath(StemManagement, 2010, 3), 1);
  EXPECT_DOUBLE_EQ(u1.unitMonthDebit, 50);
  EXPECT_DOUBLE_EQ(u1.unitMonthCredit, 120);
  EXPECT_DOUBLE_EQ(u1.unitClosing, 130);
  const auto n1 = b.read<ManagementRecord>(FileManagement, 1);
  const auto n2 = b.read<ManagementRecord>(FileManagement, 2);
  EXPECT_EQ(n1.unitName.trimmed(), QStringLiteral("甲公司"));
  EXPECT_EQ(n1.unitBank.trimmed(), QStringLiteral("工行"));
  EXPECT_DOUBLE_EQ(n1.unitOpening, 130);
  EXPECT_DOUBLE_EQ(n1.unitMonthDebit, 0);
  EXPECT_DOUBLE_EQ(n1.unitClosing, 0);
  EXPECT_DOUBLE_EQ(n2.unitOpening, -15);
  EXPECT_DOUBLE_EQ(n1.itemPriorDebit, 7);
  EXPECT_EQ(n2.itemAccountCode.trimmed(), QStringLiteral("5001"));
  EXPECT_DOUBLE_EQ(n2.itemPriorDebit, 130);

  // April's statement rows: the template and year-start amounts copied,
  // the spare fields not.
  const auto row1 = b.read<StatementRow>(FileStatementRows, 1);
  const auto row60 = b.read<StatementRow>(FileStatementRows, 60);
  EXPECT_EQ(row1.leftCaption.trimmed(), QStringLiteral("行1"));
  EXPECT_EQ(row1.signatureText.trimmed(), QStringLiteral("王五"));
  EXPECT_DOUBLE_EQ(row60.leftYearStart, 600);
  EXPECT_DOUBLE_EQ(row60.rightYearStart, 300);
  EXPECT_DOUBLE_EQ(row60.spareDouble, 0);
  EXPECT_EQ(row60.leftFormula.trimmed(), QStringLiteral("+1001"));

  // March's files stay, readable.
  EXPECT_TRUE(QFile::exists(MonthFilePath(StemVouchers, 2010, 3)));
  EXPECT_FALSE(QFile::exists(DataPath(SystemFileTempName)));
}

// Sixteen balanced vouchers, two at the largest amount a line takes and
// fourteen small ones: every sum of the posting and the carry-forward is
// the exact sum in cents (a sum of Doubles in line order ends 4001's month
// credit a cent high).
TEST_F(MonthEndTest, AMonthPastTenThousandBillionPostsAndCarriesForwardToTheCent) {
  constexpr double kLargest = 9999999999999.99;
  LedgerSpec s = March();
  s.lines = {Line(1, "1001", kLargest, 0), Line(1, "4001", 0, kLargest),
             Line(2, "1122", kLargest, 0, "x", "U001"), Line(2, "4001", 0, kLargest)};
  const double small[] = {1.01, 1.02, 1.03, 1.04, 1.05, 1.06, 1.07, 1.08, 1.09, 1.01, 1.01, 1.01, 1.01, 1.01};
  int number = 3;
  for (double a : small) {
    s.lines.push_back(Line(number, "1001", a, 0));
    s.lines.push_back(Line(number++, "4001", 0, a));
  }
  WriteLedger(s);  // posted
  {
    Book b;
    const auto cash = b.read<AccountRecord>(FileAccounts, 1);
    EXPECT_EQ(cash.monthDebit, 10000000000014.49);
    EXPECT_EQ(cash.closingDebit, 10000000000514.49);
    const auto receivable = b.read<AccountRecord>(FileAccounts, 5);
    EXPECT_EQ(receivable.monthDebit, 9999999999999.99);
    EXPECT_EQ(receivable.closingDebit, 10000000000199.99);
    const auto capital = b.read<AccountRecord>(FileAccounts, 6);
    EXPECT_EQ(capital.monthCredit, 20000000000014.48);
    EXPECT_EQ(capital.closingCredit, 20000000000914.48);
    ASSERT_EQ(CarryForward(*b.files, b.st), CarryForwardResult::Done);
  }
  Book b;
  ASSERT_EQ(b.st.acctMonth, 4);
  const auto cash = b.read<AccountRecord>(FileAccounts, 1);
  EXPECT_EQ(cash.openingDebit, 10000000000514.49);
  EXPECT_EQ(cash.priorDebit, 10000000000054.49);  // 40 + the month
  const auto capital = b.read<AccountRecord>(FileAccounts, 6);
  EXPECT_EQ(capital.openingCredit, 20000000000914.48);
  EXPECT_EQ(capital.priorCredit, 20000000000014.48);
  // The unit's month total and closing balance, and April's opening.
  const auto u1 = ReadFileRecord<ManagementRecord>(MonthFilePath(StemManagement, 2010, 3), 1);
  EXPECT_EQ(u1.unitMonthDebit, 9999999999999.99);
  EXPECT_EQ(u1.unitClosing, 10000000000199.99);
  EXPECT_EQ(b.read<ManagementRecord>(FileManagement, 1).unitOpening, 10000000000199.99);
}

TEST_F(MonthEndTest, TheFirstMonthMustBalanceInWholeCents) {
  struct Case {
    double debit;
    std::vector<double> credits;  // of the leaves 100201, 100202, ...
    bool done;
  };
  const Case cases[] = {
      {1000.004, {1000.00}, true},
      {1000.01, {1000.00}, false},
      // The largest amount a line takes against 23 credits that add up to it.
      {9999999999999.99,
       {9999999999000.00, 33.50, 30.15, 0.44, 18.38, 7.21, 0.38, 21.61, 48.71, 1.34, 125.64, 14.14,
        48.74, 86.30, 94.65, 31.55, 75.18, 167.60, 64.28, 49.34, 27.99, 13.15, 39.71},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.debit << " / " << c.credits.size() << " credits");
    QDir(DataFolder()).removeRecursively();
    LedgerSpec s;
    s.year = 2010;
    s.month = 3;
    s.monthIndex = 1;
    // A parent's own opening never counts: only the leaves.
    s.chart = {Account("1001", c.debit), Account("1002", 777)};
    for (size_t k = 0; k < c.credits.size(); ++k) {
      const QByteArray code = "1002" + QByteArray::number(qulonglong(k + 1)).rightJustified(2, '0');
      s.chart.push_back(Account(code.constData(), 0, c.credits[k]));
    }
    WriteLedger(s);
    const auto before = Snapshot();
    Book b;
    const CarryForwardResult first = CarryForward(*b.files, b.st);
    EXPECT_EQ(first == CarryForwardResult::Done, c.done);
    if (c.done) continue;
    EXPECT_EQ(Snapshot(), before);  // nothing written
    EXPECT_EQ(b.st.acctMonthIndex, 1);
    // Corrected, the next run sums afresh and closes the month.
    AccountRecord leaf = b.read<AccountRecord>(FileAccounts, 3);
    leaf.openingCredit = c.debit;
    b.files->write(FileAccounts, 3, leaf);
    EXPECT_EQ(CarryForward(*b.files, b.st), CarryForwardResult::Done);
    EXPECT_EQ(b.st.acctMonthIndex, 2);
  }
}

TEST_F(MonthEndTest, DecemberOpensJanuaryOfTheNextYearWithTheYearStartLeftToTheBalanceSheet) {
  LedgerSpec s = March();
  s.month = 12;
  s.monthIndex = 10;
  WriteLedger(s);
  Book b;
  ASSERT_EQ(CarryForward(*b.files, b.st), CarryForwardResult::Done);
  EXPECT_EQ(b.st.acctYear, 2011);
  EXPECT_EQ(b.st.acctMonth, 1);
  for (const char* stem : {"ZH", "CB", "HG"})
    EXPECT_TRUE(QFile::exists(DataPath(QStringLiteral("%1%2").arg(QLatin1String(stem), "2011.1")))) << stem;
  for (int r = 1; r <= 7; ++r) {
    const auto a = b.read<AccountRecord>(FileAccounts, r);
    EXPECT_EQ(a.priorDebit, 0);
    EXPECT_EQ(a.priorCredit, 0);
  }
  EXPECT_DOUBLE_EQ(b.read<AccountRecord>(FileAccounts, 1).openingDebit, 620);
  EXPECT_EQ(b.read<ManagementRecord>(FileManagement, 2).itemPriorDebit, 0);
  for (int r = 1; r <= 60; ++r) {
    const auto row = b.read<StatementRow>(FileStatementRows, r);
    EXPECT_EQ(row.leftYearStart, 0);
    EXPECT_EQ(row.rightYearStart, 0);
  }
  // The flag cleared, so that the balance sheet fills January's year start.
  EXPECT_EQ(b.lbfs(11).settingValue, 0);
}

TEST_F(MonthEndTest, AnExpenseAccountByItemThatNetsToZeroOpensAtZeroWithItsSubAccounts) {
  struct Case {
    double a, b;  // closing of the two sub-accounts (debit positive)
    bool zero;
  };
  for (Case c : {Case{80, -80, true}, Case{80, -79.99, false}, Case{80.004, -80, true}}) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
    auto side = [](double v, AccountRecord& r) {
      r.closingDebit = v > 0 ? v : 0;
      r.closingCredit = v > 0 ? 0 : -v;
    };
    std::vector<AccountRecord> posted = {Account("5001", 0, 0, "z"), Account("500101"), Account("500102"),
                                         Account("5002", 0, 0, "z"), Account("6001")};
    side(c.a, posted[1]);
    side(c.b, posted[2]);
    side(c.a + c.b, posted[0]);
    side(12, posted[3]);
    side(5, posted[4]);
    const auto next = OpenNextMonthAccounts(posted, 4, 4);
    const double d0 = c.zero ? 0 : posted[0].closingDebit;
    EXPECT_DOUBLE_EQ(next[0].openingDebit, d0);
    EXPECT_DOUBLE_EQ(next[1].openingDebit, c.zero ? 0 : 80);
    EXPECT_DOUBLE_EQ(next[2].openingCredit, c.zero ? 0 : -c.b);
    EXPECT_DOUBLE_EQ(next[3].openingDebit, 12);  // not zero: kept
    EXPECT_DOUBLE_EQ(next[4].openingDebit, 5);   // not under 5001
  }
}

TEST_F(MonthEndTest, AnEmptyMonthLosesItsVoucherAndManagementFilesAndLeftoversAreReplaced) {
  LedgerSpec s = March();
  s.lines.clear();
  s.mgmt.clear();
  s.units = s.items = 0;
  s.monthIndex = 11;
  WriteLedger(s);
  // lbfs ends at this month's record; an interrupted run left a longer
  // April accounts file and a statement-row file of junk.
  QFile::resize(DataPath(SystemFileName), 11 * SystemRecord::kLength);
  for (const char* stem : {"ZH", "CB"}) {
    QFile junk(MonthFilePath(QString::fromLatin1(stem), 2010, 4));
    junk.open(QIODevice::WriteOnly);
    junk.write(QByteArray(40000, '\x7f'));
  }
  Book b;
  ASSERT_EQ(CarryForward(*b.files, b.st), CarryForwardResult::Done);
  EXPECT_EQ(b.lbfs(12).periodMonth, 4);
  EXPECT_EQ(b.lbfs(1).settingValue, 12);
  EXPECT_EQ(QFileInfo(MonthFilePath(StemAccounts, 2010, 4)).size(), 7 * AccountRecord::kLength);
  EXPECT_EQ(QFileInfo(MonthFilePath(StemStatementRows, 2010, 4)).size(), 60 * StatementRow::kLength);
  EXPECT_EQ(b.read<AccountRecord>(FileAccounts, 2).spareInt, 0);
  EXPECT_FALSE(QFile::exists(MonthFilePath(StemVouchers, 2010, 3)));
  EXPECT_FALSE(QFile::exists(MonthFilePath(StemManagement, 2010, 3)));
  EXPECT_TRUE(QFile::exists(MonthFilePath(StemAccounts, 2010, 3)));
  // April's HG is record 1 alone, holding the two counters at 1.
  QFile hg(MonthFilePath(StemManagement, 2010, 4));
  ASSERT_TRUE(hg.open(QIODevice::ReadOnly));
  const QByteArray bytes = hg.readAll();
  ASSERT_EQ(bytes.size(), ManagementRecord::kLength);
  EXPECT_EQ(bytes.mid(152, 2), QByteArray("\x01\x00", 2));
  EXPECT_EQ(bytes.mid(236, 2), QByteArray("\x01\x00", 2));
  EXPECT_EQ(b.st.mgmtUnitNextRec, 1);
  EXPECT_EQ(b.st.mgmtItemNextRec, 1);
  EXPECT_EQ(b.lbfs(1).categoryLastNumber, 0);
  EXPECT_EQ(b.lbfs(2).categoryLastNumber, 0);
}

TEST_F(MonthEndTest, PreprocessingOpensTheNextMonthProvisionally) {
  LedgerSpec s = March();
  s.month = 12;
  s.monthIndex = 10;
  s.lines.clear();  // an empty current month
  WriteLedger(s);
  Book b;
  Preprocess(*b.files, b.st);
  EXPECT_EQ(b.st.voucherPreprocessMode, -1);
  EXPECT_EQ(b.st.acctMonthIndex, 11);
  EXPECT_EQ(b.st.acctLatestMonthIndex, 10);
  EXPECT_EQ(b.st.acctYear, 2011);
  EXPECT_EQ(b.st.acctMonth, 1);
  EXPECT_EQ(b.st.accountFilePath, MonthFilePath(StemAccounts, 2011, 1));
  EXPECT_EQ(b.st.voucherFilePath, MonthFilePath(StemVouchers, 2011, 1));
  EXPECT_EQ(b.st.statementFilePath, MonthFilePath(StemStatementRows, 2010, 12));
  EXPECT_EQ(b.st.voucherLineNextRec, 1);
  EXPECT_FALSE(QFile::exists(MonthFilePath(StemVouchers, 2010, 12)));
  const auto cash = b.read<AccountRecord>(FileAccounts, 1);
  EXPECT_DOUBLE_EQ(cash.openingDebit, 500);
  EXPECT_EQ(cash.priorDebit, 0);
  // The month table still ends at December; the categories start again.
  EXPECT_EQ(b.lbfs(1).settingValue, 10);
  EXPECT_EQ(b.lbfs(11).periodMonth, 0);
  EXPECT_EQ(b.lbfs(1).categoryLastNumber, 0);
  EXPECT_EQ(b.lbfs(2).categoryLastNumber, 0);
}

// Pre-processing, vouchers saved for April, exit and restart: a second
// pre-processing and then the carry-forward keep April's vouchers, their
// counter and the category numbers.
TEST_F(MonthEndTest, VouchersSavedForTheNextMonthAreKept) {
  LedgerSpec s = March();
  s.categoryLast = {7, 3};
  s.nextLines = {Line(8, "1001", 10, 0, "", "", 2), Line(8, "4001", 0, 10, "", "", 2),
                 Line(4, "1122", 25, 0, "x", "U002", 1), Line(4, "4001", 0, 25, "", "", 1)};
  WriteLedger(s);
  {
    Book b;
    Preprocess(*b.files, b.st);
    EXPECT_EQ(b.st.voucherLineNextRec, 5);
    EXPECT_EQ(b.lbfs(1).categoryLastNumber, 7);
    EXPECT_DOUBLE_EQ(b.read<AccountRecord>(FileAccounts, 1).closingDebit, 630);
    // The exit deletes the provisional accounts file.
    b.files->close(FileAccounts);
    b.files->deleteFile(b.st.accountFilePath);
  }
  Book b;
  ASSERT_EQ(b.st.acctMonth, 3);
  ASSERT_EQ(CarryForward(*b.files, b.st), CarryForwardResult::Done);
  EXPECT_EQ(b.st.voucherLineNextRec, 5);
  EXPECT_EQ(b.lbfs(4).voucherNextRecord, 5);
  EXPECT_EQ(b.lbfs(1).categoryLastNumber, 7);
  EXPECT_EQ(b.lbfs(2).categoryLastNumber, 3);
  // April is posted: its month amounts, balances and voucher order.
  const auto cash = b.read<AccountRecord>(FileAccounts, 1);
  EXPECT_DOUBLE_EQ(cash.openingDebit, 620);
  EXPECT_DOUBLE_EQ(cash.monthDebit, 10);
  EXPECT_DOUBLE_EQ(cash.closingDebit, 630);
  EXPECT_DOUBLE_EQ(b.read<AccountRecord>(FileAccounts, 6).monthCredit, 35);
  EXPECT_EQ(b.read<VoucherLine>(FileVouchers, 1).orderLink, 3);
  EXPECT_EQ(b.read<VoucherLine>(FileVouchers, 3).orderLink, 1);
}

}  // namespace
