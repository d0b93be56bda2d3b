// The line grid of the documents panel: five rows over the document's lines
// (GridWindow over gd5, the row after the last line open for the next one),
// the value cells with each kind's rules, the entry steps from cell to cell
// and line to line, the item-code cells and the catalogue pick list, the
// planned-price offer and the totals.
//
// A value cell left by the focus takes its whole visible column into the
// lines and recomputes their totals; Enter does the same and then leads the
// entry on to the cell that is due.

#include "inventory/qvz14.h"

#include "common/Numbers.h"
#include "session/Session.h"

#include <algorithm>

namespace vz::inventory {

using namespace store;

namespace {

// lineNextIndex_ takes this value once the panel's last line has been begun, so no line is open:
// focusDueCell then leaves the code cells alone, and the code and pick-list paths begin no new
// line.
constexpr int kFullDocument = kMaxDocumentLinesOnPanel + 1;  // lineNextIndex of a full document

// Zero becomes an empty string, so a zero value shows as a blank cell. For example, 0 gives "" and
// 2.5 goes through PlainNumberText.
QString Number(double x) { return x != 0 ? common::PlainNumberText(x) : QString(); }

// Gives the step code for a value column. commitColumn compares it with docEntryStep_ to see
// whether Enter was pressed in the due column, and currentLineStep stores the next column's code
// there. Vat falls out of the switch to the last return.
int StepOf(Column c) {
  switch (c) {
    case Column::Quantity: return 33;
    case Column::Price: return 22;
    case Column::Extra: return 11;
    case Column::Vat: break;
  }
  return 12;
}

}  // namespace

// Read-only access that never grows lines_. A number below 1 or past the stored lines gives a
// default DocLine, so rows beyond the document draw blank.
qvz14::DocLine qvz14::docLine(int line) const {
  if (line < 1 || line > static_cast<int>(lines_.size())) return {};
  return lines_[static_cast<size_t>(line) - 1];
}

qvz14::DocLine& qvz14::lineAt(int line) {
  if (static_cast<int>(lines_.size()) < line) lines_.resize(static_cast<size_t>(line));
  return lines_[static_cast<size_t>(line) - 1];
}

// Screen rows count from 1 and grid rows from 0, so the line is the grid row plus 1. Callers of
// rowOfLine treat 0 as a line that is not on screen.
int qvz14::lineOfRow(int row) const { return lineGrid().rowOf(row) + 1; }
int qvz14::rowOfLine(int line) const { return lineGrid().screenRowOf(line - 1); }

// The row is clamped to 1..kLineRows, so an out-of-range row gets the first or last code box
// instead of reading past the array.
ui::TextBox& qvz14::codeCell(int row) {
  ui::TextBox* cells[] = {&wa21, &wa22, &wa23, &wa24, &wa25};
  return *cells[std::clamp(row, 1, kLineRows) - 1];
}

// Vat leaves the switch and gets wa2.
ui::TextBox& qvz14::valueCell(Column c, int row) {
  switch (c) {
    case Column::Quantity: return wa6(row);
    case Column::Price: return wa7(row);
    case Column::Extra: return wa9(row);
    case Column::Vat: break;
  }
  return wa2(row);
}

// Name, spec, unit, quantity, price, extra, VAT (plain numbers, blank when
// 0) and the total (total format, blank when 0).
QString qvz14::lineCellText(int row, int column) const {
  // Here the row is the 0-based grid row, so line = row + 1. Any column other than 1 to 7 shows
  // the line total.
  const DocLine l = docLine(row + 1);
  switch (column) {
    case 1: return l.name;
    case 2: return l.spec;
    case 3: return l.unit;
    case 4: return Number(l.quantity);
    case 5: return Number(l.price);
    case 6: return Number(l.extra);
    case 7: return Number(l.vat);
    default: return l.total != 0 ? TotalText(l.total, 14) : QString();
  }
}

void qvz14::clearLines() {
  // Clearing also drops the offered planned price and hides its offer, so an offer cannot carry
  // over into the next document.
  lines_.clear();
  lineRecords_.clear();
  offeredPlannedPrice_ = 0;
  wa72.setVisible(false);
  wa72.setText(QString());
}

void qvz14::drawLines() {
  lineGrid().setRowCount(docLines());
  lineGrid().show();
  // A row gets a number only while entry is open, and only if its line is stored or is the line
  // open for entry. While correcting, only stored lines are numbered.
  const bool open = lineNextIndex_ > 0;
  for (int r = 1; r <= kLineRows; ++r) {
    const int L = lineOfRow(r);
    const bool numbered = open && (L <= docLines() || (L == lineNextIndex_ && !docCorrecting_));
    wa1(r).setCaption(numbered ? QString::number(L) : QString());
    codeCell(r).setText(docLine(L).code.trimmed());
  }
}

void qvz14::gd5_Change() {
  // A grid change, such as a scroll, moves which lines the five rows show. The rows are redrawn
  // before the totals are refreshed.
  drawLines();
  showTotals();
}

// ---- totals (xw2) ----

void qvz14::showTotals() {
  docTotal_ = docVatTotal_ = docExtraTotal_ = 0;
  for (int L = 1; L <= docLines(); ++L) {
    const DocLine l = docLine(L);
    docTotal_ += l.total;
    docVatTotal_ += l.vat;
    docExtraTotal_ += l.extra;
  }
  wa10.setCaption(TotalText(docTotal_, 14));
  wa29.setCaption(docVatTotal_ != 0 ? TotalText(docVatTotal_, 11) : QString());
  wa17.setCaption(docExtraTotal_ != 0 ? TotalText(docExtraTotal_, 13) : QString());
}

// ---- focus advance (xw1) ----

void qvz14::focusDueCell() {
  // Nothing takes the focus until entry is open. At the code step, the open line's code cell is
  // focused unless the document is full. rowOfLine is asked only after ensureVisible, because
  // scrolling changes which row holds the line.
  if (lineNextIndex_ <= 0) return;
  if (docEntryStep_ == kStepCode) {
    if (lineNextIndex_ >= kFullDocument) return;
    lineGrid().ensureVisible(lineNextIndex_ - 1);  // a move redraws the rows
    codeCell(rowOfLine(lineNextIndex_)).SetFocus();
    return;
  }
  Column c;
  switch (docEntryStep_) {
    case kStepQuantity: c = Column::Quantity; break;
    case kStepPrice: c = Column::Price; break;
    case kStepExtra: c = Column::Extra; break;
    case kStepVat: c = Column::Vat; break;
    default: return;
  }
  const int current = lineNextIndex_ - 1;
  lineGrid().ensureVisible(current - 1);
  valueCell(c, rowOfLine(current)).SetFocus();
}

// ---- value cells ----

void qvz14::commitColumn(Column c, bool byEnter) {
  // A column the document kind does not use is never read. Enter only moves the focus on: to ah1
  // while correcting, otherwise to the due cell.
  if (!KindUsesColumn(docKind_, c)) {
    if (byEnter) {
      if (docCorrecting_) ah1.SetFocus();
      else focusDueCell();
    }
    return;
  }
  // Every visible row of the column is taken, not just the row that was left, so values typed in
  // other rows are kept too. Rows past the document are skipped.
  for (int r = 1; r <= kLineRows; ++r) {
    const int L = lineOfRow(r);
    if (L < 1 || L > docLines()) continue;
    DocLine& l = lineAt(L);
    ui::TextBox& cell = valueCell(c, r);
    const double x = common::LeadingNumber(cell.text());
    switch (c) {
      case Column::Quantity: {
        bool refused = false;
        // TakeQuantity sees the old quantity and may refuse the new one. On refusal the cell is
        // rewritten with the quantity that was kept.
        l.quantity = TakeQuantity(docKind_, x, l.quantity, &refused);
        if (refused) cell.setText(common::PlainNumberText(l.quantity));
        break;
      }
      case Column::Price:
        l.price = TakePrice(x);
        // A non-blank price cell is rewritten in its taken form, while a blank cell stays blank.
        if (!cell.text().trimmed().isEmpty()) cell.setText(common::PlainNumberText(l.price));
        break;
      case Column::Extra: l.extra = TakeExtra(x); break;
      case Column::Vat: l.vat = TakeVat(docKind_, x); break;
    }
    // Whichever column changed, the line total is recomputed from all four values and its total
    // cell is redrawn.
    l.total = LineTotal(l.quantity, l.price, l.extra, l.vat);
    wa8(r).setCaption(l.total != 0 ? TotalText(l.total, 14) : QString());
  }
  if (byEnter) {
    if (docCorrecting_) {
      ah1.SetFocus();
    } else {
      const int current = lineNextIndex_ - 1;
      // The step advances only if Enter came from the column that is due and the current line is
      // on screen. Otherwise the focus just goes back to the due cell.
      if (docEntryStep_ == StepOf(c) && current >= 1 && rowOfLine(current) != 0) currentLineStep(c);
      focusDueCell();
    }
  }
  // The totals are refreshed on focus loss as well as on Enter.
  showTotals();
}

void qvz14::currentLineStep(Column c) {
  const int current = lineNextIndex_ - 1;
  if (c == Column::Quantity) {
    const KindInfo& k = Kind(docKind_);
    // An offer appears only if the kind offers planned prices and the price, rounded to 4 places,
    // is nonzero. A non-negative price gets a leading space in the offer text.
    if (k.offersPlannedPrice && common::Round4(offeredPlannedPrice_) != 0) {
      wa72.setText(QStringLiteral("计划价：") + (offeredPlannedPrice_ >= 0 ? QStringLiteral(" ") : QString()) +
                   common::PlainNumberText(offeredPlannedPrice_));
      wa72.setVisible(true);
    }
  }
  if (c == Column::Price) wa72.setVisible(false);
  Column next;
  // NextColumn picks the kind's next value column. When there is none, the line is finished and
  // entry returns to the code step.
  if (NextColumn(docKind_, c, &next)) {
    docEntryStep_ = StepOf(next);
    return;
  }
  (void)current;
  completeLine();
}

void qvz14::completeLine() {
  docEntryStep_ = kStepCode;
  wa72.setVisible(false);
  // A full document has no open code cell, so the focus goes to ah1.
  if (lineNextIndex_ >= kFullDocument) ah1.SetFocus();  // the document is full
}

// A value cell of a line whose number its field cannot hold keeps the focus;
// nothing of its column is taken.
bool qvz14::refusesValue(Column c, int row) {
  const int L = lineOfRow(row);
  // An unused column, or a row outside the document, is never refused. Otherwise RefuseOutOfRange
  // checks the cell against its field, using the column's name taken from kFields by enum value.
  if (!KindUsesColumn(docKind_, c) || L < 1 || L > docLines()) return false;
  static const QString kFields[] = {QStringLiteral("数量"), QStringLiteral("单价"), QStringLiteral("金额"),
                                    QStringLiteral("税额")};
  return ui::RefuseOutOfRange(valueCell(c, row), docStatus_, kFields[static_cast<int>(c)]);
}

void qvz14::valueCellKeyDown(Column c, int row, int& keyCode) {
  // Only Enter is handled, and the key is swallowed. While correcting, or before any line has been
  // begun, the focus goes to ah1, and the cell's LostFocus takes the column. Enter on the row of
  // the open line, or below it, commits nothing.
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  if (refusesValue(c, row)) return;
  if (docCorrecting_ || lineNextIndex_ <= 1) {
    ah1.SetFocus();  // the cell is taken on the way
    return;
  }
  if (lineOfRow(row) < lineNextIndex_) commitColumn(c, true);
}

void qvz14::wa6_KeyDown(int row, int& keyCode, int) { valueCellKeyDown(Column::Quantity, row, keyCode); }
void qvz14::wa7_KeyDown(int row, int& keyCode, int) { valueCellKeyDown(Column::Price, row, keyCode); }
void qvz14::wa9_KeyDown(int row, int& keyCode, int) { valueCellKeyDown(Column::Extra, row, keyCode); }
void qvz14::wa2_KeyDown(int row, int& keyCode, int) { valueCellKeyDown(Column::Vat, row, keyCode); }
void qvz14::wa6_LostFocus(int row) {
  // Leaving a cell commits its column without advancing the entry step, unless the value is
  // refused.
  if (!refusesValue(Column::Quantity, row)) commitColumn(Column::Quantity, false);
}
void qvz14::wa7_LostFocus(int row) {
  if (!refusesValue(Column::Price, row)) commitColumn(Column::Price, false);
}
void qvz14::wa9_LostFocus(int row) {
  if (!refusesValue(Column::Extra, row)) commitColumn(Column::Extra, false);
}
void qvz14::wa2_LostFocus(int row) {
  if (!refusesValue(Column::Vat, row)) commitColumn(Column::Vat, false);
}

void qvz14::wa72_Click() {
  const int current = lineNextIndex_ - 1;
  // The offer is hidden first. With a current line, the planned price replaces the line's price
  // and the total is recomputed, and the cells are redrawn only if the line is on screen.
  // docEntryStep_ is unchanged.
  wa72.setVisible(false);
  if (current < 1) return;
  DocLine& l = lineAt(current);
  l.price = offeredPlannedPrice_;
  l.total = LineTotal(l.quantity, l.price, l.extra, l.vat);
  if (const int r = rowOfLine(current)) {
    wa7(r).setText(common::PlainNumberText(l.price));
    wa8(r).setCaption(l.total != 0 ? TotalText(l.total, 14) : QString());
  }
  if (lineNextIndex_ < kFullDocument) focusDueCell();
  else ah1.SetFocus();
  showTotals();
}

// ---- item codes and the pick list ----

int qvz14::catalogueIndexOf(const QString& code) const {
  auto it = pickIndex_.find(code);
  // Returns -1 when the code is not in the catalogue index.
  return it == pickIndex_.end() ? -1 : it->second;
}

void qvz14::putItem(int line, int index) {
  // index must be a valid index into pickRows_. Only the code, name, spec and trimmed unit are
  // copied; the line's values are left unchanged.
  const CatalogueRow& row = pickRows_[static_cast<size_t>(index)];
  DocLine& l = lineAt(line);
  l.code = row.code;
  l.name = row.name;
  l.spec = row.spec;
  l.unit = row.unit.trimmed();
}

// The item is in line lineNextIndex already; the line joins the document.
void qvz14::beginLine(int index) {
  // A planned price is offered only for document kinds whose KindInfo allows it, and is taken from
  // the catalogue row; otherwise it stays 0. The open line then advances and entry starts at
  // quantity.
  offeredPlannedPrice_ = 0;
  wa72.setText(QString());
  if (IsDocumentKind(docKind_) && Kind(docKind_).offersPlannedPrice)
    offeredPlannedPrice_ = pickRows_[static_cast<size_t>(index)].price;
  ++lineNextIndex_;
  docEntryStep_ = kStepQuantity;
  drawLines();
}

void qvz14::codeCell_KeyDown(int row, int& keyCode, int) {
  // Any key clears the status line. On Enter, a known code fills the line. An unknown code
  // restores the line's stored code and reports the failure in the status line. An empty code
  // resets the line to a default DocLine.
  docStatus_.clear();
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  const int L = lineOfRow(row);
  codeCellLine_ = L;
  const QString c = codeCell(row).text().trimmed();
  int found = -1;
  if (!c.isEmpty()) {
    found = catalogueIndexOf(c);
    if (found >= 0) {
      putItem(L, found);
    } else {
      codeCell(row).setText(docLine(L).code.trimmed());
      docStatus_.show(QStringLiteral("目录中未找到此编码"));
    }
  } else {
    lineAt(L) = DocLine{};
  }
  // A line is begun only if the code was entered on the open line at the code step, the document
  // is not full and no correction is under way. Otherwise the rows are only redrawn.
  const bool newLine = !docCorrecting_ && L == lineNextIndex_ && docEntryStep_ == kStepCode &&
                       lineNextIndex_ < kFullDocument;
  if (docCorrecting_) {
    drawLines();
    ah1.SetFocus();
  } else {
    if (newLine && found >= 0) beginLine(found);
    else drawLines();
    focusDueCell();
  }
  showTotals();
}

void qvz14::codeCell_LostFocus(int row) {
  const int L = lineOfRow(row);
  codeCellLine_ = L;
  // Leaving the code cell discards any text that was not entered and shows the stored code again.
  codeCell(row).setText(docLine(L).code.trimmed());
}

void qvz14::pickButton_Click(int row) {
  docStatus_.clear();
  // The pick list opens only while entry is open. It remembers the target line in codeCellLine_
  // for pickItem.
  if (lineNextIndex_ <= 0) return;
  codeCellLine_ = lineOfRow(row);
  Li8.setVisible(true);
  Li8.SetFocus();
}

void qvz14::pickItem() {
  const int k = Li8.listIndex();
  // Without a valid selection nothing is taken, and the list is only hidden.
  if (k >= 0 && k < static_cast<int>(pickRows_.size())) {
    const int L = codeCellLine_;
    putItem(L, k);
    const bool newLine = !docCorrecting_ && L == lineNextIndex_ && docEntryStep_ == kStepCode &&
                         lineNextIndex_ < kFullDocument;
    if (docCorrecting_) {
      drawLines();
      ah1.SetFocus();
    } else {
      if (newLine) beginLine(k);
      else drawLines();
      focusDueCell();
    }
    // If nothing else took the focus, it goes to the line's code cell, or to row 1 when the line
    // is off screen.
    if (Li8.hasFocus()) codeCell(std::max(1, rowOfLine(L))).SetFocus();
  }
  Li8.setVisible(false);
}

void qvz14::Li8_DblClick() {
  docStatus_.clear();
  pickItem();
}

void qvz14::Li8_KeyDown(int& keyCode, int) {
  if (keyCode != ui::Key::Return) return;
  keyCode = 0;
  pickItem();
}

void qvz14::Li8_LostFocus() { Li8.setVisible(false); }

}  // namespace vz::inventory
