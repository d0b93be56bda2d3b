#pragma once
// Registers this module's windows (qvz15) in the session.

namespace vz {
struct Session;
}

namespace vz::inventory {

void RegisterReportForms(Session& s);

}  // namespace vz::inventory
