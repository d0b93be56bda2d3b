// vozuziru-drive [-C DIR] [-P FILE] [SCRIPT]: plays a script of user actions
// against the program's windows, headlessly, with DIR as the working directory
// (standard input when no script is given); with -P, every event procedure
// the windows run goes to FILE, tagged with its script line (see
// ui/ScriptPlayer.h). Message and input boxes are
// answered by the script; print jobs are recorded. See ui/ScriptPlayer.h for
// the commands; the exit status is 0 (all went as expected), 1 (an expect
// failed, or the program stopped in order after an error) or 2 (a line could
// not be played, or bad arguments), 3 (the data folder is in use by another
// program). The data folder is held locked as the program holds it
// (app/drive/Driver.h).

#include "app/drive/Driver.h"
#include "store/LargeMemory.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
  vz::store::UseLargePagesForTheHeap();
  QCoreApplication app(argc, argv);
  return vz::drive::RunDriver("vozuziru-drive", app.arguments().mid(1), [](vz::store::FolderLock lock) {
    return std::make_unique<vz::drive::DriveHost>(std::move(lock));
  });
}
