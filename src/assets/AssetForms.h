#pragma once
// Registers this module's windows (qvz11) in the session.

namespace vz {
struct Session;
}

namespace vz::assets {

void RegisterForms(Session& s);

}  // namespace vz::assets
