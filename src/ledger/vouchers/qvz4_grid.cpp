// qvz4 fm1: the grid of voucher lines: its columns and cell texts, the summary,
// account and amount cells, the totals and the amount in capital numerals.

#include "ledger/vouchers/qvz4.h"

#include "common/Amounts.h"
#include "common/Numbers.h"
#include "common/TypedAmount.h"
#include "ledger/vouchers/qvz4_parts.h"
#include "session/Session.h"

#include <algorithm>

namespace vz::ledger {

using common::IsZeroCents;
using ui::Key::Return;
using namespace qvz4parts;

int qvz4::lineOfRow(int r) const { return grid_.rowOf(r) + 1; }

// Columns of the grid, in the order gridCellText knows them.
namespace {
enum GridColumn { ColNumber = 1, ColName, ColDebit, ColCredit, ColSummary, ColCode, ColMgmt };
}

void qvz4::setupGrid() {
  grid_.addColumn(xh1);
  grid_.addColumn(wb8);
  grid_.addColumn(wb6);
  grid_.addColumn(wb7);
  grid_.addColumn({&wd41, &wd42, &wd43, &wd44, &wd45});
  grid_.addColumn({&wb51, &wb52, &wb53, &wb54, &wb55});
  grid_.addColumn({&wb91, &wb92, &wb93, &wb94, &wb95});
  grid_.setCellText([this](int row, int column) { return gridCellText(row, column); });
  setGridLines(0);
  grid_.scrollToTop();
}

// A committed line shows everything; the line being typed (currentLine)
// shows its summary, code and unit/item, and its number.
QString qvz4::gridCellText(int row, int column) const {
  const int i = row + 1;
  if (i < 1 || i > kLines) return {};
  const auto li = static_cast<size_t>(i);
  const bool committed = i < currentLine;
  switch (column) {
    case ColNumber:
      return committed || (i == currentLine && editingVoucher != -1) ? common::PlainNumberText(i) : QString();
    case ColName: return committed ? lineAccountNames[li] : QString();
    case ColDebit:
      return committed && !IsZeroCents(lineDebits[li]) ? common::PlainNumberText(lineDebits[li]) : QString();
    case ColCredit:
      return committed && !IsZeroCents(lineCredits[li]) ? common::PlainNumberText(lineCredits[li]) : QString();
    case ColSummary: return lineSummaries[li];
    case ColCode: return lineAccountCodes[li];
    case ColMgmt: return lineMgmtNames[li];
    default: return {};
  }
}

// The lines the grid reaches: entering, the line being typed is the last;
// correcting, the loaded lines. Cells past them are locked.
void qvz4::setGridLines(int lines) {
  grid_.setRowCount(std::min(lines, kLines));
  grid_.updateLocks();
}

ui::TextBox& qvz4::summaryCell(int r) {
  ui::TextBox* c[] = {&wd41, &wd42, &wd43, &wd44, &wd45};
  return *c[r - 1];
}
ui::TextBox& qvz4::codeCell(int r) {
  ui::TextBox* c[] = {&wb51, &wb52, &wb53, &wb54, &wb55};
  return *c[r - 1];
}
ui::Label& qvz4::mgmtLabel(int r) {
  ui::Label* c[] = {&wb91, &wb92, &wb93, &wb94, &wb95};
  return *c[r - 1];
}

// ---------------------------------------------------------------- the grid

void qvz4::gd_Change() { grid_.show(); }

void qvz4::clearGrid() { grid_.clearCells(); }

void qvz4::ho2() {
  if ((columnState == 1 || columnState == 11) && currentLine < 81 && gridRow >= 1 && gridRow <= 5) {
    grid_.showAtFoot(currentLine - 1);
    (columnState == 1 ? summaryCell(gridRow) : codeCell(gridRow)).SetFocus();
  } else if ((columnState == 33 || columnState == 22) && currentLine < 82 && gridRow >= 2 && gridRow <= 6) {
    grid_.showAtFoot(currentLine - 2);
    (columnState == 33 ? wb6(gridRow - 1) : wb7(gridRow - 1)).SetFocus();
  }
}

// The totals add the lines in whole cents: a sum of Doubles drifts, and
// past ten thousand billion a credit side of many lines could end a cent
// off its debit and a balanced voucher be refused.
void qvz4::recomputeTotals() {
  debitSum = creditSum = common::Cents();
  for (int i = 1; i < std::min(currentLine, kLines + 1); ++i) {
    debitSum += lineDebits[static_cast<size_t>(i)];
    creditSum += lineCredits[static_cast<size_t>(i)];
  }
  debitTotal = debitSum.value();
  creditTotal = creditSum.value();
  ho1();
}

// Signed totals compared in whole cents: a debit of -50 never balances a
// credit of 50.
bool qvz4::balanced() const { return debitSum == creditSum; }

void qvz4::ho1() {
  wordsAmount = 0;
  bq12.setCaption(common::AmountInWidth(debitTotal, 13));
  bq13.setCaption(common::AmountInWidth(creditTotal, 13));
  if (balanced()) wordsAmount = creditTotal;
  wordsText = common::CapitalAmountText(wordsAmount);
  bq24.setCaption((wordsAmount < 0 ? kWordsCaption + QStringLiteral("(红字)") : kWordsCaption) + wordsText);
}

// The checks a new voucher and a correction share before they are written:
// the totals agree and the number is one a voucher can carry.
bool qvz4::balancedAndNumbered() {
  if (!balanced()) {
    status_.say(QStringLiteral("借方与贷方金额不相等！"));
    return false;
  }
  if (headNumber < 1 || headNumber > 9999) {
    wb3.setText(QString());
    headNumber = 0;
    wb3.SetFocus();
    status_.say(QStringLiteral("凭证编号错误！"));
    return false;
  }
  return true;
}

void qvz4::summary_KeyDown(int r, int& keyCode) {
  if (keyCode != Return || currentLine <= 0) return;
  const int L = lineOfRow(r);
  pickLine = L;
  ui::TextBox& cell = summaryCell(r);
  if (r >= 2 && cell.text().trimmed() == QStringLiteral(".") && L >= 2) {
    lineSummaries[static_cast<size_t>(L)] = lineSummaries[static_cast<size_t>(L - 1)];
    cell.setText(lineSummaries[static_cast<size_t>(L)]);
  }
  if (editingVoucher == -1)
    an1.SetFocus();
  else if (currentLine >= 81)
    wb40.SetFocus();
  else if (currentLine == L && columnState == 1)
    codeCell(r).SetFocus();
}

void qvz4::summary_LostFocus(int r) {
  if (currentLine <= 0) return;
  const int L = lineOfRow(r);
  if (L < 1 || L > kLines) return;
  pickLine = L;
  ui::TextBox& cell = summaryCell(r);
  lineSummaries[static_cast<size_t>(L)] = cell.text().trimmed();
  if (r >= 2 && lineSummaries[static_cast<size_t>(L)] == QStringLiteral(".") && L >= 2) {
    lineSummaries[static_cast<size_t>(L)] = lineSummaries[static_cast<size_t>(L - 1)];
    cell.setText(lineSummaries[static_cast<size_t>(L)]);
  }
  if (editingVoucher != -1 && currentLine < 81 && currentLine == L && columnState == 1) {
    status_.clear();
    columnState = 11;
  }
}

void qvz4::takeAccount(int line, int r, int leaf) {
  const VoucherLeaf& l = chart.leaf(leaf);
  const auto i = static_cast<size_t>(line);
  lineAccountCodes[i] = l.code;
  lineAccountNames[i] = l.displayName;
  lineHeadNames[i] = l.headName;
  lineTailNames[i] = u'-' + l.tailName;
  lineMgmtCodes[i].clear();
  lineMgmtNames[i].clear();
  lineMgmtKinds[i].clear();
  lineMarks[i] = 99;
  codeCell(r).setText(l.code);
  wb8(r).setCaption(l.displayName);
  mgmtLabel(r).setCaption(QString());
}

bool qvz4::rebuildItems(const QString& code) {
  Li5.clear();
  pickItemCodes.clear();
  pickItemNames.clear();
  for (int n = 0; n < itemCodes.size(); ++n)
    if (itemAccountCodes[n] == code) {
      pickItemCodes << itemCodes[n];
      pickItemNames << itemNames[n];
      Li5.addItem(itemCodes[n] + u' ' + itemNames[n]);
    }
  return !pickItemCodes.isEmpty();
}

// Opens the unit or item list for the line's account when it has one.
void qvz4::openMgmtList(int line, int r, int leaf, bool& opened) {
  opened = false;
  const QString flag = chart.leaf(leaf).flag;
  if (flag == QStringLiteral("x") && !unitCodes.isEmpty()) {
    pickLine = line;
    pickRowCode = 5 - r;
    Li4.setVisible(true);
    Li4.SetFocus();
    opened = true;
  } else if (flag == QStringLiteral("z") && !itemCodes.isEmpty() && rebuildItems(chart.leaf(leaf).code)) {
    pickLine = line;
    pickRowCode = 5 - r;
    Li5.setVisible(true);
    Li5.SetFocus();
    opened = true;
  }
}

void qvz4::code_KeyDown(int r, int& keyCode) {
  status_.clear();
  if (keyCode != Return || currentLine <= 0) return;
  const int L = lineOfRow(r);
  if (L < 1 || L > kLines) return;
  const auto li = static_cast<size_t>(L);
  pickLine = L;
  pickRowCode = 5 - r;
  const QString typed = codeCell(r).text().trimmed();
  if (editingVoucher == -1 && typed.size() > 0 && L >= loadedLineNext && lineMarks[li] != 99) {
    // A correction saves only the loaded lines: a line below them would be
    // dropped without a word.
    codeCell(r).setText(lineAccountCodes[li]);
    status_.say(QStringLiteral("更正凭证时不能增加分录"));
    return;
  }
  if (typed.isEmpty()) {
    if (L == currentLine && editingVoucher != -1) {
      status_.say(QStringLiteral("未输入正确账户编码"));
    } else {
      lineAccountCodes[li].clear();
      lineAccountNames[li].clear();
      lineMgmtCodes[li].clear();
      lineMgmtNames[li].clear();
      lineMgmtKinds[li].clear();
      lineMarks[li] = 0;
      lineDebits[li] = lineCredits[li] = 0;
      wb8(r).setCaption(QString());
      wb6(r).setText(QString());
      wb7(r).setText(QString());
      mgmtLabel(r).setCaption(QString());
    }
    recomputeTotals();
    return;
  }
  const int leaf = chart.find(typed);
  if (leaf < 0) {
    codeCell(r).setText(lineAccountCodes[li]);
    status_.say(QStringLiteral("未输入正确账户编码"));
    recomputeTotals();
    return;
  }
  takeAccount(L, r, leaf);
  bool moveOn = true;
  if (editingVoucher == -1) {
    bool opened = false;
    openMgmtList(L, r, leaf, opened);
  } else if (currentLine >= 81) {
    wb40.SetFocus();
  } else if (currentLine == L && columnState == 11 && gridRow < 6) {
    ++gridRow;
    ++currentLine;
    columnState = 33;
    setGridLines(currentLine);
    bool opened = false;
    openMgmtList(L, r, leaf, opened);
    moveOn = !opened;
    if (moveOn) ho2();
  } else {
    bool opened = false;
    openMgmtList(L, r, leaf, opened);
    if (!opened) ho2();
  }
  (void)moveOn;
  recomputeTotals();
}

void qvz4::code_LostFocus(int r) {
  const int L = lineOfRow(r);
  if (L >= 1 && L <= kLines) codeCell(r).setText(lineAccountCodes[static_cast<size_t>(L)]);
}

void qvz4::amount_KeyDown(bool debit, int& keyCode) {
  if (keyCode != Return) return;
  if (editingVoucher == -1 || gridRow <= 1) {
    an1.SetFocus();
    return;
  }
  // Enter moves on as the tab order does: the cell loses the focus to the
  // next one, which commits the column and places the focus itself.
  auto& column = debit ? wb6 : wb7;
  for (int k = 1; k <= std::min(gridRow - 1, 5); ++k) {
    column(k).setEnabled(false);
    column(k).setEnabled(true);
  }
}

// An amount cell of a line with an account whose text holds a number that
// no amount can be keeps the focus; the column is not taken.
bool qvz4::refusesAmount(bool debit, int row) {
  const int L = lineOfRow(row);
  if (currentLine < 1 || L < 1 || L > currentLine - 1 || L > kLines) return false;
  if (lineMarks[static_cast<size_t>(L)] != 99) return false;  // emptied by the commit anyway
  return ui::RefuseOutOfRange(debit ? wb6(row) : wb7(row), status_, QStringLiteral("金额"));
}

void qvz4::amount_LostFocus(bool debit) {
  if (currentLine < 1) return;
  auto& mine = debit ? wb6 : wb7;
  auto& other = debit ? wb7 : wb6;
  auto& amounts = debit ? lineDebits : lineCredits;
  auto& others = debit ? lineCredits : lineDebits;
  for (int k = 1; k <= 5; ++k) {
    const int L = lineOfRow(k);
    if (L < 1 || L > currentLine - 1 || L > kLines) continue;
    const auto li = static_cast<size_t>(L);
    amounts[li] = common::ReadTypedAmount(mine(k).text()).value;
    if (lineMarks[li] != 99) {
      amounts[li] = 0;
      mine(k).setText(QString());
    }
    if (!IsZeroCents(amounts[li])) {
      others[li] = 0;
      other(k).setText(QString());
      mine(k).setText(common::PlainNumberText(amounts[li]));
    }
  }
  if (editingVoucher == -1) {
    an1.SetFocus();
  } else if (grid_.screenRowOf(currentLine - 2) == std::min(gridRow - 1, 5) && columnState == (debit ? 33 : 22) &&
             gridRow >= 2) {
    const auto li = static_cast<size_t>(currentLine - 1);
    amounts[li] = common::ReadTypedAmount(mine(std::min(gridRow - 1, 5)).text()).value;
    if (debit && IsZeroCents(amounts[li])) {
      columnState = 22;
      wb7(std::min(gridRow - 1, 5)).SetFocus();
    } else {
      columnState = 1;
      grid_.showAtFoot(currentLine - 1);
      if (gridRow == 6) gridRow = 5;
      xh1(gridRow).setCaption(common::PlainNumberText(currentLine));
      if (currentLine > 80) wb40.SetFocus();
      else ho2();
    }
  } else {
    ho2();
  }
  recomputeTotals();
}

void qvz4::summaryButton_Click(int r) {
  if (currentLine < 1) return;
  pickLine = lineOfRow(r);
  pickRowCode = 5 - r;
  Li2.setVisible(true);
  Li2.SetFocus();
}

void qvz4::accountButton_Click(int r) {
  status_.clear();
  if (currentLine < 1) return;
  pickLine = lineOfRow(r);
  pickRowCode = 5 - r;
  Li3.setVisible(true);
  Li3.SetFocus();
}

void qvz4::mgmtButton_Click(int r) {
  if (currentLine < 1) return;
  const int leaf = chart.find(codeCell(r).text());
  if (leaf < 0) return;
  bool opened = false;
  openMgmtList(lineOfRow(r), r, leaf, opened);
}

}  // namespace vz::ledger
