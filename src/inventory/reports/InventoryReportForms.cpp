/*
 * Creates the qvz15 window in the session's form registry.
 */
#include "inventory/reports/InventoryReportForms.h"

#include "inventory/reports/qvz15.h"
#include "session/Session.h"

namespace vz::inventory {

void RegisterReportForms(Session& s) { s.forms.make<qvz15>(s); }

}  // namespace vz::inventory
