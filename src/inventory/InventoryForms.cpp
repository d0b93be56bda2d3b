#include "inventory/InventoryForms.h"

#include "inventory/qvz14.h"
#include "session/Session.h"

namespace vz::inventory {

// Creates the qvz14 form through the session's forms registry.
void RegisterForms(Session& s) { s.forms.make<qvz14>(s); }

}  // namespace vz::inventory
