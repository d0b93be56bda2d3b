#pragma once
// GridWindow: N screen rows of control arrays over a longer row array held
// in memory, moved by a vertical scroll bar. Every grid of the program (the
// voucher lines, the voucher situation table, the ledger rows, the units and
// items grid, the asset, stock and pay grids) is one of these, so that the
// arithmetic below is written once.
//
// Terms. The row array has rowCount() rows, numbered 0 .. rowCount() - 1 by
// the window. A grid may have one open row after the last (OpenRow::Yes):
// the empty line in which the user types a new row; it counts as row
// rowCount(). The screen rows are 1 .. N (the element indices of the
// column arrays). The scroll bar's value is the number (1-based) of the
// last row on show: screen row k shows row value - N + k - 1.
//
// Contract:
//   - range: min N, max max(N, rows + open row); the bar's value is kept
//     inside it (the bar clamps; a change raises the bar's Change as usual);
//   - steps: the bar's arrows move one row (small change 1), a click in its
//     track the N rows on view (large change N), so that a long table pages
//     by a click; a window whose design gives the track another step sets it
//     after the grid is made;
//   - where the array (with its open row) has fewer rows than N, the value
//     is N and screen row k shows row k - 1: the rows stand at the top;
//   - show() writes every screen row from the cell-text callback (row,
//     column) -> text; a screen row without a row of the array, and the open
//     row, show empty cells; the callback is never asked for them;
//   - show() locks the cells of a screen row that has no row (neither an
//     array row nor the open row), and every cell while the grid is read-only
//     or its column is locked; a locked text box gets the locked-cell colour
//     (style::Tint), an open one the window colour;
//   - scrolling: ensureVisible(row) moves the window the least distance that
//     shows the row; step(screenRow, delta) is the focus moving from a screen
//     row by delta rows (Enter on the last visible row: +1; Up -1; Down +1;
//     PageUp -N; PageDown +N): the target row is clamped to the rows that
//     exist (with the open row), the window moves to show it, and the screen
//     row it then stands on is returned; the caller moves the focus there.
//     Scrolling redraws the rows (through the bar's Change and the window's
//     show()), so a window stores what the focused cell holds before it
//     calls step() or ensureVisible().
//
// The grid never binds an event and never decides what a cell means: the
// window's own procedures (gd_Change, the cells' KeyDown/LostFocus) call
// show(), rowOf(), step() and friends. Typical use:
//
//   ui::GridWindow grid_{gd, kGridRows, ui::GridWindow::OpenRow::Yes};
//   grid_.addColumn(we1);  grid_.addColumn(we2);          // constructor
//   grid_.setCellText([this](int row, int column) { ... });
//   grid_.setRowCount(rows.size());  grid_.scrollToTop();  grid_.show();
//   void qvz3::gd_Change() { grid_.show(); }

#include "ui/Controls.h"

#include <functional>
#include <vector>

namespace vz::ui {

class GridWindow {
 public:
  enum class OpenRow { No, Yes };
  // Text of a cell: array row (0-based), column (1-based, in addColumn order).
  using CellText = std::function<QString(int row, int column)>;

  GridWindow(VScrollBar& bar, int screenRows, OpenRow open = OpenRow::No);

  // Columns of the grid: control arrays of text boxes or labels with the
  // elements 1 .. N. Returns the column's number.
  int addColumn(ControlArrayBase& cells);
  // A column of single controls, one per screen row in order 1 .. N, for a
  // grid whose cells carry names of their own (wd41 .. wd45).
  int addColumn(std::vector<Control*> cells);
  void setCellText(CellText cellText) { cellText_ = std::move(cellText); }

  // ---- the arithmetic ------------------------------------------------------
  int screenRows() const { return rows_; }
  bool hasOpenRow() const { return open_ == OpenRow::Yes; }
  int rowCount() const { return count_; }
  // Rows that can be on show: the array's rows and the open row.
  int reachableRows() const { return count_ + (hasOpenRow() ? 1 : 0); }
  // Sets the bar's range for `count` rows (the value is clamped into it).
  void setRowCount(int count);
  int rangeMax() const;
  // Array row of screen row k (1 .. N); it may lie beyond the array.
  int rowOf(int screenRow) const;
  // Screen row (1 .. N) showing the array row, 0 when it is not on show.
  int screenRowOf(int row) const;
  int firstShownRow() const { return rowOf(1); }
  bool isRow(int row) const { return row >= 0 && row < count_; }
  bool isOpenRow(int row) const { return hasOpenRow() && row == count_; }
  // A screen row shows a row of the array or the open row.
  bool screenRowTakesInput(int screenRow) const;

  // ---- moving the window -----------------------------------------------------
  void scrollToTop();
  void scrollToEnd();
  void ensureVisible(int row);
  // Puts the row on the last screen row, or where it stands when fewer than
  // N rows reach down to it (the value max(N, row + 1), kept inside the
  // range): the row just entered stays at the foot of the window.
  void showAtFoot(int row);
  int step(int screenRow, int delta);
  // The screen row delta of a key (Up -1, Down +1, PageUp -N, PageDown +N);
  // 0 for any other key.
  int keyDelta(int keyCode) const;

  // ---- showing -----------------------------------------------------------------
  void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
  bool readOnly() const { return readOnly_; }
  void setColumnLocked(int column, bool locked);
  void show();                    // every screen row, then the locks
  void showScreenRow(int screenRow);
  void updateLocks();
  // Empties every cell (the exit of a panel clears its rows).
  void clearCells();

 private:
  Control* cell(int column, int screenRow) const;
  void setCell(int column, int screenRow, const QString& text);

  VScrollBar& bar_;
  int rows_;
  OpenRow open_;
  int count_ = 0;
  bool readOnly_ = false;
  struct Column {
    ControlArrayBase* array = nullptr;  // or
    std::vector<Control*> cells;        // screen rows 1 .. N
  };
  std::vector<Column> columns_;
  std::vector<bool> lockedColumns_;
  CellText cellText_;
};

}  // namespace vz::ui
