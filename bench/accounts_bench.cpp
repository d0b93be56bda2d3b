// The chart of accounts at its full size of 3,800 accounts: the roll-up
// into the parents when the opening-balance screen is left, and adding and
// deleting an account in the chart window.
//
//   build/bench/vz_bench --benchmark_filter=Accounts

#include "common/PrintTarget.h"
#include "ledger/accounts/Chart.h"
#include "ledger/accounts/ChartFile.h"
#include "ledger/accounts/qvz3.h"
#include "session/Session.h"
#include "store/MenuCodes.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "ui/Dialogs.h"
#include "ui/UserInput.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <vector>

namespace {

using namespace vz;
using store::AccountRecord;

// 100 level-1 accounts with 9 level-2 accounts of 3 level-3 accounts each
// (3,700 accounts), then 100 level-1 accounts without sub-accounts: 3,800.
std::vector<AccountRecord> FullChart() {
  std::vector<AccountRecord> v;
  v.reserve(ledger::kMaxAccounts);
  bench::ForEachFullChartAccount([&](const QString& code, bool, double amount) {
    AccountRecord r;
    r.accountCode = code;
    r.accountName = QStringLiteral("科目") + code;
    r.journalFlag = QStringLiteral(" ");
    r.managementFlag = v.size() % 7 == 0 ? QStringLiteral("x") : QStringLiteral(" ");
    if (amount > 0) r.openingDebit = amount;
    if (amount < 0) r.openingCredit = -amount;
    r.monthDebit = amount > 0 ? 10 : 0;
    r.priorCredit = 3;
    v.push_back(r);
  });
  return v;
}

// A session on a temporary folder with the full chart in its first month.
struct ChartSession {
  QTemporaryDir dir;
  ui::ScriptedDialogs dialogs;
  common::RecordingPrintTarget printer;
  Session s{dialogs, printer};
  ledger::qvz3& w = s.forms.make<ledger::qvz3>(s);

  explicit ChartSession(int accounts = ledger::kMaxAccounts) {
    auto& st = s.st;
    st.acctYear = 2010;
    st.acctMonth = 3;
    st.acctMonthIndex = 1;
    st.acctLatestMonthIndex = 1;
    st.level1CodeLength = 4;
    s.files.open<store::SystemRecord>(store::FileSystemRecords, dir.filePath("lbfs"));
    s.files.open<AccountRecord>(store::FileAccounts, dir.filePath("ZH2010.3"));
    s.files.open<store::VoucherLine>(store::FileVouchers, dir.filePath("PZ2010.3"));
    s.files.open<store::ManagementRecord>(store::FileManagement, dir.filePath("HG2010.3"));
    auto chart = FullChart();
    chart.resize(static_cast<size_t>(accounts));
    s.files.writeRange(store::FileAccounts, 1, chart);
    st.accountNextRec = static_cast<int>(chart.size()) + 1;
    st.voucherLineNextRec = 1;
  }
  void open(int code) {
    s.st.menuCode = code;
    w.Show();
  }
};

// The roll-up itself, in memory.
void BM_AccountsRollUpInMemory(benchmark::State& state) {
  ledger::Chart base(4);
  base.assign(FullChart());
  for (auto _ : state) {
    ledger::Chart chart = base;
    chart.rollUp();
    benchmark::DoNotOptimize(chart.at(0).closingDebit);
  }
}
BENCHMARK(BM_AccountsRollUpInMemory)->Unit(benchmark::kMillisecond);

// Leaving the opening-balance screen after a save: the roll-up over 3,800
// accounts, every record written once, the list emptied.
void BM_AccountsLeaveOpeningBalances(benchmark::State& state) {
  ChartSession cs;
  for (auto _ : state) {
    state.PauseTiming();
    cs.open(store::MenuOpeningBalances);
    ui::user::select(cs.w.Li1, 5);
    cs.w.wb3.setText(QStringLiteral("123.45"));
    cs.w.wb3_LostFocus();
    cs.w.an1_Click();
    state.ResumeTiming();
    cs.w.an3_Click();
  }
}
BENCHMARK(BM_AccountsLeaveOpeningBalances)->Unit(benchmark::kMillisecond);

// Adding an account near the top of a chart of 3,799 accounts, making it
// 3,800 (every later record moves).
void BM_AccountsAdd(benchmark::State& state) {
  ChartSession cs(ledger::kMaxAccounts - 1);
  cs.open(store::MenuAccountEdit);
  for (auto _ : state) {
    cs.w.wb2.setText(QStringLiteral("1001"));
    cs.w.wb2_LostFocus();
    cs.w.wb1.setText(QStringLiteral("新科目"));
    cs.w.wb1_LostFocus();
    cs.w.an1_Click();
    state.PauseTiming();
    ui::user::select(cs.w.Li1, cs.w.chart().find(QStringLiteral("1001")));
    cs.dialogs.yes();
    cs.w.an4_Click();
    state.ResumeTiming();
  }
  if (cs.s.st.accountNextRec != ledger::kMaxAccounts) state.SkipWithError("chart changed");
}
BENCHMARK(BM_AccountsAdd)->Unit(benchmark::kMillisecond);

// Deleting an account near the top of the chart.
void BM_AccountsDelete(benchmark::State& state) {
  ChartSession cs(ledger::kMaxAccounts - 1);
  cs.open(store::MenuAccountEdit);
  for (auto _ : state) {
    state.PauseTiming();
    cs.w.wb2.setText(QStringLiteral("1001"));
    cs.w.wb2_LostFocus();
    cs.w.an1_Click();
    ui::user::select(cs.w.Li1, cs.w.chart().find(QStringLiteral("1001")));
    cs.dialogs.yes();
    state.ResumeTiming();
    cs.w.an4_Click();
  }
  if (cs.s.st.accountNextRec != ledger::kMaxAccounts) state.SkipWithError("chart changed");
}
BENCHMARK(BM_AccountsDelete)->Unit(benchmark::kMillisecond);

}  // namespace
