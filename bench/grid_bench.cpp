// The grid window on the window model: redrawing a 22-row grid of six
// columns (the voucher situation table's size), and scrolling through 8,000
// rows (the ledger's largest array) one row at a time as Down on the last
// row does. A step is one redraw through the scroll bar's Change; it should
// cost no more than a redraw, and a redraw well under a millisecond.
//
//   build/bench/vz_bench --benchmark_filter=Grid

#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/GridWindow.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace vz::ui;

constexpr int kRows = 22;

struct GridBenchForm : Form {
  explicit GridBenchForm(int rowCount)
      : Form(QStringLiteral("gridbench")),
        num{this, "num", 1, kRows},
        c1{this, "c1", 1, kRows},
        c2{this, "c2", 1, kRows},
        c3{this, "c3", 1, kRows},
        c4{this, "c4", 1, kRows},
        c5{this, "c5", 1, kRows},
        grid{gd, kRows} {
    // Texts made once, as a window keeps its rows in memory.
    texts.reserve(static_cast<size_t>(rowCount));
    for (int r = 0; r < rowCount; ++r)
      texts.push_back(QStringLiteral("%1 凭证摘要第%2行").arg(r, 6).arg(r));
    for (ControlArrayBase* column :
         std::initializer_list<ControlArrayBase*>{&num, &c1, &c2, &c3, &c4, &c5})
      grid.addColumn(*column);
    grid.setCellText([this](int row, int column) {
      return column == 1 ? QString::number(row + 1) : texts[static_cast<size_t>(row)];
    });
    gd.Change = [this] { grid.show(); };
    Load();  // a loaded window raises its events
    grid.setRowCount(rowCount);
    grid.scrollToTop();
    grid.show();
  }
  VScrollBar gd{this, "gd"};
  ControlArray<Label> num;
  ControlArray<TextBox> c1, c2, c3, c4, c5;
  GridWindow grid;
  std::vector<QString> texts;
};

// One redraw of every cell: the window alternates between two places a row
// apart, so that every cell takes a new text.
void BM_GridRedraw22Rows(benchmark::State& state) {
  GridBenchForm f(8000);
  int first = kRows;
  for (auto _ : state) {
    first = first == kRows ? kRows + 1 : kRows;
    f.gd.setValue(first);  // the bar's Change redraws
  }
  if (f.c1(1).text() != f.texts[static_cast<size_t>(first - kRows)])
    state.SkipWithError("the grid was not redrawn");
}
BENCHMARK(BM_GridRedraw22Rows)->Unit(benchmark::kMicrosecond);

// Down on the last row, over and over, through all 8,000 rows.
void BM_GridScrollStep8000Rows(benchmark::State& state) {
  GridBenchForm f(8000);
  for (auto _ : state) {
    if (f.gd.value() == f.gd.max()) f.grid.scrollToTop();
    benchmark::DoNotOptimize(f.grid.step(kRows, 1));
  }
  if (f.c1(kRows).text() != f.texts[static_cast<size_t>(f.gd.value() - 1)])
    state.SkipWithError("the grid was not redrawn");
}
BENCHMARK(BM_GridScrollStep8000Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
