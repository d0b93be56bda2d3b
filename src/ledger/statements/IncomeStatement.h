#pragma once
// The income statement's evaluation: 17 rows, each with 本月数 (this month)
// and 累计数 (start of the year to the end of this month), from the posted
// totals of the accounts named in the row formulas; then the negated rows
// and the four total rows 5, 9, 15 and 17. Every sum is added in whole
// cents (common::Cents), so that it comes to its exact cents at any size.
//
//   IncomeAccounts accounts(LoadMonthAccounts(files, st.accountNextRec));
//   IncomeColumns out = EvaluateIncomeStatement(formulas, accounts, 4);
//
// Formula language: "+" and a level-1 code takes the account's credit
// totals, "-" and a code its debit totals (subtracted); ".+" and a level-2
// code the credit totals of that account, "." with any other sign its debit
// totals. The code must equal an account code exactly (no sum over
// sub-accounts: the parent record holds it). The scan stops three characters
// before the end of the formula; everything else is passed over.

#include "ledger/statements/StatementAccounts.h"

#include <QHash>
#include <QString>

#include <array>
#include <vector>

namespace vz::ledger {

inline constexpr int kIncomeRows = 17;
using IncomeAmounts = std::array<double, kIncomeRows + 1>;  // entry 0 unused
using IncomeTexts = std::array<QString, kIncomeRows + 1>;

// The month's accounts by exact code (the first record of a code wins).
class IncomeAccounts {
 public:
  IncomeAccounts() = default;
  explicit IncomeAccounts(std::vector<MonthAccount> accounts);
  const MonthAccount* find(const QString& code) const;

 private:
  std::vector<MonthAccount> accounts_;
  QHash<QString, int> byCode_;
};

struct IncomeColumns {
  IncomeAmounts month{};       // 本月数
  IncomeAmounts yearToDate{};  // 累计数
};

// formulas[r], r = 1..17, trimmed.
IncomeColumns EvaluateIncomeStatement(const IncomeTexts& formulas, const IncomeAccounts& accounts,
                                      int level1Length);

bool IsIncomeTotalRow(int row);  // 5 9 15 17

}  // namespace vz::ledger
