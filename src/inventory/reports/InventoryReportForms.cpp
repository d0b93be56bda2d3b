#include "inventory/reports/InventoryReportForms.h"

#include "session/Session.h"

namespace vz::inventory {

// Until a window of this module is built, the shell's placeholder stands in
// for it (the shell registers a placeholder for every name still free).
void RegisterReportForms(Session&) {}

}  // namespace vz::inventory
