// The financial statements on a chart of 3,800 accounts with every leaf
// posted: the balance-sheet and income-statement evaluations, and opening
// the balance-sheet window (load, leaf table, grid).
//
//   build/bench/vz_bench --benchmark_filter=Statement

#include "common/PrintTarget.h"
#include "ledger/statements/BalanceSheet.h"
#include "ledger/statements/IncomeStatement.h"
#include "ledger/statements/StatementForms.h"
#include "ledger/statements/qvz12.h"
#include "ledger/statements/qvz13.h"
#include "session/Session.h"
#include "shell/DefaultTables.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "ui/Dialogs.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace vz;
using namespace vz::ledger;

// 100 level-1 accounts with 9 level-2 accounts of 3 level-3 accounts each,
// then 100 level-1 accounts without sub-accounts: 3,800 accounts, 2,800
// leaves, each with a balance on one side or the other.
std::vector<MonthAccount> FullMonth() {
  std::vector<MonthAccount> v;
  bench::ForEachFullChartAccount([&](const QString& code, bool, double net) {
    MonthAccount a;
    a.code = code;
    if (net > 0) a.closingDebit = a.openingDebit = net;
    else a.closingCredit = a.openingCredit = -net;
    a.monthDebit = 10;
    a.monthCredit = 7;
    a.priorDebit = 3;
    v.push_back(a);
  });
  return v;
}

// Every row side full: twelve terms of 60 characters over the level-1 codes.
BalanceSheetInput FullFormulas() {
  BalanceSheetInput in;
  int k = 0;
  for (int r = 2; r <= kBalanceRows; ++r)
    for (BalanceTexts* side : {&in.leftFormulas, &in.rightFormulas}) {
      QString f;
      for (int t = 0; t < 12; ++t, ++k)
        f += (t % 3 == 0 ? u'+' : t % 3 == 1 ? u'#' : u'-') + QString::number(1000 + (k % 100) * 10);
      (*side)[r] = f;
    }
  return in;
}

void StatementBalanceSheetEvaluation(benchmark::State& state) {
  const LeafTable leaves(FullMonth(), 4);
  BalanceSheetInput in = FullFormulas();
  in.yearStartCase = true;
  for (auto _ : state) benchmark::DoNotOptimize(EvaluateBalanceSheet(in, leaves));
}
BENCHMARK(StatementBalanceSheetEvaluation)->Unit(benchmark::kMillisecond);

void StatementLeafTable(benchmark::State& state) {
  const auto month = FullMonth();
  for (auto _ : state) benchmark::DoNotOptimize(LeafTable(month, 4));
}
BENCHMARK(StatementLeafTable)->Unit(benchmark::kMillisecond);

void StatementIncomeEvaluation(benchmark::State& state) {
  const IncomeAccounts accounts(FullMonth());
  IncomeTexts f;
  for (int r = 1; r <= kIncomeRows; ++r)
    for (int t = 0; t < 12; ++t) f[r] += u'+' + QString::number(6000 + (r * 12 + t) % 100);
  for (auto _ : state) benchmark::DoNotOptimize(EvaluateIncomeStatement(f, accounts, 4));
}
BENCHMARK(StatementIncomeEvaluation)->Unit(benchmark::kMillisecond);

// Opening and leaving the balance-sheet and income-statement windows on the
// full chart (files in memory, as the store keeps them).
void StatementWindowsOpen(benchmark::State& state) {
  {
    bench::BenchFolder folder;
    ui::ScriptedDialogs dialogs;
    common::RecordingPrintTarget printer;
    Session s(dialogs, printer);
    s.files.createFolder(store::DataFolder());
    s.st.acctYear = 2010;
    s.st.acctMonth = 3;
    s.st.level1CodeLength = 4;
    s.files.open<store::SystemRecord>(store::FileSystemRecords, store::DataPath("lbfs"));
    s.files.open<store::AccountRecord>(store::FileAccounts,
                                       store::MonthFilePath(store::StemAccounts, 2010, 3));
    s.files.open<store::StatementRow>(store::FileStatementRows,
                                      store::MonthFilePath(store::StemStatementRows, 2010, 3));
    shell::WriteDefaultStatementRows(s.files);
    const auto month = FullMonth();
    std::vector<store::AccountRecord> recs;
    for (const auto& a : month) {
      store::AccountRecord r;
      r.accountCode = a.code;
      r.closingDebit = a.closingDebit;
      r.closingCredit = a.closingCredit;
      recs.push_back(r);
    }
    s.files.writeRange(store::FileAccounts, 1, recs);
    s.st.accountNextRec = static_cast<int>(recs.size()) + 1;
    RegisterStatementForms(s);
    auto& bs = s.forms.get<qvz12>(QStringLiteral("qvz12"));
    auto& is = s.forms.get<qvz13>(QStringLiteral("qvz13"));
    for (auto _ : state) {
      bs.Show();
      bs.Hide();
      is.Show();
      is.Hide();
    }
  }
}
BENCHMARK(StatementWindowsOpen)->Unit(benchmark::kMillisecond);

}  // namespace
