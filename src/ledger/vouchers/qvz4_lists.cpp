// qvz4 fm1: the pick lists Li2 .. Li5 (summaries, accounts, units and items).

#include "ledger/vouchers/qvz4.h"

#include "session/Session.h"

namespace vz::ledger {

// ---------------------------------------------------------------- pick lists

void qvz4::Li2_Pick() {
  status_.clear();
  const int k = Li2.listIndex();
  // pickLine indexes the line arrays and must be within 1..kLines, and a negative listIndex means
  // nothing is picked.
  if (k < 0 || pickLine < 1 || pickLine > kLines) return;
  // The screen row is 5 - pickRowCode: pickRowCode 4 gives row 1, and pickRowCode 0 gives row 5.
  const int r = 5 - pickRowCode;
  const auto li = static_cast<size_t>(pickLine);
  // The pick is appended to what the cell already holds. For example, "付" plus "运费" becomes "付运费".
  lineSummaries[li] = summaryCell(r).text().trimmed() + Li2.list(k).trimmed();
  summaryCell(r).setText(lineSummaries[li]);
  Li2.setVisible(false);
  // When currentLine is past 80, focus goes to the supervisor box instead of on through the grid.
  if (currentLine > 80) {
    wb40.SetFocus();
  } else if (editingVoucher == -1) {
    an1.SetFocus();
  } else {
    // The current line moves from state 1 to state 11 only once its summary is non-empty.
    if (pickLine == currentLine && columnState == 1 && !lineSummaries[li].trimmed().isEmpty()) columnState = 11;
    ho2();
  }
}

void qvz4::Li3_Pick() {
  status_.clear();
  const int k = Li3.listIndex();
  if (k < 0 || k >= chart.size() || pickLine < 1 || pickLine > kLines) return;
  const int r = 5 - pickRowCode;
  const auto li = static_cast<size_t>(pickLine);
  // On a loaded voucher, a line at or past loadedLineNext that is not marked 99 is a new line, and
  // such a line is refused.
  if (editingVoucher == -1 && pickLine >= loadedLineNext && lineMarks[li] != 99) {
    Li3.setVisible(false);
    status_.say(QStringLiteral("更正凭证时不能增加分录"));
    an1.SetFocus();
    return;
  }
  takeAccount(pickLine, r, k);
  accountTaken = -1;
  if (currentLine > 80) {
    wb40.SetFocus();
  } else if (editingVoucher != -1 && columnState == 11 && gridRow < 6 && pickLine == currentLine) {
    columnState = 33;
    ++gridRow;
    ++currentLine;
    setGridLines(currentLine);
  }
  bool opened = false;
  Li3.setVisible(false);
  openMgmtList(pickLine, r, k, opened);
  // If the unit or item list opened, focus is left to that list rather than moved on below.
  if (opened) accountTaken = 0;
  if (accountTaken == -1) {
    if (editingVoucher == -1) an1.SetFocus();
    else ho2();
  }
  recomputeTotals();
}

void qvz4::Li4_Pick() {
  const int j = Li4.listIndex();
  if (j < 0 || j >= unitCodes.size() || pickLine < 1 || pickLine > kLines) return;
  const auto li = static_cast<size_t>(pickLine);
  lineMgmtCodes[li] = unitCodes[j];
  lineMgmtNames[li] = unitNames[j];
  // The kind "x" marks a unit and "z" marks an item. loadVoucher restores these kinds against the
  // account flags "x" and "z".
  lineMgmtKinds[li] = QStringLiteral("x");
  mgmtLabel(5 - pickRowCode).setCaption(lineMgmtNames[li]);
  Li4.setVisible(false);
  if (editingVoucher == -1) an1.SetFocus();
  else ho2();
}

void qvz4::Li5_Pick() {
  const int j = Li5.listIndex();
  if (j < 0 || j >= pickItemCodes.size() || pickLine < 1 || pickLine > kLines) return;
  const auto li = static_cast<size_t>(pickLine);
  lineMgmtCodes[li] = pickItemCodes[j];
  lineMgmtNames[li] = pickItemNames[j];
  lineMgmtKinds[li] = QStringLiteral("z");
  mgmtLabel(5 - pickRowCode).setCaption(lineMgmtNames[li]);
  Li5.setVisible(false);
  if (editingVoucher == -1) an1.SetFocus();
  else ho2();
}

}  // namespace vz::ledger
