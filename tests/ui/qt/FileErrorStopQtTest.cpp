// A file that cannot be written while an event procedure runs, through the
// real program's windows and Qt's event loop: the error box names the file,
// the windows go away before it, every file is closed, the event loop ends
// with status 1, and the data set is left as it was before the pick.

#include "QtTestSupport.h"

#include "app/forms/Forms.h"
#include "common/PrintTarget.h"
#include "session/Session.h"
#include "store/FaultyFileLayer.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "support/TestSession.h"
#include "ui/Dialogs.h"
#include "ui/qt/QtFrontEnd.h"
#include "ui/qt/QtWidgets.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMessageBox>
#include <QTimer>

#include <cerrno>
#include <cstring>

using namespace vz;
namespace gui = vz::test::gui;

namespace {

TEST(FileErrorStopQtTest, AWriteThatFailsInAMenuPickStopsTheProgramInOrder) {
  gui::EnsureApp();
  test::WorkFolder folder;
  store::FaultyFileLayer layer;
  ui::ScriptedDialogs dialogs;  // the start month; the error box is Qt's own
  common::RecordingPrintTarget printer;
  Session s(dialogs, printer, layer);
  BuildAllForms(s);
  ui::qt::QtFrontEnd front(s.forms);
  front.setStop([&s] { s.quit(); });  // as the program wires it
  front.run([&s] { StartProgram(s); });
  gui::Settle();

  gui::Key(nullptr, Qt::Key_Return, "\r");  // no password yet: straight in
  ui::Form& main = s.forms.get(QStringLiteral("qvz2"));
  ASSERT_TRUE(main.visible());
  auto* startItem = dynamic_cast<ui::MenuItem*>(main.controlAt(QStringLiteral("cd152")));  // 起用年月
  ASSERT_NE(startItem, nullptr);
  QAction* action = front.action(*startItem);
  ASSERT_NE(action, nullptr);

  // Every write fails from now on, as on a full disk.
  dialogs.input(QStringLiteral("2010.03"));
  layer.arm(1, store::FaultyFileLayer::Mode::FailFromThenOn, ENOSPC, store::FaultyFileLayer::Call::Write);

  QString shown;
  bool windowsGone = false;
  gui::WhenOpen([&](QWidget* box) {
    if (auto* mb = qobject_cast<QMessageBox*>(box)) shown = mb->text();
    windowsGone = !front.window(main)->isVisible();
    gui::Key(nullptr, Qt::Key_Return, "\r");
  });
  QTimer pick, timeout;
  pick.setSingleShot(true);
  timeout.setSingleShot(true);
  QObject::connect(&pick, &QTimer::timeout, action, &QAction::trigger);
  QObject::connect(&timeout, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  pick.start(0);
  timeout.start(20000);
  const int status = QApplication::exec();
  timeout.stop();
  EXPECT_TRUE(layer.fired());
  layer.disarm();

  EXPECT_EQ(status, 1);
  EXPECT_TRUE(shown.contains(store::DataFolder() + QLatin1Char('/'))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << shown.toStdString();
  EXPECT_TRUE(windowsGone);
  EXPECT_TRUE(front.ended());
  EXPECT_EQ(front.exitCode(), 1);
  EXPECT_TRUE(s.ended());
  for (int n = store::FileAccounts; n <= store::FileTempNext; ++n)
    EXPECT_FALSE(s.files.isOpen(store::FileNo(n))) << "file number " << n;
  for (ui::Form* f : s.forms.all()) EXPECT_FALSE(front.window(*f)->isVisible()) << f->name().toStdString();

  // The data set still reads as never started: nothing took effect.
  store::RecordFiles check;
  check.open<store::SystemRecord>(store::FileSystemRecords, store::DataPath(QStringLiteral("lbfs")));
  EXPECT_EQ(check.read<store::SystemRecord>(store::FileSystemRecords, 1).periodMonth, 0);
  check.closeAll();
}

}  // namespace
