// The payroll book at the data model's limit: 1,800 entries in three levels
// (18 departments of 9 teams of 10 employees), all 15 wage and 9 deduction
// items in use. Adding and deleting an entry, opening and leaving the item
// and personal-data panels, the calculation and the carry-forward.
//
//   build/bench/vz_bench --benchmark_filter=Payroll

#include "common/PrintTarget.h"
#include "payroll/Organisation.h"
#include "payroll/PayrollFile.h"
#include "payroll/qvz7.h"
#include "session/Session.h"
#include "store/BookFiles.h"
#include "store/MenuCodes.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "ui/Dialogs.h"
#include "ui/UserInput.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>


#include <vector>

namespace {

using namespace vz;
using namespace vz::payroll;

std::vector<Person> FullOrganisation() {
  std::vector<Person> v;
  auto add = [&](const QString& code) {
    Person p;
    p.code = code;
    p.name = QStringLiteral("名") + code;
    for (int j = 1; j <= kWageItems; ++j) {
      p.amounts[WageBase(j)] = 1000 + j;
      p.amounts[WageAttendance(j)] = 20 + j % 3;
      p.amounts[WageCoefficient(j)] = 1;
    }
    for (int i = 1; i <= kDeductionItems; ++i) p.amounts[DeductionInput(i)] = 10 * i;
    v.push_back(p);
  };
  for (int d = 1; d <= 18; ++d) {
    const QString dept = QStringLiteral("%1").arg(d, 2, 10, QChar(u'0'));
    add(dept);
    for (int t = 1; t <= 9; ++t) {
      const QString team = dept + QStringLiteral("%1").arg(t, 2, 10, QChar(u'0'));
      add(team);
      for (int e = 1; e <= 10; ++e) add(team + QStringLiteral("%1").arg(e, 2, 10, QChar(u'0')));
    }
  }
  return v;
}

ItemTable FullItems() {
  ItemTable t;
  for (int j = 1; j <= kWageItems; ++j) {
    t.wageItemNames[j] = QStringLiteral("工资%1").arg(j);
    t.wageDivisors[j] = 21.75;
    t.wageCoefficients[j] = 1;
  }
  for (int i = 1; i <= kDeductionItems; ++i) {
    t.deductionNames[i] = QStringLiteral("扣除%1").arg(i);
    t.deductionMethods[i] = i % 2 ? QStringLiteral("*") : QStringLiteral("-");
    t.deductionBases[i] = i == 5 ? QStringLiteral("2") : i < 5 ? QStringLiteral("1") : QStringLiteral("3");
    t.deductionObjects[i] = i == 4 ? QStringLiteral("q") : QStringLiteral("g");
    t.deductionValues[i] = i % 2 ? 0.01 * i : 0;
  }
  const double rates[] = {0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0};
  const double widths[] = {500, 1500, 3000, 15000, 20000, 20000, 20000, 20000, 0, 0};
  for (int k = 1; k <= kTaxBrackets; ++k) {
    t.taxRates[k] = rates[k - 1];
    t.bracketWidths[k] = widths[k - 1];
  }
  t.taxAllowance = 2000;
  return t;
}

// A session on a temporary folder with the full organisation in March 2010.
struct PayrollSession {
  bench::BenchFolder folder;
  ui::ScriptedDialogs dialogs;
  common::RecordingPrintTarget printer;
  Session s{dialogs, printer};
  qvz7& w = s.forms.make<qvz7>(s);

  explicit PayrollSession(int entries = kMaxEntries) {
    auto& st = s.st;
    auto& files = s.files;
    files.createFolder(store::DataFolder());
    files.open<store::PayrollMonthRecord>(store::FilePayrollMonths,
                                          store::DataPath(store::PayrollMonthsFileName));
    store::PayrollMonthRecord m1;
    m1.periodYear = 2010;
    m1.periodMonth = 3;
    m1.controlValue = 1;
    files.write(store::FilePayrollMonths, 1, m1);
    st.payMonthIndex = st.payLatestMonthIndex = 1;
    store::OpenPayrollFiles(st, files);
    SaveItemTable(files, st, FullItems());
    auto org = FullOrganisation();
    org.resize(static_cast<size_t>(entries));
    SaveOrganisation(files, st, org);
    st.payAdminUnlocked = -1;
  }
  void open(int code) {
    s.st.menuCode = code;
    w.Show();
  }
};

// Adding an employee near the top of 1,799 entries (sort, one write of every
// entry, counter, list rebuilt), then deleting it again (not timed).
void BM_PayrollAddEntry(benchmark::State& state) {
  PayrollSession ps(kMaxEntries - 1);
  ps.open(store::MenuPayrollStructure);
  for (auto _ : state) {
    ps.w.wb2.setText(QStringLiteral("010100"));
    ps.w.wb2_LostFocus();
    ps.w.wb1.setText(QStringLiteral("新员工"));
    ps.w.wb1_LostFocus();
    ps.w.an1_Click();
    state.PauseTiming();
    ui::user::select(ps.w.Li1, 2);
    ps.dialogs.yes();
    ps.w.an4_Click();
    state.ResumeTiming();
  }
  if (ps.s.st.payEntryNextRec != kMaxEntries) state.SkipWithError("organisation changed");
}
BENCHMARK(BM_PayrollAddEntry)->Unit(benchmark::kMillisecond);

// Deleting an employee of 1,800 entries (compaction, one write, counter,
// list rebuilt); the add back is not timed.
void BM_PayrollDeleteEntry(benchmark::State& state) {
  PayrollSession ps;
  ps.open(store::MenuPayrollStructure);
  for (auto _ : state) {
    state.PauseTiming();
    ui::user::select(ps.w.Li1, 2);
    ps.dialogs.yes();
    state.ResumeTiming();
    ps.w.an4_Click();
    state.PauseTiming();
    ps.w.wb2.setText(QStringLiteral("010101"));
    ps.w.wb2_LostFocus();
    ps.w.an1_Click();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PayrollDeleteEntry)->Unit(benchmark::kMillisecond);

// Opening and leaving the item-definition panel (the exit writes rows 1..81).
void BM_PayrollItemPanelOpenAndLeave(benchmark::State& state) {
  PayrollSession ps;
  for (auto _ : state) {
    ps.open(store::MenuPayrollItems);
    ps.w.an5_Click();
  }
}
BENCHMARK(BM_PayrollItemPanelOpenAndLeave)->Unit(benchmark::kMillisecond);

// Opening and leaving the personal-data panel with 1,620 persons listed
// (the exit writes every person back).
void BM_PayrollPersonalPanelOpenAndLeave(benchmark::State& state) {
  PayrollSession ps;
  for (auto _ : state) {
    ps.open(store::MenuPersonalData);
    ps.w.an6_Click();
  }
}
BENCHMARK(BM_PayrollPersonalPanelOpenAndLeave)->Unit(benchmark::kMillisecond);

// The calculation of 1,800 entries, written to the file.
void BM_PayrollCalculation(benchmark::State& state) {
  PayrollSession ps;
  for (auto _ : state) CalculateAndSave(ps.s.files, ps.s.st);
}
BENCHMARK(BM_PayrollCalculation)->Unit(benchmark::kMillisecond);

// The carry-forward of 1,800 entries into the next month.
void BM_PayrollCarryForward(benchmark::State& state) {
  PayrollSession ps;
  for (auto _ : state) CarryForward(ps.s.files, ps.s.st);
}
BENCHMARK(BM_PayrollCarryForward)->Unit(benchmark::kMillisecond);

}  // namespace

// ---- the pay tables (qvz10) ----------------------------------------------

#include "common/RecordingCanvas.h"
#include "payroll/reports/PayTablePrint.h"
#include "payroll/reports/qvz10.h"

namespace {

// Building and showing the level-1 table and a department's table of teams
// over 1,800 entries.
void BM_PayrollTablesBuildAndShow(benchmark::State& state) {
  PayrollSession ps;
  CalculateAndSave(ps.s.files, ps.s.st);
  auto& t = ps.s.forms.make<qvz10>(ps.s);
  for (auto _ : state) {
    ps.s.st.menuCode = store::MenuPayrollTable1;
    t.Show();
    t.an2_Click();
    ps.s.st.menuCode = store::MenuPayrollTable2;
    t.Show();
    ui::user::select(t.Li7, 3);
    t.an2_Click();
    t.an7_Click();
  }
}
BENCHMARK(BM_PayrollTablesBuildAndShow)->Unit(benchmark::kMillisecond);

// 1,800 persons in one-line rows, printed as a table and as slips, and a
// print-all run over every team, on the recording canvas.
PayTable Persons1800() {
  PayTable t;
  t.title = QStringLiteral("工资表");
  t.nameColumnTitle = QStringLiteral("姓 名");
  for (int r = 1; r <= kMaxEntries; ++r) {
    PayTableRow row;
    row.code = QStringLiteral("%1  ").arg(r, 6, 10, QChar(u'0'));
    row.name = ShortNameText(QStringLiteral("员工%1").arg(r));
    for (int j = 1; j <= 5; ++j) row.itemPay[j] = 100 * j + r;
    row.grossPay = row.netPay = 1500 + r;
    row.deduction[1] = 10;
    row.attendance[1] = 21;
    t.rows.push_back(row);
  }
  return t;
}

PrintContext Context() {
  PrintContext c;
  c.companyName = QStringLiteral("宏达建筑工程有限公司");
  c.year = 2010;
  c.month = 3;
  c.day = 28;
  for (int k = 1; k <= 5; ++k) c.itemNames[k] = QStringLiteral("工资%1").arg(k);
  c.itemNames[16] = QStringLiteral("扣除1");
  return c;
}

void BM_PayrollPrintTable1800(benchmark::State& state) {
  const PayTable t = Persons1800();
  const PrintContext c = Context();
  for (auto _ : state) {
    common::RecordingCanvas canvas;
    PrintPayTable(canvas, c, t);
    canvas.endDocument();
  }
}
BENCHMARK(BM_PayrollPrintTable1800)->Unit(benchmark::kMillisecond);

void BM_PayrollPrintSlips1800(benchmark::State& state) {
  const PayTable t = Persons1800();
  const PrintContext c = Context();
  for (auto _ : state) {
    common::RecordingCanvas canvas;
    PrintPaySlips(canvas, c, t);
    canvas.endDocument();
  }
}
BENCHMARK(BM_PayrollPrintSlips1800)->Unit(benchmark::kMillisecond);

void BM_PayrollPrintAllTeams(benchmark::State& state) {
  PayrollSession ps;
  CalculateAndSave(ps.s.files, ps.s.st);
  auto& t = ps.s.forms.make<qvz10>(ps.s);
  ps.s.st.menuCode = store::MenuPayrollTable3;
  t.Show();
  for (auto _ : state) {
    ps.dialogs.yes();
    t.dy3_Click();
  }
}
BENCHMARK(BM_PayrollPrintAllTeams)->Unit(benchmark::kMillisecond);

}  // namespace
