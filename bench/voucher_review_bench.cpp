// The voucher situation table of qvz8 at the data model's limits: 32,766
// voucher lines (16,383 vouchers of two lines), 3,800 accounts, three
// categories: opening the window (chart, one pass over the voucher file,
// the order) and leaving it.
//
//   build/bench/vz_bench --benchmark_filter=VoucherReview

#include "ledger/vouchers/qvz8.h"
#include "store/MenuCodes.h"
#include "ui/UserInput.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vz;

void VoucherReviewOpenAtLimits(benchmark::State& state) {
  {
    bench::FullVoucherMonth month(false);
    Session& s = month.s;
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
