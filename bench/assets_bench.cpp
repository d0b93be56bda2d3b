// The asset book at the screens' limits: 2,800 assets, 99 categories and 99
// departments. Depreciation of every asset, each report built from the file,
// the sort and compaction on leaving (disk syncs included), the carry-forward
// and the printed ledger laid out on the recording canvas.
//
//   build/bench/vz_bench --benchmark_filter=Asset

#include "assets/AssetFile.h"
#include "assets/AssetPrint.h"
#include "assets/AssetReports.h"
#include "assets/Depreciation.h"
#include "common/Dates.h"
#include "common/RecordingCanvas.h"
#include "store/BookFiles.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/SharedState.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

using namespace vz;
using namespace vz::assets;
using namespace vz::store;

namespace {

// 2,800 assets; each gets a category and department number from 1 to kTable + 5 = 104, so numbers
// 100 to 104 point past the 99 table entries.
constexpr int kAssets = 2800;
constexpr int kTable = 99;

// A data folder of its own; the book is written once per benchmark.
struct Book {
    // Declared first, so the temporary folder exists before the files are opened in it; it is made
    // the current directory and not set back.
    QTemporaryDir dir;
    RecordFiles files;
    SharedState st;

    // The month record must be written before OpenAssetFiles, and the state must point at month
    // index 1. The asset records go in last, in one writeRange.
    Book() {
        QDir::setCurrent(dir.path());
        QDir().mkdir(DataFolder());
        files.open<AssetMonthRecord>(FileAssetMonths, DataPath(AssetMonthsFileName));
        AssetMonthRecord first;
        first.periodYear = 2012;
        first.periodMonth = 6;
        first.currentMonthRecord = 1;
        // Next-record counters: 100 for the 99-entry tables and 2,801 for the 2,800 assets.
        first.categoryNextRecord = first.departmentNextRecord = kTable + 1;
        first.assetNextRecord = kAssets + 1;
        files.write(FileAssetMonths, 1, first);
        st.assetMonthIndex = st.assetLatestMonthIndex = 1;
        OpenAssetFiles(st, files);
        std::vector<AssetRecord> recs(kAssets);
        for (int i = 0; i < kAssets; ++i) {
            AssetRecord& r = recs[static_cast<size_t>(i)];
            // Codes in scrambled order, so that the compaction sorts.
            r.assetCode = QStringLiteral("ZC%1").arg((i * 7919) % 100000, 5, 10, QLatin1Char('0'));
            r.assetName = QStringLiteral("施工机械设备%1").arg(i);
            r.model = QStringLiteral("JS-%1型").arg(i % 50);
            r.unit = QStringLiteral("台");
            r.quantity = 1 + i % 3;
            // Year and month share the residue i % 12, so i = 5 starts on 2005-06-01.
            r.startDate = common::DateSerial(2000 + i % 12, 1 + i % 12, 1);
            r.originalValue = 1000 + i * 37.5;
            r.depreciationMethod = static_cast<int16_t>(1 + i % 3);
            r.usefulLifeYears = static_cast<int16_t>(3 + i % 20);
            r.residualRate = 0.05;
            r.categoryNumber = static_cast<int16_t>(1 + i % (kTable + 5));
            r.departmentNumber = static_cast<int16_t>(1 + (i * 3) % (kTable + 5));
            r.usageStatus = static_cast<int16_t>(1 + i % 3);
            // Only records 1 to 99 carry the category and department entries, numbered like their
            // records.
            if (i < kTable) {
                r.categoryEntryNumber = r.departmentEntryNumber = static_cast<int16_t>(i + 1);
                r.categoryEntryName = QStringLiteral("类别%1").arg(i + 1);
                r.departmentEntryName = QStringLiteral("部门%1").arg(i + 1);
            }
        }
        files.writeRange(FileAssets, 1, recs);
    }
    // The reports' period comes from the shared state's asset year and month, not from the
    // constants written above.
    MonthOf at() const { return {st.assetYear, st.assetMonth}; }
};

void BM_AssetDepreciationOfEveryAsset(benchmark::State& state) {
    Book book;
    // Loaded once outside the loop, so only the two depreciation calls are timed. value_or(0)
    // counts an asset without a result as zero.
    const std::vector<LoadedAsset> assets = LoadAssets(book.files, book.st);
    for (auto _ : state) {
        double sum = 0;
        for (const LoadedAsset& a : assets) {
            const DepreciationInput in = InputOf(a.rec);
            sum += AccumulatedDepreciation(in, 2012, 6).value_or(0) + MonthDepreciation(in, 2012, 6).value_or(0);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_AssetDepreciationOfEveryAsset)->Unit(benchmark::kMillisecond);

// A report from the file: load, rows and totals.
void BM_AssetReport(benchmark::State& state) {
    Book book;
    // Kinds 0 to 2 map directly onto ReportKind. Kind 3 is the depreciation table by department,
    // and kind 4 is the ledger with no filter (nullopt).
    const int kind = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Loading is inside the loop, so reading the files is part of each report's time.
        const auto assets = LoadAssets(book.files, book.st);
        const auto cats = LoadTable(book.files, book.st, Table::Categories);
        const auto depts = LoadTable(book.files, book.st, Table::Departments);
        if (kind < 3) {
            benchmark::DoNotOptimize(BuildAssetReport(static_cast<ReportKind>(kind), assets, cats, depts, book.at()));
        } else if (kind == 3) {
            benchmark::DoNotOptimize(BuildDepreciationTable(assets, depts, Table::Departments, book.at()));
        } else {
            benchmark::DoNotOptimize(BuildLedger(assets, std::nullopt, Table::Departments, book.at()));
        }
    }
}
// 0 list (53), 1 detail (541), 2 fully depreciated (544), 3 table (542/543), 4 ledger of all (551/552)
BENCHMARK(BM_AssetReport)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_AssetCompaction(benchmark::State& state) {
    Book book;
    for (auto _ : state) {
        state.PauseTiming();
        // Scramble again: the codes out of order, one asset deleted.
        book.st.assetNextRec = kAssets + 1;
        std::vector<AssetRecord> recs(kAssets);
        for (int i = 0; i < kAssets; ++i) {
            // Records are written back in reverse order: record 2,800 becomes position 1, so the
            // compaction always has to sort.
            recs[static_cast<size_t>(i)] = book.files.read<AssetRecord>(FileAssets, kAssets - i);
        }
        book.files.writeRange(FileAssets, 1, recs);
        // Asset 10 is deleted while the timer is paused, so the compaction also has a gap to
        // close.
        DeleteAsset(book.files, 10);
        state.ResumeTiming();
        CompactAssets(book.files, book.st);
    }
}
BENCHMARK(BM_AssetCompaction)->Unit(benchmark::kMillisecond);

void BM_AssetCarryForward(benchmark::State& state) {
    Book book;
    for (auto _ : state) CarryForward(book.files, book.st);
}
BENCHMARK(BM_AssetCarryForward)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_AssetLedgerPrint(benchmark::State& state) {
    Book book;
    // The ledger is built once before the loop, so only the layout is timed.
    const AssetReport ledger = BuildLedger(LoadAssets(book.files, book.st), std::nullopt, Table::Departments, book.at());
    for (auto _ : state) {
        // A new canvas each iteration, so pages don't pile up from earlier runs.
        common::RecordingCanvas canvas;
        PrintLedger(canvas, ledger, QStringLiteral(" "), QStringLiteral(" "), {QStringLiteral("公司"), 2012, 6});
        benchmark::DoNotOptimize(canvas.pageCount());
    }
}
BENCHMARK(BM_AssetLedgerPrint)->Unit(benchmark::kMillisecond);

}  // namespace
