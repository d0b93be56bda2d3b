// The main window's panels, notices and a placeholder window as the desktop
// shows them, with a menu item picked by a real mouse click. Screenshots go
// to <build>/screenshots/shell-*.png.

#include "QtTestSupport.h"

#include "app/forms/Forms.h"
#include "common/PrintTarget.h"
#include "session/Session.h"
#include "shell/qvz2.h"
#include "support/TestSession.h"
#include "ui/Dialogs.h"
#include "ui/UserInput.h"
#include "ui/qt/QtFrontEnd.h"
#include "ui/qt/QtWidgets.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <memory>

using namespace vz;
namespace gui = vz::test::gui;

namespace {

class ShellScreens : public ::testing::Test {
 protected:
  ShellScreens() {
    gui::EnsureApp();
    BuildAllForms(s);
    front = std::make_unique<ui::qt::QtFrontEnd>(s.forms);
    front->setStop([this] { s.quit(); });
    front->setErrorReporter([this](const QString&, const QString& text) { errors << text; });
    front->run([this] { StartProgram(s); });
    gui::Settle();
  }
  ~ShellScreens() override {
    front.reset();
    if (!s.ended()) s.quit();
  }

  shell::qvz2& main() { return s.forms.get<shell::qvz2>(QStringLiteral("qvz2")); }
  QWidget* mainWindow() { return front->window(main()); }

  // Logs in and starts March 2010, with a company name.
  void startDataSet() {
    ui::user::pressKey(*s.forms.get(QStringLiteral("qvz1")).controlAt(QStringLiteral("mm3")), ui::Key::Return);
    dialogs.input(QStringLiteral("2010.03"));
    ui::user::pickMenu(main().menuItem(QStringLiteral("cd152")));
    s.st.companyName = QStringLiteral("华建第三工程有限公司");
    main().Form_Activate();
    gui::Settle();
  }

  // Picks a menu item as a user does: a click on its menu's title in the
  // menu bar opens the menu, then the item is chosen.
  void pick(const char* name) {
    ui::MenuItem* item = &main().menuItem(QString::fromLatin1(name));
    ui::MenuItem* topItem = item;
    while (topItem->parentItem()) topItem = topItem->parentItem();
    QMenuBar* bar = front->window(main())->menuBar();
    QAction* top = front->action(*topItem);
    ASSERT_NE(top, nullptr);
    gui::Click(bar, bar->actionGeometry(top).center());
    gui::Settle();
    if (top->menu()) {
      front->action(*item)->trigger();
      top->menu()->hide();
    }
    gui::Settle();
  }

  test::WorkFolder folder;
  ui::ScriptedDialogs dialogs;
  common::RecordingPrintTarget printer;
  Session s{dialogs, printer};
  std::unique_ptr<ui::qt::QtFrontEnd> front;
  QStringList errors;
};

TEST_F(ShellScreens, PanelsNoticesAndAPlaceholderWindow) {
  startDataSet();
  ASSERT_TRUE(mainWindow()->isVisible());
  gui::SaveShot(*front, main(), "shell-main-started");

  pick("cd16");  // 结转至下月: the password panel
  ASSERT_TRUE(main().fm1.visible());
  gui::SaveShot(*front, main(), "shell-password-panel");

  pick("cd46");  // the month list replaces the password panel
  EXPECT_FALSE(main().fm1.visible());
  ASSERT_TRUE(main().Fm2.visible());
  gui::SaveShot(*front, main(), "shell-month-list");
  main().ClearMonthList();

  pick("cd156");
  ASSERT_TRUE(main().Fm3.visible());
  gui::SaveShot(*front, main(), "shell-history-years");
  main().Fm3.setVisible(false);

  pick("cd151");
  ASSERT_TRUE(main().bq1.visible());
  gui::SaveShot(*front, main(), "shell-company-name");
  main().bq1.setVisible(false);

  s.st.payAdminUnlocked = -1;
  s.st.payCalcPending = -1;
  pick("cd741");
  ASSERT_TRUE(main().wz1.visible());
  gui::SaveShot(*front, main(), "shell-notice");

  pick("cd21");
  ui::Form& voucher = s.forms.get(QStringLiteral("qvz4"));
  ASSERT_TRUE(front->window(voucher)->isVisible());
  gui::SaveShot(*front, voucher, "shell-placeholder");
  ui::user::click(*voucher.controlAt(QStringLiteral("an3")));
  gui::Settle();
  EXPECT_TRUE(mainWindow()->isVisible());
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

}  // namespace
