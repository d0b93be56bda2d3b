// The voucher situation table of qvz8 at the data model's limits: 32,766
// voucher lines (16,383 vouchers of two lines), 3,800 accounts, three
// categories: opening the window (chart, one pass over the voucher file,
// the order) and leaving it.
//
//   build/bench/vz_bench --benchmark_filter=VoucherReview

#include "common/PrintTarget.h"
#include "ledger/vouchers/VoucherForms.h"
#include "ledger/vouchers/qvz8.h"
#include "session/Session.h"
#include "store/MenuCodes.h"
#include "ui/Dialogs.h"
#include "ui/UserInput.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>


namespace {

using namespace vz;

void VoucherReviewOpenAtLimits(benchmark::State& state) {
  {
    bench::BenchFolder folder;
    ui::ScriptedDialogs dialogs;
    common::RecordingPrintTarget printer;
    Session s(dialogs, printer);
    bench::OpenFullVoucherMonth(s, false);
    ledger::RegisterVoucherForms(s);
    auto& w = s.forms.get<ledger::qvz8>(QStringLiteral("qvz8"));
    s.st.menuCode = store::MenuVoucherBrowse;
    for (auto _ : state) {
      w.Show();
      ui::user::click(w.an4);
    }
  }
}
BENCHMARK(VoucherReviewOpenAtLimits)->Unit(benchmark::kMillisecond);

}  // namespace
