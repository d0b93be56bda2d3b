// The prints of qvz10: the pay table (dy2), the pay slips (dy1), and both
// for every listed unit in one job (dy3, dy4). The layouts are PayTablePrint.

#include "payroll/reports/qvz10.h"

#include "common/PageCanvas.h"
#include "common/PrintTarget.h"
#include "payroll/reports/PayTablePrint.h"
#include "session/Session.h"
#include "store/MenuCodes.h"
#include "store/SharedState.h"
#include "ui/Dialogs.h"

namespace vz::payroll {

using namespace store;

namespace {

int LevelOf(int menuCode) {
  return menuCode == MenuPayrollTable2 ? 2 : menuCode == MenuPayrollTable3 ? 3 : 1;
}

}  // namespace

PrintContext qvz10::printContext() const {
  const SharedState& st = s_.st;
  PrintContext c;
  c.companyName = st.companyName;
  c.level = LevelOf(st.menuCode);
  c.year = st.payYear;
  c.month = st.payMonth;
  c.day = tableDay;
  c.itemNames = itemNames;
  c.signatories = {wb2.text(), wb3.text(), wb4.text()};
  return c;
}

void qvz10::dy1_Click() {
  if (!s_.dialogs.confirm(QStringLiteral("确实要打印吗？"), QStringLiteral("打印工资条"),
                          ui::MsgButtons::YesNo, 1, ui::MsgIcon::None))
    return;
  auto canvas = s_.printer.startJob(QStringLiteral("工资条"));
  PrintPaySlips(*canvas, printContext(), table);
  canvas->newPage();
  canvas->endDocument();
}

void qvz10::dy2_Click() {
  if (!s_.dialogs.confirm(QStringLiteral("确实要打印吗？"), QStringLiteral("打印工资表"),
                          ui::MsgButtons::YesNo, 1, ui::MsgIcon::None))
    return;
  auto canvas = s_.printer.startJob(QStringLiteral("工资表"));
  PrintPayTable(*canvas, printContext(), table);
  canvas->newPage();
  canvas->endDocument();
}

// Every listed unit in one job, each on a page of its own: the tables (dy3)
// or the slips of the units whose table is one of persons (dy4).
void qvz10::printAll(bool slips) {
  const int level = LevelOf(s_.st.menuCode);
  if (level == 1) return;
  if (!s_.dialogs.confirm(QStringLiteral("确实要全部打印吗？"),
                          slips ? QStringLiteral("打印工资条") : QStringLiteral("打印工资表"),
                          ui::MsgButtons::YesNo, 2, ui::MsgIcon::None))
    return;
  auto canvas = s_.printer.startJob(slips ? QStringLiteral("工资条") : QStringLiteral("工资表"));
  const PrintContext context = printContext();
  for (const ListedUnit& unit : units) {
    const PayTable t = UnitTable(entryRows, attendance, level, unit);
    if (slips && !t.slips) continue;
    if (slips) PrintPaySlips(*canvas, context, t);
    else PrintPayTable(*canvas, context, t);
    canvas->newPage();
  }
  canvas->endDocument();
}

void qvz10::dy3_Click() { printAll(false); }
void qvz10::dy4_Click() { printAll(true); }

}  // namespace vz::payroll
