#include "assets/AssetForms.h"

#include "session/Session.h"

namespace vz::assets {

// Until a window of this module is built, the shell's placeholder stands in
// for it (the shell registers a placeholder for every name still free).
void RegisterForms(Session&) {}

}  // namespace vz::assets
