// The balance sheet's evaluation: the default template on a month worked
// out by hand, the term kinds of the formula language on both sides, the
// leaf table and the year-start case.

#include "StatementsFixture.h"

#include "ledger/statements/BalanceSheet.h"
#include "ledger/statements/StatementRows.h"

using namespace vz;
using namespace vz::ledger;
using namespace vz::ledger::testing;

namespace {

BalanceSheetInput InputOf(const BalanceSheetRows& rows) {
  BalanceSheetInput in;
  in.leftFormulas = rows.leftFormulas;
  in.rightFormulas = rows.rightFormulas;
  in.leftYearStart = rows.leftYearStart;
  in.rightYearStart = rows.rightYearStart;
  return in;
}

TEST(BalanceSheet, DefaultTemplateOnAHandWorkedMonthBalances) {
  test::TestSession t;
  OpenLedgerMonth(t.s, 2010, 3, QStringLiteral("测试"));
  PutAccounts(t.s, HandWorkedMonth());
  BalanceSheetRows rows = LoadBalanceSheetRows(t.s.files);
  rows.leftFormulas[12] = QStringLiteral("#1403");  // of which: outside L17
  rows.leftFormulas[17] = QStringLiteral("#1001");  // a computed row: no effect
  rows.rightFormulas[6] = QStringLiteral("#2211");  // of which: outside R17
  const LeafTable leaves(LoadMonthAccounts(t.s.files, t.s.st.accountNextRec), 4);
  const BalanceColumns c = EvaluateBalanceSheet(InputOf(rows), leaves);

  const std::map<int, double> left = {{2, 5800},  {5, 3700},   {6, 150},   {7, 3550},
                                      {8, 900},   {10, 250},   {11, 2500}, {12, 2000},
                                      {17, 13000}, {21, 20000}, {22, 5000}, {23, 15000},
                                      {28, 15000}, {38, 28000}};
  const std::map<int, double> right = {{4, 4500},   {5, 30},    {6, 1200},   {7, 60},
                                       {8, 1200},   {10, 340},  {17, 6130},  {29, 6130},
                                       {31, 17000}, {33, 2000}, {35, 2870},  {36, 21870},
                                       {38, 28000}};
  for (int r = 1; r <= kBalanceArrayRows; ++r) {
    SCOPED_TRACE(r);
    EXPECT_DOUBLE_EQ(c.leftClosing[r], left.contains(r) ? left.at(r) : 0.0);
    EXPECT_DOUBLE_EQ(c.rightClosing[r], right.contains(r) ? right.at(r) : 0.0);
    EXPECT_DOUBLE_EQ(c.leftYearStart[r], 0.0);
  }
}

struct TermCase {
  const char* formula;
  double left, right;
};

TEST(BalanceSheet, TermKindsOnBothSides) {
  // 2205 has a debit leaf of 100 and a credit leaf of 30; 1122 a debit of
  // 3000 and a credit of 500; 1001 has no sub-accounts.
  const LeafTable leaves(AsMonth(HandWorkedMonth()), 4);
  const TermCase cases[] = {
      {"+2205", 100, 30},          // each leaf on the side of its balance
      {"-2205", 100, 30},          // "-" does not subtract
      {"#2205", 70, -70},          // the net, whatever its side
      {".220501", 100, -100},      // one level-2 account
      {".220502", -30, 30},
      {".1001", 1000, -1000},      // cut by the end to four characters: the leaf 1001 itself
      {"+220501", 100, 30},        // +2205 and the skipped "01"
      {"+1122+2202", 3700, 4500},
      {"+ 1122+2202", 700, 4000},  // the blank spoils the first term only
      {"#1001 #1001", 2000, -2000},  // a repeated term counts twice
      {"+12", 0, 0},               // cut by the end: no leaf is "12"
      {"1001+", 0, 0},             // a stray sign at the end
      {"abc", 0, 0},
      {"#1002", 4800, -4800},      // the parent is never read, only its leaves
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.formula);
    BalanceSheetInput in;
    in.leftFormulas[3] = QString::fromUtf8(k.formula);
    in.rightFormulas[3] = QString::fromUtf8(k.formula);
    const BalanceColumns c = EvaluateBalanceSheet(in, leaves);
    EXPECT_DOUBLE_EQ(c.leftClosing[3], k.left);
    EXPECT_DOUBLE_EQ(c.rightClosing[3], k.right);
  }
}

TEST(BalanceSheet, LeavesAreAccountsNotContinuedByTheNext) {
  const LeafTable leaves(AsMonth({Account("1001", 1), Account("1002", 0), Account("100201", 0),
                                  Account("10020101", 0), Account("10020102", 0),
                                  Account("100202", 0), Account("1003", 0), Account("100301", 0)}),
                         4);
  QStringList codes;
  for (const auto& l : leaves.leaves()) codes << l.code;
  EXPECT_EQ(codes, QStringList({"1001", "10020101", "10020102", "100202", "100301"}));
}

TEST(BalanceSheet, YearStartCaseBuildsOnlyRowsWithoutAStoredAmount) {
  // 1122: debit 300 at the start of the year, credit 50 at the end of the
  // month; 1602: a credit of 800 at both.
  const LeafTable leaves(AsMonth({Account("1122", -50, 300), Account("1601", 2000, 2000),
                                  Account("1602", -800, -800), Account("2202", -100, -70)}),
                         4);
  BalanceSheetInput in;
  in.yearStartCase = true;
  in.leftFormulas[5] = QStringLiteral("+1122+2202");
  in.rightFormulas[4] = QStringLiteral("+1122+2202");
  in.leftFormulas[21] = QStringLiteral("#1601");
  in.leftFormulas[22] = QStringLiteral("#1602");
  in.leftFormulas[24] = QStringLiteral("#1601");
  in.leftYearStart[24] = 123.45;  // stored: kept
  const BalanceColumns c = EvaluateBalanceSheet(in, leaves);
  // The opening debit of 1122 stands on the left although its closing
  // balance moved to the right; the right side takes 2202's opening credit.
  EXPECT_DOUBLE_EQ(c.leftYearStart[5], 300);
  EXPECT_DOUBLE_EQ(c.rightYearStart[4], 70);
  EXPECT_DOUBLE_EQ(c.leftClosing[5], 0);
  EXPECT_DOUBLE_EQ(c.rightClosing[4], 150);
  // Row 22 is built as the raw net (-800): the roll-over turns it round.
  EXPECT_DOUBLE_EQ(c.leftYearStart[22], -800);
  EXPECT_TRUE(c.leftBuilt[22]);
  EXPECT_DOUBLE_EQ(c.leftYearStart[24], 123.45);
  EXPECT_FALSE(c.leftBuilt[24]);
  EXPECT_DOUBLE_EQ(c.leftClosing[23], 2000 - 800);

  in.yearStartCase = false;
  const BalanceColumns later = EvaluateBalanceSheet(in, leaves);
  EXPECT_DOUBLE_EQ(later.leftYearStart[5], 0);
}

// A row adding accounts whose sum a Double cannot follow to the cent: 23
// bank accounts whose balances add up to 9,999,999,999,999.99 (added as
// Doubles in code order they end at …999.996), against capital of the same
// amount; the same split at 9·10^12 and just below 2^46. Each row side, the
// subtotal and both totals, at the month's end and at the start of the year,
// come to the Double nearest their exact cents, and the two sides agree.
TEST(BalanceSheet, RowsOfLargeAccountsAddToTheirExactCents) {
  const double smallParts[] = {33.50, 30.15, 0.44,   18.38, 7.21,  0.38,  21.61, 48.71, 1.34,  125.64, 14.14,
                               48.74, 86.30, 94.65, 31.55, 75.18, 167.60, 64.28, 49.34, 27.99, 13.15,  39.71};
  const struct {
    double first, sum;
  } cases[] = {{9999999999000.00, 9999999999999.99}, {8999999999000.01, 9000000000000.00},
               {69999999999000.00, 69999999999999.99}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.sum);
    std::vector<store::AccountRecord> chart{Account("1002", 0), Account("100201", k.first, k.first)};
    for (size_t i = 0; i < std::size(smallParts); ++i)
      chart.push_back(Account(QStringLiteral("1002%1").arg(i + 2, 2, 10, QLatin1Char('0')).toUtf8().constData(),
                              smallParts[i], smallParts[i]));
    chart.push_back(Account("4001", -k.sum, -k.sum));
    const LeafTable leaves(AsMonth(chart), 4);
    ASSERT_EQ(leaves.leaves().size(), 24u);
    BalanceSheetInput in;
    in.yearStartCase = true;
    in.leftFormulas[2] = QStringLiteral("#1002");
    in.rightFormulas[31] = QStringLiteral("#4001");
    const BalanceColumns c = EvaluateBalanceSheet(in, leaves);
    for (int r : {2, 17, 38}) {
      SCOPED_TRACE(r);
      EXPECT_EQ(Digits(c.leftClosing[r]), Digits(k.sum));
      EXPECT_EQ(Digits(c.leftYearStart[r]), Digits(k.sum));
    }
    for (int r : {31, 36, 38}) {
      SCOPED_TRACE(r);
      EXPECT_EQ(Digits(c.rightClosing[r]), Digits(k.sum));
      EXPECT_EQ(Digits(c.rightYearStart[r]), Digits(k.sum));
    }
  }
}

TEST(BalanceSheet, MonthEndDay) {
  EXPECT_EQ(MonthEndDayText(2012, 2), QStringLiteral("29 日"));
  EXPECT_EQ(MonthEndDayText(2010, 2), QStringLiteral("28 日"));
  EXPECT_EQ(MonthEndDayText(2010, 4), QStringLiteral("30 日"));
  EXPECT_EQ(MonthEndDayText(2010, 12), QStringLiteral("31 日"));
}

TEST(BalanceSheet, RowNumbers) {
  QStringList left, right;
  for (int r = 1; r <= kBalanceRows; ++r) {
    left << LeftRowNumber(r);
    right << RightRowNumber(r);
  }
  EXPECT_EQ(left.join(u','),
            "," + QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13",
                               "14", "15", "16", "", "17", "", "18", "19", "20", "21", "22", "23",
                               "24", "25", "", "26", "27", "28", "29", "", "30", "", "31", "32"})
                      .join(u','));
  EXPECT_EQ(right.join(u','),
            "," + QStringList({"33", "34", "35", "36", "37", "38", "39", "40", "41", "42", "43",
                               "44", "45", "46", "", "47", "", "48", "49", "50", "51", "52", "",
                               "53", "", "54", "", "55", "", "56", "57", "58", "59", "60", "61",
                               "", "62"})
                      .join(u','));
}

}  // namespace
