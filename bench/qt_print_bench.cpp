// Printing on paper: the Qt canvas writing a PDF, as the user waits for it
// when no printer is configured (offscreen platform).
#include "inventory/DetailTable.h"
#include "ledger/printing/LedgerPrint.h"
#include "store/Records.h"
#include "ui/qt/QtPageCanvas.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <vector>

using namespace vz;

namespace {

void NeedApplication() {
  if (QCoreApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "vz_bench";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives for the whole program
}

ui::qt::QtPrintOutput PdfInto(const QTemporaryDir& dir, const QString& report) {
  ui::qt::QtPrintOutput out;
  out.reportName = report;
  out.usePrinter = false;
  out.pdfFolder = dir.path();
  return out;
}

// The inventory detail table of 20,000 items (1,000 sheets) into a PDF.
void QtPdfDetailTable(benchmark::State& state) {
  NeedApplication();
  std::vector<store::InventoryItemRecord> items(20000);
  for (int i = 0; i < 20000; ++i) {
    auto& r = items[static_cast<size_t>(i)];
    r.itemCode = QStringLiteral("%1").arg(10000000 + i);
    r.itemName = QStringLiteral("螺纹钢筋%1").arg(i % 97);
    r.specification = QStringLiteral("Φ%1").arg(6 + i % 20);
    r.unit = QStringLiteral("吨");
    r.openingQty = i % 50;
    r.openingAmount = 1234.5 + i;
    r.closingQty = i % 70;
    r.closingAmount = 4321.25 + i;
  }
  const store::InventoryItemRecord totals;
  for (auto _ : state) {
    QTemporaryDir dir;
    ui::qt::QtPageCanvas canvas(PdfInto(dir, QStringLiteral("存货明细表")));
    inventory::PrintDetailTable(canvas, {QStringLiteral("宏达建筑工程有限公司"), 2010, 3}, items, totals);
    benchmark::DoNotOptimize(canvas.totalSheets());
  }
}
BENCHMARK(QtPdfDetailTable)->Unit(benchmark::kMillisecond)->Iterations(2);

// One subsidiary ledger of 8,000 rows into a PDF.
void QtPdfLedgerEightThousandRows(benchmark::State& state) {
  NeedApplication();
  ledger::LedgerTable t;
  double b = 0;
  for (int i = 0; i < 8000; ++i) {
    ledger::LedgerRow r;
    r.fileMonth = r.shownMonth = 1;
    r.day = 1 + i % 28;
    r.summary = QStringLiteral("收到工程款");
    r.debit = 10;
    b += 10;
    r.balance = b;
    t.rows.push_back(r);
  }
  ledger::PrintedAccount a;
  a.code = QStringLiteral("101001");
  a.name = QStringLiteral("科目");
  for (auto _ : state) {
    QTemporaryDir dir;
    ui::qt::QtPageCanvas canvas(PdfInto(dir, QStringLiteral("明细账")));
    canvas.beginDocument();
    ledger::PrintSubsidiaryLedger(canvas, t, a, {QStringLiteral("公司"), 2010, 1, 4});
    canvas.newPage();
    canvas.endDocument();
    benchmark::DoNotOptimize(canvas.totalSheets());
  }
}
BENCHMARK(QtPdfLedgerEightThousandRows)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

namespace {

// What Qt's PDF output costs apart from any report: 1,000 sheets of one
// short text each (the cost of a sheet), 20,000 amounts of eight characters
// on one sheet (the cost of a text of digits and signs: all drawn in the
// print face's half-width glyphs, one face, so they join one run), and
// 20,000 texts of five Chinese characters on one sheet (the cost of a glyph:
// texts of one face go out as one run).
void QtPdfCostOfASheet(benchmark::State& state) {
  NeedApplication();
  for (auto _ : state) {
    QTemporaryDir dir;
    ui::qt::QtPageCanvas canvas(PdfInto(dir, QStringLiteral("页")));
    for (int i = 0; i < 1000; ++i) {
      canvas.printText(QStringLiteral("第"));
      canvas.newPage();
    }
    canvas.endDocument();
    benchmark::DoNotOptimize(canvas.totalSheets());
  }
  state.counters["sheets"] = 1000;
}
BENCHMARK(QtPdfCostOfASheet)->Unit(benchmark::kMillisecond)->Iterations(2);

// 20,000 copies of one text on one sheet, to measure what Qt's PDF engine
// costs a text (an amount) against a glyph (Chinese characters).
void PdfOfOneText(benchmark::State& state, const QString& title, const QString& text) {
  NeedApplication();
  for (auto _ : state) {
    QTemporaryDir dir;
    ui::qt::QtPageCanvas canvas(PdfInto(dir, title));
    for (int i = 0; i < 20000; ++i) {
      canvas.moveTo(900 * (i % 12), 20 * (i / 12));
      canvas.printText(text);
    }
    canvas.endDocument();
    benchmark::DoNotOptimize(canvas.totalSheets());
  }
}

void QtPdfCostOfAText(benchmark::State& state) {
  PdfOfOneText(state, QStringLiteral("金额"), QStringLiteral("2,345.67"));
  state.counters["texts"] = 20000;
}
BENCHMARK(QtPdfCostOfAText)->Unit(benchmark::kMillisecond)->Iterations(2);

void QtPdfCostOfAGlyph(benchmark::State& state) {
  PdfOfOneText(state, QStringLiteral("摘要"), QStringLiteral("收到工程款"));
  state.counters["glyphs"] = 100000;
}
BENCHMARK(QtPdfCostOfAGlyph)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
