#pragma once
// Registers this module's windows (qvz4 and qvz8) in the session.

namespace vz {
struct Session;
}

namespace vz::ledger {

void RegisterVoucherForms(Session& s);

}  // namespace vz::ledger
