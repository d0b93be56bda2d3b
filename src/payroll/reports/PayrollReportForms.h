#pragma once
// Registers this module's windows (qvz10) in the session.

namespace vz {
struct Session;
}

namespace vz::payroll {

void RegisterReportForms(Session& s);

}  // namespace vz::payroll
