// The voucher window qvz4 opened at the data model's limits: 3,800 accounts,
// 2,000 units and 2,000 items, 32,766 voucher lines (16,383 vouchers of two
// lines) in three categories, the month posted. One opening is the
// activation: the chart look-up, the lists, the month checked for its
// posting (nothing written), one pass over the voucher file for the index,
// its order and the list Li1.
//
//   build/bench/vz_bench --benchmark_filter=VoucherEntry

#include "common/PrintTarget.h"
#include "ledger/vouchers/VoucherForms.h"
#include "ledger/vouchers/qvz4.h"
#include "session/Session.h"
#include "store/MenuCodes.h"
#include "ui/Dialogs.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vz;

void VoucherEntryOpenAtLimits(benchmark::State& state) {
  bench::BenchFolder folder;
  {
    ui::ScriptedDialogs dialogs;
    common::RecordingPrintTarget printer;
    Session s(dialogs, printer);
    bench::OpenFullVoucherMonth(s, true);
    ledger::RegisterVoucherForms(s);
    auto& w = s.forms.get<ledger::qvz4>(QStringLiteral("qvz4"));
    s.st.menuCode = store::MenuVoucherEdit;
    w.Show();  // the first opening posts the month
    for (auto _ : state) w.Form_Activate();
    state.counters["vouchers"] = static_cast<double>(w.index.size());
  }
}
BENCHMARK(VoucherEntryOpenAtLimits)->Unit(benchmark::kMillisecond);

}  // namespace
