/*
 * Registers the qvz7 window with the session's form collection.
 */
#include "payroll/PayrollForms.h"

#include "payroll/qvz7.h"
#include "session/Session.h"

namespace vz::payroll {

void RegisterForms(Session& s) { s.forms.make<qvz7>(s); }

}  // namespace vz::payroll
