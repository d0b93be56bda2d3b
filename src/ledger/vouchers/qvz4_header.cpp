// qvz4 fm1: the voucher header: month, day, category, number, attachments
// and the signatures.

#include "ledger/vouchers/qvz4.h"

#include "common/Numbers.h"
#include "ledger/vouchers/qvz4_parts.h"
#include "session/Session.h"
#include "store/BookFiles.h"
#include "store/SharedState.h"

namespace vz::ledger {

using common::LeadingNumber;
using ui::Key::Return;
using namespace qvz4parts;

// ---------------------------------------------------------------- header

void qvz4::bq3_KeyDown(int& keyCode, int) {
  // Any key clears the status line, and Return moves on from the month box to the day box.
  status_.clear();
  if (keyCode == Return) wb1.SetFocus();
}

void qvz4::bq3_LostFocus() {
  // BoxNumber yields 0 for text with no leading number or a value outside 16 bits, so such input
  // falls to the reset branch below.
  const int m = BoxNumber(bq3.text());
  const int month = s_.st.acctMonth;
  // Only the accounting month or the month before it is accepted. With acctMonth 5, typing 4 keeps
  // 4, while typing 3 or 6 sets headMonth to 5 and rewrites the box to "5".
  if (m >= month - 1 && m <= month) {
    headMonth = m;
  } else {
    headMonth = month;
    bq3.setText(common::PlainNumberText(month));
  }
}

void qvz4::wb1_KeyDown(int& keyCode, int) {
  status_.clear();
  if (keyCode != Return) return;
  const int d = BoxNumber(wb1.text());
  // A day outside 1..31 empties the box and zeroes headDay, and focus stays put. wb3_LostFocus and
  // an1_Click both depend on headDay being 0 in that case.
  if (d < 1 || d > 31) {
    wb1.setText(QString());
    headDay = 0;
    return;
  }
  headDay = d;
  // editingVoucher is 0 after an2_Click and -1 after loadVoucher, so this jump happens only for a
  // new voucher whose grid is not yet open (columnState 0).
  if (editingVoucher != -1 && columnState == 0) (withCategories() ? static_cast<ui::Control&>(bk5) : wb3).SetFocus();
}

void qvz4::wb1_LostFocus() {
  const int d = BoxNumber(wb1.text());
  if (d < 1 || d > 31) {
    // The box is emptied only when it holds text, so leaving an empty box does not set its text
    // again.
    if (!wb1.text().isEmpty()) wb1.setText(QString());
    headDay = 0;
    return;
  }
  headDay = d;
  if (editingVoucher != -1 && columnState == 0 && !withCategories()) {
    // The running number, or the first number above it that no voucher of
    // the month carries (a run that ended before the exit stored it).
    headNumber = index.freeNumber(QStringLiteral("   "), runningNumber);
    wb3.setText(common::PlainNumberText(headNumber));
  }
}

void qvz4::bk5_Click() {
  status_.clear();
  if (editingVoucher == -1 || currentLine >= 2) return;
  const int p = bk5.listIndex();
  // A click with no selection gives a negative index and is ignored.
  if (p < 0 || p >= categoryNames.size()) return;
  headCategory = categoryNames[p];
  wb2.setText(headCategory);
  // The category's last number + 1, or the first number above it that no
  // voucher of the category carries.
  headNumber = index.freeNumber(headCategory, categoryLastNumbers[static_cast<size_t>(p)] + 1);
  wb3.setText(common::PlainNumberText(headNumber));
  wb3.SetFocus();
}

void qvz4::bk5_KeyDown(int& keyCode, int) {
  status_.clear();
  if (keyCode == Return) bk5_Click();
}

void qvz4::wb3_KeyDown(int& keyCode, int) {
  status_.clear();
  if (keyCode != Return) return;
  // On a loaded voucher Return goes to Save, and on a new one it goes to the first summary cell.
  if (editingVoucher == -1)
    an1.SetFocus();
  else
    wd41.SetFocus();
}

void qvz4::wb3_LostFocus() {
  headNumber = BoxNumber(wb3.text());
  // The day must be set before a number is taken, so focus is sent back to the day box.
  if (headDay == 0) {
    wb1.SetFocus();
    status_.say(QStringLiteral("未输入凭证日期！"));
    return;
  }
  // A number outside 1..9999 changes nothing else, and the grid does not open.
  if (headNumber < 1 || headNumber > 9999) return;
  if (editingVoucher == -1) {
    // On a loaded voucher, the voucher's own list entry is excluded from the duplicate check. A
    // clash restores the number it was loaded with.
    if (index.findOther(headCategory, headNumber, loadedListIndex) >= 0) {
      headNumber = loadedNumber;
      wb3.setText(common::PlainNumberText(headNumber));
      status_.say(QStringLiteral("已有相同凭证编号！"));
    }
    return;
  }
  // On a new voucher, a clash empties the number and keeps focus in the box.
  if (index.findOther(headCategory, headNumber) >= 0) {
    headNumber = 0;
    wb3.setText(QString());
    status_.say(QStringLiteral("已有相同凭证编号！"));
    wb3.SetFocus();
    return;
  }
  // The grid is already open beyond its first line, so it is not reset.
  if (currentLine >= 2) return;
  // Without categories every voucher carries the three-blank category kBlank3.
  if (!withCategories()) {
    headCategory = kBlank3;
  } else if (!headCategory.trimmed().isEmpty()) {
    wb2.setText(headCategory);
  } else {
    bk5.SetFocus();
    status_.say(QStringLiteral("未确定凭证类别！"));
    return;
  }
  // Open the grid at line 1.
  columnState = 1;
  gridRow = 1;
  currentLine = 1;
  setGridLines(currentLine);
  grid_.scrollToTop();
  xh1(1).setCaption(QStringLiteral("1"));
  wd41.SetFocus();
}

void qvz4::signature_KeyDown(ui::TextBox& box, int& keyCode) {
  if (keyCode != Return) return;
  // Return walks the signature boxes in the order supervisor, preparer, cashier, attachments, and
  // then Save. Any other box goes to Save.
  if (&box == &wb40) wb42.SetFocus();
  else if (&box == &wb42) wb44.SetFocus();
  else if (&box == &wb44) wb43.SetFocus();
  else an1.SetFocus();
}

void qvz4::signature_LostFocus(ui::TextBox& box) {
  // The else branch catches every box that is not one of the three name boxes, and treats its text
  // as the attachment count.
  if (&box == &wb40) headSupervisor = box.text().trimmed();
  else if (&box == &wb42) headPreparer = box.text().trimmed();
  else if (&box == &wb44) headCashier = box.text().trimmed();
  else headAttachments = common::ToInteger16(LeadingNumber(box.text()));  // clamped, never wrapped
}

}  // namespace vz::ledger
