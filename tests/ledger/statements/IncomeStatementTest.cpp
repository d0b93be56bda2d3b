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
