// The main window's panels: their controls and the notice boxes.
// The panels' procedures are in qvz2_password.cpp, qvz2_months.cpp,
// qvz2_settings.cpp and qvz2_exit.cpp.

#include "shell/qvz2.h"

#include "store/MenuCodes.h"

namespace vz::shell {

namespace {
constexpr ui::Color kPanelBack = ui::Rgb(250, 251, 253);
constexpr ui::Color kTitleBack = ui::Rgb(28, 64, 112);
const ui::Font kPanelFont{QStringLiteral("宋体"), 11, false};
const ui::Font kTitleFont{QStringLiteral("宋体"), 12, true};
}  // namespace

void qvz2::BuildPanels() {
  // Password panel: a title band, the prompt and the box, two buttons.
  fm1.move(320, 220, 360, 210);
  fm1.setBackColor(kPanelBack);
  fm1.setVisible(false);
  fm1Shape.move(0, 0, 360, 44);
  fm1Shape.setTransparent(false);
  fm1Shape.setBackColor(kTitleBack);
  fm1Shape.setBorderWidth(0);
  Ll1.move(16, 10, 328, 26);
  Ll1.setFont(kTitleFont);
  Ll1.setForeColor(ui::Colors::White);
  Ll1.setTransparent(true);
  fm1Inner.move(16, 60, 328, 74);
  fm1Inner.setBackColor(kPanelBack);
  bb1.move(32, 88, 110, 24);
  bb1.setFont(kPanelFont);
  bb1.setTransparent(true);
  ww1.move(150, 84, 170, 28);
  ww1.setFont(kPanelFont);
  ww1.setMaxLength(6);
  ww1.setPasswordChar(QChar('*'));
  an3.move(64, 152, 104, 34);
  an3.setCaption(QStringLiteral("确 定"));
  an1.move(192, 152, 104, 34);
  an1.setCaption(QStringLiteral("退 出"));
  on(an3.Click, &qvz2::an3_Click);
  on(ww1.KeyDown, &qvz2::ww1_KeyDown);
  on(an1.Click, &qvz2::an1_Click);

  // Month list.
  Fm2.move(350, 146, 300, 392);
  Fm2.setBackColor(kPanelBack);
  Fm2.setVisible(false);
  La2.move(16, 12, 268, 26);
  La2.setFont(kTitleFont);
  La2.setTransparent(true);
  La3.move(16, 44, 268, 22);
  La3.setCaption(QStringLiteral("点击选择年月："));
  La3.setFont(kPanelFont);
  La3.setTransparent(true);
  Li2.move(16, 70, 268, 260);
  Li2.setFont(kPanelFont);
  Li2.setBackColor(ui::Colors::WindowBack);
  // A pick closes and reopens the book's files: arrow keys only move the
  // selection, a click or Enter picks.
  Li2.setClickOnArrowKeys(false);
  an2.move(180, 344, 104, 34);
  an2.setCaption(QStringLiteral("退出"));
  on(Li2.Click, &qvz2::Li2_Click);
  on(Li2.KeyDown, &qvz2::Li2_KeyDown);
  on(an2.Click, &qvz2::an2_Click);

  // History years.
  Fm3.move(240, 146, 520, 392);
  Fm3.setCaption(QStringLiteral("历史记录 "));
  Fm3.setBackColor(kPanelBack);
  Fm3.setFont(kPanelFont);
  Fm3.setVisible(false);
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
  int y = 40;
  for (const Row& r : rows) {
    r.label->move(40, y + 3, 280, 24);
    r.label->setCaption(QString::fromUtf8(r.caption));
    r.label->setFont(kPanelFont);
    r.label->setTransparent(true);
    r.box->move(330, y, 100, 28);
    r.box->setFont(kPanelFont);
    r.box->setMaxLength(12);
    r.box->setAlignment(ui::Alignment::Right);
    on(r.box->KeyDown, &qvz2::HistoryBox_KeyDown);
    y += 44;
  }
  lbHint1.move(40, 262, 440, 22);
  lbHint1.setCaption(QStringLiteral("超过设定保存年数的历史记录将被删除."));
  lbHint2.move(40, 286, 440, 22);
  lbHint2.setCaption(QStringLiteral("查阅历史记录年数可小于保存年数."));
  for (ui::Label* l : {&lbHint1, &lbHint2}) {
    l->setFont({QStringLiteral("宋体"), 10, false});
    l->setForeColor(ui::Rgb(90, 100, 116));
    l->setTransparent(true);
  }
  an4.move(150, 330, 104, 34);
  an4.setCaption(QStringLiteral("确定"));
  an5.move(270, 330, 104, 34);
  an5.setCaption(QStringLiteral("退出"));
  on(an4.Click, &qvz2::an4_Click);
  on(an5.Click, &qvz2::an5_Click);

  // Company name: the box alone; Enter stores it.
  bq1.move(200, 270, 600, 96);
  bq1.setBackColor(kPanelBack);
  bq1.setVisible(false);
  lbName.move(24, 36, 140, 24);
  lbName.setCaption(QStringLiteral("企业单位名称："));
  lbName.setFont(kPanelFont);
  lbName.setTransparent(true);
  bq3.move(166, 32, 406, 30);
  bq3.setFont(kPanelFont);
  bq3.setMaxLength(32);
  on(bq3.KeyDown, &qvz2::bq3_KeyDown);

  // Notice boxes.
  on(bq4.KeyDown, &qvz2::bq4_KeyDown);
  on(bq4.MouseDown, &qvz2::bq4_MouseDown);
  on(bq4.LostFocus, &qvz2::bq4_LostFocus);
  on(wz1.MouseDown, &qvz2::wz1_MouseDown);
}

void qvz2::HideCodePanels() {
  if (fm1.visible()) {
    ww1.setText(QString());
    bb1.setFontBold(false);
    fm1.setVisible(false);
  }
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
