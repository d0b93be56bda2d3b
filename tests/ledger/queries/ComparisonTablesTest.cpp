// The tables of qvz9 on small months worked out by hand.

#include "ledger/queries/ComparisonTables.h"

#include "common/Amounts.h"
#include "common/RecordingCanvas.h"
#include "ledger/printing/LedgerBook.h"
#include "ledger/printing/LedgerMonths.h"
#include "ledger/queries/ComparisonPrint.h"
#include "store/MenuCodes.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <limits>
#include <tuple>

namespace vz::ledger {
namespace {

using testing::Acct;
using testing::Charged;
using testing::LedgerBook;
using testing::Line;
using testing::WithMonth;

store::AccountRecord A(const QString& code, const QString& name, std::array<double, 6> v) {
  return WithMonth(Acct(code, name, v[0], v[1]), v[2], v[3], v[4], v[5]);
}

const std::vector<store::AccountRecord> kChart{
    A("1002", "银行存款", {200, 500, -40, 10, 150, 500}),  // openings on both sides, red ink
    A("100201", "工商银行", {200, 500, -40, 10, 150, 500}),
    A("10020101", "基本户", {200, 500, -40, 10, 150, 500}),
    A("100202", "建设银行", {0, 0, 0, 0, 0, 0}),
    A("1122", "应收账款", {80, 80, 5, 0, 85, 0}),
    A("1131", "预付账款", {0, 0, 0, 0, 0, 0}),
};

QStringList Codes(const ComparisonTable& t) {
  QStringList out;
  for (const auto& r : t.rows) out << r.code;
  return out;
}

TEST(ComparisonTable, LevelsNettingAndTotals) {
  const ComparisonTable l1 = BuildAccountTable(store::MenuLevel1Comparison, kChart, {}, {}, 4);
  EXPECT_EQ(Codes(l1), (QStringList{"1002", "1122", "1131"}));
  EXPECT_EQ(l1.rows[0].amount, (std::array<double, 6>{0, 300, -40, 10, 0, 350}));
  EXPECT_EQ(l1.rows[1].amount, (std::array<double, 6>{0, 0, 5, 0, 85, 0}));  // equal sides: both blank
  EXPECT_EQ(l1.total, (std::array<double, 6>{0, 300, -35, 10, 85, 350}));
  EXPECT_EQ(l1.title, QStringLiteral("总分类账户本期发生额及余额对照表"));

  const ComparisonTable all = BuildAccountTable(store::MenuAllAccountsComparison, kChart, {}, {}, 4);
  EXPECT_EQ(all.rows.size(), kChart.size());
  EXPECT_EQ(all.total, l1.total);  // the level-1 rows only

  const ComparisonTable l2 = BuildAccountTable(store::MenuLevel2Comparison, kChart, "1002", "银行存款", 4);
  EXPECT_EQ(Codes(l2), (QStringList{"100201", "100202"}));
  EXPECT_EQ(l2.title, QStringLiteral("银行存款分类账户本期发生额及余额对照表"));

  const ComparisonTable l3 = BuildAccountTable(store::MenuLevel3Comparison, kChart, "100201", "工商银行", 4);
  EXPECT_EQ(Codes(l3), QStringList{"10020101"});
  EXPECT_EQ(l3.secondLine, QStringLiteral("总账账户:1002银行存款"));

  const ComparisonTable none = BuildAccountTable(store::MenuLevel2Comparison, kChart, "1131", "预付账款", 4);
  EXPECT_TRUE(none.rows.empty());
  EXPECT_EQ(none.total, (std::array<double, 6>{}));
}

// Four vouchers at the largest amount plus two small ones: a plain sum of
// the debit side in chart order ends at .66, the credit side at .65, though
// both hold the same cents.
TEST(ComparisonTable, TotalsPastTenThousandBillionAgreeToTheCent) {
  const double limit = 9999999999999.99;
  const std::vector<store::AccountRecord> chart{
      A("1002", "银行存款", {0, 0, limit + 80000.5, 0, limit + 80000.5, 0}),
      A("1122", "应收账款", {0, 0, limit + 188866.19, 0, limit + 188866.19, 0}),
      A("1403", "原材料", {0, 0, limit, 0, limit, 0}),
      A("2202", "应付账款", {0, 0, 0, limit, 0, limit}),
      A("4001", "实收资本", {0, 0, 0, limit + 80000.5, 0, limit + 80000.5}),
      A("5401", "工程施工", {0, 0, 0, limit, 0, limit}),
      A("6001", "主营业务收入", {0, 0, 0, limit + 188866.19, 0, limit + 188866.19}),
      A("6401", "主营业务成本", {0, 0, limit, 0, limit, 0}),
  };
  const ComparisonTable t = BuildAccountTable(store::MenuLevel1Comparison, chart, {}, {}, 4);
  for (int k : {PeriodDebit, PeriodCredit, ClosingDebit, ClosingCredit})
    EXPECT_EQ(common::AmountText(t.total[k]), QStringLiteral("40,000,000,268,866.65")) << k;
}

// Credit lines that add up to the largest amount of a line
// (9,999,999,999,999.99): added as Doubles in this order they end at
// 9,999,999,999,999.996, a cent above.
const double kSplitOfTheLargest[] = {9999999999000.00, 33.50, 30.15, 0.44, 18.38, 7.21, 0.38, 21.61,
                                     48.71, 1.34, 125.64, 14.14, 48.74, 86.30, 94.65, 31.55,
                                     75.18, 167.60, 64.28, 49.34, 27.99, 13.15, 39.71};

// Every digit of six Doubles (17 significant ones each), so that two rows
// compare equal only when they hold the same Doubles.
std::string Digits(const std::array<double, 6>& amounts) {
  QStringList out;
  for (double x : amounts) out << QString::number(x, 'g', 17);
  return out.join(u' ').toStdString();
}

// The texts of a printed table's totals line: its label and what follows.
QStringList TotalsLine(const QStringList& lines) {
  qsizetype from = 0;
  while (from < lines.size() && !lines[from].contains(QStringLiteral("合  计"))) ++from;
  return lines.mid(from).filter(QRegularExpression(QStringLiteral("^text ")));
}

// A month of large amounts that balances, in both tables built from it: the
// level-1 table of sixteen vouchers (two at the largest amount of a line on
// 1001 and 1122, fourteen near 1.01 on 1001, all against 4001) with balanced
// openings, and the unit summary of a debit of the largest amount to one
// unit and its credit in 23 lines to another. The totals agree side by side
// to the cent, and the printouts show them whole with no side left over.
TEST(ComparisonTable, ABalancedMonthOfLargeAmountsBalancesOnScreenAndPaper) {
  const std::vector<store::AccountRecord> chart{
      A("1001", "库存现金", {1234567890123.45, 0, 10000000000014.49, 0, 11234567890137.94, 0}),
      A("1122", "应收账款", {8765432109876.54, 0, 9999999999999.99, 0, 18765432109876.53, 0}),
      A("4001", "实收资本", {0, 9999999999999.99, 0, 20000000000014.48, 0, 30000000000014.47}),
  };
  const ComparisonTable accounts = BuildAccountTable(store::MenuLevel1Comparison, chart, {}, {}, 4);
  EXPECT_EQ(Digits(accounts.total), Digits({9999999999999.99, 9999999999999.99, 20000000000014.48,
                                            20000000000014.48, 30000000000014.47, 30000000000014.47}));

  std::vector<store::VoucherLine> lines{Charged(Line(3, "1122", 9999999999999.99, 0), "x", "A   ")};
  for (double credit : kSplitOfTheLargest) lines.push_back(Charged(Line(3, "2202", 0, credit), "x", "B   "));
  LedgerBook b;
  b.month(2010, 3, {Acct("1122", "应收账款"), Acct("2202", "应付账款")}, lines);
  b.open(1);
  store::ManagementRecord a, u;
  a.unitCode = "A   ";
  u.unitCode = "B   ";
  LedgerMonths months(b.files(), b.st());
  const ComparisonTable units = BuildUnitSummary({a, u}, months);
  EXPECT_EQ(Digits(units.rows[1].amount), Digits({0, 0, 0, 9999999999999.99, 0, 9999999999999.99}));
  EXPECT_EQ(Digits(units.total),
            Digits({0, 0, 9999999999999.99, 9999999999999.99, 9999999999999.99, 9999999999999.99}));

  for (const auto& [table, code, period] :
       {std::tuple{&accounts, store::MenuLevel1Comparison, "20,000,000,000,014.48"},
        std::tuple{&units, store::MenuUnitSummary, "9,999,999,999,999.99"}}) {
    SCOPED_TRACE(code);
    common::RecordingCanvas canvas;
    PrintComparisonTable(canvas, *table, false, code, {}, {QStringLiteral("公司"), 2010, 3});
    const QStringList totals = TotalsLine(canvas.lines());
    ASSERT_FALSE(totals.filter(QStringLiteral("合  计")).isEmpty()) << canvas.lines().join('\n').toStdString();
    EXPECT_EQ(totals.filter(QString::fromUtf8(period)).size(), 2) << totals.join('\n').toStdString();
    EXPECT_TRUE(totals.filter(QStringLiteral("(借)")).isEmpty()) << totals.join('\n').toStdString();
    EXPECT_TRUE(totals.filter(QStringLiteral("(贷)")).isEmpty()) << totals.join('\n').toStdString();
  }
}

TEST(UnitSummary, OpeningsMonthLinesAndClosing) {
  LedgerBook b;
  b.month(2023, 10, {Acct("1131", "应收账款")},
          {Charged(Line(1, "1131", 50, 0), "x", "B   "), Charged(Line(2, "1131", 0, 250), "x", "B   "),
           Charged(Line(3, "1131", 7, 0), "z", "A   "),  // an item line with a unit's code
           Charged(Line(4, "1131", 9, 0), "x", "ZZ  ")}); // no such unit
  b.open(1);
  store::ManagementRecord a, u;
  a.unitCode = "A   ";  // a code shorter than 4 characters, stored blank-filled
  a.unitName = QStringLiteral("甲");
  a.unitOpening = -300;
  u.unitCode = "B   ";
  u.unitName = QStringLiteral("乙");
  u.unitOpening = 100;
  LedgerMonths months(b.files(), b.st());
  const ComparisonTable t = BuildUnitSummary({a, u}, months);
  EXPECT_EQ(t.rows[0].amount, (std::array<double, 6>{0, 300, 0, 0, 0, 300}));
  EXPECT_EQ(t.rows[1].amount, (std::array<double, 6>{100, 0, 50, 250, 0, 100}));
  EXPECT_EQ(t.total, (std::array<double, 6>{100, 300, 50, 250, 0, 400}));  // sides never offset
  EXPECT_EQ(t.codeHead, QStringLiteral("单位编码及名称"));
}

TEST(ItemSummary, ItemsOfTheAccountAndItemsChargedOnIt) {
  LedgerBook b;
  store::AccountRecord fee = Acct("5502", "管理费用"), other = Acct("5501", "营业费用"),
                       sub = Acct("550201", "办公费");
  fee.managementFlag = other.managementFlag = sub.managementFlag = QStringLiteral("z");
  b.month(2023, 10, {other, fee, sub},
          {Charged(Line(1, "5502", 100, 0), "z", "Z1  "), Charged(Line(2, "5502", -20, 0), "z", "Z1  "),
           Charged(Line(3, "5502", 0, 30), "z", "Z2  "),    // an item of 5501 charged on 5502
           Charged(Line(4, "5501", 999, 0), "z", "Z1  "),   // another account: never counts
           Charged(Line(5, "550201", 7, 0), "z", "Z1  ")}); // a child account: never counts
  b.open(1);
  auto item = [](const char* code, const char* acct, double pd, double pc) {
    store::ManagementRecord m;
    m.itemCode = code;
    m.itemName = QStringLiteral("项目") + code;
    m.itemAccountCode = acct;
    m.itemPriorDebit = pd;
    m.itemPriorCredit = pc;
    return m;
  };
  LedgerMonths months(b.files(), b.st());
  const ItemSummaryData d = LoadItemSummaryData(
      {other, fee, sub}, {item("Z1  ", "5502", 10, 4), item("Z2  ", "5501", 0, 0), item("Z3  ", "5502", 0, 0),
                          item("Z4  ", "5501", 5, 0)},
      months, 4);
  ASSERT_EQ(d.accounts.size(), 3u);
  EXPECT_EQ(d.accounts[1].line, QStringLiteral("5502    管理费用"));
  EXPECT_EQ(d.accounts[2].line, QStringLiteral("550201  办公费"));
  const ItemSummary s = BuildItemSummary(d, d.accounts[1]);
  ASSERT_EQ(s.rows.size(), 3u);  // Z1, Z2 (charged here), Z3 (no line)
  EXPECT_EQ(s.rows[0].code, QStringLiteral("Z1  "));
  EXPECT_DOUBLE_EQ(s.rows[0].debit, 80);
  EXPECT_DOUBLE_EQ(s.rows[0].cumulative, 86);
  EXPECT_EQ(s.rows[1].code, QStringLiteral("Z2  "));
  EXPECT_DOUBLE_EQ(s.rows[1].net, -30);
  EXPECT_EQ(s.rows[2].code, QStringLiteral("Z3  "));
  EXPECT_DOUBLE_EQ(s.totalNet, 50);
  EXPECT_DOUBLE_EQ(s.totalCumulative, 56);
}

TEST(ComparisonTable, DamagedRecordsGiveBlanksNotCrashes) {
  LedgerBook b;
  b.month(2023, 10, {Acct("1131", "应收账款")},
          {Charged(Line(1, "1131", 5, 0), "x", "    "), Charged(Line(2, "1131", 7, 0), "x", "A   ")});
  b.open(1);
  store::ManagementRecord blank, a1, a2;
  blank.unitCode = "    ";
  a1.unitCode = a2.unitCode = "A   ";  // repeated: the first takes the lines
  a2.unitOpening = std::numeric_limits<double>::quiet_NaN();
  LedgerMonths months(b.files(), b.st());
  const ComparisonTable t = BuildUnitSummary({blank, a1, a2}, months);
  ASSERT_EQ(t.rows.size(), 3u);
  EXPECT_DOUBLE_EQ(t.rows[0].amount[PeriodDebit], 5);
  EXPECT_DOUBLE_EQ(t.rows[1].amount[PeriodDebit], 7);
  EXPECT_DOUBLE_EQ(t.rows[2].amount[PeriodDebit], 0);
  store::AccountRecord odd = A("10", "短码", {std::numeric_limits<double>::infinity(), 0, 0, 0, 0, 0});
  const ComparisonTable all = BuildAccountTable(store::MenuAllAccountsComparison, {odd}, {}, {}, 4);
  ASSERT_EQ(all.rows.size(), 1u);
  EXPECT_EQ(all.total, (std::array<double, 6>{}));  // not a level-1 row
}

}  // namespace
}  // namespace vz::ledger
