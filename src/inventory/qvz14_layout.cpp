// qvz14: geometry, fonts, captions and tab order of every panel.

#include "inventory/qvz14.h"

#include "ui/PasswordStep.h"
#include "ui/Style.h"
#include "ui/StyledParts.h"

namespace vz::inventory {

namespace style = ui::style;

namespace {

constexpr int kPanelLeft = 12, kPanelTop = 12, kPanelWidth = 816, kPanelHeight = 600;
constexpr int kRowTop = 108, kRowPitch = 25;
// Left edges of the catalogue columns (code, name, spec, unit, price) and of
// the scroll bar.
constexpr int kColumnX[] = {24, 124, 334, 504, 584, 704};

void Caption(ui::Label& l, int left, int top, int width, const QString& text) {
  style::PlacePanelLabel(l, left, top, width, 22, style::TextFont);
  l.setCaption(text);
  l.setForeColor(style::Text);
}

void Company(ui::Label& l) {
  style::PlacePanelLabel(l, 24, 52, 500, 24, style::CompanyFont);
  l.setForeColor(style::Strong);
}

void StatusLabel(ui::Label& l, int left, int top, int width) {
  style::PlacePanelLabel(l, left, top, width, 22, style::TextFont);
  l.setForeColor(style::StatusRed);
}

// A label that acts as a button, on a filled shape behind it.
void LabelButton(ui::Shape& back, ui::Label& l, int left, int top, const QString& text) {
  back.move(left, top, style::ButtonWidth, style::ButtonHeight);
  back.setShape(ui::ShapeKind::RoundedRectangle);
  back.setFilled(true);
  back.setFillColor(style::Banner);
  back.setBorderColor(style::Banner);
  style::PlacePanelLabel(l, left, top + 8, style::ButtonWidth, 20, style::ButtonFont);
  l.setCaption(text);
  l.setForeColor(style::BannerText);
  l.setAlignment(ui::Alignment::Center);
}

}  // namespace

void qvz14::buildLayout() {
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
  Company(bq1);
  const char16_t* heads[] = {u"存货编码", u"存货名称", u"型号规格", u"计量单位", u"计划单价"};
  for (int c = 1; c <= 5; ++c) {
    ui::Label& h = hd(c);
    h.move(kColumnX[c - 1], 82, kColumnX[c] - kColumnX[c - 1] - 2, 24);
    h.setCaption(QString::fromUtf16(heads[c - 1]));
    h.setFont({style::TextFont.name, style::TextFont.size, true});
    h.setForeColor(style::BannerText);
    h.setBackColor(style::Banner);
    h.setAlignment(ui::Alignment::Center);
  }
  for (int r = 1; r <= kRows; ++r) {
    ui::Label* cells[] = {&mb(r), &mq2(r), &mq3(r), &mq4(r), &mq5(r)};
    for (int c = 0; c < 5; ++c) {
      ui::Label& cell = *cells[c];
      cell.move(kColumnX[c], kRowTop + (r - 1) * kRowPitch, kColumnX[c + 1] - kColumnX[c] - 2,
                kRowPitch - 2);
      cell.setFont(style::MonoFont);
      cell.setForeColor(style::Strong);
      cell.setBackColor(c == 0 ? ui::Colors::White : ui::Rgb(228, 228, 228));
    }
    mq5(r).setAlignment(ui::Alignment::Right);
  }
  gd1.move(kColumnX[5], kRowTop, 18, kRows * kRowPitch - 2);
  gd1.setSmallChange(1);
  gd1.setLargeChange(kRows);
  style::PlaceHint(Label35, 24, 410, 500, QStringLiteral("(点击列表中存货编码，可以修改或删除)"));

  const int entryY = 440;
  Caption(La1, 24, entryY, 96, QStringLiteral("存货编码"));
  Caption(La2, 124, entryY, 200, QStringLiteral("存货名称"));
  Caption(La3, 334, entryY, 160, QStringLiteral("型号规格"));
  Caption(La4, 504, entryY, 80, QStringLiteral("计量单位"));
  Caption(Label3, 584, entryY, 116, QStringLiteral("计划单价"));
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
  Li6.move(504, entryY - 162, 84, 160);
  Li6.setFont(style::TextFont);
  for (const char16_t* u : {u"吨", u"公斤", u"斤", u"个", u"套", u"根", u"件", u"盒", u"米"})
    Li6.addItem(QString::fromUtf16(u));
  Li6.setClickOnArrowKeys(false);
  Li6.setVisible(false);
  StatusLabel(la6, 24, entryY + 54, 680);
  la6.setForeColor(ui::Rgb(128, 0, 0));  // dark red
  style::PlaceButton(an1, 24, 546, QStringLiteral("保 存"));
  style::PlaceButton(an2, 140, 546, QStringLiteral("删 除"));
  style::PlaceButton(an4, 256, 546, QStringLiteral("刷 新"));
  style::PlaceButton(dy1, 476, 546, QStringLiteral(" 打印目录表"));
  dy1.setWidth(120);
  style::PlaceButton(an3, 608, 546, QStringLiteral("退 出"));

  // ---- fm2: categories and departments ----
  style::PlaceOutlinedPanel(fm2, fm2Outline, fm2Band, fm2Title, kPanelLeft, kPanelTop, kPanelWidth,
                            kPanelHeight, style::BandTitleFont);
  Company(bq4);
  Caption(bq8, 24, 86, 120, QString());
  Caption(bq9, 150, 86, 240, QString());
  Caption(bq10, 396, 86, 140, QString());
  Caption(bq11, 542, 86, 140, QString());
  Te1.move(24, 108, 120, 26);
  Te2.move(150, 108, 240, 26);
  Te3.move(396, 108, 140, 26);
  Te4.move(542, 108, 140, 26);
  for (ui::TextBox* t : {&Te1, &Te2, &Te3, &Te4}) t->setFont(style::TextFont);
  style::PlaceHint(bq3, 24, 142, 400, QString());
  StatusLabel(bq12, 24, 166, 660);
  Li1.move(24, 194, 660, 340);
  Li1.setFont({style::MonoFont.name, 11, false});
  Li1.setClickOnArrowKeys(false);
  style::PlaceHint(Label43, 24, 546, 300, QStringLiteral("(点击列表项可以删除)"));
  style::PlaceButton(am1, 580, 546, QStringLiteral("退  出"));

  // ---- fm4: password ----
  style::PlaceOutlinedPanel(fm4, fm4Outline, fm4Band, bq2, 220, 150, 400, 260, style::BandTitleFont);
  Caption(bq6, 40, 76, 320, QString());
  bq6.setForeColor(style::Heading);
  wb29.move(40, 102, 200, 28);
  wb29.setFont(style::TextFont);
  ui::SetUpPasswordBox(wb29);
  StatusLabel(lbPwNote, 40, 136, 340);
  lbPwNote.setWordWrap(true);
  lbPwNote.setHeight(40);
  LabelButton(Shape1, an5, 80, 196, QStringLiteral("  确 定"));
  LabelButton(Sh1, bq7, 216, 196, QStringLiteral("  退 出"));

  // ---- fm9: functions not built yet ----
  style::PlaceOutlinedPanel(fm9, fm9Outline, fm9Band, fm9Title, 120, 120, 600, 320, style::BandTitleFont);
  style::PlaceNotBuiltNotice(fm9Notice, 32, 96, 536, 80);
  style::PlaceButton(fm9Exit, 464, 256, QStringLiteral("退 出"));

  setTabOrder({&Tx1, &Tx2, &Tx3, &Tx4, &Tx5, &an1, &an2, &an4, &dy1, &an3, &Tx41, &Li6, &gd1,
               &Te1, &Te2, &Te3, &Te4, &Li1, &am1, &wb29, &fm9Exit});
}

}  // namespace vz::inventory
