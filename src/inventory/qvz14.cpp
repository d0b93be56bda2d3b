// qvz14: layout, activation by menu code, the way back to the main window and
// the panel of the functions not built yet.

#include "inventory/qvz14.h"

#include "session/Session.h"
#include "store/MenuCodes.h"
#include "ui/Style.h"
#include "ui/StyledParts.h"

namespace vz::inventory {

using namespace store;
namespace style = ui::style;

namespace {

constexpr int kPanelLeft = 12, kPanelTop = 12, kPanelWidth = 816, kPanelHeight = 600;

void Caption(ui::Label& l, int left, int top, int width, int height, const QString& text,
             const ui::Font& font = style::TextFont) {
  l.move(left, top, width, height);
  l.setCaption(text);
  l.setFont(font);
  l.setForeColor(style::Text);
  l.setTransparent(true);
}

void Button(ui::CommandButton& b, int left, int top, int width, const QString& text) {
  b.move(left, top, width, 32);
  b.setCaption(text);
  b.setFont(style::ButtonFont);
}

void Status(ui::Label& l, int left, int top, int width) {
  l.move(left, top, width, 22);
  l.setFont(style::TextFont);
  l.setForeColor(style::StatusRed);
  l.setTransparent(true);
}

void Company(ui::Label& l, int left, int top, int width) {
  l.move(left, top, width, 24);
  l.setFont(style::CompanyFont);
  l.setForeColor(style::Strong);
  l.setTransparent(true);
}

// A label that acts as a button, on a filled shape behind it.
void LabelButton(ui::Shape& back, ui::Label& l, int left, int top, int width, const QString& text) {
  back.move(left, top, width, 32);
  back.setShape(ui::ShapeKind::RoundedRectangle);
  back.setFilled(true);
  back.setFillColor(style::Banner);
  back.setBorderColor(style::Banner);
  l.move(left, top + 7, width, 20);
  l.setCaption(text);
  l.setFont(style::ButtonFont);
  l.setForeColor(style::BannerText);
  l.setAlignment(ui::Alignment::Center);
  l.setTransparent(true);
}

// The captions of the functions whose panels come later.
QString LaterFunction(int code) {
  switch (code) {
    case MenuInventoryDocuments: return QStringLiteral("单据增删或修改");
    case MenuInventoryProcessing: return QStringLiteral("数据处理");
    case MenuInventoryMonthEnd: return QStringLiteral("结转至下月");
    case MenuInventoryDetailTable: return QStringLiteral("进销存明细表");
    default: return QString();
  }
}

}  // namespace

qvz14::qvz14(Session& s)
    : Form(QStringLiteral("qvz14")), s_(s), book_(s.files, s.st), groups_(s.files, s.st) {
  setCaption(QStringLiteral("进销存管理"));
  move(0, 0, 840, 624);
  setBackColor(style::Face);

  xs1.move(260, 280, 320, 40);
  xs1.setFont(style::HeadingFont);
  xs1.setForeColor(style::Heading);
  xs1.setAlignment(ui::Alignment::Center);
  xs1.setVisible(false);

  // ---- fm1: catalogue ----
  style::PlaceOutlinedPanel(fm1, fm1Outline, fm1Band, Label1, kPanelLeft, kPanelTop, kPanelWidth,
                            kPanelHeight, style::BandTitleFont);
  Label1.setCaption(QStringLiteral("存货目录"));
  Company(bq1, 24, 52, 500);
  const int colX[] = {24, 124, 334, 504, 584, 704};  // code, name, spec, unit, price, bar
  const char16_t* heads[] = {u"存货编码", u"存货名称", u"型号规格", u"计量单位", u"计划单价"};
  for (int c = 1; c <= 5; ++c) {
    ui::Label& h = hd(c);
    h.move(colX[c - 1], 82, colX[c] - colX[c - 1] - 2, 24);
    h.setCaption(QString::fromUtf16(heads[c - 1]));
    h.setFont({QStringLiteral("宋体"), 10.5, true});
    h.setForeColor(style::BannerText);
    h.setBackColor(style::Banner);
    h.setAlignment(ui::Alignment::Center);
  }
  for (int r = 1; r <= kRows; ++r) {
    const int y = 108 + (r - 1) * 25;
    ui::Label* cells[] = {&mb(r), &mq2(r), &mq3(r), &mq4(r), &mq5(r)};
    for (int c = 0; c < 5; ++c) {
      ui::Label& cell = *cells[c];
      cell.move(colX[c], y, colX[c + 1] - colX[c] - 2, 23);
      cell.setFont({ui::FixedFontName, 10.5, false});
      cell.setForeColor(style::Strong);
      cell.setBackColor(c == 0 ? ui::Colors::White : ui::Rgb(228, 228, 228));
    }
    mq5(r).setAlignment(ui::Alignment::Right);
  }
  gd1.move(colX[5], 108, 18, kRows * 25 - 2);
  gd1.setMin(kRows);
  gd1.setMax(kRows);
  gd1.setValue(kRows);
  gd1.setSmallChange(1);
  gd1.setLargeChange(kRows);
  Caption(Label35, 24, 410, 500, 20, QStringLiteral("(点击列表中存货编码，可以修改或删除)"), style::HintFont);

  const int entryY = 440;
  Caption(La1, 24, entryY, 96, 20, QStringLiteral("存货编码"));
  Caption(La2, 124, entryY, 200, 20, QStringLiteral("存货名称"));
  Caption(La3, 334, entryY, 160, 20, QStringLiteral("型号规格"));
  Caption(La4, 504, entryY, 80, 20, QStringLiteral("计量单位"));
  Caption(Label3, 584, entryY, 116, 20, QStringLiteral("计划单价"));
  Tx1.move(24, entryY + 22, 96, 26);
  Tx2.move(124, entryY + 22, 206, 26);
  Tx3.move(334, entryY + 22, 166, 26);
  Tx4.move(504, entryY + 22, 56, 26);
  Tx41.move(560, entryY + 22, 20, 26);
  Tx5.move(584, entryY + 22, 116, 26);
  for (ui::TextBox* t : {&Tx1, &Tx2, &Tx3, &Tx4, &Tx41, &Tx5}) t->setFont(style::TextFont);
  Tx41.setText(QStringLiteral("┄"));
  Tx41.setLocked(true);
  Tx5.setAlignment(ui::Alignment::Right);
  Li6.move(504, entryY + 22 - 190, 76, 188);
  Li6.setFont(style::TextFont);
  for (const char16_t* u : {u"吨", u"公斤", u"斤", u"个", u"套", u"根", u"件", u"盒", u"米"})
    Li6.addItem(QString::fromUtf16(u));
  Li6.setClickOnArrowKeys(false);
  Li6.setVisible(false);
  Status(la6, 24, entryY + 54, 680);
  la6.setForeColor(ui::Rgb(128, 0, 0));
  Button(an1, 24, 548, 96, QStringLiteral("保 存"));
  Button(an2, 132, 548, 96, QStringLiteral("删 除"));
  Button(an4, 240, 548, 96, QStringLiteral("刷 新"));
  Button(dy1, 480, 548, 120, QStringLiteral(" 打印目录表"));
  Button(an3, 612, 548, 96, QStringLiteral("退 出"));

  // ---- fm2: categories and departments ----
  style::PlaceOutlinedPanel(fm2, fm2Outline, fm2Band, fm2Title, kPanelLeft, kPanelTop, kPanelWidth,
                            kPanelHeight, style::BandTitleFont);
  Company(bq4, 24, 52, 500);
  Caption(bq8, 24, 86, 120, 20, QString());
  Caption(bq9, 150, 86, 240, 20, QString());
  Caption(bq10, 396, 86, 140, 20, QString());
  Caption(bq11, 542, 86, 140, 20, QString());
  Te1.move(24, 108, 120, 26);
  Te2.move(150, 108, 240, 26);
  Te3.move(396, 108, 140, 26);
  Te4.move(542, 108, 140, 26);
  for (ui::TextBox* t : {&Te1, &Te2, &Te3, &Te4}) t->setFont(style::TextFont);
  Caption(bq3, 24, 142, 400, 20, QString(), style::HintFont);
  Status(bq12, 24, 166, 660);
  Li1.move(24, 194, 660, 340);
  Li1.setFont({ui::FixedFontName, 11, false});
  Li1.setClickOnArrowKeys(false);
  Caption(Label43, 24, 540, 300, 20, QStringLiteral("(点击列表项可以删除)"), style::HintFont);
  Button(am1, 588, 548, 96, QStringLiteral("退  出"));

  // ---- fm4: password ----
  style::PlaceOutlinedPanel(fm4, fm4Outline, fm4Band, bq2, 220, 150, 400, 260, style::BandTitleFont);
  Caption(bq6, 40, 76, 320, 22, QString(), style::TextFont);
  bq6.setForeColor(style::Heading);
  wb29.move(40, 102, 200, 28);
  wb29.setFont(style::TextFont);
  wb29.setMaxLength(6);
  wb29.setPasswordChar(u'*');
  Status(lbPwNote, 40, 136, 340);
  lbPwNote.setWordWrap(true);
  lbPwNote.setHeight(40);
  LabelButton(Shape1, an5, 80, 196, 104, QStringLiteral("  确 定"));
  LabelButton(Sh1, bq7, 216, 196, 104, QStringLiteral("  退 出"));

  // ---- fm9: not built yet ----
  style::PlaceOutlinedPanel(fm9, fm9Outline, fm9Band, fm9Title, 120, 120, 600, 320, style::BandTitleFont);
  fm9Notice.move(32, 96, 536, 80);
  fm9Notice.setCaption(QStringLiteral("此项功能尚在建设中，将在以后的版本中提供。"));
  fm9Notice.setFont({QStringLiteral("宋体"), 11, false});
  fm9Notice.setForeColor(style::Text);
  fm9Notice.setAlignment(ui::Alignment::Center);
  fm9Notice.setWordWrap(true);
  fm9Notice.setTransparent(true);
  Button(fm9Exit, 464, 260, 104, QStringLiteral("退 出"));

  on(gd1.Change, &qvz14::gd1_Change);
  on(mb.Click, &qvz14::mb_Click);
  on(mb.MouseDown, &qvz14::mb_MouseDown);
  on(mb.MouseUp, &qvz14::mb_MouseUp);
  on(Tx1.KeyDown, &qvz14::Tx1_KeyDown);
  on(Tx2.KeyDown, &qvz14::Tx2_KeyDown);
  on(Tx3.KeyDown, &qvz14::Tx3_KeyDown);
  on(Tx4.KeyDown, &qvz14::Tx4_KeyDown);
  on(Tx5.KeyDown, &qvz14::Tx5_KeyDown);
  on(Tx1.LostFocus, &qvz14::Tx1_LostFocus);
  on(Tx2.LostFocus, &qvz14::Tx2_LostFocus);
  on(Tx3.LostFocus, &qvz14::Tx3_LostFocus);
  on(Tx4.LostFocus, &qvz14::Tx4_LostFocus);
  on(Tx5.LostFocus, &qvz14::Tx5_LostFocus);
  on(Tx41.Click, &qvz14::Tx41_Click);
  on(Li6.Click, &qvz14::Li6_Click);
  on(Li6.KeyDown, &qvz14::Li6_KeyDown);
  on(Li6.LostFocus, &qvz14::Li6_LostFocus);
  on(an1.Click, &qvz14::an1_Click);
  on(an2.Click, &qvz14::an2_Click);
  on(an3.Click, &qvz14::an3_Click);
  on(an4.Click, &qvz14::an4_Click);
  on(dy1.Click, &qvz14::dy1_Click);
  on(Te1.KeyDown, &qvz14::Te1_KeyDown);
  on(Te2.KeyDown, &qvz14::Te2_KeyDown);
  on(Te3.KeyDown, &qvz14::Te3_KeyDown);
  on(Te4.KeyDown, &qvz14::Te4_KeyDown);
  on(Te1.LostFocus, &qvz14::Te1_LostFocus);
  on(Te2.LostFocus, &qvz14::Te2_LostFocus);
  on(Te3.LostFocus, &qvz14::Te3_LostFocus);
  on(Te4.LostFocus, &qvz14::Te4_LostFocus);
  on(Li1.Click, &qvz14::Li1_Click);
  on(Li1.KeyDown, &qvz14::Li1_KeyDown);
  on(am1.Click, &qvz14::am1_Click);
  on(wb29.KeyDown, &qvz14::wb29_KeyDown);
  on(an5.Click, &qvz14::an5_Click);
  on(bq7.Click, &qvz14::bq7_Click);
  on(fm9Exit.Click, &qvz14::fm9Exit_Click);
  setTabOrder({&Tx1, &Tx2, &Tx3, &Tx4, &Tx5, &an1, &an2, &an4, &dy1, &an3, &Tx41, &Li6, &gd1,
               &Te1, &Te2, &Te3, &Te4, &Li1, &am1, &wb29, &fm9Exit});
}

void qvz14::Form_Activate() {
  const SharedState& st = s_.st;
  bq10.setCaption(QString());
  bq11.setCaption(QString());
  bq12.setCaption(QString());
  bq3.setCaption(QString());
  bq4.setCaption(st.companyName);
  bq1.setCaption(st.companyName);
  catalogueEditing_ = false;

  const int code = st.menuCode;
  if (code == MenuInventoryCategories || code == MenuIssueDepartments || code == MenuSalesDepartments) {
    OpenList();
  } else if (code == MenuInventoryLogin) {
    fm4.setVisible(true);
    bq2.setCaption(QStringLiteral("进销存管理"));
    bq6.setCaption(QStringLiteral("管理员密码"));
    lbPwNote.setCaption(QString());
    wb29.SetFocus();
  } else if (code == MenuInventoryPasswordChange) {
    oldPasswordAccepted_ = false;
    fm4.setVisible(true);
    bq2.setCaption(QStringLiteral("设置或修改进销存管理密码"));
    bq6.setCaption(QStringLiteral("输入原密码"));
    lbPwNote.setCaption(QString());
    wb29.SetFocus();
  } else if (code == MenuInventoryCatalogue) {
    OpenCatalogue();
  } else if (!LaterFunction(code).isEmpty()) {
    fm9Title.setCaption(LaterFunction(code));
    fm9.setVisible(true);
    fm9Exit.SetFocus();
  }
}

// The title-bar close box leaves the panel on show as its own 退 出 does.
void qvz14::Form_QueryUnload(int& cancel, int) {
  cancel = 1;
  if (fm1.visible()) an3_Click();
  else if (fm2.visible()) am1_Click();
  else if (fm4.visible()) bq7_Click();
  else if (fm9.visible()) fm9Exit_Click();
  else ReturnToMainForm();
}

void qvz14::ReturnToMainForm() {
  Hide();
  if (ui::Form* main = s_.forms.find(QStringLiteral("qvz2"))) main->Show();
}

void qvz14::fm9Exit_Click() {
  fm9.setVisible(false);
  ReturnToMainForm();
}

}  // namespace vz::inventory
