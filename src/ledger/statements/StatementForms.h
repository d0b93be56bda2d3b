#pragma once
// Registers this module's windows (qvz12 and qvz13) in the session.

namespace vz {
struct Session;
}

namespace vz::ledger {

void RegisterStatementForms(Session& s);

}  // namespace vz::ledger
