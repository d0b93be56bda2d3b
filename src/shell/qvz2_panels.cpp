// The main window's panels: their controls and the notice boxes.
// The panels' procedures are in qvz2_password.cpp, qvz2_months.cpp,
// qvz2_settings.cpp and qvz2_exit.cpp.

#include "shell/qvz2.h"

#include "store/MenuCodes.h"
#include "store/Records.h"
#include "ui/PasswordStep.h"
#include "ui/StyledParts.h"

namespace vz::shell {

namespace style = ui::style;
using style::PlaceButton;
using style::PlaceHint;
using style::PlacePanel;
using style::PlacePanelLabel;
const ui::Font& kPanelFont = style::PanelFont;

void qvz2::BuildPanels() {
  // The panels that open in the middle stand over the right two cards, whole:
  // from the left of the third card's edge to the right of the fourth's, so
  // that no card is cut across a line of its text.
  constexpr int kLeft = kPanelLeft, kWidth = kPanelWidth;
  constexpr int kTwoButtons = (kWidth - 2 * style::ButtonWidth - 24) / 2;

  // Password panel: a title band, the prompt and the box, two buttons; from
  // just above the cards to just below them.
  PlacePanel(fm1, kLeft, kCardTop - 13, kWidth, 226);
  style::PlacePanelBand(fm1Shape, Ll1, kWidth);
  fm1Inner.move(16, 60, kWidth - 32, 74);
  fm1Inner.setBackColor(style::Panel);
  PlacePanelLabel(bb1, 40, 86, 130, 24);
  ww1.move(180, 84, 220, 28);
  ww1.setFont(kPanelFont);
  ui::SetUpPasswordBox(ww1);
  PlaceHint(lbPwNote, 16, 140, kWidth - 32, QString());
  lbPwNote.setForeColor(style::StatusRed);
  PlaceButton(an3, kTwoButtons, 170, QStringLiteral("确 定"));
  PlaceButton(an1, kTwoButtons + style::ButtonWidth + 24, 170, QStringLiteral("退 出"));
  on(an3.Click, &qvz2::an3_Click);
  on(ww1.KeyDown, &qvz2::ww1_KeyDown);
  on(an1.Click, &qvz2::an1_Click);

  // Month list: the book's caption in the band, the list, 退出.
  PlacePanel(Fm2, kLeft, 146, kWidth, 392);
  style::PlacePanelBand(Fm2Band, La2, kWidth);
  PlacePanelLabel(La3, 16, 54, kWidth - 32, 22);
  La3.setCaption(QStringLiteral("点击选择年月："));
  Li2.move(16, 80, kWidth - 32, 250);
  Li2.setFont(kPanelFont);
  Li2.setBackColor(ui::Colors::WindowBack);
  // A pick closes and reopens the book's files: arrow keys only move the
  // selection, a click or Enter picks.
  Li2.setClickOnArrowKeys(false);
  PlaceButton(an2, kWidth - 16 - style::ButtonWidth, 344, QStringLiteral("退出"));
  on(Li2.Click, &qvz2::Li2_Click);
  on(Li2.KeyDown, &qvz2::Li2_KeyDown);
  on(an2.Click, &qvz2::an2_Click);

  // History years. The frame keeps its caption but draws no border of its
  // own (a bordered frame would draw the caption over its edge): an outline
  // and the title band show it like the other panels.
  style::PlaceOutlinedPanel(Fm3, Fm3Outline, Fm3Band, lbFm3Title, kLeft, 146, kWidth, 392, kPanelFont);
  Fm3.setCaption(QStringLiteral("历史记录 "));
  lbFm3Title.setCaption(Fm3.caption().trimmed());
  struct Row {
    ui::Label* label;
    ui::TextBox* box;
    const char* caption;
  };
  const Row rows[] = {
      {&lbView, &Li3, "查阅历史记录年数: "},
      {&lbAcct, &li11, "会计账务历史记录保存年数:"},
      {&lbAsset, &li12, "固定资产历史记录保存年数:"},
      {&lbInv, &li13, "进销存历史记录保存年数:"},
      {&lbPay, &li14, "工资数据历史记录保存年数:"},
  };
  int y = 62;
  for (const Row& r : rows) {
    PlacePanelLabel(*r.label, 50, y + 3, 246, 24);
    r.label->setCaption(QString::fromUtf8(r.caption));
    r.box->move(306, y, 100, 28);
    r.box->setFont(kPanelFont);
    r.box->setMaxLength(12);
    style::MakeNumberBox(*r.box);
    on(r.box->KeyDown, &qvz2::HistoryBox_KeyDown);
    y += 42;
  }
  PlaceHint(lbHint1, 50, 278, 360, QStringLiteral("超过设定保存年数的历史记录将被删除."));
  PlaceHint(lbHint2, 50, 300, 360, QStringLiteral("查阅历史记录年数可小于保存年数."));
  PlaceButton(an4, kTwoButtons, 340, QStringLiteral("确定"));
  PlaceButton(an5, kTwoButtons + style::ButtonWidth + 24, 340, QStringLiteral("退出"));
  on(an4.Click, &qvz2::an4_Click);
  on(an5.Click, &qvz2::an5_Click);

  // Company name, at the left beside the other panels and above the cards:
  // the box alone; Enter stores it.
  PlacePanel(bq1, 24, 152, 296, 128);
  PlacePanelLabel(lbName, 16, 16, 264, 24);
  lbName.setCaption(QStringLiteral("企业单位名称："));
  bq3.move(16, 44, 264, 30);
  bq3.setFont(kPanelFont);
  // The name is stored trimmed in its 32-byte field: the box counts it so,
  // and blanks before and after it take no room.
  bq3.setByteWidth(store::SystemRecord::kCompanyOrSummaryBytes);
  bq3.setStoredTrimmed(true);
  PlaceHint(lbNameHint, 16, 84, 264, kCompanyNameHint, 40);
  on(bq3.KeyDown, &qvz2::bq3_KeyDown);

  // Notice boxes.
  on(bq4.KeyDown, &qvz2::bq4_KeyDown);
  on(bq4.MouseDown, &qvz2::bq4_MouseDown);
  on(bq4.LostFocus, &qvz2::bq4_LostFocus);
  on(wz1.MouseDown, &qvz2::wz1_MouseDown);
}

void qvz2::ClosePanelsBut(const ui::Frame& keep) {
  if (&keep != &fm1 && fm1.visible()) an1_Click();
  if (&keep != &Fm2 && Fm2.visible()) ClearMonthList();
  if (&keep != &Fm3 && Fm3.visible()) an5_Click();
}

void qvz2::HideCodePanels() {
  if (fm1.visible()) an1_Click();
  if (Fm2.visible()) ClearMonthList();
}

void qvz2::bq4_KeyDown(int&, int) {
  bq4.setText(QString());
  bq4.setVisible(false);
}

void qvz2::bq4_MouseDown(int, int, int, int) {
  bq4.setText(QString());
  bq4.setVisible(false);
}

void qvz2::bq4_LostFocus() {
  wz1.setVisible(false);
  bq4.setVisible(false);
}

void qvz2::wz1_MouseDown(int, int, int, int) { wz1.setVisible(false); }

}  // namespace vz::shell
