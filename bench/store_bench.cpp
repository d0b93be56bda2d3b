// The record store on full files: 32,766 voucher lines and 3,800 accounts,
// written through the store and read back with every field decoded; and a
// full voucher file written and synced to disk.
//
//   build/bench/vz_bench --benchmark_filter=Store

#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/Records.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <vector>

using namespace vz::store;

namespace {

// Record counts for the two files. Every benchmark below writes or reads exactly this many
// records, and the items-processed figure is taken from the vector's size.
constexpr int kVoucherLines = 32766;
constexpr int kAccounts = 3800;

// A working folder with a data folder, for the life of the program.
const QString& BenchFolder() {
  // Static, so the temporary directory lives until program exit and the lambda runs once however
  // many benchmarks call this. It makes the directory current and creates DataFolder() there, so
  // each benchmark must call it before opening any store path.
  static QTemporaryDir dir;
  static const QString path = [] {
    QDir::setCurrent(dir.path());
    QDir().mkdir(DataFolder());
    return dir.path();
  }();
  return path;
}

std::vector<VoucherLine> Vouchers() {
  static const QString summaries[] = {QStringLiteral("提取现金"), QStringLiteral("收回前欠货款"),
                                      QStringLiteral("支付材料款及运费"), QStringLiteral("计提本月工资")};
  std::vector<VoucherLine> v(kVoucherLines);
  for (int i = 0; i < kVoucherLines; ++i) {
    VoucherLine& l = v[i];
    l.day = static_cast<int16_t>(1 + i % 28);
    l.category = QStringLiteral("记账");
    l.voucherNumber = static_cast<int16_t>(1 + i / 4);
    l.summary = summaries[i % 4];
    l.accountCode = QStringLiteral("100201");
    if (i % 5 == 0) {
      l.managementCode = QStringLiteral("0012");
      l.managementName = QStringLiteral("华东建材公司");
      l.managementKind = QStringLiteral("x");
    }
    (i % 2 ? l.credit : l.debit) = 1234.56 + i;
    l.cashier = QStringLiteral("王芳");
    l.supervisor = QStringLiteral("李明");
    l.preparer = QStringLiteral("张伟");
    l.attachmentCount = 2;
    l.orderLink = static_cast<int16_t>(i + 1);
    l.voucherMonth = 3;
  }
  return v;
}

// Codes run from 10000000 to 10003799. The closing debit is opening + month debit − month credit,
// so for i = 2 it is 2000 + 25 − 14.5 = 2010.5. The journal flag is "R" only when i % 7 == 0 and a
// space otherwise.
std::vector<AccountRecord> Accounts() {
  std::vector<AccountRecord> v(kAccounts);
  for (int i = 0; i < kAccounts; ++i) {
    AccountRecord& a = v[i];
    a.accountCode = QString::number(10000000 + i);
    a.accountName = QStringLiteral("银行存款工商银行");
    a.openingDebit = 1000.0 * i;
    a.monthDebit = 12.5 * i;
    a.monthCredit = 7.25 * i;
    a.closingDebit = a.openingDebit + a.monthDebit - a.monthCredit;
    a.journalFlag = i % 7 ? QStringLiteral(" ") : QStringLiteral("R");
    a.managementFlag = QStringLiteral(" ");
  }
  return v;
}

// How a benchmark writes a whole file: in one call, one record at a time
// inside a batch (as the windows write), or in one call and then synced to
// disk (as a step that makes its change take effect with a later record).
enum class Writing { OneCall, EachInBatch, OneCallAndSync };

// Writes every record into the emptied file under `no`.
template <class R>
void FillFile(RecordFiles& files, FileNo no, const QString& path, const std::vector<R>& recs,
              Writing how = Writing::OneCall) {
  // The file is emptied on every call, so each timed iteration writes the whole file again from
  // record 1 rather than overwriting an earlier pass.
  files.openEmpty<R>(no, path);
  if (how == Writing::EachInBatch) {
    // Records are numbered from 1, so vector index i goes to record i + 1. All writes happen
    // before the single commit.
    WriteBatch batch(files, no);
    for (size_t i = 0; i < recs.size(); ++i) files.write(no, static_cast<int>(i) + 1, recs[i]);
    batch.commit();
  } else {
    files.writeRange(no, 1, recs);
  }
  // Only OneCallAndSync adds the sync, and only after every record has been written.
  if (how == Writing::OneCallAndSync) files.sync(no);
}

template <class R>
void WriteAll(benchmark::State& state, FileNo no, const QString& path, const std::vector<R>& recs,
              Writing how) {
  BenchFolder();
  RecordFiles files;
  // The file is closed inside the loop so that the next FillFile call opens it empty again.
  for (auto _ : state) {
    FillFile(files, no, path, recs, how);
    files.close(no);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(recs.size()));
}

template <class R>
void ReadAll(benchmark::State& state, FileNo no, const QString& path, const std::vector<R>& recs) {
  BenchFolder();
  RecordFiles files;
  // Filled once, outside the timed loop, so only the reads are measured. Each read reuses the one
  // rec object, and DoNotOptimize keeps the decoded fields from being discarded.
  FillFile(files, no, path, recs);
  const int n = static_cast<int>(recs.size());
  R rec;
  for (auto _ : state) {
    for (int i = 1; i <= n; ++i) {
      files.read(no, i, rec);
      benchmark::DoNotOptimize(rec);
    }
  }
  state.SetItemsProcessed(state.iterations() * n);
}

template <class R>
void OpenAndReadAll(benchmark::State& state, FileNo no, const QString& path, const std::vector<R>& recs) {
  BenchFolder();
  {
    // The writer lives only in this block, so it is destroyed before the timed loop uses a
    // separate RecordFiles. Every iteration therefore pays for open, a by-value read of each
    // record, and close.
    RecordFiles w;
    FillFile(w, no, path, recs);
  }
  const int n = static_cast<int>(recs.size());
  RecordFiles files;
  for (auto _ : state) {
    files.open<R>(no, path);
    for (int i = 1; i <= n; ++i) benchmark::DoNotOptimize(files.read<R>(no, i));
    files.close(no);
  }
  state.SetItemsProcessed(state.iterations() * n);
}

// Both files use the 2010, month 3 paths. They are created under the folder that BenchFolder()
// made current.
QString VoucherPath() { return MonthFilePath(StemVouchers, 2010, 3); }
QString AccountPath() { return MonthFilePath(StemAccounts, 2010, 3); }

// Each wrapper builds its record vector when it is called, before WriteAll or ReadAll enter the
// timed loop, so generating the records is not timed.
void BM_StoreVoucherFileWrite(benchmark::State& s) { WriteAll(s, FileVouchers, VoucherPath(), Vouchers(), Writing::OneCall); }
void BM_StoreVoucherFileWriteEachInBatch(benchmark::State& s) { WriteAll(s, FileVouchers, VoucherPath(), Vouchers(), Writing::EachInBatch); }
void BM_StoreVoucherFileWriteAndSync(benchmark::State& s) { WriteAll(s, FileVouchers, VoucherPath(), Vouchers(), Writing::OneCallAndSync); }
void BM_StoreVoucherFileReadDecode(benchmark::State& s) { ReadAll(s, FileVouchers, VoucherPath(), Vouchers()); }
void BM_StoreVoucherFileOpenReadDecode(benchmark::State& s) { OpenAndReadAll(s, FileVouchers, VoucherPath(), Vouchers()); }
void BM_StoreAccountFileWrite(benchmark::State& s) { WriteAll(s, FileAccounts, AccountPath(), Accounts(), Writing::OneCall); }
void BM_StoreAccountFileWriteEachInBatch(benchmark::State& s) { WriteAll(s, FileAccounts, AccountPath(), Accounts(), Writing::EachInBatch); }
void BM_StoreAccountFileReadDecode(benchmark::State& s) { ReadAll(s, FileAccounts, AccountPath(), Accounts()); }
void BM_StoreAccountFileOpenReadDecode(benchmark::State& s) { OpenAndReadAll(s, FileAccounts, AccountPath(), Accounts()); }

}  // namespace

// Registered outside the anonymous namespace and reported in milliseconds.
BENCHMARK(BM_StoreVoucherFileWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreVoucherFileWriteEachInBatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreVoucherFileWriteAndSync)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreVoucherFileReadDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreVoucherFileOpenReadDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreAccountFileWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreAccountFileWriteEachInBatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreAccountFileReadDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreAccountFileOpenReadDecode)->Unit(benchmark::kMillisecond);
