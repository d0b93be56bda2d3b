// The desktop program: starts Qt, builds every window on one session, shows
// the login window and runs until the program ends (an exit item, the login
// window's exit, or an error that stops it in order).
//
// The working directory is the place of the data: the data folder
// "财务数据库" and the print folder "打印输出" lie under it. Before anything
// there is read the program locks the data folder (store/FolderLock.h) and
// holds it until it ends; a second copy on the same folder says so and ends.

#include "app/forms/Forms.h"
#include "session/Session.h"
#include "store/FolderLock.h"
#include "store/LargeMemory.h"
#include "store/Paths.h"
#include "store/StoreError.h"
#include "ui/qt/QtApplication.h"
#include "ui/qt/QtDialogs.h"
#include "ui/qt/QtFrontEnd.h"
#include "ui/qt/QtPrintTarget.h"
#include "ui/Style.h"

#include <QApplication>

#include <exception>
#include <optional>

int main(int argc, char** argv) {
  vz::store::UseLargePagesForTheHeap();
  QApplication app(argc, argv);
  vz::ui::qt::SetUpApplication(app);

  vz::ui::qt::QtDialogs dialogs;

  // One program per data folder: held until the process ends.
  namespace store = vz::store;
  std::optional<store::FolderLock> lock;
  try {
    lock.emplace(store::FolderLock::Take(store::DataFolder()));
  } catch (const store::StoreError& e) {
    vz::ui::qt::ShowErrorBox(e.userMessage());
    return 1;
  }
  if (lock->state() == store::FolderLock::InUse) {
    dialogs.messageBox(store::FolderInUseText(store::DataFolder()), vz::ui::style::ProgramName,
                       vz::ui::MsgButtons::Ok, 1, vz::ui::MsgIcon::Critical);
    return 1;
  }
  if (lock->state() == store::FolderLock::NotLockable)
    dialogs.messageBox(store::FolderNotLockableText(store::DataFolder()), vz::ui::style::ProgramName,
                       vz::ui::MsgButtons::Ok, 1, vz::ui::MsgIcon::Exclamation);

  vz::ui::qt::QtPrintTarget printer(vz::ui::qt::QtPrintTarget::NotifyThrough(dialogs), {.usePrinter = true, .pdfFolder = {}, .showProgress = true});
  vz::Session session(dialogs, printer);
  try {
    vz::BuildAllForms(session);
  } catch (const std::exception& e) {
    vz::ui::qt::ShowErrorBox(QStringLiteral("程序内部错误：%1").arg(QString::fromLocal8Bit(e.what())));
    return 1;
  }

  vz::ui::qt::QtFrontEnd front(session.forms);
  front.setStop([&session] { session.quit(); });
  dialogs.beforeShow = [&front] { front.flush(); };

  front.run([&session] { vz::StartProgram(session); });
  if (front.ended()) return front.exitCode();
  if (!session.forms.activeForm()) {  // no window is visible
    vz::ui::qt::ShowErrorBox(QStringLiteral("程序没有可显示的窗口。"));
    return 1;
  }
  const int status = app.exec();
  return front.ended() ? front.exitCode() : status;
}
