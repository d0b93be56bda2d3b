/*
 * Runs N screen rows of cells over a longer row array, using the scroll bar's value as the only
 * record of position: screen row k shows row value - N + k - 1. Scrolling only sets that value.
 * The cells are rewritten when show() or showScreenRow() runs, with text from the cell-text
 * callback, and updateLocks() then locks the text boxes.
 */
#include "ui/GridWindow.h"

#include "ui/Style.h"

#include <algorithm>

namespace vz::ui {

GridWindow::GridWindow(VScrollBar& bar, int screenRows, OpenRow open)
    : bar_(bar), rows_(std::max(1, screenRows)), open_(open) {
  bar_.setSmallChange(1);
  bar_.setLargeChange(rows_);
}

int GridWindow::addColumn(ControlArrayBase& cells) {
  columns_.push_back({&cells, {}});
  lockedColumns_.push_back(false);
  return int(columns_.size());
}

int GridWindow::addColumn(std::vector<Control*> cells) {
  // A short list is padded with nullptr; dynamic_cast of a null cell yields null, so setCell
  // writes nothing there.
  cells.resize(static_cast<size_t>(rows_), nullptr);
  columns_.push_back({nullptr, std::move(cells)});
  lockedColumns_.push_back(false);
  return int(columns_.size());
}

// Example: with N = 5 and 7 rows plus the open row, the maximum is 8, and value 8 shows rows 3 ..
// 7, the last being the open row.
int GridWindow::rangeMax() const { return std::max(rows_, reachableRows()); }

void GridWindow::setRowCount(int count) {
  count_ = std::max(0, count);
  bar_.setMin(rows_);
  bar_.setMax(rangeMax());
}

// Example: with N = 5 and value 8, screen row 1 shows row 2 and screen row 5 shows row 6.
int GridWindow::rowOf(int screenRow) const { return bar_.value() - rows_ + screenRow - 1; }

int GridWindow::screenRowOf(int row) const {
  const int k = row - rowOf(1) + 1;
  return k >= 1 && k <= rows_ ? k : 0;
}

bool GridWindow::screenRowTakesInput(int screenRow) const {
  const int row = rowOf(screenRow);
  return isRow(row) || isOpenRow(row);
}

void GridWindow::scrollToTop() { bar_.setValue(rows_); }

void GridWindow::scrollToEnd() { bar_.setValue(rangeMax()); }

void GridWindow::ensureVisible(int row) {
  row = std::clamp(row, 0, std::max(0, reachableRows() - 1));
  const int first = rowOf(1);
  // Above the window, value row + N puts the row on screen row 1; below it, row + 1 puts it on
  // screen row N. A row already on show leaves the bar alone.
  if (row < first)
    bar_.setValue(row + rows_);
  else if (row > first + rows_ - 1)
    bar_.setValue(row + 1);
}

void GridWindow::showAtFoot(int row) { bar_.setValue(std::max(rows_, row + 1)); }

int GridWindow::step(int screenRow, int delta) {
  const int last = std::max(0, reachableRows() - 1);
  const int target = std::clamp(rowOf(screenRow) + delta, 0, last);
  ensureVisible(target);
  const int k = screenRowOf(target);
  // If the target is still not on show, this returns the starting screen row.
  return k > 0 ? k : screenRow;
}

int GridWindow::keyDelta(int keyCode) const {
  switch (keyCode) {
    case Key::Up: return -1;
    case Key::Down: return 1;
    case Key::PageUp: return -rows_;
    case Key::PageDown: return rows_;
    default: return 0;
  }
}

void GridWindow::setColumnLocked(int column, bool locked) {
  // Out-of-range columns are ignored; the lock takes effect at the next updateLocks().
  if (column >= 1 && column <= int(lockedColumns_.size())) lockedColumns_[column - 1] = locked;
}

Control* GridWindow::cell(int column, int screenRow) const {
  const Column& c = columns_[static_cast<size_t>(column - 1)];
  return c.array ? c.array->element(screenRow) : c.cells[static_cast<size_t>(screenRow - 1)];
}

void GridWindow::setCell(int column, int screenRow, const QString& text) {
  Control* c = cell(column, screenRow);
  if (auto* box = dynamic_cast<TextBox*>(c))
    box->setText(text);
  else if (auto* label = dynamic_cast<Label*>(c))
    label->setCaption(text);
}

void GridWindow::showScreenRow(int screenRow) {
  const int row = rowOf(screenRow);
  const bool filled = isRow(row) && cellText_;
  for (int c = 1; c <= int(columns_.size()); ++c)
    setCell(c, screenRow, filled ? cellText_(row, c) : QString());
}

void GridWindow::updateLocks() {
  for (int k = 1; k <= rows_; ++k) {
    const bool noRow = !screenRowTakesInput(k);
    for (int c = 1; c <= int(columns_.size()); ++c) {
      auto* box = dynamic_cast<TextBox*>(cell(c, k));
      if (!box) continue;
      const bool locked = noRow || readOnly_ || lockedColumns_[c - 1];
      box->setLocked(locked);
      box->setBackColor(locked ? style::Tint : Colors::WindowBack);
    }
  }
}

void GridWindow::show() {
  for (int k = 1; k <= rows_; ++k) showScreenRow(k);
  updateLocks();
}

void GridWindow::clearCells() {
  for (int k = 1; k <= rows_; ++k)
    for (int c = 1; c <= int(columns_.size()); ++c) setCell(c, k, QString());
}

}  // namespace vz::ui
