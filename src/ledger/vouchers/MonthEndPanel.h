#pragma once
// The month end as the voucher screen runs it: the carry-forward panel fm2
// shown for code 16 (behind the audit/closing password) and the
// pre-processing run for code 263. The window owns the controls; these
// procedures hold the panel's state and say what the window does next.
//
//   // Form_Activate, code 16: show fm2, yz2 = OpenCarryForwardPanel(panel).
//   // fm2_MouseMove:
//   QString notice;
//   if (panel.mouseMove(s, notice) == MonthEndNext::ReturnToMain) ReturnToMainForm(*this, &fm2);
//   else if (!notice.isEmpty()) yz2.setText(notice);
//   // Form_Activate, code 263: RunPreprocessing(s); ReturnToMainForm(*this).

#include <QString>

namespace vz {
class Session;
}

namespace vz::ledger {

inline const QString kCarryForwardNotice = QStringLiteral("月度余额结转后，本月数据即不可更改。");
inline const QString kUnbalancedNotice =
    QStringLiteral("月初借方金额与月初贷方金额不平衡！  请更正后结转。");
inline const QString kCarryForwardQuestion = QStringLiteral("确实要结转吗？");
inline const QString kCarryForwardTitle = QStringLiteral("本月账户余额结转到下月");

enum class MonthEndNext { Stay, ReturnToMain };

class CarryForwardPanel {
 public:
  // The panel shown: ready to carry forward; the text for yz2.
  QString open();
  // The mouse over the panel: "确实要结转吗？" (No the default); No returns
  // to the main window; Yes checks the first month (the refusal's text in
  // `notice`, and the panel then does nothing more until it is shown again)
  // and carries the month forward. A move while a carry-forward is running
  // (its question open) does nothing.
  MonthEndNext mouseMove(Session& s, QString& notice);

  // 0: may carry forward; 44: the first month's check failed during this visit.
  int carryForwardState = 0;

 private:
  bool running_ = false;
};

// Opens the next month provisionally (code 263); the window then returns to
// the main window.
void RunPreprocessing(Session& s);

}  // namespace vz::ledger
