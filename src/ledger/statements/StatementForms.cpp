/*
 * Makes qvz12 and then qvz13 in the session's forms, each given the session itself.
 */
#include "ledger/statements/StatementForms.h"

#include "ledger/statements/qvz12.h"
#include "ledger/statements/qvz13.h"
#include "session/Session.h"

namespace vz::ledger {

void RegisterStatementForms(Session& s) {
  s.forms.make<qvz12>(s);
  s.forms.make<qvz13>(s);
}

}  // namespace vz::ledger
