#include "app/forms/Forms.h"

#include "ledger/accounts/qvz3.h"
#include "ledger/vouchers/VoucherForms.h"
#include "ledger/queries/QueryForms.h"
#include "ledger/statements/StatementForms.h"
#include "assets/AssetForms.h"
#include "inventory/InventoryForms.h"
#include "inventory/reports/InventoryReportForms.h"
#include "payroll/PayrollForms.h"
#include "payroll/reports/PayrollReportForms.h"
#include "session/Session.h"
#include "shell/ShellForms.h"

namespace vz {

void BuildAllForms(Session& s) {
  // One call per module, each registering its windows in s.forms.
  // The shell comes last: it puts a placeholder in for every window name no
  // module has registered yet.
  ledger::RegisterAccountForms(s);  // qvz3
  ledger::RegisterVoucherForms(s);  // qvz4 and qvz8
  ledger::RegisterQueryForms(s);  // qvz5 and qvz9
  ledger::RegisterStatementForms(s);  // qvz12 and qvz13
  assets::RegisterForms(s);  // qvz11
  inventory::RegisterForms(s);  // qvz14
  inventory::RegisterReportForms(s);  // qvz15
  payroll::RegisterForms(s);  // qvz7
  payroll::RegisterReportForms(s);  // qvz10
  shell::RegisterForms(s);          // qvz1, qvz2, qvz6 and the placeholders
}

void StartProgram(Session& s) {
  if (ui::Form* login = s.forms.find(QStringLiteral("qvz1"))) login->Show();
}

}  // namespace vz
