#include "app/drive/Driver.h"

#include "app/forms/Forms.h"
#include "store/Paths.h"
#include "store/StoreError.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <stdexcept>

namespace vz::drive {

namespace {

// Takes the data folder's lock, printing the notice of a folder that cannot
// be locked; nothing when another program holds it.
std::optional<store::FolderLock> LockDataFolder() {
  store::FolderLock lock = store::FolderLock::Take(store::DataFolder());
  if (lock.state() == store::FolderLock::InUse) return std::nullopt;
  if (lock.state() == store::FolderLock::NotLockable)
    std::fprintf(stderr, "%s\n", qPrintable(store::FolderNotLockableText(store::DataFolder())));
  return lock;
}

int Usage(const char* name) {
  std::fprintf(stderr, "usage: %s [-C DIR] [SCRIPT]\n", name);
  return 2;
}

}  // namespace

DriveHost::DriveHost(store::FolderLock lock, std::unique_ptr<ui::ScriptedDialogs> dialogs)
    : ScriptHost(std::move(dialogs)), lock_(std::move(lock)) {}

DriveHost::~DriveHost() = default;

void DriveHost::start() {
  session_ = std::make_unique<Session>(dialogs(), printer());
  BuildAllForms(*session_);
  startProgram();
}

void DriveHost::startProgram() { StartProgram(*session_); }

void DriveHost::restart() {
  // As if the process ended: no exit procedure runs; the files close.
  ending();
  session_.reset();
  lock_.reset();
  lock_ = LockDataFolder();
  if (!lock_) throw std::runtime_error(store::FolderInUseText(store::DataFolder()).toStdString());
  start();
}

void DriveHost::quit() {
  if (session_) session_->quit();
}

int RunDriver(const char* name, const QStringList& args, const MakeHost& makeHost) {
  QString dir, scriptPath;
  for (int i = 0; i < args.size(); ++i) {
    if (args[i] == QLatin1String("-C")) {
      if (++i >= args.size()) return Usage(name);
      dir = args[i];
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
  if (!dir.isEmpty() && !QDir::setCurrent(dir)) {
    std::fprintf(stderr, "%s: cannot enter %s\n", name, qPrintable(dir));
    return 2;
  }

  std::optional<store::FolderLock> lock;
  try {
    lock = LockDataFolder();
  } catch (const store::StoreError& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.userMessage()));
    return 1;
  }
  if (!lock) {
    std::fprintf(stderr, "%s\n", qPrintable(store::FolderInUseText(store::DataFolder())));
    return 3;
  }
  if (fromInput && !readScript()) {
    std::fprintf(stderr, "%s: cannot read standard input\n", name);
    return 2;
  }

  QTextStream out(stdout);
  out.setEncoding(QStringConverter::Utf8);
  std::unique_ptr<DriveHost> host = makeHost(std::move(*lock));
  int status = 0;
  {
    ui::ScriptPlayer player(*host, out);
    status = player.play(script);
  }
  out.flush();
  return status;
}

}  // namespace vz::drive
