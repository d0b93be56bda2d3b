#pragma once
// Registers this module's windows (qvz7) in the session.

namespace vz {
struct Session;
}

namespace vz::payroll {

void RegisterForms(Session& s);

}  // namespace vz::payroll
