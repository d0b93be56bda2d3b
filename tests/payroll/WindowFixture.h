#pragma once
// The whole program on a fresh folder with a data set started in March 2010,
// logged in; the payroll window is opened through the main menu.

#include "PayrollFixture.h"

#include "payroll/qvz7.h"
#include "shell/ShellFixture.h"
#include "store/MenuCodes.h"

namespace vz::payroll::testing {

class PayrollWindow : public ::testing::Test {
 protected:
  test::WorkFolder folder;
  std::unique_ptr<test::ProgramRun> run = std::make_unique<test::ProgramRun>();

  void SetUp() override {
    run->startAndLogIn();
    run->startDataSet(QStringLiteral("2010.03"));
  }
  Session& s() { return run->s; }
  store::SharedState& st() { return run->s.st; }
  store::RecordFiles& files() { return run->s.files; }
  qvz7& w() { return run->s.forms.get<qvz7>(QStringLiteral("qvz7")); }
  ui::ScriptedDialogs& dialogs() { return run->dialogs; }

  // Picks a menu item of the main window (cd71, cd721 ...).
  void pick(const char* item) { run->pick(item); }
  // Gives the (empty) administrator password.
  void unlock() {
    pick("cd71");
    ui::user::pressKey(w().wb29, ui::Key::Return);
  }
  void typeEnter(ui::TextBox& b, const QString& text) {
    ui::user::clear(b);
    ui::user::type(b, text);
    ui::user::pressKey(b, ui::Key::Return);
  }
  // On the structure panel: code, Enter, name, Enter, 保 存.
  void add(const QString& code, const QString& name) {
    typeEnter(w().wb2, code);
    typeEnter(w().wb1, name);
    ui::user::click(w().an1);
  }
  // Sets up an organisation through the structure panel and leaves it.
  void organise(const QStringList& codesAndNames) {
    pick("cd721");
    for (int i = 0; i + 1 < codesAndNames.size(); i += 2) add(codesAndNames[i], codesAndNames[i + 1]);
    ui::user::click(w().an3);
  }
  store::PayrollRecord rec(int r) { return files().read<store::PayrollRecord>(store::FilePayroll, r); }
  store::PayrollMonthRecord month(int r) {
    return files().read<store::PayrollMonthRecord>(store::FilePayrollMonths, r);
  }
  QStringList fileCodes() {
    QStringList out;
    for (int r = 1; r < st().payEntryNextRec; ++r) out << rec(r).entryCode.trimmed();
    return out;
  }
  bool mainShown() { return run->main().visible() && !w().visible(); }
};

}  // namespace vz::payroll::testing
