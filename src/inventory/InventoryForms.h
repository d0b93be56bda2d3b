#pragma once
// Registers this module's windows (qvz14) in the session.

namespace vz {
struct Session;
}

namespace vz::inventory {

void RegisterForms(Session& s);

}  // namespace vz::inventory
