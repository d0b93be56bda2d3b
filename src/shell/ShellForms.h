#pragma once
// The windows of the shell: the login window qvz1, the main window qvz2, the
// user-manual window qvz6, and a placeholder for every window whose functions
// are not built yet.

namespace vz {
struct Session;
}

namespace vz::shell {

void RegisterForms(Session& s);

}  // namespace vz::shell
