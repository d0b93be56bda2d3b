// Vouchers at the data model's limits: 32,766 voucher lines over a chart of
// 3,800 accounts. The posting's own work (from the records' bytes to the
// records to write), the posting on the open files, and leaving the voucher
// screen after a deletion (compaction through the temporary, then posting).
//
//   build/bench/vz_bench --benchmark_filter=Voucher

#include "ledger/vouchers/Posting.h"
#include "ledger/vouchers/VoucherFile.h"
#include "ledger/vouchers/VoucherIndex.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/SharedState.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <vector>

namespace {

using namespace vz;
using namespace vz::store;

// One voucher file's worth of lines, the same count that store_bench uses.
constexpr int kLines = 32766;

// 100 level-1 accounts of 9 level-2 accounts of 3 level-3 accounts, then 100
// level-1 leaves: 3,800 accounts.
std::vector<AccountRecord> FullChart() {
  // v.size() is read before push_back, so it is the new record's index. Indices 0, 3, 6 and so on
  // open with a 1000 credit, and every other index opens with a 1000 debit.
  std::vector<AccountRecord> v;
  auto add = [&](const QString& code) {
    AccountRecord r;
    r.accountCode = code;
    r.accountName = QStringLiteral("科目") + code;
    r.openingDebit = v.size() % 3 ? 1000.0 : 0;
    r.openingCredit = v.size() % 3 ? 0 : 1000.0;
    r.managementFlag = QStringLiteral(" ");
    v.push_back(r);
  };
  // Each parent is added immediately before its children: "1000", then "100001", then "10000101"
  // to "10000103", then "100002", and so on. That gives 100 × (1 + 9 × 4) = 3,700 accounts; the
  // 100 childless codes 5000 to 5099 bring the total to 3,800.
  for (int a = 0; a < 100; ++a) {
    const QString c1 = QString::number(1000 + a);
    add(c1);
    for (int b = 1; b <= 9; ++b) {
      const QString c2 = c1 + QStringLiteral("0%1").arg(b);
      add(c2);
      for (int c = 1; c <= 3; ++c) add(c2 + QStringLiteral("0%1").arg(c));
    }
  }
  for (int a = 0; a < 100; ++a) add(QString::number(5000 + a));
  return v;
}

std::vector<VoucherLine> FullMonth(const std::vector<AccountRecord>& chart) {
  std::vector<QString> leaves;
  // A code counts as a leaf when it is last or the next code does not extend it. This depends on
  // the parent-before-children order of FullChart. "100001" is followed by "10000101" and so is
  // not a leaf, while "10000103" is followed by "100002" and is a leaf. The result is 2,800
  // leaves.
  for (size_t i = 0; i < chart.size(); ++i)
    if (i + 1 == chart.size() || !chart[i + 1].accountCode.startsWith(chart[i].accountCode))
      leaves.push_back(chart[i].accountCode);
  std::vector<VoucherLine> v(kLines);
  for (int i = 0; i < kLines; ++i) {
    VoucherLine& l = v[static_cast<size_t>(i)];
    // Spreads the days over 1 to 28. For i = 1, 7919 / 2 = 3959 and 3959 % 28 = 11, giving day 12.
    l.day = static_cast<int16_t>(1 + (i * 7919 / 2) % 28);
    // Only lines with i % 50 == 0 get voucherMonth 0; every other line gets 3.
    l.voucherMonth = static_cast<int16_t>(i % 50 ? 3 : 0);
    l.category = QStringLiteral("记");
    // Two lines per voucher, giving numbers 1 to 16,383.
    l.voucherNumber = static_cast<int16_t>(1 + i / 2);
    l.summary = QStringLiteral("支付材料款及运费");
    // Steps through the 2,800 leaves 31 at a time, wrapping modulo the leaf count.
    l.accountCode = leaves[static_cast<size_t>(i * 31) % leaves.size()];
    (i % 2 ? l.credit : l.debit) = 100.5 + i % 1000;
    l.preparer = QStringLiteral("张伟");
  }
  return v;
}

// Members are initialized in declaration order, so chart is built before lines = FullMonth(chart)
// reads it.
struct BenchMonth {
  QTemporaryDir dir;
  RecordFiles files;
  SharedState st;
  std::vector<AccountRecord> chart = FullChart();
  std::vector<VoucherLine> lines = FullMonth(chart);
  BenchMonth() {
    // The temporary directory must be current before DataFolder() is created and the files are
    // opened.
    QDir::setCurrent(dir.path());
    QDir().mkdir(DataFolder());
    files.open<SystemRecord>(FileSystemRecords, DataPath("lbfs"));
    files.open<AccountRecord>(FileAccounts, MonthFilePath(StemAccounts, 2010, 3));
    files.open<VoucherLine>(FileVouchers, MonthFilePath(StemVouchers, 2010, 3));
    st.acctYear = 2010;
    st.acctMonth = 3;
    st.acctMonthIndex = 1;
    st.level1CodeLength = 4;
    reset();
  }
  // Rewrites both files from record 1 and sets each next-record counter one past the last record:
  // 3,801 for accounts and 32,767 for voucher lines.
  void reset() {
    files.writeRange(FileAccounts, 1, chart);
    files.writeRange(FileVouchers, 1, lines);
    st.accountNextRec = static_cast<int>(chart.size()) + 1;
    st.voucherLineNextRec = kLines + 1;
  }
};

void BM_VoucherPostingOwnWork(benchmark::State& state) {
  BenchMonth m;
  // The raw bytes of the voucher file. Line g starts at g × VoucherLine::kLength.
  const auto& pz = m.files.image(FileVouchers);
  for (auto _ : state) {
    std::vector<ledger::PostingLine> lines(kLines);
    for (int g = 0; g < kLines; ++g)
      lines[static_cast<size_t>(g)] = ledger::PostingLineOfBytes(pz.data() + static_cast<size_t>(g) * VoucherLine::kLength);
    // The level-1 code length 4 matches the four-character level-1 codes of FullChart.
    benchmark::DoNotOptimize(ledger::PostAccounts(m.chart, lines, 4));
    benchmark::DoNotOptimize(ledger::VoucherOrder(lines, 3));
  }
}

void BM_VoucherPostMonthOnFiles(benchmark::State& state) {
  BenchMonth m;
  // Every iteration posts the same files again without reset().
  for (auto _ : state) ledger::PostMonth(m.files, m.st);
}

void BM_VoucherLeaveAfterDeletion(benchmark::State& state) {
  BenchMonth m;
  for (auto _ : state) {
    // Restoring the files and blanking vouchers 101 and 102 is untimed, so each timed compaction
    // and posting starts from the same state.
    state.PauseTiming();
    m.reset();
    ledger::BlankVoucher(m.files, {101, 102});
    state.ResumeTiming();
    ledger::CompactVouchers(m.files, m.st);
    ledger::PostMonth(m.files, m.st);
  }
}

// Builds the index from the raw bytes and orders it by the categories 记 and 收; every generated
// line uses 记.
void BM_VoucherIndexBuildAndOrder(benchmark::State& state) {
  BenchMonth m;
  const auto& pz = m.files.image(FileVouchers);
  for (auto _ : state) {
    std::vector<ledger::IndexLine> lines(kLines);
    for (int g = 0; g < kLines; ++g)
      lines[static_cast<size_t>(g)] = ledger::IndexLineOfBytes(pz.data() + static_cast<size_t>(g) * VoucherLine::kLength);
    auto ix = ledger::VoucherIndex::build(lines);
    ix.order({QStringLiteral("记"), QStringLiteral("收")});
    benchmark::DoNotOptimize(ix);
  }
}

}  // namespace

// Registered outside the anonymous namespace and reported in milliseconds.
BENCHMARK(BM_VoucherPostingOwnWork)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoucherPostMonthOnFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoucherLeaveAfterDeletion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoucherIndexBuildAndOrder)->Unit(benchmark::kMillisecond);
