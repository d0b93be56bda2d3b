#pragma once
// A session with every window of the program on a fresh working folder, and
// the few steps the shell tests share: log in, start a data set, start the
// program again in the same folder, read files as bytes.

#include "app/forms/Forms.h"
#include "common/PrintTarget.h"
#include "session/Session.h"
#include "shell/qvz1.h"
#include "shell/qvz2.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "support/TestSession.h"
#include "ui/Dialogs.h"
#include "ui/UserInput.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <memory>

namespace vz::test {

// One run of the program in the current folder.
struct ProgramRun {
  explicit ProgramRun(store::FileLayer& layer = store::SystemFiles()) : s(dialogs, printer, layer) {
    BuildAllForms(s);
  }
  ui::ScriptedDialogs dialogs;
  common::RecordingPrintTarget printer;
  Session s;

  shell::qvz1& login() { return s.forms.get<shell::qvz1>(QStringLiteral("qvz1")); }
  shell::qvz2& main() { return s.forms.get<shell::qvz2>(QStringLiteral("qvz2")); }
  ui::Form& form(const char* name) { return s.forms.get(QString::fromLatin1(name)); }

  void start() { StartProgram(s); }
  // Starts the program and logs in with Enter (any password box works when
  // no password is stored).
  void startAndLogIn(const QString& password = QString()) {
    start();
    if (!password.isEmpty()) ui::user::type(login().mm3, password);
    ui::user::pressKey(login().mm3, ui::Key::Return);
  }
  void pick(const char* item) { ui::user::pickMenu(main().menuItem(QString::fromLatin1(item))); }
  // 初始设置/起用年月 answered with `reply`.
  void startDataSet(const QString& reply) {
    dialogs.input(reply);
    pick("cd152");
  }
};

// The program's folder in a temporary working directory, with runs on it.
class ShellTest : public ::testing::Test {
 protected:
  WorkFolder folder;
  std::unique_ptr<ProgramRun> run = std::make_unique<ProgramRun>();

  // Ends the current run as the process would end, and starts a new one.
  ProgramRun& restart() {
    run.reset();
    run = std::make_unique<ProgramRun>();
    return *run;
  }
  // The same on an empty folder: the data folder is removed first.
  ProgramRun& restartOnAnEmptyFolder() {
    run.reset();
    QDir(store::DataFolder()).removeRecursively();
    run = std::make_unique<ProgramRun>();
    return *run;
  }

  // After a creation that did not finish: lbfs still says never started, and
  // a new run finds it so and starts the data set in March 2010. Call it
  // under ASSERT_NO_FATAL_FAILURE.
  void expectNeverStartedAndStartAgain();
};

inline QByteArray FileBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray();
  return f.readAll();
}

inline bool Exists(const QString& path) { return QFileInfo::exists(path); }

inline QString Data(const char* name) { return store::DataPath(QString::fromUtf8(name)); }

// Every file of the data folder, sorted.
inline QStringList DataFiles() {
  return QDir(store::DataFolder()).entryList(QDir::Files, QDir::Name);
}

// Every file of the data folder with its bytes.
inline std::map<QString, QByteArray> DataSnapshot() {
  std::map<QString, QByteArray> m;
  for (const QString& f : DataFiles()) m[f] = FileBytes(store::DataPath(f));
  return m;
}

// Writes records into a control or month file directly (for prepared folders).
template <class R>
void WriteRecord(const QString& path, int recNo, const R& rec) {
  store::RecordFiles files;
  files.open<R>(store::FileTemp, path);
  files.write(store::FileTemp, recNo, rec);
  files.close(store::FileTemp);
}

template <class R>
R ReadRecordOf(const QString& path, int recNo) {
  store::RecordFiles files;
  files.open<R>(store::FileTemp, path);
  R r = files.read<R>(store::FileTemp, recNo);
  files.close(store::FileTemp);
  return r;
}

inline void MakeDataFolder() { QDir().mkpath(store::DataFolder()); }

inline void ShellTest::expectNeverStartedAndStartAgain() {
  const QByteArray rec1 = FileBytes(Data("lbfs")).left(store::SystemRecord::kLength);
  ASSERT_EQ(rec1.mid(24, 4), QByteArray(4, '\0')) << "month and current-month number still 0";

  run = std::make_unique<ProgramRun>();
  run->startAndLogIn();
  EXPECT_EQ(run->main().startMarker, 99);
  run->startDataSet(QStringLiteral("2010.03"));
}

}  // namespace vz::test
