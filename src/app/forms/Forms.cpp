#include "app/forms/Forms.h"

#include "ledger/accounts/qvz3.h"
#include "session/Session.h"
#include "shell/ShellForms.h"

namespace vz {

void BuildAllForms(Session& s) {
  // One call per module, each registering its windows in s.forms.
  shell::RegisterForms(s);          // qvz1, qvz2, qvz6 and the placeholders
  ledger::RegisterAccountForms(s);  // qvz3
}

void StartProgram(Session& s) {
  if (ui::Form* login = s.forms.find(QStringLiteral("qvz1"))) login->Show();
}

}  // namespace vz
