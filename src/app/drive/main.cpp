// vozuziru-drive [-C DIR] [SCRIPT]: plays a script of user actions against
// the program's windows, headlessly, with DIR as the working directory
// (standard input when no script is given). Message and input boxes are
// answered by the script; print jobs are recorded. See ui/ScriptPlayer.h for
// the commands; the exit status is 0 (all went as expected), 1 (an expect
// failed, or the program stopped in order after an error) or 2 (a line could
// not be played, or bad arguments).

#include "app/forms/Forms.h"
#include "session/Session.h"
#include "store/LargeMemory.h"
#include "ui/ScriptPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

class DriveHost : public vz::ui::ScriptHost {
 public:
  void start() override {
    session_ = std::make_unique<vz::Session>(dialogs(), printer());
    vz::BuildAllForms(*session_);
    vz::StartProgram(*session_);
  }
  void restart() override {
    // As if the process ended: no exit procedure runs; the files close.
    session_.reset();
    start();
  }
  void quit() override {
    if (session_) session_->quit();
  }
  vz::ui::FormRegistry& forms() override { return session_->forms; }

 private:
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

  QString script;
  {
    QFile f;
    bool ok = scriptPath.isEmpty() || scriptPath == QLatin1String("-")
                  ? f.open(stdin, QIODevice::ReadOnly)
                  : (f.setFileName(scriptPath), f.open(QIODevice::ReadOnly));
    if (!ok) {
      std::fprintf(stderr, "vozuziru-drive: cannot read %s\n", qPrintable(scriptPath));
      return 2;
    }
    script = QString::fromUtf8(f.readAll());
    if (script.startsWith(QChar(0xfeff))) script.remove(0, 1);  // an editor's byte-order mark
  }
  if (!dir.isEmpty() && !QDir::setCurrent(dir)) {
    std::fprintf(stderr, "vozuziru-drive: cannot enter %s\n", qPrintable(dir));
    return 2;
  }

  QTextStream out(stdout);
  out.setEncoding(QStringConverter::Utf8);
  DriveHost host;
  vz::ui::ScriptPlayer player(host, out);
  int status = player.play(script);
  out.flush();
  return status;
}
