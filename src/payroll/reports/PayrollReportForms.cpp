/*
 * Makes the qvz10 window in the session's form registry when the module registers.
 */
#include "payroll/reports/PayrollReportForms.h"

#include "payroll/reports/qvz10.h"
#include "session/Session.h"

namespace vz::payroll {

void RegisterReportForms(Session& s) { s.forms.make<qvz10>(s); }

}  // namespace vz::payroll
