#include "shell/qvz6.h"

#include "session/Session.h"
#include "shell/MainMenu.h"
#include "shell/Manual.h"
#include "shell/PlaceholderWindow.h"
#include "store/MenuCodes.h"
#include "ui/StyledParts.h"
#include "ui/WindowKit.h"

namespace vz::shell {

qvz6::qvz6(Session& s) : Form(QStringLiteral("qvz6")), s_(s) {
  namespace style = ui::style;
  setCaption(QStringLiteral("会计账务管理"));
  move(0, 0, 800, 600);
  setBackColor(style::Face);

  // The manual: a title band with its rule, as the main window's banner.
  fm1.move(0, 0, 800, 600);
  fm1.setBorder(false);
  fm1.setBackColor(style::Face);
  fm1.setVisible(false);
  style::PlaceBanner(fm1Band, fm1Rule, 800, 48);
  style::PlaceOnBand(lbTitle, 24, 10, 600, 28, style::WindowTitleFont, style::BannerText,
                     QStringLiteral("使用说明"));
  Li1.move(16, 64, 768, 464);
  Li1.setFontSize(10.5);
  Li1.setBackColor(ui::Colors::WindowBack);
  an2.setCaption(QStringLiteral(" 打 印"));
  an2.move(560, 544, 100, 34);
  an1.setCaption(QStringLiteral("退 出"));
  an1.move(684, 544, 100, 34);
  for (ui::CommandButton* b : {&an2, &an1}) b->setFont(style::ButtonFont);

  on(an1.Click, &qvz6::an1_Click);
  on(an2.Click, &qvz6::an2_Click);

  // The lists not built yet: a panel as the main window draws them.
  style::PlaceOutlinedPanel(fmPending, fmPendingOutline, fmPendingBand, lbPendingTitle, 24, 20,
                            752, 556, style::BandTitleFont);
  style::PlaceNotBuiltNotice(lbPending, 32, 200, 688, 60);
  anPending.move(616, 492, 104, 34);
  anPending.setCaption(QStringLiteral("退 出"));
  anPending.setFont(style::ButtonFont);
  on(anPending.Click, &qvz6::anPending_Click);

  setTabOrder({&Li1, &an2, &an1, &anPending});
}

void qvz6::Form_Load() {
  for (const QString& line : ManualLines()) Li1.addItem(line);
}

void qvz6::Form_Activate() {
  switch (s_.st.menuCode) {
    case store::MenuUserManual:
      // At the top, on the title line: no empty row stands selected.
      Li1.setTopIndex(0);
      Li1.selectSilently(kManualTitleLine);
      fm1.setVisible(true);
      Li1.SetFocus();
      break;
    case store::MenuVoucherCategories:
    case store::MenuCommonSummaries:
      // The voucher subsystem's lists; until they are built, a frame that
      // says so and leads back.
      fmPending.setCaption(MenuCaptionOf(s_.st.menuCode));
      lbPendingTitle.setCaption(fmPending.caption());
      fmPending.setVisible(true);
      anPending.SetFocus();
      break;
    default:
      break;
  }
}

void qvz6::Form_QueryUnload(int& cancel, int) {
  cancel = 1;
  fmPending.setVisible(false);
  ui::ReturnToMainForm(*this, &fm1);
}

void qvz6::an1_Click() { ui::ReturnToMainForm(*this, &fm1); }

void qvz6::an2_Click() {
  if (!s_.dialogs.confirm(QStringLiteral("确实要打印吗？"), QStringLiteral("使用说明"),
                          ui::MsgButtons::YesNo, 2))
    return;
  auto canvas = s_.printer.startJob(QStringLiteral("使用说明"));
  PrintManual(*canvas);
}

void qvz6::anPending_Click() { ui::ReturnToMainForm(*this, &fmPending); }

}  // namespace vz::shell
