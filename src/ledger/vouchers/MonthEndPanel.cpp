/*
 * Ties the carry-forward panel and the pre-processing command to the month end. open() resets the
 * panel state. A mouse move asks for confirmation and then runs CarryForward once. After an
 * unbalanced check, the panel stays with a notice and refuses further runs until it is opened
 * again.
 */
#include "ledger/vouchers/MonthEndPanel.h"

#include "ledger/vouchers/MonthEnd.h"
#include "session/Session.h"

namespace vz::ledger {

namespace {
constexpr int kCheckFailed = 44;

// Clears a flag when the procedure is left, also by an exception.
struct Running {
  bool& flag;
  explicit Running(bool& f) : flag(f) { flag = true; }
  ~Running() { flag = false; }
};
}  // namespace

QString CarryForwardPanel::open() {
  carryForwardState = 0;
  return kCarryForwardNotice;
}

MonthEndNext CarryForwardPanel::mouseMove(Session& s, QString& notice) {
  notice.clear();
  if (running_) return MonthEndNext::Stay;
  // running_ stays set while the question is shown, so mouse moves during it return at once.
  Running guard(running_);
  if (!s.dialogs.confirm(kCarryForwardQuestion, kCarryForwardTitle, ui::MsgButtons::YesNo, 2)) {
    s.st.clearWorkArrays();
    return MonthEndNext::ReturnToMain;
  }
  if (carryForwardState != 0) return MonthEndNext::Stay;
  if (CarryForward(s.files, s.st) == CarryForwardResult::Unbalanced) {
    carryForwardState = kCheckFailed;
    notice = kUnbalancedNotice;
    return MonthEndNext::Stay;
  }
  s.st.clearWorkArrays();
  return MonthEndNext::ReturnToMain;
}

void RunPreprocessing(Session& s) {
  Preprocess(s.files, s.st);
  s.st.clearWorkArrays();
}

}  // namespace vz::ledger
