#include "payroll/reports/PayrollReportForms.h"

#include "session/Session.h"

namespace vz::payroll {

// Until a window of this module is built, the shell's placeholder stands in
// for it (the shell registers a placeholder for every name still free).
void RegisterReportForms(Session&) {}

}  // namespace vz::payroll
