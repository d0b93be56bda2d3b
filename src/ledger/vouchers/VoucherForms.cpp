#include "ledger/vouchers/VoucherForms.h"

#include "ledger/vouchers/qvz8.h"
#include "session/Session.h"

namespace vz::ledger {

// Until a window of this module is built, the shell's placeholder stands in
// for it (the shell registers a placeholder for every name still free).
void RegisterVoucherForms(Session& s) { s.forms.make<qvz8>(s); }

}  // namespace vz::ledger
