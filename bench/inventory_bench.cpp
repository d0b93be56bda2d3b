// The stock catalogue at its limit of 20,000 items (codes in no order, so
// that the code-order links are a real permutation): opening the catalogue
// panel (activation: the list in code order and the first 12 rows), leaving
// it (a stable sort by code and every link rewritten in one write), the
// printed catalogue's sort and rebuild, and the compaction through BHM.
//
//   build/bench/vz_bench --benchmark_filter=Catalogue

#include "common/PrintTarget.h"
#include "inventory/DocumentRules.h"
#include "inventory/StockFiles.h"
#include "inventory/StockProcessing.h"
#include "inventory/DetailTable.h"
#include "inventory/qvz14.h"
#include "session/Session.h"
#include "store/BookFiles.h"
#include "store/MenuCodes.h"
#include "store/Paths.h"
#include "ui/Dialogs.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <random>
#include <vector>

using namespace vz;
using namespace vz::store;
using namespace vz::inventory;

namespace {

constexpr int kItems = 20000;

// A working folder of its own for the program's life.
void InventoryBenchFolder() {
  static QTemporaryDir dir;
  QDir::setCurrent(dir.path());
  QDir().mkpath(DataFolder());
}

// A session on a stock month of 20,000 items and the totals record after
// them, written in one call.
struct FullCatalogue {
  ui::ScriptedDialogs dialogs;
  common::RecordingPrintTarget printer;
  bench::CountedSyncs syncs;
  std::unique_ptr<Session> s;

  FullCatalogue() {
    InventoryBenchFolder();
    s = std::make_unique<Session>(dialogs, printer, syncs);
    RecordFiles& files = s->files;
    files.openEmpty<InventoryMonthRecord>(FileInventoryMonths, DataPath(InventoryMonthsFileName));
    InventoryMonthRecord rec1;
    rec1.periodYear = 2010;
    rec1.periodMonth = 3;
    rec1.adminPassword = QStringLiteral("      ");
    rec1.itemNextRecord = kItems + 1;
    rec1.documentNextRecord = 1;
    rec1.controlValue = 1;
    files.write(FileInventoryMonths, 1, rec1);
    files.openEmpty<InventoryItemRecord>(FileInventoryItems, MonthFilePath(StemInventoryItems, 2010, 3));
    std::vector<int> codes(kItems);
    for (int i = 0; i < kItems; ++i) codes[i] = 100000 + i;
    std::mt19937 rng(7);
    std::shuffle(codes.begin(), codes.end(), rng);
    std::vector<InventoryItemRecord> items(kItems);
    for (int i = 0; i < kItems; ++i) {
      InventoryItemRecord& r = items[i];
      r.itemCode = ItemCodeField(QString::number(codes[i]));
      r.itemName = QStringLiteral("热轧带肋钢筋");
      r.specification = QStringLiteral("HRB400 Φ25");
      r.unit = QStringLiteral("吨");
      r.plannedPrice = 4250.5 + i;
      r.sortPosition = static_cast<int16_t>(i + 1);
    }
    items.emplace_back();  // the totals record after the items, as adding items leaves it
    files.writeRange(FileInventoryItems, 1, items);
    files.close(FileInventoryItems);
    s->st.invMonthIndex = 1;
    OpenInventoryFiles(s->st, files);
    StockBook book(files, s->st);
    book.writeCodeOrderLinks(book.itemsSortedByCode());
  }
};

void CatalogueOpen(benchmark::State& state) {
  FullCatalogue c;
  auto& w = c.s->forms.make<qvz14>(*c.s);
  c.s->st.menuCode = MenuInventoryCatalogue;
  for (auto _ : state) {
    w.Form_Activate();
    benchmark::DoNotOptimize(w.mb(1).caption());
    state.PauseTiming();
    w.fm1.setVisible(false);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(CatalogueOpen)->Unit(benchmark::kMillisecond);

// Leaving without deletions: the stable sort and one write of every link.
void CatalogueLeave(benchmark::State& state) {
  FullCatalogue c;
  StockBook book(c.s->files, c.s->st);
  for (auto _ : state) book.writeCodeOrderLinks(book.itemsSortedByCode());
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(CatalogueLeave)->Unit(benchmark::kMillisecond);

// The printed catalogue's preparation: sort, links, the list in code order.
void CataloguePrintSort(benchmark::State& state) {
  FullCatalogue c;
  StockBook book(c.s->files, c.s->st);
  for (auto _ : state) {
    const std::vector<int> order = book.itemsSortedByCode();
    book.writeCodeOrderLinks(order);
    benchmark::DoNotOptimize(book.catalogueRows(order));
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(CataloguePrintSort)->Unit(benchmark::kMillisecond);

// The whole printout to a recording canvas (556 pages).
void CataloguePrintLayout(benchmark::State& state) {
  FullCatalogue c;
  StockBook book(c.s->files, c.s->st);
  const auto rows = book.catalogueRows();
  for (auto _ : state) {
    common::RecordingCanvas canvas;
    PrintCatalogue(canvas, rows);
    benchmark::DoNotOptimize(canvas.pageCount());
  }
}
BENCHMARK(CataloguePrintLayout)->Unit(benchmark::kMillisecond);

// One item in twenty deleted, then the compaction (two replacements of the
// file, each synced) and the links.
void CatalogueCompaction(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    FullCatalogue c;
    StockBook book(c.s->files, c.s->st);
    for (int r = 1; r <= kItems; r += 20) book.blankItem(r);
    state.ResumeTiming();
    book.compactItems();
    book.writeCodeOrderLinks(book.itemsSortedByCode());
  }
}
BENCHMARK(CatalogueCompaction)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

namespace {

// The documents panel on a month of 20,000 items and 20,000 document lines
// (documents of four lines, numbered in no order).
struct FullMonth : FullCatalogue {
  FullMonth() {
    RecordFiles& files = s->files;
    std::vector<InventoryDocumentLine> lines(kItems);
    std::mt19937 rng(11);
    std::vector<int> numbers(kItems / 4);
    for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<int>(i) + 1;
    std::shuffle(numbers.begin(), numbers.end(), rng);
    for (int i = 0; i < kItems; ++i) {
      InventoryDocumentLine& l = lines[i];
      l.documentKind = static_cast<int16_t>(1 + i % 9);
      l.documentMonth = 3;
      l.documentDay = static_cast<int16_t>(1 + i % 28);
      l.documentNumber = DocumentNumberField(QString::number(numbers[static_cast<size_t>(i / 4)]));
      l.handler = QStringLiteral("张三");
      l.itemCode = ItemCodeField(QString::number(100000 + (i * 7) % kItems));
      l.unitPrice = 12.5;
      l.quantity = 3;
      l.lineRecordNumber = static_cast<int16_t>(i + 1);
    }
    files.writeRange(FileInventoryDocuments, 1, lines);
    StockBook(files, s->st).storeDocumentCounter(kItems + 1);
  }
};

void DocumentsOpen(benchmark::State& state) {
  FullMonth m;
  auto& w = m.s->forms.make<qvz14>(*m.s);
  m.s->st.menuCode = MenuInventoryDocuments;
  for (auto _ : state) {
    w.Form_Activate();
    state.PauseTiming();
    w.fm5.setVisible(false);
    w.Fm6.setVisible(false);
    state.ResumeTiming();
  }
}
BENCHMARK(DocumentsOpen)->Unit(benchmark::kMillisecond);

// Choosing a document in the list: its four lines gathered and shown.
void DocumentOpenStored(benchmark::State& state) {
  FullMonth m;
  auto& w = m.s->forms.make<qvz14>(*m.s);
  m.s->st.menuCode = MenuInventoryDocuments;
  w.Show();
  int i = 0;
  for (auto _ : state) {
    w.Li7.setListIndex(i);
    i = (i + 997) % w.Li7.listCount();
  }
}
BENCHMARK(DocumentOpenStored)->Unit(benchmark::kMicrosecond);

// Confirming an item code on the line being entered.
void DocumentCodeLookup(benchmark::State& state) {
  FullMonth m;
  auto& w = m.s->forms.make<qvz14>(*m.s);
  m.s->st.menuCode = MenuInventoryDocuments;
  w.Show();
  int i = 0;
  for (auto _ : state) {
    w.wa21.setText(QString::number(100000 + (i++ * 13) % kItems));
    int key = ui::Key::Return;
    w.codeCell_KeyDown(1, key, 0);
  }
}
BENCHMARK(DocumentCodeLookup)->Unit(benchmark::kMicrosecond);

// Saving a document of ten lines at the end of a full month's file (the
// syncs included).
void DocumentSave(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    FullMonth m;
    StockBook(m.s->files, m.s->st).storeDocumentCounter(kItems - 9);
    std::vector<InventoryDocumentLine> lines(10);
    for (auto& l : lines) {
      l.documentKind = 1;
      l.documentNumber = DocumentNumberField(QStringLiteral("N1"));
      l.itemCode = ItemCodeField(QStringLiteral("100001"));
      l.quantity = 1;
    }
    StockBook book(m.s->files, m.s->st);
    state.ResumeTiming();
    book.appendLines(lines);
  }
}
BENCHMARK(DocumentSave)->Unit(benchmark::kMillisecond)->Iterations(5);

// Leaving after a deletion: the compaction of 20,000 lines (its syncs
// included).
void DocumentCompaction(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    FullMonth m;
    StockBook book(m.s->files, m.s->st);
    book.deleteLines({1, 2, 3, 4});
    state.ResumeTiming();
    book.compactDocuments();
  }
}
BENCHMARK(DocumentCompaction)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

namespace {

// A run on a freshly set-up full month (20,000 items, 20,000 lines of nine
// kinds), timed with its reading, computation and writing, its syncs
// included in the wall time ("syncs" their number, "sync_ms" their time).
template <class Run>
void TimedOnFullMonth(benchmark::State& state, Run run) {
  int syncs = 0;
  double syncSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto m = std::make_unique<FullMonth>();
    m->s->files.syncAll();  // the set-up's own writes are not the run's
    m->syncs.reset();
    state.ResumeTiming();
    run(m->s->files, m->s->st);
    state.PauseTiming();
    syncs = m->syncs.syncs;
    syncSeconds += m->syncs.seconds;
    m.reset();  // the session's end is not the run's either
    state.ResumeTiming();
  }
  state.counters["syncs"] = syncs;
  state.counters["sync_ms"] = benchmark::Counter(syncSeconds * 1000, benchmark::Counter::kAvgIterations);
}

// Processing a full month.
void Processing(benchmark::State& state) { TimedOnFullMonth(state, RunProcessing); }
BENCHMARK(Processing)->Unit(benchmark::kMillisecond)->Iterations(3);

// The computation alone.
void ProcessingInMemory(benchmark::State& state) {
  FullMonth m;
  const MonthData data = ReadMonth(m.s->files, m.s->st);
  for (auto _ : state) benchmark::DoNotOptimize(ProcessMonth(data));
}
BENCHMARK(ProcessingInMemory)->Unit(benchmark::kMillisecond);

// The month-end of a full month: the closing month processed and the new files.
void MonthEnd(benchmark::State& state) { TimedOnFullMonth(state, RunMonthEnd); }
BENCHMARK(MonthEnd)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

namespace {

// Opening the detail table of a processed full month, and laying out its
// printout (20,000 items, 1,000 pages).
void DetailTableOpen(benchmark::State& state) {
  FullMonth m;
  RunProcessing(m.s->files, m.s->st);
  auto& w = m.s->forms.make<qvz14>(*m.s);
  m.s->st.menuCode = MenuInventoryDetailTable;
  for (auto _ : state) {
    w.Form_Activate();
    state.PauseTiming();
    w.fm3.setVisible(false);
    state.ResumeTiming();
  }
}
BENCHMARK(DetailTableOpen)->Unit(benchmark::kMillisecond);

// The printout's layout into a canvas that only counts (DetailTableRecorded:
// the same into the recording canvas of the tests, which keeps every line).
template <class Canvas>
void DetailTableLayout(benchmark::State& state) {
  FullMonth m;
  RunProcessing(m.s->files, m.s->st);
  StockBook book(m.s->files, m.s->st);
  std::vector<InventoryItemRecord> items;
  for (int r : book.itemsInLinkOrder()) items.push_back(book.item(r));
  const InventoryItemRecord totals = book.item(m.s->st.invItemNextRec);
  for (auto _ : state) {
    Canvas canvas;
    PrintDetailTable(canvas, {QStringLiteral("宏达建筑工程有限公司"), 2010, 3}, items, totals);
    benchmark::DoNotOptimize(canvas.totalSheets());
  }
}
void DetailTablePrintLayout(benchmark::State& state) { DetailTableLayout<bench::CountingCanvas>(state); }
void DetailTableRecorded(benchmark::State& state) { DetailTableLayout<common::RecordingCanvas>(state); }
BENCHMARK(DetailTablePrintLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(DetailTableRecorded)->Unit(benchmark::kMillisecond);

}  // namespace
