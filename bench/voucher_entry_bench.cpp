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
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "ui/Dialogs.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <vector>

namespace {

using namespace vz;

void VoucherEntryOpenAtLimits(benchmark::State& state) {
  QTemporaryDir dir;
  const QString previous = QDir::currentPath();
  QDir::setCurrent(dir.path());
  {
    ui::ScriptedDialogs dialogs;
    common::RecordingPrintTarget printer;
    Session s(dialogs, printer);
    auto& st = s.st;
    s.files.createFolder(store::DataFolder());
    st.acctYear = 2010;
    st.acctMonth = 3;
    st.level1CodeLength = 4;
    s.files.open<store::SystemRecord>(store::FileSystemRecords, store::DataPath("lbfs"));
    s.files.open<store::AccountRecord>(store::FileAccounts, store::MonthFilePath(store::StemAccounts, 2010, 3));
    s.files.open<store::VoucherLine>(store::FileVouchers, store::MonthFilePath(store::StemVouchers, 2010, 3));
    s.files.open<store::ManagementRecord>(store::FileManagement,
                                          store::MonthFilePath(store::StemManagement, 2010, 3));
    std::vector<store::AccountRecord> accounts;
    std::vector<QString> leaves;
    auto add = [&](const QString& code, bool leaf, const char* flag = "") {
      store::AccountRecord r;
      r.accountCode = code;
      r.accountName = QStringLiteral("科目") + code;
      r.managementFlag = QString::fromLatin1(flag);
      accounts.push_back(r);
      if (leaf) leaves.push_back(code);
    };
    for (int a = 0; a < 100; ++a) {
      const QString l1 = QString::number(1000 + a * 10);
      add(l1, false);
      for (int b = 1; b <= 9; ++b) {
        const QString l2 = l1 + QStringLiteral("%1").arg(b, 2, 10, QChar(u'0'));
        add(l2, false);
        for (int c = 1; c <= 3; ++c) add(l2 + QStringLiteral("%1").arg(c, 2, 10, QChar(u'0')), true, a % 2 ? "x" : "");
      }
    }
    for (int a = 0; a < 100; ++a) add(QString::number(6000 + a), true, "z");
    s.files.writeRange(store::FileAccounts, 1, accounts);
    st.accountNextRec = static_cast<int>(accounts.size()) + 1;
    std::vector<store::ManagementRecord> mgmt(2000);
    for (int n = 0; n < 2000; ++n) {
      mgmt[static_cast<size_t>(n)].unitCode = QStringLiteral("%1").arg(n + 1, 4, 10, QChar(u'0'));
      mgmt[static_cast<size_t>(n)].unitName = QStringLiteral("单位%1").arg(n + 1);
      mgmt[static_cast<size_t>(n)].itemCode = QStringLiteral("%1").arg(n + 1, 4, 10, QChar(u'0'));
      mgmt[static_cast<size_t>(n)].itemName = QStringLiteral("项目%1").arg(n + 1);
      mgmt[static_cast<size_t>(n)].itemAccountCode = QString::number(6000 + n % 100);
    }
    s.files.writeRange(store::FileManagement, 1, mgmt);
    st.mgmtUnitNextRec = st.mgmtItemNextRec = 2001;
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
    auto& w = s.forms.get<ledger::qvz4>(QStringLiteral("qvz4"));
    st.menuCode = store::MenuVoucherEdit;
    w.Show();  // the first opening posts the month
    for (auto _ : state) w.Form_Activate();
    state.counters["vouchers"] = static_cast<double>(w.index.size());
  }
  QDir::setCurrent(previous);
}
BENCHMARK(VoucherEntryOpenAtLimits)->Unit(benchmark::kMillisecond);

}  // namespace
