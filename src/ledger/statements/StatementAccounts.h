#pragma once
// The month's accounts as the statements read them: every record of ZH
// loaded once (records 1 .. accountNextRec - 1, in file order), so that the
// evaluations never go back to the file term by term.

#include <QString>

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

}  // namespace vz::ledger
