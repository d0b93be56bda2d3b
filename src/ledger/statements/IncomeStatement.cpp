/*
 * Evaluates the income statement's two columns. IncomeAccounts indexes the month's accounts by
 * exact code. ScanRow reads one row formula term by term into month and year-to-date sums in
 * cents. FixRows then makes the expense rows positive and rebuilds the four total rows, each from
 * rows above it.
 */
#include "ledger/statements/IncomeStatement.h"

#include "common/Numbers.h"

#include <initializer_list>

namespace vz::ledger {

IncomeAccounts::IncomeAccounts(std::vector<MonthAccount> accounts) : accounts_(std::move(accounts)) {
  byCode_.reserve(static_cast<qsizetype>(accounts_.size()));
  // A repeated code keeps its first record's index.
  for (size_t k = 0; k < accounts_.size(); ++k)
    if (!byCode_.contains(accounts_[k].code)) byCode_.insert(accounts_[k].code, static_cast<int>(k));
}

const MonthAccount* IncomeAccounts::find(const QString& code) const {
  auto it = byCode_.constFind(code);
  return it == byCode_.constEnd() ? nullptr : &accounts_[static_cast<size_t>(*it)];
}

namespace {

using common::Cents;

// The terms of one row's formula, added in whole cents.
void ScanRow(const QString& f, const IncomeAccounts& accounts, int L, Cents& month, Cents& ytd) {
  // Example: "+5101-5401" with L = 4 has size 10, so last is 7; the terms at 0 and 5 are read, but
  // a term starting at 7 or later would not be.
  const int last = static_cast<int>(f.size()) - 3;  // 0-based positions 0 .. L - 4
  int p = 0;
  while (p < last) {
    const QChar c = f[p];
    bool credit = false;
    QString code;
    if (c == u'+' || c == u'-') {
      credit = c == u'+';
      code = f.mid(p + 1, L);
      p += L + 1;
    } else if (c == u'.') {
      credit = p + 1 < f.size() && f[p + 1] == u'+';
      code = f.mid(p + 2, L + 2);
      p += L + 4;
    } else {
      ++p;
      continue;
    }
    const MonthAccount* a = code.isEmpty() ? nullptr : accounts.find(code);
    if (!a) continue;
    if (credit) {
      month += a->monthCredit;
      ytd += a->monthCredit;
      ytd += a->priorCredit;
    } else {
      month -= a->monthDebit;
      ytd -= a->monthDebit;
      ytd -= a->priorDebit;
    }
  }
}

void FixRows(IncomeAmounts& a) {
  for (int r : {5, 9, 15, 17}) a[r] = 0;
  // Debit terms were subtracted, so these rows are negated back before the total takes them off.
  // Row 1 at 1000 and row 2 at -600 give a[2] = 600 and a[5] = 400.
  for (int r : {2, 3, 4}) a[r] = -a[r];
  a[5] = RowSum(a, {1}, {2, 3, 4});
  for (int r : {7, 8}) a[r] = -a[r];
  a[9] = RowSum(a, {6, 5}, {7, 8});
  a[13] = -a[13];
  a[15] = RowSum(a, {10, 9, 11, 12, 14}, {13});
  a[16] = -a[16];
  a[17] = RowSum(a, {15}, {16});
}

}  // namespace

IncomeColumns EvaluateIncomeStatement(const IncomeTexts& formulas, const IncomeAccounts& accounts,
                                      int level1Length) {
  IncomeColumns out;
  for (int r = 1; r <= kIncomeRows; ++r) {
    Cents month, ytd;
    ScanRow(formulas[r], accounts, level1Length, month, ytd);
    out.month[r] = month.value();
    out.yearToDate[r] = ytd.value();
  }
  FixRows(out.month);
  FixRows(out.yearToDate);
  return out;
}

bool IsIncomeTotalRow(int row) { return row == 5 || row == 9 || row == 15 || row == 17; }

}  // namespace vz::ledger
