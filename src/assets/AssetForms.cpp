/*
 * Adds one qvz11 window, built from the session, to the session's forms.
 */
#include "assets/AssetForms.h"

#include "assets/qvz11.h"
#include "session/Session.h"

namespace vz::assets {

void RegisterForms(Session& s) { s.forms.make<qvz11>(s); }

}  // namespace vz::assets
