#pragma once
// The month's accounts as the statements read them: every record of ZH
// loaded once (records 1 .. accountNextRec - 1, in file order), so that the
// evaluations never go back to the file term by term.

#include "common/Numbers.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <vector>

namespace vz::store {
class RecordFiles;
}

namespace vz::ledger {

struct MonthAccount {
  QString code;  // trimmed
  double openingDebit = 0, openingCredit = 0;
  double monthDebit = 0, monthCredit = 0;
  double priorDebit = 0, priorCredit = 0;
  double closingDebit = 0, closingCredit = 0;
};

std::vector<MonthAccount> LoadMonthAccounts(const store::RecordFiles& files, int accountNextRec);

// The rows `plus` of a statement's column less the rows `minus`, added in
// whole cents, for the statements' heading and subtotal rows.
template <std::size_t N>
double RowSum(const std::array<double, N>& a, std::initializer_list<int> plus,
              std::initializer_list<int> minus = {}) {
  common::Cents sum;
  for (int r : plus) sum += a[static_cast<std::size_t>(r)];
  for (int r : minus) sum -= a[static_cast<std::size_t>(r)];
  return sum.value();
}

}  // namespace vz::ledger
