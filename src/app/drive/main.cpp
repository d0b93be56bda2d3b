// vozuziru-drive [-C DIR] [SCRIPT]: plays a script of user actions against
// the program's windows, headlessly, with DIR as the working directory
// (standard input when no script is given). Message and input boxes are
// answered by the script; print jobs are recorded. See ui/ScriptPlayer.h for
// the commands; the exit status is 0 (all went as expected), 1 (an expect
// failed, or the program stopped in order after an error) or 2 (a line could
// not be played, or bad arguments), 3 (the data folder is in use by another
// program).
//
// As the program does, the driver locks the data folder (store/FolderLock.h)
// as soon as it is in DIR, before a script from standard input is read, and
// holds it until it ends; `restart` lets it go and takes it again, as a new
// process would. A folder in use is refused with the program's message, at
// the start or at a `restart` (the script ends there, with status 3).

#include "app/forms/Forms.h"
#include "session/Session.h"
#include "store/FolderLock.h"
#include "store/LargeMemory.h"
#include "store/Paths.h"
#include "store/StoreError.h"
#include "ui/ScriptPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

namespace store = vz::store;

// Takes the data folder's lock into `lock`, as a new process does: 0, or the
// exit status to end with, its message printed: 3 when another program holds
// the folder, 1 when it cannot be made or opened. The notice of a folder that
// cannot be locked is printed and the lock taken as it is.
int LockDataFolder(std::optional<store::FolderLock>& lock) {
  try {
    store::FolderLock taken = store::FolderLock::Take(store::DataFolder());
    if (taken.state() == store::FolderLock::InUse) {
      std::fprintf(stderr, "%s\n", qPrintable(store::FolderInUseText(store::DataFolder())));
      return 3;
    }
    if (taken.state() == store::FolderLock::NotLockable)
      std::fprintf(stderr, "%s\n", qPrintable(store::FolderNotLockableText(store::DataFolder())));
    lock = std::move(taken);
    return 0;
  } catch (const store::StoreError& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.userMessage()));
    return 1;
  }
}

class DriveHost : public vz::ui::ScriptHost {
 public:
  explicit DriveHost(store::FolderLock lock) : lock_(std::move(lock)) {}

  void start() override {
    session_ = std::make_unique<vz::Session>(dialogs(), printer());
    vz::BuildAllForms(*session_);
    vz::StartProgram(*session_);
  }
  void restart() override {
    // As if the process ended: no exit procedure runs; the files close.
    session_.reset();
    lock_.reset();
    // There is no program now: a folder another program took meanwhile ends
    // the script, as it ends a start.
    if (int status = LockDataFolder(lock_)) throw vz::ui::ScriptEnd{status};
    start();
  }
  void quit() override {
    if (session_) session_->quit();
  }
  vz::ui::FormRegistry& forms() override { return session_->forms; }

 private:
  std::optional<store::FolderLock> lock_;  // before the session: let go after it
  std::unique_ptr<vz::Session> session_;
};

int Usage() {
  std::fputs("usage: vozuziru-drive [-C DIR] [SCRIPT]\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  vz::store::UseLargePagesForTheHeap();
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  QString dir, scriptPath;
  for (int i = 0; i < args.size(); ++i) {
    if (args[i] == QLatin1String("-C")) {
      if (++i >= args.size()) return Usage();
      dir = args[i];
    } else if (args[i].startsWith(u'-') && args[i] != QLatin1String("-")) {
      return Usage();
    } else if (scriptPath.isEmpty()) {
      scriptPath = args[i];
    } else {
      return Usage();
    }
  }

  const bool fromInput = scriptPath.isEmpty() || scriptPath == QLatin1String("-");
  QString script;
  auto readScript = [&] {
    QFile f;
    bool ok = fromInput ? f.open(stdin, QIODevice::ReadOnly)
                        : (f.setFileName(scriptPath), f.open(QIODevice::ReadOnly));
    if (!ok) return false;
    script = QString::fromUtf8(f.readAll());
    if (script.startsWith(QChar(0xfeff))) script.remove(0, 1);  // an editor's byte-order mark
    return true;
  };
  if (!fromInput && !readScript()) {  // a relative path is taken from where the driver started
    std::fprintf(stderr, "vozuziru-drive: cannot read %s\n", qPrintable(scriptPath));
    return 2;
  }
  if (!dir.isEmpty() && !QDir::setCurrent(dir)) {
    std::fprintf(stderr, "vozuziru-drive: cannot enter %s\n", qPrintable(dir));
    return 2;
  }

  std::optional<store::FolderLock> lock;
  if (int status = LockDataFolder(lock)) return status;
  if (fromInput && !readScript()) {
    std::fputs("vozuziru-drive: cannot read standard input\n", stderr);
    return 2;
  }

  QTextStream out(stdout);
  out.setEncoding(QStringConverter::Utf8);
  DriveHost host(std::move(*lock));
  vz::ui::ScriptPlayer player(host, out);
  int status = player.play(script);
  out.flush();
  return status;
}
