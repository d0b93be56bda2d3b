#pragma once
// Registers this module's windows (qvz5 and qvz9) in the session.

namespace vz {
struct Session;
}

namespace vz::ledger {

void RegisterQueryForms(Session& s);

}  // namespace vz::ledger
