/*
 * Creates the qvz5 and qvz9 windows in the session's form collection, passing each the session.
 */
#include "ledger/queries/QueryForms.h"

#include "ledger/queries/qvz5.h"
#include "ledger/queries/qvz9.h"
#include "session/Session.h"

namespace vz::ledger {

void RegisterQueryForms(Session& s) {
  s.forms.make<qvz5>(s);
  s.forms.make<qvz9>(s);
}

}  // namespace vz::ledger
