#include "session/Session.h"

namespace vz {

Session::Session(ui::Dialogs& d, common::PrintTarget& p, store::FileLayer& layer)
    : files(layer), dialogs(d), printer(p) {}

Session::~Session() = default;

void Session::quit() {
  try {
    files.closeAll();
  } catch (const store::StoreError&) {
    // Every write went through when it was made; a close that fails loses nothing.
  }
  forms.endProgram();
}

}  // namespace vz
