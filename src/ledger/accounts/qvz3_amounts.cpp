// qvz3 fm1: opening balances and year-to-date amounts (13).

#include "ledger/accounts/ChartFile.h"
#include "ledger/accounts/qvz3.h"

#include "ledger/accounts/qvz3_parts.h"
#include "session/Session.h"
#include "store/MenuCodes.h"
#include "store/RecordFiles.h"
#include "store/Records.h"

namespace vz::ledger {

using namespace qvz3parts;

// =================================================== amounts (code 13)

void qvz3::noteAmount(ui::TextBox& box, const QString& note) {
  if (!note.isEmpty()) {
    amountNote_ = note;
    amountNoteBox_ = &box;
    status_.show(note);
  } else if (amountNoteBox_ == &box) {
    // The box reads cleanly now: its note goes.
    status_.clear();
    amountNote_.clear();
    amountNoteBox_ = nullptr;
  }
}

void qvz3::takeOpeningAmount(ui::TextBox& box, double& amount, ui::TextBox& otherBox,
                             double& other, const QString& negativeNote) {
  if (mode() != store::MenuOpeningBalances || !openingBoxesTake()) return;
  if (ui::RefuseOutOfRange(box, amountStatus_, QStringLiteral("金额"))) return;
  const TypedAmount typed = ReadTypedAmount(box.text(), kStatusIndent);
  amount = typed.value;
  QString note = typed.problem;
  if (amount > 0) {
    // A balance stands on one side: the other side is emptied.
    other = 0;
    otherBox.setText(QString());
  } else if (amount < 0) {
    // A negative entry is discarded, not moved to the other side.
    amount = 0;
    if (note.isEmpty()) note = negativeNote;
  }
  box.setText(AmountBoxText(amount));
  noteAmount(box, note);
}

void qvz3::takePriorAmount(ui::TextBox& box, double& amount) {
  if (mode() != store::MenuOpeningBalances || !priorBoxesTake()) return;
  if (ui::RefuseOutOfRange(box, amountStatus_, QStringLiteral("金额"))) return;
  // Year-to-date amounts may be negative.
  const TypedAmount typed = ReadTypedAmount(box.text(), kStatusIndent);
  amount = typed.value;
  box.setText(AmountBoxText(amount));
  noteAmount(box, typed.problem);
}

void qvz3::wb3_LostFocus() {
  takeOpeningAmount(wb3, typedOpeningDebit_, wb4, typedOpeningCredit_,
                    QStringLiteral("   借方余额不能为负数，贷方余额请在贷方栏输入"));
}

void qvz3::wb4_LostFocus() {
  takeOpeningAmount(wb4, typedOpeningCredit_, wb3, typedOpeningDebit_,
                    QStringLiteral("   贷方余额不能为负数，借方余额请在借方栏输入"));
}

void qvz3::wb5_LostFocus() { takePriorAmount(wb5, typedPriorDebit_); }

void qvz3::wb6_LostFocus() { takePriorAmount(wb6, typedPriorCredit_); }

bool qvz3::enterInAmountBox(int keyCode, bool boxTakes) const {
  return keyCode == ui::Key::Return && mode() == store::MenuOpeningBalances && boxTakes;
}

void qvz3::wb3_KeyDown(int& keyCode, int) {
  if (enterInAmountBox(keyCode, openingBoxesTake())) amountEnter_.advance(wb3);
}

void qvz3::wb4_KeyDown(int& keyCode, int) {
  if (enterInAmountBox(keyCode, openingBoxesTake())) amountEnter_.advance(wb4);
}

void qvz3::wb5_KeyDown(int& keyCode, int) {
  if (enterInAmountBox(keyCode, priorBoxesTake())) amountEnter_.advance(wb5);
}

void qvz3::wb6_KeyDown(int& keyCode, int) {
  if (enterInAmountBox(keyCode, priorBoxesTake())) amountEnter_.advance(wb6);
}

void qvz3::saveAmounts() {
  if (!accountPicked_ || pickedIndex_ < 0) {
    clearTyped();
    return;
  }
  if (amountNoteBox_) {
    // A box held text that is not a plain amount: it now shows what was
    // read from it. Nothing is written until the user saves again.
    ui::TextBox* box = amountNoteBox_;
    const QString note = amountNote_;
    amountNote_.clear();
    amountNoteBox_ = nullptr;
    box->SetFocus();
    status_.show(note);
    return;
  }
  const store::SharedState& st = s_.st;
  const int i = entries_[pickedIndex_];
  store::AccountRecord& rec = chart_.at(i);
  bool wrote = false;
  bool refused = false;
  if (st.acctMonthIndex == 1 && !viewingPast()) {
    rec.openingDebit = typedOpeningDebit_;
    rec.openingCredit = typedOpeningCredit_;
    if (st.acctMonth != 1) {
      rec.priorDebit = typedPriorDebit_;
      rec.priorCredit = typedPriorCredit_;
    }
    wrote = true;
  } else if (st.acctMonth != 1 && st.acctMonthIndex < st.acctMonth) {
    if (viewingPast()) {
      refused = true;
    } else {
      rec.priorDebit = typedPriorDebit_;
      rec.priorCredit = typedPriorCredit_;
      wrote = true;
    }
  }
  if (wrote) {
    // The parents and closing balances are rolled up with every save and
    // the chart written whole, so no stop leaves a parent out of date.
    chart_.rollUp();
    SaveChart(s_.files, s_.st, chart_);
  }
  Li1.SetFocus();
  if (refused) status_.show(kPastMonth);
  clearTyped();
}

}  // namespace vz::ledger
