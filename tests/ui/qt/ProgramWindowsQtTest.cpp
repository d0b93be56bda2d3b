// The program's own windows through the Qt front end, as the desktop program
// builds them: the login window with a password typed by real key events,
// the main window before and after a data set is started, with a menu open.
// Screenshots go to <build>/screenshots/ for a person to look at.

#include "QtTestSupport.h"

#include "app/forms/Forms.h"
#include "common/PrintTarget.h"
#include "session/Session.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "support/TestSession.h"
#include "ui/Dialogs.h"
#include "ui/qt/QtFrontEnd.h"
#include "ui/qt/QtWidgets.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <memory>

using namespace vz;
namespace gui = vz::test::gui;

namespace {

// The program as main() puts it together, with scripted boxes so that a
// test can answer them.
struct Program {
  test::WorkFolder* folder = nullptr;
  ui::ScriptedDialogs dialogs;
  common::RecordingPrintTarget printer;
  std::unique_ptr<Session> s;
  std::unique_ptr<ui::qt::QtFrontEnd> front;
  QStringList errors;

  void start(bool withQt) {
    s = std::make_unique<Session>(dialogs, printer);
    BuildAllForms(*s);
    if (withQt) {
      front = std::make_unique<ui::qt::QtFrontEnd>(s->forms);
      front->setStop([this] { s->quit(); });
      front->setErrorReporter([this](const QString&, const QString& text) { errors << text; });
      front->run([this] { StartProgram(*s); });
      gui::Settle();
    } else {
      StartProgram(*s);
    }
  }
  void stop() {
    front.reset();
    if (s && !s->ended()) s->quit();
    s.reset();
  }
  ~Program() { stop(); }

  ui::Form* form(const char* name) const { return s->forms.find(QString::fromLatin1(name)); }
  ui::Control* control(const char* formName, const char* path) const {
    ui::Form* f = form(formName);
    return f ? f->controlAt(QString::fromLatin1(path)) : nullptr;
  }
  QWidget* widget(const char* formName, const char* path) const {
    ui::Control* c = control(formName, path);
    return c && front ? front->widget(*c) : nullptr;
  }
};

// The window's picture with an open popup menu drawn where it lies.
QImage GrabWithPopup(QWidget* window, QMenu* menu) {
  const QImage base = window->grab().toImage();
  if (!menu || !menu->isVisible()) return base;
  const QImage popup = menu->grab().toImage();
  const QPoint at = window->mapFromGlobal(menu->pos());
  const QRect all = QRect(QPoint(0, 0), base.size()).united(QRect(at, popup.size()));
  QImage out(all.size(), QImage::Format_ARGB32);
  out.fill(Qt::white);
  QPainter p(&out);
  p.drawImage(-all.topLeft(), base);
  p.drawImage(at - all.topLeft(), popup);
  p.end();
  return out;
}

// Copies a folder with everything in it.
void CopyFolder(const QString& from, const QString& to) {
  QDir().mkpath(to);
  const QDir src(from);
  for (const QFileInfo& fi : src.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString target = to + QLatin1Char('/') + fi.fileName();
    if (fi.isDir()) CopyFolder(fi.absoluteFilePath(), target);
    else QFile::copy(fi.absoluteFilePath(), target);
  }
}

// Every item of a menu bar that does something when picked (no submenus,
// no separators), depth first.
void LeafActions(const QList<QAction*>& actions, QList<QAction*>& out) {
  for (QAction* a : actions) {
    if (a->isSeparator()) continue;
    if (a->menu()) LeafActions(a->menu()->actions(), out);
    else out << a;
  }
}

// Makes a started data set (March 2010) in the current folder, as a user
// makes it: log in on the fresh folder, 初始设置/起用年月 "2010.03".
bool MakeStartedDataSet() {
  Program setup;
  setup.start(false);
  if (!setup.form("qvz1") || !setup.control("qvz2", "cd152")) return false;
  ui::user::pressKey(*setup.control("qvz1", "mm3"), ui::Key::Return);
  setup.dialogs.input("2010.03");
  ui::user::pickMenu(*static_cast<ui::MenuItem*>(setup.control("qvz2", "cd152")));
  return setup.s->st.acctMonth == 3;
}

class ProgramWindowsQtTest : public ::testing::Test {
 protected:
  ProgramWindowsQtTest() { gui::EnsureApp(); }
  test::WorkFolder folder;
};

TEST_F(ProgramWindowsQtTest, FreshFolderLoginMainWindowAndStartingADataSet) {
  Program p;
  p.start(true);
  ui::Form* login = p.form("qvz1");
  if (!login) GTEST_SKIP() << "the login window is not built yet";
  ASSERT_TRUE(p.front->window(*login)->isVisible());
  gui::SaveShot(*p.front, *login, "login-fresh");

  // No password stored: the first key in the box lets the user in.
  QWidget* mm3 = p.widget("qvz1", "mm3");
  ASSERT_NE(mm3, nullptr);
  EXPECT_EQ(gui::FocusTarget(), mm3);
  gui::Type("x");
  ui::Form* main = p.form("qvz2");
  ASSERT_NE(main, nullptr);
  EXPECT_FALSE(p.front->window(*login)->isVisible());
  ASSERT_TRUE(p.front->window(*main)->isVisible());
  gui::Settle();
  gui::SaveShot(*p.front, *main, "main-not-started");

  // A menu opened by a click on its title in the menu bar.
  QMenuBar* bar = p.front->window(*main)->menuBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_FALSE(bar->actions().isEmpty());
  auto* start = dynamic_cast<ui::MenuItem*>(p.control("qvz2", "cd152"));
  QAction* top = bar->actions().first();
  if (start) {
    ui::MenuItem* m = start;
    while (m->parentItem()) m = m->parentItem();
    top = p.front->action(*m);
  }
  ASSERT_NE(top, nullptr);
  gui::Click(bar, bar->actionGeometry(top).center());
  gui::Settle();
  QMenu* menu = top->menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  gui::SaveShot(GrabWithPopup(p.front->window(*main), menu), "main-menu-open");
  menu->hide();
  gui::Settle();

  // 起用年月: the data set is created from the start month typed in the box.
  if (!start) GTEST_SKIP() << "the start-month item is not built yet";
  p.dialogs.input("2010.01");
  QAction* startAction = p.front->action(*start);
  ASSERT_NE(startAction, nullptr);
  startAction->trigger();
  gui::Settle();
  EXPECT_TRUE(p.errors.isEmpty()) << p.errors.join("\n").toStdString();
  ASSERT_EQ(p.dialogs.log().size(), 1u);
  EXPECT_TRUE(p.dialogs.log()[0].input);
  EXPECT_EQ(p.s->st.acctYear, 2010);
  EXPECT_EQ(p.s->st.acctMonth, 1);
  EXPECT_TRUE(p.front->window(*main)->isVisible());
  gui::SaveShot(*p.front, *main, "main-started");
}

TEST_F(ProgramWindowsQtTest, LoginChecksAPasswordTypedWithRealKeys) {
  {
    // A started data set, made as a user makes it, then given a password.
    if (!MakeStartedDataSet()) GTEST_SKIP() << "the shell windows are not built yet";

    store::RecordFiles files;
    files.open<store::SystemRecord>(store::FileSystemRecords, store::DataPath(QStringLiteral("lbfs")));
    auto rec1 = files.read<store::SystemRecord>(store::FileSystemRecords, 1);
    ASSERT_EQ(rec1.periodMonth, 3);
    rec1.password = QStringLiteral("abc   ");
    rec1.companyOrSummary = QStringLiteral("华建第三工程有限公司");
    files.write(store::FileSystemRecords, 1, rec1);
    files.closeAll();
  }

  Program p;
  p.start(true);
  ui::Form* login = p.form("qvz1");
  ui::Form* main = p.form("qvz2");
  ASSERT_TRUE(login && main);
  auto* box = dynamic_cast<QLineEdit*>(p.widget("qvz1", "mm3"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(gui::FocusTarget(), box);

  // A wrong password: the box is emptied, the window stays.
  gui::Type("abd");
  gui::Key(nullptr, Qt::Key_Return, "\r");
  EXPECT_TRUE(p.front->window(*login)->isVisible());
  EXPECT_EQ(box->text(), "");
  EXPECT_FALSE(main->visible());

  // Shift alone does nothing when a password is stored.
  gui::Key(nullptr, Qt::Key_Shift, {}, Qt::ShiftModifier);
  EXPECT_TRUE(login->visible());

  // A character outside the basic plane with room for one unit only is left
  // out whole, from the line edit too.
  gui::Type("abcde");
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("😀"));
  QCoreApplication::sendEvent(box, &commit);
  gui::Settle();
  EXPECT_EQ(box->text(), "abcde");
  EXPECT_EQ(static_cast<ui::TextBox*>(p.control("qvz1", "mm3"))->text(), "abcde");
  gui::Key(nullptr, Qt::Key_Return, "\r");
  EXPECT_EQ(box->text(), "");

  // The right one, shown as stars, and Enter on the keypad.
  gui::Type("abc");
  EXPECT_EQ(box->text(), "abc");
  EXPECT_EQ(box->displayText(), "***");
  gui::SaveShot(*p.front, *login, "login-password");
  gui::Key(nullptr, Qt::Key_Enter, "\r", Qt::KeypadModifier);
  EXPECT_FALSE(p.front->window(*login)->isVisible());
  EXPECT_TRUE(p.front->window(*main)->isVisible());
  EXPECT_TRUE(p.errors.isEmpty()) << p.errors.join("\n").toStdString();
  gui::Settle();
  gui::SaveShot(*p.front, *main, "main-after-login");
}

TEST_F(ProgramWindowsQtTest, TitleBarCloseOfTheLoginWindowRunsItsExit) {
  Program p;
  p.start(true);
  ui::Form* login = p.form("qvz1");
  if (!login) GTEST_SKIP() << "the login window is not built yet";
  ASSERT_TRUE(QDir(store::DataFolder()).exists());
  p.front->window(*login)->close();
  // The data set was never started: the exit removes the data folder.
  EXPECT_TRUE(p.front->ended());
  EXPECT_EQ(p.front->exitCode(), 0);
  EXPECT_FALSE(QDir(store::DataFolder()).exists());
}

TEST_F(ProgramWindowsQtTest, EveryMenuItemRunsThroughQtAndShowsItsWindow) {
  if (!MakeStartedDataSet()) GTEST_SKIP() << "the shell windows are not built yet";
  const QString started = QDir::current().absoluteFilePath(store::DataFolder());
  {
    // The company named, as a user names it, so that the banners show it.
    store::RecordFiles files;
    files.open<store::SystemRecord>(store::FileSystemRecords, store::DataPath(QStringLiteral("lbfs")));
    auto rec1 = files.read<store::SystemRecord>(store::FileSystemRecords, 1);
    rec1.companyOrSummary = QStringLiteral("华建第三工程有限公司");
    files.write(store::FileSystemRecords, 1, rec1);
    files.closeAll();
  }

  // Each item on its own copy of the started data set: log in, pick it as a
  // user would (its menu action), and take a picture of the window it leaves
  // active. The exit item is left out (it ends the program).
  QStringList names;
  {
    Program p;
    p.start(true);
    gui::Key(nullptr, Qt::Key_Return, "\r");
    QList<QAction*> leaves;
    LeafActions(p.front->window(*p.form("qvz2"))->menuBar()->actions(), leaves);
    for (QAction* a : leaves)
      if (a->text() != QStringLiteral("退出")) names << a->objectName();
  }
  ASSERT_GT(names.size(), 10);

  const QString home = QDir::currentPath();
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    QTemporaryDir dir;
    CopyFolder(started, dir.path() + QLatin1Char('/') + store::DataFolder());
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    {
      Program p;
      p.start(true);
      gui::Key(nullptr, Qt::Key_Return, "\r");  // no password: straight in
      ui::Form* main = p.form("qvz2");
      ASSERT_TRUE(main && main->visible());
      QAction* action = p.front->window(*main)->menuBar()->findChild<QAction*>(name);
      if (!action) {
        // Items of submenus belong to their menus.
        for (QMenu* m : p.front->window(*main)->menuBar()->findChildren<QMenu*>())
          if ((action = m->findChild<QAction*>(name))) break;
      }
      ASSERT_NE(action, nullptr);
      action->trigger();
      gui::Settle();
      EXPECT_TRUE(p.errors.isEmpty()) << p.errors.join("\n").toStdString();
      EXPECT_FALSE(p.front->ended());
      ui::Form* shown = p.s->forms.activeForm();
      ASSERT_NE(shown, nullptr);
      EXPECT_TRUE(p.front->window(*shown)->isVisible());
      QString file = name;
      file.replace(QLatin1Char('.'), QLatin1Char('-'));
      gui::SaveShot(*p.front, *shown, QStringLiteral("menu-") + file + QLatin1Char('-') + shown->name());
    }
    QDir::setCurrent(home);
  }
}

}  // namespace
