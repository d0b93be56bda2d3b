// qvz14: geometry, fonts, captions and tab order of every panel.

#include "inventory/qvz14.h"

#include "ui/PasswordStep.h"
#include "ui/Style.h"
#include "ui/StyledParts.h"

namespace vz::inventory {

namespace style = ui::style;

namespace {

constexpr int kWindowWidth = 1060, kWindowHeight = 640;
constexpr int kPanelWidth = 816, kPanelHeight = 600;
constexpr int kPanelLeft = (kWindowWidth - kPanelWidth) / 2, kPanelTop = 16;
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

}  // namespace

void qvz14::buildLayout() {
  setCaption(QStringLiteral("进销存管理"));
  move(0, 0, kWindowWidth, kWindowHeight);
  setBackColor(style::Face);

  xs1.move((kWindowWidth - 320) / 2, 280, 320, 40);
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
  style::PlaceOutlinedPanel(fm4, fm4Outline, fm4Band, bq2, (kWindowWidth - 400) / 2, 150, 400, 260,
                            style::BandTitleFont);
  Caption(bq6, 40, 76, 320, QString());
  bq6.setForeColor(style::Heading);
  wb29.move(40, 102, 200, 28);
  wb29.setFont(style::TextFont);
  ui::SetUpPasswordBox(wb29);
  StatusLabel(lbPwNote, 40, 136, 340);
  lbPwNote.setWordWrap(true);
  lbPwNote.setHeight(40);
  style::PlaceLabelButton(Shape1, an5, 80, 196, QStringLiteral("  确 定"));
  style::PlaceLabelButton(Sh1, bq7, 216, 196, QStringLiteral("  退 出"));

  // ---- fm5, Fm6: documents ----
  style::PlaceOutlinedPanel(fm5, fm5Outline, fm5Band, fm5Title, 12, 12, 860, 616, style::BandTitleFont);
  fm5Title.setCaption(QStringLiteral("存货单据"));
  style::PlacePanelLabel(wa15, 340, 10, 500, 26, style::CompanyFont);
  wa15.setForeColor(style::BannerText);
  wa15.setAlignment(ui::Alignment::Right);
  for (ui::Label* l : {&wa36, &wa37, &wa38}) {
    style::PlacePanelLabel(*l, 330, 52, 200, 28, style::HeadingFont);
    l->setForeColor(style::Heading);
  }
  wa37.setTop(72);
  wa38.setTop(76);
  wa37.setFont(style::TextFont);
  wa38.setFont(style::TextFont);
  const int row1 = 108, row2 = 142, row3 = 176;
  Caption(lbKind, 16, row1 + 3, 70, QStringLiteral("单据类别"));
  wh1.move(86, row1, 150, 26);
  wh1.setLocked(true);
  ww1.move(236, row1, 22, 26);
  ww1.setText(QStringLiteral("…"));
  ww1.setLocked(true);
  Caption(wh9, 300, row1 + 3, 44, QString());
  wh9.setAlignment(ui::Alignment::Right);
  Caption(Label7, 346, row1 + 3, 18, QStringLiteral("年"));
  wh10.move(366, row1, 34, 26);
  wh10.setAlignment(ui::Alignment::Right);
  Caption(Label9, 402, row1 + 3, 18, QStringLiteral("月"));
  wh3.move(422, row1, 34, 26);
  wh3.setMaxLength(2);
  wh3.setAlignment(ui::Alignment::Right);
  Caption(Label10, 458, row1 + 3, 18, QStringLiteral("日"));
  Caption(Label11, 16, row2 + 3, 70, QStringLiteral("单据号"));
  wh4.move(86, row2, 100, 26);
  wh4.setMaxLength(6);
  Caption(Label12, 204, row2 + 3, 56, QStringLiteral("经手人"));
  wh5.move(262, row2, 120, 26);
  wh5.setMaxLength(8);
  Caption(wa12, 404, row2 + 3, 70, QString());
  wh6.move(476, row2, 170, 26);
  wh6.setLocked(true);
  ww2.move(646, row2, 22, 26);
  ww2.setText(QStringLiteral("┅"));
  ww2.setLocked(true);
  Caption(Label21, 16, row3 + 3, 70, QStringLiteral("备注"));
  wh7.move(86, row3, 296, 26);
  wh7.setMaxLength(16);
  for (ui::TextBox* b : {&wh1, &ww1, &wh10, &wh3, &wh4, &wh5, &wh6, &ww2, &wh7}) b->setFont(style::TextFont);
  StatusLabel(wa16, 404, row3 + 3, 440);

  // The line grid: column lefts (line, code, name, spec, unit, quantity,
  // price, extra, VAT, total) and the scroll bar.
  constexpr int gx[] = {12, 40, 114, 232, 334, 376, 460, 538, 628, 710, 826};
  const int headY = 214, lineTop = 240, pitch = 30;
  ui::Label* gridHeads[] = {&hdLine, &hdCode, &hdName, &hdSpec, &hdUnit, &WA18, &wa11, &wa14, &wa19, &hdTotal};
  const char16_t* fixedHeads[] = {u"行", u"存货编码", u"品名", u"规格型号", u"单位"};
  for (int c = 0; c < 10; ++c) {
    ui::Label& h = *gridHeads[c];
    h.move(gx[c], headY, gx[c + 1] - gx[c] - 2, 24);
    h.setFont({style::TextFont.name, 10, true});
    h.setForeColor(style::BannerText);
    h.setBackColor(style::Banner);
    h.setAlignment(ui::Alignment::Center);
    if (c < 5) h.setCaption(QString::fromUtf16(fixedHeads[c]));
  }
  hdTotal.setCaption(QStringLiteral("总价款"));
  ui::TextBox* codes[] = {&wa21, &wa22, &wa23, &wa24, &wa25};
  ui::TextBox* picks[] = {&wa31, &wa32, &wa33, &wa34, &wa35};
  const ui::Font cellFont{style::MonoFont.name, 10, false};
  for (int r = 1; r <= kLineRows; ++r) {
    const int y = lineTop + (r - 1) * pitch;
    wa1(r).move(gx[0], y + 4, gx[1] - gx[0] - 4, 22);
    wa1(r).setAlignment(ui::Alignment::Right);
    ui::TextBox& code = *codes[r - 1];
    code.move(gx[1], y, gx[2] - gx[1] - 2, 28);
    code.setMaxLength(8);
    code.setFont(cellFont);
    ui::TextBox& pick = *picks[r - 1];
    pick.move(gx[2] - 22, y + 16, 18, 11);
    pick.setText(QStringLiteral("---"));
    pick.setLocked(true);
    pick.setBorder(false);
    pick.setFont({style::SmallFont.name, 6, false});
    pick.setForeColor(ui::Rgb(96, 96, 96));
    ui::Label* labels[] = {&wa3(r), &wa4(r), &wa5(r), &wa8(r)};
    const int labelCol[] = {2, 3, 4, 9};
    for (int i = 0; i < 4; ++i) {
      const int c = labelCol[i];
      labels[i]->move(gx[c], y + 1, gx[c + 1] - gx[c] - 2, 26);
      labels[i]->setFont(cellFont);
      labels[i]->setForeColor(style::Strong);
      labels[i]->setBackColor(ui::Rgb(236, 236, 236));
    }
    wa8(r).setAlignment(ui::Alignment::Right);
    ui::TextBox* values[] = {&wa6(r), &wa7(r), &wa9(r), &wa2(r)};
    for (int i = 0; i < 4; ++i) {
      const int c = 5 + i;
      values[i]->move(gx[c], y, gx[c + 1] - gx[c] - 2, 28);
      values[i]->setFont(cellFont);
      values[i]->setAlignment(ui::Alignment::Right);
    }
    wa1(r).setFont(cellFont);
    wa1(r).setTransparent(true);
  }
  gd5.move(gx[10], lineTop, 18, kLineRows * pitch - 2);
  gd5.setSmallChange(1);
  gd5.setLargeChange(3);
  const int totalY = lineTop + kLineRows * pitch + 4;
  style::PlacePanelLabel(lbTotal, gx[1], totalY + 2, 120, 24, {style::TextFont.name, 10.5, true});
  lbTotal.setCaption(QStringLiteral("合  计"));
  struct { ui::Label* l; int c; } totals[] = {{&wa17, 7}, {&wa29, 8}, {&wa10, 9}};
  for (auto& t : totals) {
    t.l->move(gx[t.c], totalY, gx[t.c + 1] - gx[t.c] - 2, 26);
    t.l->setFont(cellFont);
    t.l->setForeColor(style::Strong);
    t.l->setAlignment(ui::Alignment::Right);
    t.l->setTransparent(true);
  }
  style::PlaceHint(wa30, 16, totalY + 34, 820, QString());
  wa72.move(gx[6], lineTop + pitch, 150, 30);
  wa72.setFont(style::TextFont);
  wa72.setLocked(true);
  wa72.setBackColor(style::NoticeBack);
  wa72.setVisible(false);
  Li2.move(86, row1 + 26, 172, 240);
  Li2.setFont(style::TextFont);
  for (int k = 1; k <= kDocumentKinds; ++k) Li2.addItem(QString::fromUtf16(Kind(k).name));
  Li2.setClickOnArrowKeys(false);
  Li2.setToolTip(QStringLiteral("双击确认"));
  for (ui::ListBox* l : {&Li3, &Li4}) {
    l->move(476, row2 + 26, 192, 180);
    l->setFont(style::TextFont);
    l->setClickOnArrowKeys(false);
    l->setToolTip(QStringLiteral("双击确认"));
  }
  Li8.move(gx[2], lineTop, 420, 240);
  Li8.setFont({style::MonoFont.name, 10, false});
  Li8.setToolTip(QStringLiteral("双击确认"));
  for (ui::ListBox* l : {&Li2, &Li3, &Li4, &Li8}) l->setVisible(false);
  style::PlaceButton(ah1, 16, 560, QStringLiteral("保 存"));
  style::PlaceButton(ah2, 132, 560, QStringLiteral("刷 新"));
  style::PlaceButton(ah3, 248, 560, QStringLiteral("删 除"));
  style::PlaceButton(ah4, 740, 560, QStringLiteral("退 出"));

  style::PlaceOutlinedPanel(Fm6, Fm6Outline, Fm6Band, Fm6Title, 880, 12, 168, 616, style::BandTitleFont);
  Fm6Title.setCaption(QStringLiteral("单据号"));
  style::PlaceHint(lbCorrect, 12, 52, 150, QStringLiteral(" 点击可以更正"));
  style::PlaceHint(lbDelete, 12, 72, 150, QStringLiteral(" 点击可以删除"));
  Li7.move(12, 100, 144, 500);
  Li7.setFont(style::MonoFont);
  Li7.setClickOnArrowKeys(false);
  Li7.setToolTip(QStringLiteral("双击确认"));

  // ---- fm3: the detail table ----
  style::PlaceOutlinedPanel(fm3, fm3Outline, fm3Band, fm3Title, 12, 12, 1036, 616, style::BandTitleFont);
  fm3Title.setCaption(QStringLiteral("存货进销存明细表"));
  fm3Title.setFont({style::BandTitleFont.name, 15, true});
  style::PlacePanelLabel(wq14, 16, 52, 420, 24, {style::TextFont.name, 10.5, false});
  wq14.setForeColor(style::Strong);
  Caption(wq15, 600, 52, 44, QString());
  wq15.setAlignment(ui::Alignment::Right);
  Caption(lbYear, 646, 52, 20, QStringLiteral("年"));
  Caption(wq16, 668, 52, 24, QString());
  wq16.setAlignment(ui::Alignment::Right);
  Caption(lbMonth, 694, 52, 20, QStringLiteral("月"));
  Caption(lbUnitYuan, 900, 52, 100, QStringLiteral("单位：元"));
  {
    // Column lefts and widths in pixels (the heads' blanks break them in two lines).
    constexpr int dx[] = {12, 77, 166, 192, 265, 354, 427, 516, 589, 662, 751, 824, 897, 994};
    const char16_t* heads[] = {u"存货编码", u"     名称", u"单位", u"  月初库存      数量", u"     金额",
                               u" 估价入库   数量 ", u"估价金额", u" 本月入库 数量", u"  本月出库      数量",
                               u" 盘盈 盘亏     数量", u"盘盈盘亏金额 (亏“-”)", u"  月末库存      数量",
                               u"库存金额"};
    ui::ControlArray<ui::Label>* cells[] = {&wq1, &wq2, &wq3, &wq4, &wq5, &wq6, &wq7,
                                            &wq8, &wq9, &wq10, &wq11, &wq12, &wq13};
    const ui::Font cellFont{style::MonoFont.name, 9, false};
    const int rowTop = 120, pitch = 24;
    for (int c = 1; c <= 13; ++c) {
      ui::Label& h = dh(c);
      h.move(dx[c - 1], 80, dx[c] - dx[c - 1] - 1, 38);
      h.setCaption(QString::fromUtf16(heads[c - 1]));
      h.setFont({style::TextFont.name, 9, true});
      h.setForeColor(style::BannerText);
      h.setBackColor(style::Banner);
      h.setAlignment(ui::Alignment::Center);
      h.setWordWrap(true);
      for (int r = 1; r <= kDetailRows; ++r) {
        ui::Label& cell = (*cells[c - 1])(r);
        cell.move(dx[c - 1], rowTop + (r - 1) * pitch, dx[c] - dx[c - 1] - 1, pitch - 1);
        cell.setFont(cellFont);
        cell.setForeColor(style::Strong);
        cell.setBackColor(r % 2 ? ui::Colors::White : ui::Rgb(240, 243, 247));
        if (c >= 4) cell.setAlignment(ui::Alignment::Right);
      }
    }
    gd3.move(dx[13] + 2, rowTop, 18, kDetailRows * pitch - 1);
    gd3.setSmallChange(1);
    gd3.setLargeChange(8);
    const int sumY = rowTop + kDetailRows * pitch + 4;
    style::PlacePanelLabel(lbSum, dx[0], sumY, dx[3] - dx[0], 28, {style::TextFont.name, 12, true});
    lbSum.setCaption(QStringLiteral(" 合 计 金 额"));
    const struct { ui::Label* l; int from, to; double size; } sums[] = {
        {&wq17, 3, 5, 9}, {&wq18, 5, 7, 9}, {&wq19, 7, 8, 7.5}, {&wq22, 8, 9, 7.5}, {&wq20, 9, 11, 9}, {&wq21, 11, 13, 9}};
    for (const auto& sm : sums) {
      sm.l->move(dx[sm.from], sumY + 4, dx[sm.to] - dx[sm.from] - 1, 24);
      sm.l->setFont({style::MonoFont.name, sm.size, false});
      sm.l->setForeColor(style::Strong);
      sm.l->setAlignment(ui::Alignment::Right);
      sm.l->setTransparent(true);
    }
    style::PlaceHint(lbNote1, 16, sumY + 36, 500, QStringLiteral("注:出库存货成本采用加权平均法(含估价入库)"));
    style::PlaceHint(lbNote2, 16, sumY + 56, 500, QStringLiteral("估价入库含月初估价库存"));
  }
  style::PlaceButton(dy3, 780, 568, QStringLiteral("打印明细表"));
  style::PlaceButton(aq1, 900, 568, QStringLiteral("退 出"));

  // ---- fm9: functions not built yet ----
  style::PlaceOutlinedPanel(fm9, fm9Outline, fm9Band, fm9Title, (kWindowWidth - 600) / 2, 120, 600, 320,
                            style::BandTitleFont);
  style::PlaceNotBuiltNotice(fm9Notice, 32, 96, 536, 80);
  style::PlaceButton(fm9Exit, 464, 256, QStringLiteral("退 出"));

  std::vector<ui::Control*> order = {&Tx1, &Tx2, &Tx3, &Tx4, &Tx5, &an1, &an2, &an4, &dy1, &an3,
                                     &Tx41, &Li6, &gd1, &Te1, &Te2, &Te3, &Te4, &Li1, &am1, &wb29,
                                     &wh1, &ww1, &Li2, &wh10, &wh3, &wh4, &wh5, &wh6, &ww2, &Li3,
                                     &Li4, &wh7};
  for (int r = 1; r <= kLineRows; ++r) {
    order.push_back(codes[r - 1]);
    for (ui::Control* c : {static_cast<ui::Control*>(&wa6(r)), static_cast<ui::Control*>(&wa7(r)),
                           static_cast<ui::Control*>(&wa9(r)), static_cast<ui::Control*>(&wa2(r))})
      order.push_back(c);
  }
  for (ui::Control* c : std::initializer_list<ui::Control*>{&wa31, &wa32, &wa33, &wa34, &wa35, &wa72,
                                                            &Li8, &gd5, &ah1, &ah2, &ah3, &ah4, &Li7,
                                                            &gd3, &dy3, &aq1, &fm9Exit})
    order.push_back(c);
  setTabOrder(order);
}

}  // namespace vz::inventory
