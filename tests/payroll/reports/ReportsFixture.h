/*
 * Builds an eight-entry organisation whose code length, 2, 4 or 6 digits, places each entry, and
 * turns it into Person records with pay, deduction, net and attendance amounts. The window fixture
 * saves them before each test, blanks the label of record 3, clears the pending flag and unlocks,
 * and t() finds the pay tables window by its form name. The amounts sit on rounding edges (0.004,
 * -0.006), and one name is seven characters long for the cut to six.
 */
#pragma once
// A calculated month with an organisation written through the store:
//   01 工程部 / 0101 钢筋班 / 010101 张三 / 010102 欧阳修文正公 / 0102 李四四
//   02 后勤部门管理处 / 0201 王五 / 03 空部门 (no members)
// Item 3's name is blank; 张三 has a pay of 0.004 and a deduction of -0.006.

#include "payroll/PayrollData.h"
#include "payroll/PayrollFile.h"
#include "payroll/reports/qvz10.h"
#include "../WindowFixture.h"

namespace vz::payroll::testing {

struct FixtureEntry {
  const char* code;
  const char* name;
  double pay1, pay2, gross, ded1, ded2, net, attendance1;
};

// Each gross is pay1 + pay2 and each net is gross - ded1 - ded2; for 010101 that is 300.004 -
// (-0.006) = 300.01.
inline const FixtureEntry kEntries[] = {
    {"01", "工程部", 5000, 300, 5300, 250, 0, 5050, 0},
    {"0101", "钢筋班", 4000, 300, 4300, 200, 0, 4100, 0},
    {"010101", "张三", 0.004, 300, 300.004, 0, -0.006, 300.01, 21},
    {"010102", "欧阳修文正公", 4000, 0, 4000, 200, 0, 3800, 20.5},
    {"0102", "李四四", 1000, 0, 1000, 50, 0, 950, 22},
    {"02", "后勤部门管理处", 1234.5, 0, 1234.5, 0, 0, 1234.5, 0},
    {"0201", "王五", 1234.5, 0, 1234.5, 0, 0, 1234.5, 23},
    {"03", "空部门", 800, 0, 800, 40, 0, 760, 0},
};

inline std::vector<Person> FixtureOrganisation() {
  std::vector<Person> v;
  for (const auto& e : kEntries) {
    Person p;
    p.code = QString::fromUtf8(e.code);
    p.name = QString::fromUtf8(e.name);
    p.amounts[WagePay(1)] = e.pay1;
    p.amounts[WagePay(2)] = e.pay2;
    p.amounts[kGrossPay] = e.gross;
    p.amounts[DeductionAmount(1)] = e.ded1;
    p.amounts[DeductionAmount(2)] = e.ded2;
    p.amounts[kNetPay] = e.net;
    p.amounts[WageAttendance(1)] = e.attendance1;
    v.push_back(p);
  }
  return v;
}

class PayTablesWindow : public PayrollWindow {
 protected:
  void SetUp() override {
    PayrollWindow::SetUp();
    st().companyName = QStringLiteral("华建三公司");
    SaveOrganisation(files(), st(), FixtureOrganisation());
    // Record 3 is read, its label blanked and written back, which leaves item 3's heading empty in
    // the tests.
    auto r3 = rec(3);
    r3.itemLabel = QStringLiteral("");
    files().write(store::FilePayroll, 3, r3);
    WritePendingFlag(files(), st(), 0);
    unlock();
  }
  qvz10& t() { return run->s.forms.get<qvz10>(QStringLiteral("qvz10")); }
};

}  // namespace vz::payroll::testing
