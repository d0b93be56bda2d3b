#include "shell/PlaceholderWindow.h"

#include "session/Session.h"
#include "shell/MainMenu.h"
#include "ui/StyledParts.h"
#include "ui/WindowKit.h"

namespace vz::shell {

namespace style = ui::style;

PlaceholderWindow::PlaceholderWindow(Session& s, const QString& name, const QString& caption)
    : Form(name), s_(s) {
  setCaption(caption);
  move(0, 0, 640, 400);
  setBackColor(style::Face);

  // A panel as the main window draws them: the frame keeps its caption but
  // draws no border of its own; an outline and the title band show it.
  style::PlaceOutlinedPanel(fm1, fm1Outline, fm1Band, lbTitle, 24, 20, 592, 356,
                            style::BandTitleFont);

  bq1.move(32, 84, 528, 60);
  bq1.setFont(style::HeadingFont);
  bq1.setForeColor(style::Heading);
  bq1.setAlignment(ui::Alignment::Center);
  bq1.setWordWrap(true);
  bq1.setTransparent(true);

  style::PlaceNotBuiltNotice(bq2, 32, 156, 528, 60);

  an1.move(456, 292, 104, 34);
  an1.setCaption(QStringLiteral("退 出"));
  an1.setFont(style::ButtonFont);

  on(an1.Click, &PlaceholderWindow::an1_Click);
  setTabOrder({&an1});
}

void PlaceholderWindow::Form_Activate() {
  // Empty when menuCode stores no item; then the window's own caption is used.
  const QString item = MenuCaptionOf(s_.st.menuCode);
  fm1.setCaption(item.isEmpty() ? caption() : item);
  lbTitle.setCaption(fm1.caption());
  bq1.setCaption(item.isEmpty() ? caption() : caption() + QStringLiteral("　—　") + item);
  fm1.setVisible(true);
  an1.SetFocus();
}

void PlaceholderWindow::Form_QueryUnload(int& cancel, int) {
  // The close is cancelled; leaving goes through an1_Click, the same path as 退 出.
  cancel = 1;
  an1_Click();
}

void PlaceholderWindow::an1_Click() { ui::ReturnToMainForm(*this, &fm1); }

const std::vector<PlaceholderSpec>& PlaceholderWindows() {
  // Built once on first call; ShellForms registers each name only when no form already holds it.
  static const std::vector<PlaceholderSpec> specs = {
      {"qvz4", "记账凭证"},         {"qvz5", "账簿查询"},       {"qvz7", "工资管理"},
      {"qvz8", "记账凭证情况表"},   {"qvz9", "账户对照表"},     {"qvz10", "工资表"},
      {"qvz11", "固定资产管理"},    {"qvz12", "资产负债表"},    {"qvz13", "损益表"},
      {"qvz14", "进销存管理"},      {"qvz15", "进销存查询"},
  };
  return specs;
}

}  // namespace vz::shell
