// The grid window's arithmetic over the array sizes the windows use: the
// voucher lines (5 rows over 80 lines and an open line), the units grid (10
// over 2,000 and an open row), the ledger rows (19 over 8,000), the voucher
// situation table (22). After every case the whole window is checked against
// one rule: screen row k shows row value - N + k - 1 when that row exists,
// nothing otherwise, and its cells are locked unless it is a row or the open
// row.

#include "ui/Form.h"
#include "ui/GridWindow.h"
#include "ui/Style.h"
#include "ui/UserInput.h"

#include <gtest/gtest.h>

#include <functional>

namespace vz::ui {
namespace {

using Open = GridWindow::OpenRow;

struct GridForm : Form {
  GridForm(int n, Open open)
      : Form("grid"), num{this, "num", 1, n}, cells{this, "cells", 1, n}, grid{gd, n, open} {
    grid.addColumn(num);
    grid.addColumn(cells);
    grid.setCellText([](int row, int column) {
      return (column == 1 ? QStringLiteral("#") : QStringLiteral("r")) + QString::number(row);
    });
  }
  VScrollBar gd{this, "gd"};
  ControlArray<Label> num;
  ControlArray<TextBox> cells;
  GridWindow grid;
};

struct Case {
  const char* name;
  int n;
  Open open;
  int count;
  std::function<int(GridWindow&)> act;  // returns the screen row the focus goes to (0: none)
  int value;                            // the bar's value afterwards
  int focusRow;
  int max;
};

int None(GridWindow&) { return 0; }

const Case kCases[] = {
    {"empty, no open row", 5, Open::No, 0, None, 5, 0, 5},
    {"empty with the open row on screen row 1", 5, Open::Yes, 0, None, 5, 0, 5},
    {"one row", 5, Open::Yes, 1, None, 5, 0, 5},
    {"exactly N rows, no open row: no scrolling", 5, Open::No, 5,
     [](GridWindow& g) { g.scrollToEnd(); return 0; }, 5, 0, 5},
    {"exactly N rows: the open row scrolls in", 5, Open::Yes, 5,
     [](GridWindow& g) { g.scrollToEnd(); return 0; }, 6, 0, 6},
    {"Enter on the last visible row moves the window one row", 5, Open::Yes, 80,
     [](GridWindow& g) { return g.step(5, 1); }, 6, 5, 81},
    {"80 voucher lines: to the end, the open line last", 5, Open::Yes, 80,
     [](GridWindow& g) { g.scrollToEnd(); return g.step(5, 1); }, 81, 5, 81},
    {"Up on the first row of the array stays", 5, Open::Yes, 80,
     [](GridWindow& g) { return g.step(1, -1); }, 5, 1, 81},
    {"Up on the top screen row scrolls back one", 5, Open::Yes, 80,
     [](GridWindow& g) { g.scrollToEnd(); return g.step(1, -1); }, 80, 1, 81},
    {"2,000 units: a row in the middle comes in at the foot", 10, Open::Yes, 2000,
     [](GridWindow& g) { g.ensureVisible(1000); return g.screenRowOf(1000); }, 1001, 10, 2001},
    {"2,000 units: a row above comes in at the top", 10, Open::Yes, 2000,
     [](GridWindow& g) { g.scrollToEnd(); g.ensureVisible(3); return g.screenRowOf(3); }, 13, 1, 2001},
    {"a row on show does not move the window", 10, Open::Yes, 2000,
     [](GridWindow& g) { g.ensureVisible(4); return g.screenRowOf(4); }, 10, 5, 2001},
    {"8,000 ledger rows: PageDown from the top", 19, Open::No, 8000,
     [](GridWindow& g) { return g.step(1, g.keyDelta(Key::PageDown)); }, 20, 19, 8000},
    {"8,000 ledger rows: PageUp from the end", 19, Open::No, 8000,
     [](GridWindow& g) { g.scrollToEnd(); return g.step(19, g.keyDelta(Key::PageUp)); }, 7999, 1, 8000},
    {"8,000 ledger rows: Down past the last row stays", 19, Open::No, 8000,
     [](GridWindow& g) { g.scrollToEnd(); return g.step(19, 1); }, 8000, 19, 8000},
    {"22 vouchers under 22 rows: nothing scrolls", 22, Open::No, 22,
     [](GridWindow& g) { return g.step(22, 1); }, 22, 22, 22},
    {"fewer rows than N: row k on screen row k", 22, Open::No, 7,
     [](GridWindow& g) { return g.step(3, g.keyDelta(Key::PageDown)); }, 22, 7, 22},
    {"the line just entered at the foot: line 3 of 3 stays on screen row 3", 5, Open::Yes, 3,
     [](GridWindow& g) { g.showAtFoot(2); return g.screenRowOf(2); }, 5, 3, 5},
    {"the line just entered at the foot: line 12 of 40 on screen row 5", 5, Open::Yes, 40,
     [](GridWindow& g) { g.scrollToEnd(); g.showAtFoot(11); return g.screenRowOf(11); }, 12, 5, 41},
    {"a shrinking array pulls the value back into range", 5, Open::Yes, 80,
     [](GridWindow& g) { g.scrollToEnd(); g.setRowCount(10); return 0; }, 11, 0, 11},
};

class GridWindowCases : public ::testing::TestWithParam<Case> {};

TEST_P(GridWindowCases, ShowsAndLocksTheRowsOfTheWindow) {
  const Case& c = GetParam();
  GridForm f(c.n, c.open);
  GridWindow& g = f.grid;
  g.setRowCount(c.count);
  g.scrollToTop();
  EXPECT_EQ(f.gd.min(), c.n);
  const int focus = c.act(g);
  g.show();
  EXPECT_EQ(f.gd.max(), c.max);
  EXPECT_EQ(f.gd.value(), c.value);
  EXPECT_EQ(focus, c.focusRow);
  for (int k = 1; k <= c.n; ++k) {
    SCOPED_TRACE(k);
    const int row = f.gd.value() - c.n + k - 1;
    EXPECT_EQ(g.rowOf(k), row);
    const bool isRow = row < g.rowCount();
    const bool open = c.open == Open::Yes && row == g.rowCount();
    EXPECT_EQ(f.cells(k).text(), isRow ? "r" + QString::number(row) : QString());
    EXPECT_EQ(f.num(k).caption(), isRow ? "#" + QString::number(row) : QString());
    EXPECT_EQ(f.cells(k).locked(), !isRow && !open);
    EXPECT_EQ(f.cells(k).backColor(), isRow || open ? Colors::WindowBack : style::Tint);
  }
}

INSTANTIATE_TEST_SUITE_P(Grids, GridWindowCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           return "case" + std::to_string(i.index);
                         });

TEST(GridWindow, ReadOnlyAndLockedColumnsLockEveryCellOfThem) {
  GridForm f(5, Open::Yes);
  f.grid.setRowCount(3);
  f.grid.scrollToTop();
  f.grid.setColumnLocked(2, true);
  f.grid.show();
  EXPECT_TRUE(f.cells(1).locked());
  f.grid.setColumnLocked(2, false);
  f.grid.setReadOnly(true);
  f.grid.show();
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(f.cells(k).locked());
  f.grid.setReadOnly(false);
  f.grid.show();
  EXPECT_FALSE(f.cells(4).locked());  // the open row
  f.grid.clearCells();
  EXPECT_EQ(f.cells(1).text(), "");
  EXPECT_EQ(f.num(1).caption(), "");
}

// The bar's arrows move one row, a click in its track a page of the rows on
// view (the voucher table's 16,383 vouchers page by 22, not by one): the
// Page keys of the bar do what a click in its track does.
TEST(GridWindow, TheBarPagesByTheRowsOnView) {
  GridForm f(22, Open::No);
  f.Show();
  f.grid.setRowCount(16383);
  f.grid.scrollToTop();
  EXPECT_EQ(f.gd.smallChange(), 1);
  EXPECT_EQ(f.gd.largeChange(), 22);
  user::pressKey(f.gd, Key::PageDown);
  EXPECT_EQ(f.grid.firstShownRow(), 22);
  user::pressKey(f.gd, Key::Down);
  EXPECT_EQ(f.grid.firstShownRow(), 23);
}

// Cells with names of their own (the voucher grid's wd41 .. wd45) form a
// column as an array's elements do.
TEST(GridWindow, ColumnOfSingleControls) {
  Form form("grid");
  VScrollBar gd{&form, "gd"};
  TextBox c1{&form, "c1"}, c2{&form, "c2"}, c3{&form, "c3"};
  GridWindow g{gd, 3, GridWindow::OpenRow::Yes};
  g.addColumn({&c1, &c2, &c3});
  g.setCellText([](int row, int) { return QString::number(row); });
  g.setRowCount(1);
  g.scrollToTop();
  g.show();
  EXPECT_EQ(c1.text(), "0");
  EXPECT_FALSE(c2.locked());  // the open row
  EXPECT_TRUE(c3.locked());
  g.setRowCount(4);
  g.scrollToEnd();
  g.show();
  EXPECT_EQ(gd.value(), 5);
  EXPECT_EQ(c1.text(), "2");
  EXPECT_EQ(c2.text(), "3");
  EXPECT_EQ(c3.text(), "");  // the open row
  EXPECT_FALSE(c3.locked());
}

}  // namespace
}  // namespace vz::ui
