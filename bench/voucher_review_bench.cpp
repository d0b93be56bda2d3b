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

void VoucherReviewOpenAtLimits(benchmark::State& state) {
  {
    bench::BenchFolder folder;
    ui::ScriptedDialogs dialogs;
    common::RecordingPrintTarget printer;
    Session s(dialogs, printer);
    auto& st = s.st;
    s.files.createFolder(store::DataFolder());
    st.acctYear = 2010;
    st.acctMonth = 3;
    st.level1CodeLength = 4;
    s.files.open<store::SystemRecord>(store::FileSystemRecords, store::DataPath("lbfs"));
    s.files.open<store::AccountRecord>(store::FileAccounts,
                                       store::MonthFilePath(store::StemAccounts, 2010, 3));
    s.files.open<store::VoucherLine>(store::FileVouchers,
                                     store::MonthFilePath(store::StemVouchers, 2010, 3));
    std::vector<store::AccountRecord> accounts;
    std::vector<QString> leaves;
    bench::ForEachFullChartAccount([&](const QString& code, bool leaf, double) {
      store::AccountRecord r;
      r.accountCode = code;
      r.accountName = QStringLiteral("科目") + code;
      accounts.push_back(r);
      if (leaf) leaves.push_back(code);
    });
    s.files.writeRange(store::FileAccounts, 1, accounts);
    st.accountNextRec = static_cast<int>(accounts.size()) + 1;
    const char* categories[] = {"收", "付", "转"};
    for (int c = 0; c < 3; ++c) {
      store::SystemRecord rec = s.files.read<store::SystemRecord>(store::FileSystemRecords, c + 1);
      rec.categoryName = QString::fromUtf8(categories[c]);
      s.files.write(store::FileSystemRecords, c + 1, rec);
    }
    st.voucherCategoryNextRec = 4;
    std::vector<store::VoucherLine> lines;
    for (int v = 0; v < 16383; ++v) {
      for (int k = 0; k < 2; ++k) {
        store::VoucherLine l;
        l.category = QString::fromUtf8(categories[v % 3]);
        l.voucherNumber = static_cast<int16_t>(16383 - v);
        l.day = static_cast<int16_t>(1 + v % 28);
        l.summary = QStringLiteral("摘要");
        l.accountCode = leaves[static_cast<size_t>((v * 7 + k) % leaves.size())];
        (k == 0 ? l.debit : l.credit) = 100 + v;
        lines.push_back(l);
      }
    }
    s.files.writeRange(store::FileVouchers, 1, lines);
    st.voucherLineNextRec = static_cast<int>(lines.size()) + 1;
    ledger::RegisterVoucherForms(s);
    auto& w = s.forms.get<ledger::qvz8>(QStringLiteral("qvz8"));
    st.menuCode = store::MenuVoucherBrowse;
    for (auto _ : state) {
      w.Show();
      ui::user::click(w.an4);
    }
  }
}
BENCHMARK(VoucherReviewOpenAtLimits)->Unit(benchmark::kMillisecond);

}  // namespace
