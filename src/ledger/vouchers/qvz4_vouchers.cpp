// qvz4 fm1: saving a voucher, loading one for correction, deleting it, and
// printing it.

#include "ledger/vouchers/qvz4.h"

#include "common/Numbers.h"
#include "ledger/vouchers/VoucherPrint.h"
#include "ledger/vouchers/qvz4_parts.h"
#include "session/Session.h"
#include "store/BookFiles.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/SharedState.h"
#include "ui/Dialogs.h"

#include <algorithm>

namespace vz::ledger {

using store::FileVouchers;
using ui::Key::Return;
using namespace qvz4parts;

// ---------------------------------------------------------------- save, load, delete

VoucherHead qvz4::head() const {
  // The header as saved. The auditor is not part of it.
  VoucherHead h;
  h.month = headMonth;
  h.day = headDay;
  h.category = headCategory;
  h.number = headNumber;
  h.supervisor = headSupervisor;
  h.preparer = headPreparer;
  h.cashier = headCashier;
  h.attachments = headAttachments;
  return h;
}

std::vector<VoucherLineData> qvz4::savedLines(int upTo) const {
  std::vector<VoucherLineData> out;
  for (int i = 1; i < std::min(upTo, kLines + 1); ++i) {
    const auto li = static_cast<size_t>(i);
    if (lineMarks[li] != 99) continue;
    out.push_back({lineSummaries[li], lineAccountCodes[li], lineMgmtCodes[li], lineMgmtNames[li],
                   lineMgmtKinds[li], lineDebits[li], lineCredits[li]});
  }
  return out;
}

void qvz4::clearLines() {
  for (int i = 0; i < kLines + 2; ++i) {
    const auto li = static_cast<size_t>(i);
    lineSummaries[li].clear();
    lineAccountCodes[li].clear();
    lineAccountNames[li].clear();
    lineHeadNames[li].clear();
    lineTailNames[li].clear();
    lineMgmtCodes[li].clear();
    lineMgmtNames[li].clear();
    lineMgmtKinds[li].clear();
    lineDebits[li] = lineCredits[li] = 0;
    lineMarks[li] = lineRecords[li] = 0;
  }
}

// The screen of an empty voucher; the header values are the caller's.
void qvz4::refreshScreen() {
  clearLines();
  clearGrid();
  bq12.setCaption(QString());
  bq13.setCaption(QString());
  status_.clear();
  bq24.setCaption(kWordsCaption);
  debitSum = creditSum = common::Cents();
  debitTotal = creditTotal = 0;
  // The attachments, grid counters and totals are reset here, but the other header values are left
  // to the caller.
  headAttachments = 0;
  columnState = gridRow = currentLine = 0;
  setGridLines(0);
  grid_.scrollToTop();
  for (ui::ListBox* l : {&Li2, &Li3, &Li4, &Li5}) l->setVisible(false);
}

void qvz4::an1_Click() {
  auto& st = s_.st;
  // editingVoucher is not -1, so this is a new voucher.
  if (editingVoucher != -1) {
    // currentLine of 1 or less means no line has been entered yet.
    if (currentLine <= 1) return;
    if (withCategories() && headCategory.trimmed().isEmpty()) {
      bk5.SetFocus();
      status_.say(QStringLiteral("未确定凭证类别！"));
      return;
    }
    if (headDay < 1 || headDay > 31) {
      wb1.SetFocus();
      status_.say(QStringLiteral("凭证日期录入错！"));
      return;
    }
    if (!balancedAndNumbered()) return;
    const auto lines = savedLines(currentLine);
    if (lines.empty()) return;
    // AppendVoucher returns the first record it wrote, or 0 when the month's entries are full.
    const int first = AppendVoucher(s_.files, st, head(), lines);
    if (first == 0) {
      status_.say(QStringLiteral("本月凭证分录已满，不能再保存凭证！"));
      return;
    }
    vouchersChanged = -1;
    // The index entry keeps the category, number, first record and line count, and loadVoucher
    // later reads them back.
    index.append({headCategory, headNumber, first, static_cast<int>(lines.size())});
    Li1.addItem(index.entry(index.size() - 1).listText());
    // The category's last number is updated so that the next bk5_Click proposes headNumber + 1.
    for (int i = 0; i < categoryNames.size(); ++i)
      if (categoryNames[i] == headCategory) categoryLastNumbers[static_cast<size_t>(i)] = headNumber;
    if (!withCategories()) ++runningNumber;
    // The month and day stay for the next voucher, while the number, auditor and attachment boxes
    // are emptied.
    refreshScreen();
    loadedLineNext = 0;
    wb3.setText(QString());
    wb41.setText(QString());
    wb43.setText(QString());
    wb1.SetFocus();
    return;
  }

  // A correction.
  if (!s_.dialogs.confirm(QStringLiteral("是否保存修改？"), QStringLiteral("记账凭证"))) return;
  // An audited voucher, that is one with a non-empty auditor, cannot be rewritten.
  if (!headAuditor.trimmed().isEmpty()) {
    status_.say(QStringLiteral("凭证已经审核,不能修改."));
    return;
  }
  if (headDay < 1 || headDay > 31) {
    wb1.SetFocus();
    status_.say(QStringLiteral("凭证日期错！"));
    return;
  }
  if (!balancedAndNumbered()) return;
  std::vector<int> records;
  for (int j = 1; j < loadedLineNext && lineRecords[static_cast<size_t>(j)] != 0; ++j)
    records.push_back(lineRecords[static_cast<size_t>(j)]);
  auto lines = savedLines(loadedLineNext);
  // No more lines are written than there are existing records, so a correction rewrites records in
  // place and never appends.
  if (lines.size() > records.size()) lines.resize(records.size());
  // linesDeleted is set only when RewriteVoucher reports true.
  if (RewriteVoucher(s_.files, records, head(), lines)) linesDeleted = -1;
  vouchersChanged = -1;
  // Only the corrected voucher's entry changes; the list stands as after a
  // refill, nothing selected and scrolled to its top.
  index.entry(loadedListIndex).number = headNumber;
  Li1.setList(loadedListIndex, index.entry(loadedListIndex).listText());
  Li1.selectSilently(-1);
  Li1.setTopIndex(0);
  an2_Click();
}

void qvz4::an2_Click() {
  refreshScreen();
  headCategory = kBlank3;
  headNumber = headDay = 0;
  headSupervisor.clear();
  headPreparer.clear();
  headCashier.clear();
  headAuditor.clear();
  // editingVoucher 0 puts the form back into new-voucher mode.
  loadedLineNext = editingVoucher = loadedListIndex = 0;
  for (ui::TextBox* b : {&wb1, &wb2, &wb3, &wb40, &wb41, &wb42, &wb43, &wb44}) b->setText(QString());
  wb1.SetFocus();
}

void qvz4::Li1_Click() {
  const int p = Li1.listIndex();
  // A click with no selection, or past the end of the index, loads nothing.
  if (p < 0 || p >= index.size()) return;
  loadVoucher(p);
}

void qvz4::Li1_KeyDown(int& keyCode, int) {
  if (keyCode == Return) Li1_Click();
}

void qvz4::loadVoucher(int p) {
  const VoucherEntry e = index.entry(p);
  editingVoucher = -1;
  loadedListIndex = p;
  headCategory = Category3(e.category);
  headNumber = loadedNumber = e.number;
  refreshScreen();
  int k = 1;
  store::VoucherLine rec;
  // Only the entry's record range is read, and at most kLines lines. Records of another category
  // or number are skipped before the first match and end the loop after it.
  for (int r = e.firstRecord; r < e.firstRecord + e.lineCount && k <= kLines; ++r) {
    s_.files.read(FileVouchers, r, rec);
    if (Category3(rec.category) != headCategory || rec.voucherNumber != headNumber) {
      if (k > 1) break;
      continue;
    }
    const auto li = static_cast<size_t>(k);
    lineSummaries[li] = rec.summary.trimmed();
    lineAccountCodes[li] = rec.accountCode.trimmed();
    const int leaf = chart.find(lineAccountCodes[li]);
    if (leaf >= 0) {
      const VoucherLeaf& l = chart.leaf(leaf);
      lineAccountNames[li] = l.displayName;
      lineHeadNames[li] = l.headName;
      // The tail name is stored with a leading "-".
      lineTailNames[li] = u'-' + l.tailName;
      // Management fields are kept only when the account's flag matches a non-empty unit list
      // ("x") or item list ("z").
      if ((l.flag == QStringLiteral("x") && !unitCodes.isEmpty()) ||
          (l.flag == QStringLiteral("z") && !itemCodes.isEmpty())) {
        lineMgmtCodes[li] = rec.managementCode;
        lineMgmtNames[li] = rec.managementName.trimmed();
        lineMgmtKinds[li] = rec.managementKind.trimmed();
      }
    }
    lineDebits[li] = rec.debit;
    lineCredits[li] = rec.credit;
    lineMarks[li] = 99;
    lineRecords[li] = r;
    // The header is taken from every matching record, so the last one read wins.
    headDay = rec.day;
    // A stored month of 0 stands for the accounting month.
    headMonth = rec.voucherMonth == 0 ? s_.st.acctMonth : rec.voucherMonth;
    headSupervisor = rec.supervisor.trimmed();
    headPreparer = rec.preparer.trimmed();
    headCashier = rec.cashier.trimmed();
    headAuditor = rec.auditor.trimmed();
    headAttachments = rec.attachmentCount;
    ++k;
  }
  // k ends one past the last loaded line. For 3 lines, k is 4, and the grid shows 3 lines.
  loadedLineNext = currentLine = k;
  setGridLines(k - 1);
  grid_.scrollToTop();
  bq2.setCaption(common::PlainNumberText(s_.st.acctYear));
  bq3.setText(common::PlainNumberText(headMonth));
  wb1.setText(common::PlainNumberText(headDay));
  wb2.setText(headCategory);
  // The category list follows the loaded voucher (without a Click).
  if (const auto c = categoryNames.indexOf(headCategory); c >= 0) bk5.selectSilently(static_cast<int>(c));
  wb3.setText(common::PlainNumberText(headNumber));
  wb40.setText(headSupervisor);
  wb41.setText(headAuditor);
  wb42.setText(headPreparer);
  wb44.setText(headCashier);
  wb43.setText(common::PlainNumberText(headAttachments));
  gd_Change();
  recomputeTotals();
}

void qvz4::an5_Click() {
  // Deleting applies only to a loaded voucher, and on a new one it just returns focus to the day
  // box.
  if (editingVoucher != -1) {
    wb1.SetFocus();
    return;
  }
  if (!headAuditor.trimmed().isEmpty()) {
    status_.say(QStringLiteral("凭证已经审核,不能删除."));
    wb1.SetFocus();
    return;
  }
  if (!s_.dialogs.confirm(QStringLiteral("确实要删除吗？"), QStringLiteral("凭证类别"))) {
    wb1.SetFocus();
    return;
  }
  std::vector<int> records;
  // Unlike the correction in an1_Click, every non-zero record is collected here, and gaps are
  // skipped.
  for (int i = 1; i < loadedLineNext; ++i)
    if (lineRecords[static_cast<size_t>(i)] != 0) records.push_back(lineRecords[static_cast<size_t>(i)]);
  BlankVoucher(s_.files, records);
  vouchersChanged = linesDeleted = -1;
  // The entry is removed from the index and the list is refilled from it before the form is reset.
  index.remove(loadedListIndex);
  fillList1();
  an2_Click();
}

// ---------------------------------------------------------------- printing

void qvz4::dy1_Click() {
  // Printing applies only to a loaded voucher, and only after the user confirms.
  if (editingVoucher == -1 &&
      s_.dialogs.confirm(QStringLiteral("确实要打印吗？"), QStringLiteral("凭证"), ui::MsgButtons::YesNo, 2)) {
    PrintedVoucher v;
    v.companyName = s_.st.companyName;
    v.year = s_.st.acctYear;
    v.month = headMonth;
    v.day = headDay;
    v.category = headCategory;
    v.number = headNumber;
    v.supervisor = headSupervisor;
    v.auditor = headAuditor;
    v.preparer = headPreparer;
    v.cashier = headCashier;
    v.attachments = headAttachments;
    v.debitTotal = debitTotal;
    v.creditTotal = creditTotal;
    v.wordsText = wordsText;
    // Every loaded line is printed, whether or not it is marked 99.
    for (int n = 1; n < loadedLineNext && n <= kLines; ++n) {
      const auto li = static_cast<size_t>(n);
      v.lines.push_back({lineSummaries[li], lineAccountCodes[li], lineHeadNames[li], lineTailNames[li],
                         lineMgmtNames[li], lineDebits[li], lineCredits[li]});
    }
    PrintVoucher(s_.printer, v);
  }
  // Focus returns to the voucher list whether or not anything was printed.
  Li1.SetFocus();
}

}  // namespace vz::ledger
