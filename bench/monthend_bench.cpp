// The ledger's month end at the data model's limits: 3,800 accounts, 32,766
// voucher lines (a third of them on units or items), 2,000 units and 2,000
// items, and 2,000 lines already saved for the next month by pre-processing;
// both months posted, as the voucher screen leaves them.
// The carry-forward is timed with its file writes and syncs; the counter
// "sync_ms" is the part of it spent in fsync/fdatasync, "syncs" their number.
//
//   build/bench/vz_bench --benchmark_filter=MonthEnd

#include "ledger/vouchers/MonthEnd.h"
#include "ledger/vouchers/Posting.h"
#include "store/BookFiles.h"
#include "store/FileLayer.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/SharedState.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <vector>

namespace {

using namespace vz;
using namespace vz::store;

// 32,766 lines in the closing month, 2,000 lines already in the next month, and 2,000 management
// records.
constexpr int kLines = 32766;
constexpr int kNextLines = 2000;
constexpr int kUnits = 2000;

// Builds 3,800 accounts in code order. There are 100 level-1 codes, 1000..1049 and 5050..5099.
// Each has nine level-2 codes made by appending 0 and a digit, and each level-2 code has three
// level-3 codes below it, giving 100 × 37 = 3,700. Another 100 level-1 codes, 6000..6099, follow.
// Codes 1020 and 5060 get flags x and z.
std::vector<AccountRecord> FullChart() {
  std::vector<AccountRecord> v;
  auto add = [&](const QString& code, const char* flag) {
    AccountRecord r;
    r.accountCode = code;
    r.accountName = QStringLiteral("科目") + code;
    // Every third account, starting with the first, opens with a credit of 1000. The rest open
    // with a debit of 1000.
    r.openingDebit = v.size() % 3 ? 1000.0 : 0;
    r.openingCredit = v.size() % 3 ? 0 : 1000.0;
    r.managementFlag = QString::fromLatin1(flag);
    v.push_back(r);
  };
  for (int a = 0; a < 100; ++a) {
    const QString c1 = QString::number(a < 50 ? 1000 + a : 5000 + a);
    add(c1, a == 60 ? "z" : a == 20 ? "x" : " ");
    for (int b = 1; b <= 9; ++b) {
      const QString c2 = c1 + QStringLiteral("0%1").arg(b);
      add(c2, " ");
      for (int c = 1; c <= 3; ++c) add(c2 + QStringLiteral("0%1").arg(c), " ");
    }
  }
  for (int a = 0; a < 100; ++a) add(QString::number(6000 + a), " ");
  return v;
}

std::vector<VoucherLine> Lines(const std::vector<AccountRecord>& chart, int count, int month) {
  // An account is a leaf when the next code does not start with its code. That gives the 2,700
  // level-3 codes and 6000..6099, 2,800 in all. Example: 1000 is followed by 100001, so 1000 is
  // not a leaf.
  std::vector<QString> leaves;
  for (size_t i = 0; i < chart.size(); ++i)
    if (i + 1 == chart.size() || !chart[i + 1].accountCode.startsWith(chart[i].accountCode))
      leaves.push_back(chart[i].accountCode);
  std::vector<VoucherLine> v(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    VoucherLine& l = v[static_cast<size_t>(i)];
    // Example: i = 1 gives 7919 / 2 = 3959, and 3959 % 28 = 11, so day 12.
    l.day = static_cast<int16_t>(1 + (i * 7919 / 2) % 28);
    l.voucherMonth = static_cast<int16_t>(month);
    l.category = QStringLiteral("记");
    l.voucherNumber = static_cast<int16_t>(1 + i / 2);
    l.summary = QStringLiteral("支付材料款及运费");
    // 31 shares no factor with 2,800, so each run of 2,800 lines posts to every leaf once.
    l.accountCode = leaves[static_cast<size_t>(i * 31) % leaves.size()];
    (i % 2 ? l.credit : l.debit) = 100.5 + i % 1000;
    // A third of the lines, those with i % 3 == 1, carry a management code. Odd lines get kind x
    // and even lines kind z, and the code is i % 2000 in four digits.
    if (i % 3 == 1) {
      l.managementKind = i % 2 ? QStringLiteral("x") : QStringLiteral("z");
      l.managementCode = QStringLiteral("%1").arg(i % kUnits, 4, 10, QLatin1Char('0'));
    }
  }
  return v;
}

// The folder's files, written once and put back before every run.
struct BenchBook {
  QTemporaryDir dir;
  std::map<QString, QByteArray> files;
  // posted: as the voucher screen leaves both months; otherwise as saved
  // vouchers leave them before any posting (no order links, ZH unposted).
  explicit BenchBook(bool posted = true) {
    QDir::setCurrent(dir.path());
    QDir().mkdir(DataFolder());
    const auto chart = FullChart();
    RecordFiles f;
    f.open<SystemRecord>(FileSystemRecords, DataPath(SystemFileName));
    // Records 1 to 3 are months 1 to 3. Record 3 holds the closing month's next voucher record,
    // and record 4 holds only the next record past the 2,000 pre-processed lines.
    std::vector<SystemRecord> sys(11);
    sys[0].settingValue = 3;
    sys[0].listNextEntry = 4;
    for (int r = 0; r < 3; ++r) sys[static_cast<size_t>(r)].categoryLastNumber = 50;
    for (int r = 0; r < 3; ++r) {
      sys[static_cast<size_t>(r)].periodYear = 2010;
      sys[static_cast<size_t>(r)].periodMonth = static_cast<int16_t>(r + 1);
      sys[static_cast<size_t>(r)].accountNextRecord = static_cast<int16_t>(chart.size() + 1);
    }
    sys[2].voucherNextRecord = kLines + 1;
    sys[3].voucherNextRecord = kNextLines + 1;
    f.writeRange(FileSystemRecords, 1, sys);
    f.open<AccountRecord>(FileAccounts, MonthFilePath(StemAccounts, 2010, 3));
    f.writeRange(FileAccounts, 1, chart);
    f.open<VoucherLine>(FileVouchers, MonthFilePath(StemVouchers, 2010, 3));
    f.writeRange(FileVouchers, 1, Lines(chart, kLines, 3));
    f.open<VoucherLine>(FileTemp, MonthFilePath(StemVouchers, 2010, 4));
    f.writeRange(FileTemp, 1, Lines(chart, kNextLines, 4));
    f.open<StatementRow>(FileStatementRows, MonthFilePath(StemStatementRows, 2010, 3));
    f.writeRange(FileStatementRows, 1, std::vector<StatementRow>(60));
    f.open<ManagementRecord>(FileManagement, MonthFilePath(StemManagement, 2010, 3));
    std::vector<ManagementRecord> hg(kUnits);
    for (int n = 0; n < kUnits; ++n) {
      hg[static_cast<size_t>(n)].unitCode = QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
      hg[static_cast<size_t>(n)].unitName = QStringLiteral("单位%1").arg(n);
      hg[static_cast<size_t>(n)].itemCode = hg[static_cast<size_t>(n)].unitCode;
      hg[static_cast<size_t>(n)].itemName = QStringLiteral("项目%1").arg(n);
    }
    hg[0].unitNextRecord = hg[0].itemNextRecord = kUnits + 1;
    f.writeRange(FileManagement, 1, hg);
    // As the voucher screen leaves both months: posted, the order links set.
    SharedState st;
    // Month 4 is posted first. The chart is then written again, so month 3 is posted over the
    // chart as FullChart built it.
    if (posted) {
    st.acctMonth = 4;
    st.accountNextRec = static_cast<int>(chart.size()) + 1;
    st.voucherLineNextRec = kNextLines + 1;
    st.level1CodeLength = 4;
    f.close(FileVouchers);
    f.close(FileTemp);
    f.open<VoucherLine>(FileVouchers, MonthFilePath(StemVouchers, 2010, 4));
    ledger::PostMonth(f, st);  // only the links matter here
    f.close(FileVouchers);
    f.writeRange(FileAccounts, 1, chart);
    f.open<VoucherLine>(FileVouchers, MonthFilePath(StemVouchers, 2010, 3));
    st.acctMonth = 3;
    st.voucherLineNextRec = kLines + 1;
    ledger::PostMonth(f, st);
    }
    f.closeAll();
    // Every file left in the data folder is kept in memory by name. restore writes exactly these
    // files back.
    for (const QString& name : QDir(DataFolder()).entryList(QDir::Files)) {
      QFile file(DataPath(name));
      file.open(QIODevice::ReadOnly);
      files[name] = file.readAll();
    }
  }
  // Removes the folder and writes the saved bytes again. Each run then starts from the same files,
  // whatever the last run changed.
  void restore() {
    QDir(DataFolder()).removeRecursively();
    QDir().mkdir(DataFolder());
    for (const auto& [name, bytes] : files) {
      QFile file(DataPath(name));
      file.open(QIODevice::WriteOnly);
      file.write(bytes);
    }
  }
};

// Restoring the files and opening them are paused, and only ledger::CarryForward is timed. The
// block ends while timing is paused, so the RecordFiles destructor is not counted.
void CarryForward(benchmark::State& state, bool posted) {
  BenchBook book(posted);
  double syncSeconds = 0;
  int syncs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    book.restore();
    // Passed to RecordFiles, so every sync it makes is counted and timed.
    bench::CountedSyncs layer;
    {
      RecordFiles files(layer);
      SharedState st;
      files.open<SystemRecord>(FileSystemRecords, DataPath(SystemFileName));
      // Month 3 is both the current and the latest month. The level-1 code length of 4 matches the
      // four-digit level-1 codes of FullChart.
      st.acctMonthIndex = st.acctLatestMonthIndex = 3;
      st.voucherCategoryNextRec = 4;
      st.level1CodeLength = 4;
      OpenLedgerFiles(st, files);
      state.ResumeTiming();
      benchmark::DoNotOptimize(ledger::CarryForward(files, st));
      state.PauseTiming();
    }
    // Sync seconds are summed over iterations and reported per iteration through kAvgIterations.
    // syncs holds the last iteration's count only.
    syncSeconds += layer.seconds;
    syncs = layer.syncs;
    state.ResumeTiming();
  }
  state.counters["sync_ms"] =
      benchmark::Counter(syncSeconds * 1000, benchmark::Counter::kAvgIterations);
  state.counters["syncs"] = syncs;
}

void BM_MonthEndCarryForwardAtTheLimits(benchmark::State& state) { CarryForward(state, true); }

// The same month and the pre-processed one before any posting: the
// carry-forward posts them itself and sets their order links.
void BM_MonthEndCarryForwardOverUnpostedMonths(benchmark::State& state) { CarryForward(state, false); }

// The same setup as CarryForward, on the default posted book and with RecordFiles on its default
// layer. Only Preprocess is timed.
void BM_MonthEndPreprocessAtTheLimits(benchmark::State& state) {
  BenchBook book;
  for (auto _ : state) {
    state.PauseTiming();
    book.restore();
    {
      RecordFiles files;
      SharedState st;
      files.open<SystemRecord>(FileSystemRecords, DataPath(SystemFileName));
      st.acctMonthIndex = st.acctLatestMonthIndex = 3;
      st.voucherCategoryNextRec = 4;
      st.level1CodeLength = 4;
      OpenLedgerFiles(st, files);
      state.ResumeTiming();
      ledger::Preprocess(files, st);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(BM_MonthEndCarryForwardAtTheLimits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthEndCarryForwardOverUnpostedMonths)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthEndPreprocessAtTheLimits)->Unit(benchmark::kMillisecond);
