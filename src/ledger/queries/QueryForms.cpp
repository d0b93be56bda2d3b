#include "ledger/queries/QueryForms.h"

#include "ledger/queries/qvz5.h"
#include "session/Session.h"

namespace vz::ledger {

// qvz9 is still the shell's placeholder (the shell registers one for every
// name still free).
void RegisterQueryForms(Session& s) { s.forms.make<qvz5>(s); }

}  // namespace vz::ledger
