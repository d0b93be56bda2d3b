// qvz4 for the month end: the carry-forward panel fm2 (code 16, behind the
// audit/closing password) and the voucher pre-processing (263).

#include "ledger/vouchers/qvz4.h"
#include "ledger/vouchers/qvz4_parts.h"

#include "session/Session.h"
#include "ui/Style.h"
#include "ui/WindowKit.h"

namespace vz::ledger {

void qvz4::showMonthEnd() {
  // The voucher form and the vacant-numbers panel are hidden so that only the month-end panel fm2
  // shows.
  fm1.setVisible(false);
  hm1.setVisible(false);
  lbBanner.setCaption(qvz4parts::kMonthEndBanner);
  lbBannerCompany.setCaption(s_.st.companyName);
  // The panel shows whatever text monthEnd.open() returns.
  yz2.setCaption(monthEnd.open());
  yz2.setFont(ui::style::PanelFont);
  yz2.setForeColor(ui::style::Strong);
  fm2.setVisible(true);
  an6.SetFocus();
}

void qvz4::fm2_MouseMove(int, int, int, int) {
  if (!fm2.visible()) return;
  QString notice;
  // Each mouse move over the visible panel asks monthEnd what comes next. ReturnToMain leaves the
  // form, and a non-empty notice is shown in red.
  if (monthEnd.mouseMove(s_, notice) == MonthEndNext::ReturnToMain) {
    ui::ReturnToMainForm(*this, &fm2);
    return;
  }
  if (notice.isEmpty()) return;
  yz2.setForeColor(ui::style::StatusRed);
  yz2.setCaption(notice);
}

void qvz4::runPreprocessing() {
  // All three panels are hidden before the run, and the form returns to the main form afterwards.
  fm1.setVisible(false);
  hm1.setVisible(false);
  fm2.setVisible(false);
  RunPreprocessing(s_);
  ui::ReturnToMainForm(*this);
}

}  // namespace vz::ledger
