#pragma once
// The whole program on a fresh folder with a data set started in March 2010,
// logged in; the payroll window is opened through the main menu.

#include "PayrollFixture.h"

#include "payroll/PayrollFile.h"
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
  // A month as a payroll clerk enters it and the program calculates it:
  // two departments with their teams and six employees, the funds and
  // insurances as rates of the gross pay, each employee's base pay and days
  // typed on the personal sheet (基本工资, 病假工资, 绩效奖, 交通补助), then
  // 工资计算.
  void enterCalculatedMonth() {
    organise({"01", "工程部", "0101", "钢筋班", "010101", "张三", "010102", "欧阳文华", "0102", "木工班",
              "010201", "王五", "02", "后勤部", "0201", "赵六", "0202", "孙七", "03", "财务科", "0301",
              "李会计"});
    ItemTable items = ReadItemTable(files());
    const double rates[] = {0, 0.07, 0.02, 0.08};  // 住房公积, 医疗保险, 养老保险
    for (int i = 1; i <= 3; ++i) items.deductionValues[i] = rates[i];
    SaveItemTable(files(), st(), items);
    // The item sheet opened and left once, as a clerk checks it: it gives
    // every item its coefficient.
    pick("cd722");
    ui::user::click(w().an5);
    struct Pay {
      double base, days, sickDays, bonus, travel;
    } const pays[] = {{3200, 21, 0, 800, 200}, {2950, 19.5, 1.5, 650, 200}, {3100, 22, 0, 720, 200},
                      {2600, 21, 0, 300, 150}, {2480, 20, 1, 300, 150},   {3650, 21, 0, 900, 200}};
    pick("cd731");
    int k = 0;
    for (const Pay& p : pays) {
      ui::user::select(w().Li5, k++);
      const std::pair<ui::TextBox*, double> cells[] = {
          {&w().db(1), p.base}, {&w().dc(1), p.days}, {&w().db(2), p.base}, {&w().dc(2), p.sickDays},
          {&w().db(6), p.bonus}, {&w().dc(6), 1},     {&w().db(10), p.travel}, {&w().dc(10), 1}};
      for (const auto& [box, value] : cells) {
        if (value != 0) typeEnter(*box, QString::number(value));
      }
    }
    ui::user::click(w().an6);
    dialogs().yes();
    pick("cd732");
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
