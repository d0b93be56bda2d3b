// The inventory report window at the data model's limits: a year of twelve
// stock months, each with 20,000 items and 20,000 document lines (codes and
// dates in no order, so the links are real permutations). Activation of each
// report code (indexes and first screen), the item ledger of a January month
// continued over the eleven following months, and the printouts laid out on
// the recording canvas.
//
//   build/bench/vz_bench --benchmark_filter=InventoryReport

#include "common/PrintTarget.h"
#include "common/RecordingCanvas.h"
#include "inventory/StockFiles.h"
#include "inventory/reports/ReportData.h"
#include "inventory/reports/DetailPrint.h"
#include "inventory/reports/ReportPrint.h"
#include "inventory/reports/qvz15.h"
#include "session/Session.h"
#include "store/BookFiles.h"
#include "store/MenuCodes.h"
#include "store/Paths.h"
#include "ui/Dialogs.h"
#include "ui/UserInput.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

using namespace vz;
using namespace vz::store;
using namespace vz::inventory;

namespace {

// Record counts of one stock month. 20,000 fits the int16_t fields that hold record numbers and
// links below, whose limit is 32,767.
constexpr int kItems = 20000;
constexpr int kLines = 20000;
constexpr int kMonths = 12;

// A bare form under the name qvz2 with no members of its own. Each Book makes it before the report
// window.
class MainStandIn : public ui::Form {
 public:
  MainStandIn() : Form(QStringLiteral("qvz2")) {}
};

// Maps index i to 100000 + (i * 7919) % 20000 before ItemCodeField. 7919 shares no factor with
// 20,000, so indexes 0..19,999 give 20,000 distinct codes in scrambled order. Example: i = 3 gives
// 23,757 % 20,000 = 3,757, so 103757.
QString Code(int i) { return ItemCodeField(QString::number(100000 + (i * 7919) % kItems)); }

// Writes the year once per process. Every call makes the same temporary folder current, so each
// Book opens the same files. Later calls return after the folder change without writing.
void WriteYear() {
  static bool written = false;
  static QTemporaryDir dir;
  QDir::setCurrent(dir.path());
  if (written) return;
  written = true;
  QDir().mkpath(DataFolder());
  ui::ScriptedDialogs dialogs;
  common::RecordingPrintTarget printer;
  Session s(dialogs, printer);
  RecordFiles& files = s.files;
  // Only the month file stays open for the whole loop. Each month's item, document and group files
  // go through the FileTempNext slot, opened empty and closed before the next file is opened.
  files.openEmpty<InventoryMonthRecord>(FileInventoryMonths, DataPath(InventoryMonthsFileName));
  // The fixed seed 7 makes every run write the same document lines.
  std::mt19937 rng(7);
  std::vector<InventoryItemRecord> items(kItems);
  for (int i = 0; i < kItems; ++i) {
    auto& r = items[static_cast<size_t>(i)];
    r.itemCode = Code(i);
    r.itemName = QStringLiteral("存货%1").arg(i);
    r.specification = QStringLiteral("规格");
    r.unit = QStringLiteral("吨");
    r.openingQty = 100;
    r.openingAmount = 1000;
  }
  // order holds 1-based record numbers sorted by item code under CodeLess. Item i then gets as
  // sortPosition the record number of the i-th code in that order, not its own rank.
  std::vector<int> order(kItems);
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return CodeLess(items[static_cast<size_t>(a - 1)].itemCode, items[static_cast<size_t>(b - 1)].itemCode);
  });
  for (int i = 0; i < kItems; ++i) items[static_cast<size_t>(i)].sortPosition = static_cast<int16_t>(order[static_cast<size_t>(i)]);
  items.push_back(InventoryItemRecord{});  // the totals record
  items.back().salesAmount = 1000;

  for (int m = 1; m <= kMonths; ++m) {
    InventoryMonthRecord rec;
    rec.periodYear = 2010;
    rec.periodMonth = static_cast<int16_t>(m);
    rec.adminPassword = QStringLiteral("      ");
    // Both counters are one past the last item and document record. The totals record is written
    // as item record 20,001, the value this counter holds.
    rec.itemNextRecord = kItems + 1;
    rec.documentNextRecord = kLines + 1;
    if (m == 1) rec.controlValue = kMonths;
    files.write(FileInventoryMonths, m, rec);
    std::vector<InventoryDocumentLine> lines(kLines);
    for (auto& l : lines) {
      l.documentKind = static_cast<int16_t>(1 + rng() % 10);
      l.documentDay = static_cast<int16_t>(1 + rng() % 28);
      // Right-justified to width 6 with spaces, so numbers under 100,000 keep leading blanks.
      l.documentNumber = QStringLiteral("%1").arg(rng() % 999999, 6);
      l.itemCode = Code(static_cast<int>(rng() % 200));  // 200 busy items: 100 lines each a month
      l.quantity = 1 + rng() % 10;
      l.unitPrice = 10;
      l.unitCost = 9;
      l.departmentNumber = static_cast<int16_t>(rng() % 5);
    }
    // Both orders are computed over the finished month, and the date order also takes the month
    // number m. They are then stored on each line as int16_t.
    const auto byCode = LineCodeOrder(lines);
    const auto byDate = LineDateOrder(lines, m);
    for (int i = 0; i < kLines; ++i) {
      lines[static_cast<size_t>(i)].lineRecordNumber = static_cast<int16_t>(byCode[static_cast<size_t>(i)]);
      lines[static_cast<size_t>(i)].dateOrderRecord = static_cast<int16_t>(byDate[static_cast<size_t>(i)]);
    }
    files.openEmpty<InventoryItemRecord>(FileTempNext, MonthFilePath(StemInventoryItems, 2010, m));
    files.writeRange(FileTempNext, 1, items);
    files.close(FileTempNext);
    files.openEmpty<InventoryDocumentLine>(FileTempNext, MonthFilePath(StemInventoryDocuments, 2010, m));
    files.writeRange(FileTempNext, 1, lines);
    files.close(FileTempNext);
    std::vector<InventoryGroupRecord> groups(40);
    groups[0].categoryNextRecord = 31;
    groups[0].issueDeptNextRecord = 31;
    groups[0].salesDeptNextRecord = 31;
    files.openEmpty<InventoryGroupRecord>(FileTempNext, MonthFilePath(StemInventoryGroups, 2010, m));
    files.writeRange(FileTempNext, 1, groups);
    files.close(FileTempNext);
  }
  files.closeAll();
}

struct Book {
  ui::ScriptedDialogs dialogs;
  common::RecordingPrintTarget printer;
  std::unique_ptr<Session> s;
  MainStandIn* main = nullptr;
  qvz15* w = nullptr;

  // Opens the year at monthIndex with the twelfth month as latest, so monthsToLatest is 12 -
  // monthIndex. That is 0 for the benches at the last month and 11 for the January ledger. The
  // state is set before it is passed to OpenInventoryFiles, and the report window is made after
  // the files are open.
  explicit Book(int monthIndex) {
    WriteYear();
    s = std::make_unique<Session>(dialogs, printer);
    s->files.open<InventoryMonthRecord>(FileInventoryMonths, DataPath(InventoryMonthsFileName));
    s->st.invMonthIndex = monthIndex;
    s->st.invLatestMonthIndex = kMonths;
    s->st.monthsToLatest = kMonths - monthIndex;
    s->st.continuousPrint = ContinuousItemLedger;
    OpenInventoryFiles(s->st, s->files);
    main = &s->forms.make<MainStandIn>();
    w = &s->forms.make<qvz15>(*s);
  }
  // Sets the menu code first, so Show runs for the report under test.
  void open(int code) {
    s->st.menuCode = code;
    w->Show();
  }
};

// Hide ends each iteration, so the next Show starts again from a hidden window. Both calls are
// timed.
void BM_InventoryReportActivation(benchmark::State& state) {
  const int code = static_cast<int>(state.range(0));
  Book b(kMonths);
  for (auto _ : state) {
    b.open(code);
    b.w->Hide();
  }
}
BENCHMARK(BM_InventoryReportActivation)
    ->Arg(MenuCategorySummary)
    ->Arg(MenuMonthSalesSummary)
    ->Arg(MenuYearSalesSummary)
    ->Arg(MenuInventoryItemLedger)
    ->Unit(benchmark::kMillisecond);

// The ledger of a busy item from January over February .. December: the
// first choice reads the eleven months, each once.
void BM_InventoryReportContinuousLedger(benchmark::State& state) {
  Book b(1);
  for (auto _ : state) {
    // Hiding and reopening are paused. Only the selection of entry 0 in bk4 and the row count read
    // back are timed.
    state.PauseTiming();
    b.w->Hide();
    b.open(MenuInventoryItemLedger);
    state.ResumeTiming();
    ui::user::select(b.w->bk4, 0);
    benchmark::DoNotOptimize(b.w->itemLedger().rows.size());
  }
}
BENCHMARK(BM_InventoryReportContinuousLedger)->Unit(benchmark::kMillisecond);

void BM_InventoryReportLedgerPrint(benchmark::State& state) {
  // fileMonth = 1 + i / 300 spreads the rows over months 1 to 10, 300 each; row 2,999 falls in
  // month 10. The balance rises by one unit and 10 per row.
  ItemLedger l = StartLedger(InventoryItemRecord{});
  for (int i = 0; i < 3000; ++i) {
    ItemLedgerRow r;
    r.fileMonth = 1 + i / 300;
    r.documentMonth = r.fileMonth;
    r.day = 1 + i % 28;
    r.documentNumber = QString::number(i);
    r.summary = QStringLiteral("采购入库");
    r.inQty = 1;
    r.inUnitPrice = 10;
    r.inAmount = 10;
    r.balanceQty = i;
    r.balanceAmount = 10.0 * i;
    l.rows.push_back(r);
  }
  for (auto _ : state) {
    // A fresh canvas per iteration, so pages never pile up across runs and pageCount covers one
    // printout.
    common::RecordingCanvas c;
    PrintItemLedger(c, l, {QStringLiteral("公司"), 2010, 1});
    benchmark::DoNotOptimize(c.pageCount());
  }
}
BENCHMARK(BM_InventoryReportLedgerPrint)->Unit(benchmark::kMillisecond);

void BM_InventoryReportSummaryPrints(benchmark::State& state) {
  // Both summaries are built once, outside the loop, from 500 groups that share one name. Only the
  // two printouts onto one canvas are timed.
  std::vector<InventoryGroupRecord> groups(500);
  for (auto& g : groups) g.categoryName = QStringLiteral("类别");
  const CategorySummary c = BuildCategorySummary(groups, InventoryItemRecord{});
  const SalesSummary s = BuildMonthSummary(SummaryKind::Sales, groups, InventoryItemRecord{});
  for (auto _ : state) {
    common::RecordingCanvas canvas;
    PrintCategorySummary(canvas, c, {QStringLiteral("公司"), 2010, 1});
    PrintSalesSummary(canvas, s, QStringLiteral("本月销售汇总表"), QStringLiteral("销售单位"), {QStringLiteral("公司"), 2010, 1});
    benchmark::DoNotOptimize(canvas.pageCount());
  }
}
BENCHMARK(BM_InventoryReportSummaryPrints)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Opening a detail-list panel (the month read, its first list built and
// shown) and building each sales view with its first screen.
void BM_InventoryReportDetailOpen(benchmark::State& state) {
  Book b(kMonths);
  const int code = static_cast<int>(state.range(0));
  for (auto _ : state) {
    b.open(code);
    b.w->Hide();
  }
}
BENCHMARK(BM_InventoryReportDetailOpen)->Arg(MenuReceiptList)->Arg(MenuSalesList)->Arg(MenuIssueList)
    ->Unit(benchmark::kMillisecond);

void BM_InventoryReportDetailBuild(benchmark::State& state) {
  Book b(kMonths);
  b.open(MenuSalesList);
  const int entry = static_cast<int>(state.range(0));  // 30 departments, then the month views
  for (auto _ : state) {
    // Both selects are timed. Going back to entry 0 means every iteration moves from entry 0 to
    // the entry under test.
    ui::user::select(b.w->bk3, entry);
    benchmark::DoNotOptimize(b.w->detailList().rows.size());
    ui::user::select(b.w->bk3, 0);
  }
}
BENCHMARK(BM_InventoryReportDetailBuild)->Arg(30)->Arg(31)->Unit(benchmark::kMillisecond);

void BM_InventoryReportDetailScroll(benchmark::State& state) {
  Book b(kMonths);
  b.open(MenuSalesList);
  ui::user::select(b.w->bk3, 30);  // 月销售明细
  // v walks from 13 up to gd3's maximum and then wraps to 12. If the maximum is 12 or less, v
  // stays at 12. Example: with a maximum of 14 the values are 13, 14, 12, 13.
  const int last = b.w->gd3.max();
  int v = 12;
  for (auto _ : state) {
    v = v >= last ? 12 : v + 1;
    ui::user::scroll(b.w->gd3, v);
  }
}
BENCHMARK(BM_InventoryReportDetailScroll)->Unit(benchmark::kMicrosecond);

void BM_InventoryReportDetailPrint(benchmark::State& state) {
  DetailList l;
  // 3,000 sales rows, all in month 1, are built once. The loop times PrintDetailList alone.
  for (int i = 0; i < 3000; ++i) {
    DetailListRow r;
    r.month = 1;
    r.day = 1 + i % 28;
    r.documentNumber = QString::number(i);
    r.itemCode = QString::number(100000 + i);
    r.itemName = QStringLiteral("存货名称          ");
    r.specification = QStringLiteral("规格");
    r.unit = QStringLiteral("吨  ");
    r.quantity = 3;
    r.unitPrice = 12.5;
    r.unitCost = 10;
    r.vatAmount = 6.38;
    l.rows.push_back(r);
  }
  for (auto _ : state) {
    common::RecordingCanvas c;
    PrintDetailList(c, DetailLayout::Sales, l, {QStringLiteral("公司"), 2010, 1, {}, QStringLiteral("门市部"), {}});
    benchmark::DoNotOptimize(c.pageCount());
  }
}
BENCHMARK(BM_InventoryReportDetailPrint)->Unit(benchmark::kMillisecond);

}  // namespace
