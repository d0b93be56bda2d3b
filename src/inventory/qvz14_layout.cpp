// qvz14: geometry, fonts, captions and tab order of every panel.

#include "inventory/qvz14.h"

#include "store/Records.h"

#include "ui/PasswordStep.h"
#include "ui/Style.h"
#include "ui/StyledParts.h"

namespace vz::inventory {

namespace style = ui::style;

namespace {

// Every page fills this window size, and layout centring is computed from it; for example,
// kBlockLeft = (1060 - 816) / 2 = 122.
constexpr int kWindowWidth = 1060, kWindowHeight = 640;
// The catalogue and the lists stand in a block 816 pixels wide, centred under
// the banner; x and y below are inside that block.
constexpr int kBlockLeft = (kWindowWidth - 816) / 2, kBlockTop = 16;
// Catalogue row r's top is kRowTop + (r - 1) * 25, with kRowTop = 16 + 108 = 124; row 3 therefore
// starts at 174.
constexpr int kRowTop = kBlockTop + 108, kRowPitch = 25;
// Left edges of the catalogue columns (code, name, spec, unit, price) and of
// the scroll bar.
constexpr int kColumnX[] = {kBlockLeft + 24, kBlockLeft + 124, kBlockLeft + 334, kBlockLeft + 504,
                            kBlockLeft + 584, kBlockLeft + 704};

// A caption is a 22-pixel-high label in the text font and text colour.
void Caption(ui::Label& l, int left, int top, int width, const QString& text) {
  style::PlacePanelLabel(l, left, top, width, 22, style::TextFont);
  l.setCaption(text);
  l.setForeColor(style::Text);
}

// A page of the window: the whole window with the house banner across its
// top, the company on the banner's second line.
void Page(ui::Frame& page, ui::Shape& band, ui::Line& rule, ui::Label& title, ui::Label* company,
          const QString& caption = QString()) {
  // A page covers the whole window with no border. The company line goes on the banner at x 20,
  // 420 wide, only when a label is given; fm9 passes none.
  style::PlacePanel(page, 0, 0, kWindowWidth, kWindowHeight);
  page.setBorder(false);
  style::PlaceWindowBanner(band, rule, title, kWindowWidth, caption);
  if (company) style::PlaceBannerLine(*company, 20, 420, style::CompanyFont, style::BannerText);
}

// Status labels get no caption here; the code writes into them later in red.
void StatusLabel(ui::Label& l, int left, int top, int width) {
  style::PlacePanelLabel(l, left, top, width, 22, style::TextFont);
  l.setForeColor(style::StatusRed);
}

}  // namespace

// Places every panel's controls once and, at the end, sets the window's tab order.
void qvz14::buildLayout() {
  setCaption(QStringLiteral("进销存管理"));
  move(0, 0, kWindowWidth, kWindowHeight);
  setBackColor(style::Face);
  style::PlaceWindowBanner(band, rule, lbTitle, kWindowWidth, QStringLiteral("进销存管理"));

  // Centred at x (1060 - 320) / 2 = 370 and hidden until used.
  xs1.move((kWindowWidth - 320) / 2, 280, 320, 40);
  xs1.setFont(style::HeadingFont);
  xs1.setForeColor(style::Heading);
  xs1.setAlignment(ui::Alignment::Center);
  xs1.setVisible(false);

  // ---- fm1: catalogue ----
  Page(fm1, fm1Band, fm1Rule, Label1, &bq1, QStringLiteral("存货目录"));
  // With these values, x0 = 122 and y0 = 16.
  const int x0 = kBlockLeft, y0 = kBlockTop;
  const char16_t* heads[] = {u"存货编码", u"存货名称", u"型号规格", u"计量单位", u"计划单价"};
  // Text columns and their heads stand left, the planned price right.
  auto catalogueAlign = [](int c) { return c == 4 ? ui::Alignment::Right : ui::Alignment::Left; };
  // Heads are 1-based. Each width is the next column's left minus this one's, minus 2; the price
  // head is (122 + 704) - (122 + 584) - 2 = 118 wide, at y 98.
  for (int c = 1; c <= 5; ++c)
    style::PlaceGridHead(hd(c), kColumnX[c - 1], y0 + 82, kColumnX[c] - kColumnX[c - 1] - 2, 24,
                         catalogueAlign(c - 1), QString::fromUtf16(heads[c - 1]));
  // Each row has five cells: the code column in white, the rest in grey.
  for (int r = 1; r <= kRows; ++r) {
    ui::Label* cells[] = {&mb(r), &mq2(r), &mq3(r), &mq4(r), &mq5(r)};
    for (int c = 0; c < 5; ++c) {
      ui::Label& cell = *cells[c];
      style::PlaceGridCell(cell, kColumnX[c], kRowTop + (r - 1) * kRowPitch,
                           kColumnX[c + 1] - kColumnX[c] - 2, kRowPitch - 2, catalogueAlign(c));
      cell.setForeColor(style::Strong);
      cell.setBackColor(c == 0 ? ui::Colors::White : ui::Rgb(228, 228, 228));
    }
  }
  // The scroll bar starts at kColumnX[5] and spans all rows: kRows * 25 - 2 pixels.
  gd1.move(kColumnX[5], kRowTop, 18, kRows * kRowPitch - 2);
  // The heads, the rows and the scroll bar in one frame.
  style::PlaceGridOutline(catalogueOutline, kColumnX[0] - 4, y0 + 78, kColumnX[5] + 22 - (kColumnX[0] - 4),
                          kRowTop + kRows * kRowPitch + 2 - (y0 + 78));
  // The hint sits at y0 + 410 = 426, below the rows.
  style::PlaceHint(Label35, x0 + 24, y0 + 410, 500, QStringLiteral("(点击列表中存货编码，可以修改或删除)"));

  // Each entry box stands 22 pixels below its caption, matching the catalogue columns above.
  const int entryY = y0 + 440;
  Caption(La1, x0 + 24, entryY, 96, QStringLiteral("存货编码"));
  Caption(La2, x0 + 124, entryY, 200, QStringLiteral("存货名称"));
  Caption(La3, x0 + 334, entryY, 160, QStringLiteral("型号规格"));
  Caption(La4, x0 + 504, entryY, 80, QStringLiteral("计量单位"));
  Caption(Label3, x0 + 584, entryY, 116, QStringLiteral("计划单价"));
  Tx1.move(x0 + 24, entryY + 22, 96, 26);
  Tx2.move(x0 + 124, entryY + 22, 206, 26);
  Tx3.move(x0 + 334, entryY + 22, 166, 26);
  // The unit box is 56 wide and Tx41 20 wide beside it, so together they fill the 80-pixel unit
  // column.
  Tx4.move(x0 + 504, entryY + 22, 56, 26);
  Tx41.move(x0 + 560, entryY + 22, 20, 26);
  Tx5.move(x0 + 584, entryY + 22, 116, 26);
  for (ui::TextBox* t : {&Tx1, &Tx2, &Tx3, &Tx4, &Tx41, &Tx5}) t->setFont(style::TextFont);
  // The name and the unit take what their fields hold, trimmed as they are
  // stored (the model box Tx3 is fitted, and shown fitted, when it is left).
  for (ui::TextBox* t : {&Tx2, &Tx4}) t->setStoredTrimmed(true);
  // The name and unit boxes are limited to the byte widths of their record fields.
  Tx2.setByteWidth(store::InventoryItemRecord::kItemNameBytes);
  Tx4.setByteWidth(store::InventoryItemRecord::kUnitBytes);
  Tx41.setText(QStringLiteral("┄"));
  Tx41.setLocked(true);
  style::MakeNumberBox(Tx5);
  // The units' list shows its nine units in whole rows, just above the unit box.
  Li6.setFont(style::TextFont);
  // The list is as tall as nine rows; its top is entryY - 2 - height, so its bottom stops 2 pixels
  // above the unit caption.
  const int unitsHeight = ui::ListBox::heightForRows(style::TextFont, 9);
  Li6.move(x0 + 504, entryY - 2 - unitsHeight, 84, unitsHeight);
  for (const char16_t* u : {u"吨", u"公斤", u"斤", u"个", u"套", u"根", u"件", u"盒", u"米"})
    Li6.addItem(QString::fromUtf16(u));
  // Unlike the department pickers, the arrow keys here only move the highlight.
  Li6.setClickOnArrowKeys(false);
  Li6.setVisible(false);
  // la6 is placed as a status label, then recoloured dark red.
  StatusLabel(la6, x0 + 24, entryY + 54, 680);
  la6.setForeColor(ui::Rgb(128, 0, 0));  // dark red
  // The buttons stand on one line at y0 + 546 = 562, 116 pixels apart.
  style::PlaceButton(an1, x0 + 24, y0 + 546, QStringLiteral("保 存"));
  style::PlaceButton(an2, x0 + 140, y0 + 546, QStringLiteral("删 除"));
  style::PlaceButton(an4, x0 + 256, y0 + 546, QStringLiteral("刷 新"));
  style::PlaceButton(dy1, x0 + 476, y0 + 546, QStringLiteral(" 打印目录表"));
  // dy1 is widened to 120 for its longer caption.
  dy1.setWidth(120);
  style::PlaceButton(an3, x0 + 608, y0 + 546, QStringLiteral("退 出"));

  // ---- fm2: categories and departments ----
  Page(fm2, fm2Band, fm2Rule, fm2Title, &bq4);
  // The four captions are left empty here.
  Caption(bq8, x0 + 24, y0 + 86, 120, QString());
  Caption(bq9, x0 + 150, y0 + 86, 240, QString());
  Caption(bq10, x0 + 396, y0 + 86, 140, QString());
  Caption(bq11, x0 + 542, y0 + 86, 140, QString());
  Te1.move(x0 + 24, y0 + 108, 120, 26);
  Te2.move(x0 + 150, y0 + 108, 240, 26);
  Te3.move(x0 + 396, y0 + 108, 140, 26);
  Te4.move(x0 + 542, y0 + 108, 140, 26);
  for (ui::TextBox* t : {&Te1, &Te2, &Te3, &Te4}) t->setFont(style::TextFont);
  style::PlaceHint(bq3, x0 + 24, y0 + 142, 400, QString());
  StatusLabel(bq12, x0 + 24, y0 + 166, 660);
  // Li1 uses the mono font at size 11, so its entries line up in columns.
  Li1.move(x0 + 24, y0 + 194, 660, 340);
  Li1.setFont({style::MonoFont.name, 11, false});
  Li1.setClickOnArrowKeys(false);
  style::PlaceHint(Label43, x0 + 24, y0 + 546, 300, QStringLiteral("(点击列表项可以删除)"));
  style::PlaceButton(am1, x0 + 580, y0 + 546, QStringLiteral("退  出"));

  // ---- fm4: password, its title on the banner ----
  an5.setCaption(QStringLiteral("  确 定"));
  bq7.setCaption(QStringLiteral("  退 出"));
  // The password screen's parts are passed together, to be placed within the window size.
  ui::PlacePasswordScreen({fm4, fm4Band, fm4Rule, bq2, lbPwCompany, fm4Card, bq6, wb29, lbPwNote,
                           Shape1, an5, Sh1, bq7},
                          kWindowWidth, kWindowHeight);

  // ---- fm5, Fm6: documents; the document's own title under the banner ----
  Page(fm5, fm5Band, fm5Rule, fm5Title, &wa15, QStringLiteral("存货单据"));
  // The three labels share one spot. wa37 and wa38 then move down to 94 and 98 and take the
  // smaller font; applyKindCaptions fills them with the kind's title and rule.
  for (ui::Label* l : {&wa36, &wa37, &wa38}) {
    style::PlacePanelLabel(*l, 342, 74, 200, 28, style::HeadingFont);
    l->setForeColor(style::Heading);
  }
  wa37.setTop(94);
  wa38.setTop(98);
  wa37.setFont(style::TextFont);
  wa38.setFont(style::TextFont);
  // x and y below are inside the documents' block, 12 pixels in and 18 down.
  const int dx = 12, dy = 18;
  // The three header rows stand at y 126, 160 and 194.
  const int row1 = dy + 108, row2 = dy + 142, row3 = dy + 176;
  // Captions sit 3 pixels lower than their 26-high boxes so the text lines up.
  Caption(lbKind, dx + 16, row1 + 3, 70, QStringLiteral("单据类别"));
  // wh1 is locked; a click on it or on the ww1 button to its right, at 86 + 150 = 236, opens the
  // kind list.
  wh1.move(dx + 86, row1, 150, 26);
  wh1.setLocked(true);
  ww1.move(dx + 236, row1, 22, 26);
  ww1.setText(QStringLiteral("…"));
  ww1.setLocked(true);
  // wh9 takes the year as its caption, right-aligned against the year character.
  Caption(wh9, dx + 300, row1 + 3, 44, QString());
  wh9.setAlignment(ui::Alignment::Right);
  Caption(Label7, dx + 346, row1 + 3, 18, QStringLiteral("年"));
  wh10.move(dx + 366, row1, 34, 26);
  wh10.setFont(style::TextFont);
  style::MakeNumberBox(wh10);
  Caption(Label9, dx + 402, row1 + 3, 18, QStringLiteral("月"));
  wh3.move(dx + 422, row1, 34, 26);
  // The day box takes two characters, the number box six, the handler eight and the remark
  // sixteen.
  wh3.setMaxLength(2);
  wh3.setFont(style::TextFont);
  style::MakeNumberBox(wh3);
  Caption(Label10, dx + 458, row1 + 3, 18, QStringLiteral("日"));
  Caption(Label11, dx + 16, row2 + 3, 70, QStringLiteral("单据号"));
  wh4.move(dx + 86, row2, 100, 26);
  wh4.setMaxLength(6);
  Caption(Label12, dx + 204, row2 + 3, 56, QStringLiteral("经手人"));
  wh5.move(dx + 262, row2, 120, 26);
  wh5.setMaxLength(8);
  // wa12's caption comes from applyKindCaptions, which also shows and hides it.
  Caption(wa12, dx + 404, row2 + 3, 70, QString());
  // The department box is locked and ends where ww2 starts: 476 + 170 = 646.
  wh6.move(dx + 476, row2, 170, 26);
  wh6.setLocked(true);
  ww2.move(dx + 646, row2, 22, 26);
  ww2.setText(QStringLiteral("┅"));
  ww2.setLocked(true);
  // The department shows only once a kind with departments is chosen.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&wa12, &wh6, &ww2}) c->setVisible(false);
  Caption(Label21, dx + 16, row3 + 3, 70, QStringLiteral("备注"));
  wh7.move(dx + 86, row3, 296, 26);
  wh7.setMaxLength(16);
  for (ui::TextBox* b : {&wh1, &ww1, &wh4, &wh5, &wh6, &ww2, &wh7}) b->setFont(style::TextFont);
  StatusLabel(wa16, dx + 404, row3 + 3, 440);

  // The line grid: column lefts (line, code, name, spec, unit, quantity,
  // price, extra, VAT, total) and the scroll bar.
  const int gx[] = {dx + 12, dx + 40, dx + 114, dx + 232, dx + 334, dx + 376,
                   dx + 460, dx + 538, dx + 628, dx + 710, dx + 826};
  const int headY = dy + 214, lineTop = dy + 240, pitch = 30;
  // The five fixed heads take their text here; the four value heads get theirs from the kind, and
  // hdTotal is set below.
  ui::Label* gridHeads[] = {&hdLine, &hdCode, &hdName, &hdSpec, &hdUnit, &WA18, &wa11, &wa14, &wa19, &hdTotal};
  const char16_t* fixedHeads[] = {u"行", u"存货编码", u"品名", u"规格型号", u"单位"};
  // The line number and the value columns stand right, as their heads.
  auto lineAlign = [](int c) { return c == 0 || c >= 5 ? ui::Alignment::Right : ui::Alignment::Left; };
  // Widths follow the gx gaps; the code column is 114 - 40 - 2 = 72 pixels.
  for (int c = 0; c < 10; ++c)
    style::PlaceGridHead(*gridHeads[c], gx[c], headY, gx[c + 1] - gx[c] - 2, 24, lineAlign(c),
                         c < 5 ? QString::fromUtf16(fixedHeads[c]) : QString(),
                         {style::GridHeadFont.name, 10, true});
  hdTotal.setCaption(QStringLiteral("总价款"));
  // One box per line, indexed by r - 1, so the loop below needs kLineRows to be at most five.
  ui::TextBox* codes[] = {&wa21, &wa22, &wa23, &wa24, &wa25};
  ui::TextBox* picks[] = {&wa31, &wa32, &wa33, &wa34, &wa35};
  const ui::Font cellFont{style::MonoFont.name, 10, false};
  for (int r = 1; r <= kLineRows; ++r) {
    const int y = lineTop + (r - 1) * pitch;
    style::PlaceGridCell(wa1(r), gx[0], y + 4, gx[1] - gx[0] - 2, 22, lineAlign(0), cellFont);
    ui::TextBox& code = *codes[r - 1];
    code.move(gx[1], y, gx[2] - gx[1] - 2, 28);
    code.setMaxLength(8);
    code.setFont(cellFont);
    ui::TextBox& pick = *picks[r - 1];
    // The pick mark is an 18-by-11 box tucked into the lower right of the code cell.
    pick.move(gx[2] - 22, y + 16, 18, 11);
    pick.setText(QStringLiteral("---"));
    pick.setLocked(true);
    pick.setBorder(false);
    pick.setFont({style::SmallFont.name, 6, false});
    pick.setForeColor(ui::Rgb(96, 96, 96));
    // Name, spec, unit and total are labels that the user cannot type into.
    ui::Label* labels[] = {&wa3(r), &wa4(r), &wa5(r), &wa8(r)};
    const int labelCol[] = {2, 3, 4, 9};
    for (int i = 0; i < 4; ++i) {
      const int c = labelCol[i];
      style::PlaceGridCell(*labels[i], gx[c], y + 1, gx[c + 1] - gx[c] - 2, 26, lineAlign(c), cellFont);
      labels[i]->setForeColor(style::Strong);
      labels[i]->setBackColor(ui::Rgb(236, 236, 236));
    }
    // Quantity, price, extra and VAT are editable boxes in columns 5 to 8, right-aligned.
    ui::TextBox* values[] = {&wa6(r), &wa7(r), &wa9(r), &wa2(r)};
    for (int i = 0; i < 4; ++i) {
      const int c = 5 + i;
      values[i]->move(gx[c], y, gx[c + 1] - gx[c] - 2, 28);
      values[i]->setFont(cellFont);
      values[i]->setAlignment(ui::Alignment::Right);
    }
    wa1(r).setTransparent(true);
  }
  // The line scroll bar stands at gx[10] and steps one line at a time, or three per page.
  gd5.move(gx[10], lineTop, 18, kLineRows * pitch - 2);
  gd5.setSmallChange(1);
  gd5.setLargeChange(3);
  // The totals row starts 4 pixels below the last line.
  const int totalY = lineTop + kLineRows * pitch + 4;
  style::PlacePanelLabel(lbTotal, gx[1], totalY + 2, 120, 24, {style::TextFont.name, 10.5, true});
  lbTotal.setCaption(QStringLiteral("合  计"));
  // The totals sit under extra (7), VAT (8) and total (9); clearHeader empties these three labels.
  struct { ui::Label* l; int c; } totals[] = {{&wa17, 7}, {&wa29, 8}, {&wa10, 9}};
  for (auto& t : totals) {
    style::PlaceGridCell(*t.l, gx[t.c], totalY, gx[t.c + 1] - gx[t.c] - 2, 26, ui::Alignment::Right,
                         cellFont);
    t.l->setForeColor(style::Strong);
    t.l->setTransparent(true);
  }
  // The heads, the lines with their scroll bar and the totals in one frame.
  style::PlaceGridOutline(lineOutline, gx[0] - 4, headY - 4, gx[10] + 22 - (gx[0] - 4), totalY + 30 - (headY - 4));
  // wa30 is filled with the kind's note by applyKindCaptions.
  style::PlaceHint(wa30, dx + 16, totalY + 34, 820, QString());
  // wa72 is placed over the price column on the second line and stays hidden until shown.
  wa72.move(gx[6], lineTop + pitch, 150, 30);
  wa72.setFont(style::TextFont);
  wa72.setLocked(true);
  wa72.setBackColor(style::NoticeBack);
  wa72.setVisible(false);
  // The document kinds' list shows every kind, in whole rows.
  Li2.setFont(style::TextFont);
  // The kind list drops below wh1 and is 172 wide, covering both wh1 and ww1 (150 + 22); it is
  // tall enough to show every kind.
  Li2.move(dx + 86, row1 + 26, 172, ui::ListBox::heightForRows(style::TextFont, kDocumentKinds));
  for (int k = 1; k <= kDocumentKinds; ++k) Li2.addItem(QString::fromUtf16(Kind(k).name));
  Li2.setClickOnArrowKeys(false);
  Li2.setToolTip(QStringLiteral("双击确认"));
  // The department pickers take the department the arrow keys move to, as
  // a click does.
  for (ui::ListBox* l : {&Li3, &Li4}) {
    // Both pickers drop below the department box and span it and ww2: 170 + 22 = 192.
    l->move(dx + 476, row2 + 26, 192, 180);
    l->setFont(style::TextFont);
    l->setToolTip(QStringLiteral("双击确认"));
  }
  // The catalogue picker opens over the grid, starting at the name column.
  Li8.move(gx[2], lineTop, 420, 240);
  Li8.setFont({style::MonoFont.name, 10, false});
  Li8.setToolTip(QStringLiteral("双击确认"));
  // All four lists stay hidden until the documents code opens them.
  for (ui::ListBox* l : {&Li2, &Li3, &Li4, &Li8}) l->setVisible(false);
  // The document buttons stand at y 572.
  style::PlaceButton(ah1, dx + 16, 572, QStringLiteral("保 存"));
  style::PlaceButton(ah2, dx + 132, 572, QStringLiteral("刷 新"));
  style::PlaceButton(ah3, dx + 248, 572, QStringLiteral("删 除"));
  style::PlaceButton(ah4, dx + 740, 572, QStringLiteral("退 出"));

  // Fm6: the month's document numbers, beside the documents under the banner.
  style::PlacePanel(Fm6, 880, 84, 168, 544);
  style::PlacePanelLabel(Fm6Title, 12, 8, 144, 24, style::BandTitleFont);
  Fm6Title.setForeColor(style::Heading);
  Fm6Title.setCaption(QStringLiteral("单据号"));
  style::PlaceHint(lbCorrect, 12, 36, 150, QStringLiteral(" 点击可以更正"));
  style::PlaceHint(lbDelete, 12, 56, 150, QStringLiteral(" 点击可以删除"));
  Li7.move(12, 84, 144, 448);
  Li7.setFont(style::MonoFont);
  Li7.setClickOnArrowKeys(false);
  Li7.setToolTip(QStringLiteral("双击确认"));

  // ---- fm3: the detail table ----
  // The company, year, month and unit on the banner's second line.
  Page(fm3, fm3Band, fm3Rule, fm3Title, &wq14, QStringLiteral("存货进销存明细表"));
  // The year and month values are right-aligned, each against its following character.
  style::PlaceBannerLine(wq15, 600, 44, style::TextFont, style::BannerText);
  wq15.setAlignment(ui::Alignment::Right);
  style::PlaceBannerLine(lbYear, 646, 20, style::TextFont, style::BannerSubtext, QStringLiteral("年"));
  style::PlaceBannerLine(wq16, 668, 24, style::TextFont, style::BannerText);
  wq16.setAlignment(ui::Alignment::Right);
  style::PlaceBannerLine(lbMonth, 694, 20, style::TextFont, style::BannerSubtext, QStringLiteral("月"));
  style::PlaceBannerLine(lbUnitYuan, 912, 100, style::TextFont, style::BannerSubtext,
                         QStringLiteral("单位：元"));
  {
    // Column lefts and widths in pixels (the heads' blanks break them in two lines).
    constexpr int colX[] = {24, 89, 178, 204, 277, 366, 439, 528, 601, 674, 763, 836, 909, 1006};
    const char16_t* heads[] = {u"存货编码", u"     名称", u"单位", u"  月初库存      数量", u"     金额",
                               u" 估价入库   数量 ", u"估价金额", u" 本月入库 数量", u"  本月出库      数量",
                               u" 盘盈 盘亏     数量", u"盘盈盘亏金额 (亏“-”)", u"  月末库存      数量",
                               u"库存金额"};
    ui::ControlArray<ui::Label>* cells[] = {&wq1, &wq2, &wq3, &wq4, &wq5, &wq6, &wq7,
                                            &wq8, &wq9, &wq10, &wq11, &wq12, &wq13};
    const ui::Font cellFont{style::MonoFont.name, 9, false};
    // Detail row r starts at 132 + (r - 1) * 24.
    const int rowTop = 132, pitch = 24;
    for (int c = 1; c <= 13; ++c) {
      // Code, name and unit stand left, the quantities and amounts right.
      const ui::Alignment detailAlign = c >= 4 ? ui::Alignment::Right : ui::Alignment::Left;
      // Heads are 38 high so their text can break onto two lines.
      style::PlaceGridHead(dh(c), colX[c - 1], 92, colX[c] - colX[c - 1] - 1, 38, detailAlign,
                           QString::fromUtf16(heads[c - 1]), {style::GridHeadFont.name, 9, true});
      for (int r = 1; r <= kDetailRows; ++r) {
        ui::Label& cell = (*cells[c - 1])(r);
        style::PlaceGridCell(cell, colX[c - 1], rowTop + (r - 1) * pitch, colX[c] - colX[c - 1] - 1,
                             pitch - 1, detailAlign, cellFont);
        cell.setForeColor(style::Strong);
        // Odd rows are white and even rows light grey.
        cell.setBackColor(r % 2 ? ui::Colors::White : ui::Rgb(240, 243, 247));
      }
    }
    gd3.move(colX[13] + 2, rowTop, 18, kDetailRows * pitch - 1);
    gd3.setSmallChange(1);
    gd3.setLargeChange(8);
    // The sums start 4 pixels below the last detail row.
    const int sumY = rowTop + kDetailRows * pitch + 4;
    style::PlacePanelLabel(lbSum, colX[0], sumY, colX[3] - colX[0], 28, {style::TextFont.name, 12, true});
    lbSum.setCaption(QStringLiteral(" 合 计 金 额"));
    // Each sum spans colX[from] to colX[to]; wq17 covers 204 to 366, two columns, 161 pixels wide.
    // wq19 and wq22 cover one column each in a smaller font.
    const struct { ui::Label* l; int from, to; double size; } sums[] = {
        {&wq17, 3, 5, 9}, {&wq18, 5, 7, 9}, {&wq19, 7, 8, 7.5}, {&wq22, 8, 9, 7.5}, {&wq20, 9, 11, 9}, {&wq21, 11, 13, 9}};
    for (const auto& sm : sums) {
      style::PlaceGridCell(*sm.l, colX[sm.from], sumY + 4, colX[sm.to] - colX[sm.from] - 1, 24,
                           ui::Alignment::Right, {style::MonoFont.name, sm.size, false});
      sm.l->setForeColor(style::Strong);
      sm.l->setTransparent(true);
    }
    // The heads, the rows with their scroll bar and the sums in one frame.
    style::PlaceGridOutline(detailOutline, colX[0] - 4, 88, colX[13] + 24 - (colX[0] - 4), sumY + 32 - 88);
    style::PlaceHint(lbNote1, 28, sumY + 36, 500, QStringLiteral("注:出库存货成本采用加权平均法(含估价入库)"));
    style::PlaceHint(lbNote2, 28, sumY + 56, 500, QStringLiteral("估价入库含月初估价库存"));
  }
  style::PlaceButton(dy3, 792, 580, QStringLiteral("打印明细表"));
  style::PlaceButton(aq1, 912, 580, QStringLiteral("退 出"));

  // ---- fm9: functions not built yet ----
  Page(fm9, fm9Band, fm9Rule, fm9Title, nullptr);
  // Centred: (1060 - 536) / 2 = 262.
  style::PlaceNotBuiltNotice(fm9Notice, (kWindowWidth - 536) / 2, 200, 536, 80);
  style::PlaceButton(fm9Exit, (kWindowWidth - style::ButtonWidth) / 2, 340, QStringLiteral("退 出"));

  // Tab order runs through the catalogue, fm2, the password step and the document header, then
  // line by line, then the remaining controls.
  std::vector<ui::Control*> order = {&Tx1, &Tx2, &Tx3, &Tx4, &Tx5, &an1, &an2, &an4, &dy1, &an3,
                                     &Tx41, &Li6, &gd1, &Te1, &Te2, &Te3, &Te4, &Li1, &am1, &wb29,
                                     &wh1, &ww1, &Li2, &wh10, &wh3, &wh4, &wh5, &wh6, &ww2, &Li3,
                                     &Li4, &wh7};
  // Each line adds its code box, then quantity, price, extra and VAT.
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
  // The whole list is applied in one call, once every control has been added.
  setTabOrder(order);
}

}  // namespace vz::inventory
