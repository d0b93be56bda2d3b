#include "app/drive/Driver.h"

#include "app/forms/Forms.h"
#include "store/Paths.h"
#include "store/StoreError.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace vz::drive {

namespace {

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

int Usage(const char* name) {
  std::fprintf(stderr, "usage: %s [-C DIR] [-P FILE] [SCRIPT]\n", name);
  return 2;
}

}  // namespace

DriveHost::DriveHost(store::FolderLock lock, std::unique_ptr<ui::ScriptedDialogs> dialogs)
    : ScriptHost(std::move(dialogs)), lock_(std::move(lock)) {}

DriveHost::~DriveHost() = default;

void DriveHost::start() {
  session_ = std::make_unique<Session>(dialogs(), printer());
  BuildAllForms(*session_);
  built(session_->forms);
  startProgram();
}

void DriveHost::startProgram() { StartProgram(*session_); }

void DriveHost::restart() {
  // As if the process ended: no exit procedure runs; the files close.
  ending();
  session_.reset();
  lock_.reset();
  // There is no program now: a folder another program took meanwhile ends
  // the script, as it ends a start.
  if (int status = LockDataFolder(lock_)) throw ui::ScriptEnd{status};
  start();
}

void DriveHost::quit() {
  if (session_) session_->quit();
}

int RunDriver(const char* name, const QStringList& args, const MakeHost& makeHost) {
  QString dir, scriptPath, tracePath;
  for (int i = 0; i < args.size(); ++i) {
    if (args[i] == QLatin1String("-C") || args[i] == QLatin1String("-P")) {
      if (i + 1 >= args.size()) return Usage(name);
      (args[i] == QLatin1String("-C") ? dir : tracePath) = args[i + 1];
      ++i;
    } else if (args[i].startsWith(u'-') && args[i] != QLatin1String("-")) {
      return Usage(name);
    } else if (scriptPath.isEmpty()) {
      scriptPath = args[i];
    } else {
      return Usage(name);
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
    std::fprintf(stderr, "%s: cannot read %s\n", name, qPrintable(scriptPath));
    return 2;
  }
  // The procedures' file, as the script, is taken from where the driver started.
  QFile traceFile(tracePath);
  if (!tracePath.isEmpty() && !traceFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "%s: cannot write %s\n", name, qPrintable(tracePath));
    return 2;
  }
  if (!dir.isEmpty() && !QDir::setCurrent(dir)) {
    std::fprintf(stderr, "%s: cannot enter %s\n", name, qPrintable(dir));
    return 2;
  }

  std::optional<store::FolderLock> lock;
  if (int status = LockDataFolder(lock)) return status;
  if (fromInput && !readScript()) {
    std::fprintf(stderr, "%s: cannot read standard input\n", name);
    return 2;
  }

  QTextStream out(stdout);
  out.setEncoding(QStringConverter::Utf8);
  std::unique_ptr<DriveHost> host = makeHost(std::move(*lock));
  QTextStream trace(&traceFile);
  trace.setEncoding(QStringConverter::Utf8);
  int status = 0;
  {
    ui::ScriptPlayer player(*host, out);
    if (traceFile.isOpen()) player.traceProcedures(&trace);
    status = player.play(script);
  }
  out.flush();
  trace.flush();
  return status;
}

}  // namespace vz::drive
