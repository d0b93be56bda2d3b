// The voucher window qvz4 at the data model's limits: 3,800 accounts, 2,000
// units and 2,000 items, 32,766 voucher lines (16,383 vouchers of two lines)
// in three categories, the month posted.
// - Open: the activation: the chart look-up, the lists, the month checked
//   for its posting (nothing written), one pass over the voucher file for
//   the index, its order and the list Li1.
// - SaveCorrection: the middle voucher loaded, both amounts changed, 保存
//   (its lines rewritten in place, its list entry updated).
// - Leave: 退出 after such a correction: the month posted again and the
//   vacant numbers found.
//
//   build/bench/vz_bench --benchmark_filter=VoucherEntry

#include "ledger/vouchers/qvz4.h"
#include "store/MenuCodes.h"
#include "ui/UserInput.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vz;

// The voucher screen open on the full month of bench::OpenFullVoucherMonth.
struct OpenVoucherScreen : bench::FullVoucherMonth {
  ledger::qvz4* w = nullptr;
  OpenVoucherScreen() : FullVoucherMonth(true) {
    w = &s.forms.get<ledger::qvz4>(QStringLiteral("qvz4"));
    s.st.menuCode = store::MenuVoucherEdit;
    w->Show();  // the first opening posts the month
  }
  // The middle voucher loaded and both of its amounts changed (alternating
  // between two values, so that every save writes).
  void correctMiddleVoucher(int round) {
    ui::user::select(w->Li1, w->index.size() / 2);
    const QString amount = round % 2 ? QStringLiteral("1234.56") : QStringLiteral("4321.5");
    ui::user::clear(w->wb6(1));
    ui::user::type(w->wb6(1), amount);
    ui::user::pressKey(w->wb6(1), ui::Key::Return);
    ui::user::clear(w->wb7(2));
    ui::user::type(w->wb7(2), amount);
    ui::user::pressKey(w->wb7(2), ui::Key::Return);
    dialogs.yes();
  }
};

void VoucherEntrySaveCorrectionAtLimits(benchmark::State& state) {
  OpenVoucherScreen o;
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    o.correctMiddleVoucher(++round);
    state.ResumeTiming();
    ui::user::click(o.w->an1);
  }
}
BENCHMARK(VoucherEntrySaveCorrectionAtLimits)->Unit(benchmark::kMillisecond);

void VoucherEntryLeaveAfterCorrectionAtLimits(benchmark::State& state) {
  OpenVoucherScreen o;
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    o.w->Form_Activate();
    o.correctMiddleVoucher(++round);
    ui::user::click(o.w->an1);
    state.ResumeTiming();
    ui::user::click(o.w->an3);
  }
}
BENCHMARK(VoucherEntryLeaveAfterCorrectionAtLimits)->Unit(benchmark::kMillisecond);

void VoucherEntryOpenAtLimits(benchmark::State& state) {
  OpenVoucherScreen o;
  for (auto _ : state) o.w->Form_Activate();
  state.counters["vouchers"] = static_cast<double>(o.w->index.size());
}
BENCHMARK(VoucherEntryOpenAtLimits)->Unit(benchmark::kMillisecond);

}  // namespace
