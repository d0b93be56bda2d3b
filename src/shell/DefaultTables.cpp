#include "shell/DefaultTables.h"

namespace vz::shell {

void WriteDefaultStatementCaptions(store::RecordFiles&) {}
void WriteDefaultAccounts(store::RecordFiles&) {}
void WriteDefaultStatementFormulas(store::RecordFiles&) {}
void WriteDefaultStatementRows(store::RecordFiles& files) {
  WriteDefaultStatementCaptions(files);
  WriteDefaultStatementFormulas(files);
}
void WriteDefaultPayrollTable(store::RecordFiles&) {}

const std::vector<DefaultAccount>& DefaultAccounts() {
  static const std::vector<DefaultAccount> accounts;
  return accounts;
}

}  // namespace vz::shell
