#pragma once
// What the script drivers share (vozuziru-drive plays a script straight into
// the window model, vozuziru-drive-qt through the Qt front end): the command
// line, the data folder's lock, reading the script, and the host that runs
// every window on one session in the data folder.
//
// As the program does, a driver locks the data folder (store/FolderLock.h)
// as soon as it is in DIR, before a script from standard input is read, and
// holds it until it ends; `restart` lets it go and takes it again, as a new
// process would. A folder in use is refused with the program's message, at
// the start or at a `restart` (the script ends there, with status 3).

#include "session/Session.h"
#include "store/FolderLock.h"
#include "ui/ScriptPlayer.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace vz::drive {

// Every window on one session in the current folder, which the host holds
// locked.
class DriveHost : public ui::ScriptHost {
 public:
  explicit DriveHost(store::FolderLock lock,
                     std::unique_ptr<ui::ScriptedDialogs> dialogs = std::make_unique<ui::ScriptedDialogs>());
  ~DriveHost() override;

  void start() override;
  void restart() override;
  void quit() override;
  ui::FormRegistry& forms() override { return session_->forms; }

 protected:
  Session& session() { return *session_; }
  // Shows the first window (the session and its windows are built).
  virtual void startProgram();
  // The session is about to go (a restart, or the driver's end).
  virtual void ending() {}

 private:
  std::optional<store::FolderLock> lock_;  // before the session: let go after it
  std::unique_ptr<Session> session_;
};

using MakeHost = std::function<std::unique_ptr<DriveHost>(store::FolderLock)>;

// Runs a driver: `NAME [-C DIR] [SCRIPT]`; the exit status (see
// src/app/drive/main.cpp).
int RunDriver(const char* name, const QStringList& args, const MakeHost& makeHost);

}  // namespace vz::drive
