#pragma once
// The wiring of every window into one session, shared by the program, the
// script driver and the window tests.
//
// BuildAllForms creates every window and registers it in s.forms; it calls
// one registration function per module, so a module adds its windows in its
// own file (e.g. shell::RegisterForms(Session&) in src/shell/) and Forms.cpp
// only gains one call. StartProgram shows the first window (the login
// window), which runs its load.

namespace vz {

struct Session;

void BuildAllForms(Session& s);
void StartProgram(Session& s);

}  // namespace vz
