// The income statement's evaluation: the default formulas over a month
// worked out by hand, and the quirks of its formula scan.

#include "StatementsFixture.h"

#include "ledger/statements/IncomeStatement.h"
#include "ledger/statements/StatementRows.h"

using namespace vz;
using namespace vz::ledger;
using namespace vz::ledger::testing;

namespace {

TEST(IncomeStatement, DefaultFormulasMonthAndYearToDate) {
  test::TestSession t;
  OpenLedgerMonth(t.s, 2010, 3, QStringLiteral("测试"));
  PutAccounts(t.s, {Totals("6001", 0, 10000, 0, 30000), Totals("600101", 0, 999),
                    Totals("6051", 0, 500), Totals("6111", 0, 50), Totals("6301", 0, 40),
                    Totals("6401", 6000, 0, 18000, 0), Totals("6402", 200, 0),
                    Totals("6405", 300, 0), Totals("6601", 1000, 0), Totals("6602", 800, 0),
                    Totals("6603", 100, 0), Totals("6711", 90, 0), Totals("6801", 250, 0),
                    Totals("6901", 0, 10)});
  const IncomeStatementRows rows = LoadIncomeStatementRows(t.s.files);
  EXPECT_FALSE(rows.captionsSaved);
  const IncomeAccounts accounts(LoadMonthAccounts(t.s.files, t.s.st.accountNextRec));
  const IncomeColumns c = EvaluateIncomeStatement(rows.formulas, accounts, 4);

  const double month[] = {0,   10000, 6000, 1000, 300, 2700, 300, 800, 100,
                          2100, 50,   0,    40,   90,  10,   2110, 250, 1860};
  const double ytd[] = {0,     40000, 24000, 1000, 300, 14700, 300, 800, 100,
                        14100, 50,    0,     40,   90,  10,    14110, 250, 13860};
  for (int r = 1; r <= kIncomeRows; ++r) {
    SCOPED_TRACE(r);
    EXPECT_DOUBLE_EQ(c.month[r], month[r]);
    EXPECT_DOUBLE_EQ(c.yearToDate[r], ytd[r]);
  }
}

// A month of a firm whose income reaches the largest amount of a line, on
// the default formulas: each row's month and year sums, and the totals
// added from them, come to their exact cents (rows 15 and 17 taken as sums
// of Doubles end a cent off).
TEST(IncomeStatement, LargeMonthAndYearSumsKeepTheirExactCents) {
  test::TestSession t;
  OpenLedgerMonth(t.s, 2010, 3, QStringLiteral("测试"));
  const double largest = 9999999999999.99;
  PutAccounts(t.s, {Totals("6001", 0, largest, 0, largest),  Totals("6051", 0, 40088.00, 0, 74342.22),
                    Totals("6111", 0, 64594.62, 0, 44023.28), Totals("6301", 0, 40226.11, 0, 57348.86),
                    Totals("6401", 30001.56, 0, 78964.32),    Totals("6402", 33637.48, 0, 97334.78),
                    Totals("6405", 25989.38, 0, 35413.40),    Totals("6601", 10768.84, 0, 2003.33),
                    Totals("6602", 90323.39, 0, 15166.37),    Totals("6603", 26377.90, 0, 15444.52),
                    Totals("6711", 2009.48, 0, 82467.55),     Totals("6801", 49896.56, 0, 86910.14),
                    Totals("6901", 0, 23414.10, 0, 31292.36)});
  const IncomeStatementRows rows = LoadIncomeStatementRows(t.s.files);
  const IncomeAccounts accounts(LoadMonthAccounts(t.s.files, t.s.st.accountNextRec));
  const IncomeColumns c = EvaluateIncomeStatement(rows.formulas, accounts, 4);
  const double month[] = {0,        largest,          30001.56,         10768.84,         25989.38,
                          9999999933240.21, 6450.52,  90323.39,         26377.90,         9999999822989.44,
                          64594.62, 0,                40226.11,         2009.48,          23414.10,
                          9999999949214.79, 49896.56, 9999999899318.23};
  const double ytd[] = {0,         19999999999999.98, 108965.88,         12772.17,          61402.78,
                        19999999816859.15, -16542.04, 105489.76,         41822.42,          19999999653004.93,
                        108617.90, 0,                 97574.97,          84477.03,          54706.46,
                        19999999829427.23, 136806.70, 19999999692620.53};
  for (int r = 1; r <= kIncomeRows; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(Digits(c.month[r]), Digits(month[r]));  // the Double nearest the exact cents
    EXPECT_EQ(Digits(c.yearToDate[r]), Digits(ytd[r]));
  }
}

struct ScanCase {
  const char* formula;
  double month, ytd;
};

TEST(IncomeStatement, FormulaScanQuirks) {
  const IncomeAccounts accounts(AsMonth({Totals("6001", 7, 100, 70, 1000),
                                         Totals("600101", 4, 40), Totals("6051", 0, 5),
                                         Totals("6402", 2, 0)}));
  const ScanCase cases[] = {
      {"+6001", 100, 1100},
      {"-6001", -7, -77},
      {"+600101", 100, 1100},    // two further digits are passed over
      {".+600101", 40, 40},      // the level-2 account's credit
      {".-600101", -4, -4},      // any other sign: its debit
      {".x600101", -4, -4},
      {"+6001+6001", 200, 2200}, // counted each time it stands there
      {"+6051-6402", 3, 3},
      {"+6051 -6402", 3, 3},     // a blank between terms is passed over
      {"+ 6001", 0, 0},          // a blank after the sign spoils the term
      {"+60", 0, 0},             // three characters or fewer: not scanned
      {"6001+60", 0, 0},         // the sign stands among the last three
      {"ab+6001", 100, 1100},
      {".+6001", 100, 1100},     // cut by the end to the level-1 code
      {".+6001+6051", 0, 0},     // takes "6001+6" and loses the next term
      {"+9999", 0, 0},
      {"", 0, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.formula);
    IncomeTexts f;
    f[1] = QString::fromUtf8(k.formula);
    const IncomeColumns c = EvaluateIncomeStatement(f, accounts, 4);
    EXPECT_DOUBLE_EQ(c.month[1], k.month);
    EXPECT_DOUBLE_EQ(c.yearToDate[1], k.ytd);
  }
}

TEST(IncomeStatement, TotalRowsIgnoreTheirFormulasAndEmptyChartGivesZero) {
  const IncomeAccounts accounts(AsMonth({Totals("6001", 0, 100)}));
  IncomeTexts f;
  f[5] = QStringLiteral("+6001");
  f[17] = QStringLiteral("+6001");
  const IncomeColumns c = EvaluateIncomeStatement(f, accounts, 4);
  EXPECT_DOUBLE_EQ(c.month[5], 0);
  EXPECT_DOUBLE_EQ(c.month[17], 0);
  f[1] = QStringLiteral("+6001");
  EXPECT_DOUBLE_EQ(EvaluateIncomeStatement(f, IncomeAccounts(), 4).month[17], 0);
}

}  // namespace
