/*
 * Copies each account record, 1 to accountNextRec - 1, into a MonthAccount with its code trimmed,
 * so vector index k - 1 holds record k. A count of 1 or less gives an empty list.
 */
#include "ledger/statements/StatementAccounts.h"

#include "store/RecordFiles.h"
#include "store/Records.h"

namespace vz::ledger {

std::vector<MonthAccount> LoadMonthAccounts(const store::RecordFiles& files, int accountNextRec) {
  std::vector<MonthAccount> out;
  if (accountNextRec <= 1) return out;
  // The loop yields exactly accountNextRec - 1 entries, which this reserve matches.
  out.reserve(static_cast<size_t>(accountNextRec - 1));
  store::AccountRecord rec;
  for (int k = 1; k < accountNextRec; ++k) {
    files.read(store::FileAccounts, k, rec);
    MonthAccount a;
    a.code = rec.accountCode.trimmed();
    a.openingDebit = rec.openingDebit;
    a.openingCredit = rec.openingCredit;
    a.monthDebit = rec.monthDebit;
    a.monthCredit = rec.monthCredit;
    a.priorDebit = rec.priorDebit;
    a.priorCredit = rec.priorCredit;
    a.closingDebit = rec.closingDebit;
    a.closingCredit = rec.closingCredit;
    out.push_back(std::move(a));
  }
  return out;
}

}  // namespace vz::ledger
