// qvz9: geometry, fonts and captions of the tables and the item summary.

#include "ledger/queries/qvz9.h"

#include "ledger/queries/QueryLayout.h"
#include "ui/StyledParts.h"

namespace vz::ledger {

namespace style = ui::style;
using namespace query_layout;

namespace {

// Code, name and the six amount columns.
constexpr Col kCols[8] = {{12, 64},   {78, 150},  {230, 110}, {342, 120},
                          {464, 120}, {586, 120}, {708, 110}, {820, 120}};
// Item, debit, credit, net, accumulated net (inside Frame2).
constexpr Col kItemCols[5] = {{0, 196}, {198, 118}, {318, 118}, {438, 142}, {582, 142}};

void Plain(ui::Label& l, int left, int top, int width, const QString& caption = {}) {
  l.move(left, top, width, 24);
  l.setFont(style::TextFont);
  l.setTransparent(true);
  if (!caption.isEmpty()) l.setCaption(caption);
}

// A period line: year, "年", month, "月", the year at x.
void PlacePeriod(ui::Label& year, ui::Label& yearUnit, ui::Label& month, ui::Label& monthUnit, int x,
                 int y) {
  Plain(year, x, y, 44);
  year.setAlignment(ui::Alignment::Right);
  Plain(yearUnit, x + 46, y, 20, QStringLiteral("年"));
  Plain(month, x + 66, y, 26);
  month.setAlignment(ui::Alignment::Right);
  Plain(monthUnit, x + 94, y, 20, QStringLiteral("月"));
}

}  // namespace

void qvz9::buildLayout() {
  setCaption(QStringLiteral("会计账务管理"));
  move(0, 0, kFormWidth, kFormHeight);
  setCentred(true);
  setBackColor(style::Face);

  // ---- the tables --------------------------------------------------------
  // The table's title on the banner; on the band's line the company at the
  // left and the second title line (the general account above a level-3
  // table) in the middle, so the period line follows the banner directly.
  style::PlaceWindowBanner(band, bandRule, bq29, kFormWidth);
  style::PlaceBannerCompany(bq27, 276);
  style::PlaceBannerLine(bq30, 310, 380, style::TextFont, style::BannerSubtext);
  bq30.setAlignment(ui::Alignment::Center);
  PlacePeriod(bq26, Label36, bq28, Label38, 404, 78);
  Plain(Label39, 850, 78, 100, QStringLiteral("单位：元"));

  headBand.move(8, 104, 936, 2 * kRowHeight + 8);
  headBand.setBackColor(style::Tint);
  headBand.setBorderColor(style::Outline);
  PlaceHead(bq9, Span(kCols[0], kCols[1]), 118, {}, ui::Alignment::Left);
  PlaceHead(bq10, Span(kCols[2], kCols[3]), 106, QStringLiteral("期初余额"));
  PlaceHead(bq19, Span(kCols[4], kCols[5]), 106, QStringLiteral("本期发生额"));
  PlaceHead(bq23, Span(kCols[6], kCols[7]), 106, QStringLiteral("期末余额"));
  ui::Label* sides[] = {&bq17, &bq18, &bq21, &bq22, &bq24, &bq25};
  for (int k = 0; k < 6; ++k)
    PlaceHead(*sides[k], kCols[k + 2], 128,
              k % 2 ? QStringLiteral("贷方") : QStringLiteral("借方"), ui::Alignment::Right);

  const int firstTop = 160;
  ui::ControlArray<ui::Label>* cols[] = {&bq1, &bq2, &bq3, &bq4, &bq5, &bq6, &bq7, &bq8};
  for (int r = 1; r <= kTableRows; ++r)
    for (int k = 0; k < 8; ++k)
      PlaceCell((*cols[k])(r), kCols[k], firstTop + kRowHeight * (r - 1),
                k < 2 ? ui::Alignment::Left : ui::Alignment::Right);
  const int rowsBottom = firstTop + kRowHeight * kTableRows;
  gd.setMin(kTableRows);
  gd.setMax(kTableRows);
  gd.setValue(kTableRows);

  const int totalTop = rowsBottom + 6;
  totalBand.move(8, totalTop - 2, 936, kRowHeight + 6);
  totalBand.setBackColor(style::Tint);
  totalBand.setBorderColor(style::Outline);
  Plain(bq20, kCols[0].left, totalTop, 200, QStringLiteral("      合    计"));
  bq20.setFontBold(true);
  bq20.setForeColor(style::Heading);
  ui::Label* totals[] = {&bq11, &bq12, &bq13, &bq14, &bq15, &bq16};
  for (int k = 0; k < 6; ++k) PlaceCell(*totals[k], kCols[k + 2], totalTop + 2, ui::Alignment::Right);
  PlaceTableFrame(gridOutline, headBand, totalBand, gd, 8, 956, firstTop, rowsBottom);

  dy1.move(700, 650, 120, 36);
  dy1.setCaption(QStringLiteral("打 印"));
  an1.move(830, 650, 120, 36);
  an1.setCaption(QStringLiteral("退 出"));
  for (ui::CommandButton* b : {&dy1, &an1}) b->setFont(style::ButtonFont);

  // ---- fm1: the management-item summary ---------------------------------------
  fm1.move(0, 0, kFormWidth, kFormHeight);
  fm1.setBorder(false);
  fm1.setBackColor(style::Face);
  fm1.setVisible(false);
  style::PlaceWindowBanner(fm1Band, fm1Rule, Label11, kFormWidth, QStringLiteral("管理项目汇总表"));
  style::PlaceBannerCompany(lbCompany1, 520);
  Plain(Label10, 24, 78, 56, QStringLiteral(" 账户："));
  Plain(wq5, 80, 78, 200);
  wq5.setFontBold(true);
  PlacePeriod(wq9, Label7, wq10, Label8, 300, 78);
  Plain(Label9, 620, 78, 100, QStringLiteral("单位：元"));

  Frame2.move(24, 104, 750, 420);
  Frame2.setBorder(false);
  Frame2.setBackColor(style::Face);
  itemHeadBand.move(0, 0, 726, 32);
  itemHeadBand.setBackColor(style::Tint);
  itemHeadBand.setBorderColor(style::Outline);
  const char16_t* heads[] = {u"项 目", u"借方数", u"贷方数 ", u"本期净发生额", u"累计净发生额"};
  ui::Label* headLabels[] = {&Label1, &Label2, &Label3, &Label4, &Label13};
  for (int k = 0; k < 5; ++k)
    PlaceHead(*headLabels[k], kItemCols[k], 5, QString::fromUtf16(heads[k]),
              k == 0 ? ui::Alignment::Left : ui::Alignment::Right);
  ui::ControlArray<ui::Label>* itemCols[] = {&wq1, &wq2, &wq3, &wq4, &lq4};
  // The first row's top line lies on the head band's foot.
  const int itemTop = itemHeadBand.height() - 1, itemRow = 28;
  // Ruled cells: neighbours share their edge (a cell reaches back over the
  // gap to its left neighbour's right edge and down to the next row's top),
  // so every rule is one line; the amounts keep their column's right edge.
  for (int r = 1; r <= kItemRows; ++r)
    for (int k = 0; k < 5; ++k) {
      ui::Label& l = (*itemCols[k])(r);
      const int top = itemTop + itemRow * (r - 1);
      PlaceCell(l, kItemCols[k], top, k == 0 ? ui::Alignment::Left : ui::Alignment::Right);
      l.setBorder(true);
      const int left = k == 0 ? kItemCols[0].left : kItemCols[k - 1].left + kItemCols[k - 1].width - 1;
      l.move(left, top, kItemCols[k].left + kItemCols[k].width - left, itemRow + 1);
    }
  const int itemBottom = itemTop + itemRow * kItemRows;
  gd1.setMin(kItemRows);
  gd1.setMax(kItemRows);
  gd1.setValue(kItemRows);
  itemTotalBand.move(0, itemBottom + 4, 726, 30);
  itemTotalBand.setBackColor(style::Tint);
  itemTotalBand.setBorderColor(style::Outline);
  Plain(Label5, kItemCols[0].left, itemBottom + 8, kItemCols[0].width, QStringLiteral("合 计"));
  Label5.setAlignment(ui::Alignment::Center);
  Label5.setFontBold(true);
  ui::Label* itemTotals[] = {&wq6, &wq7, &wq8, &lq5};
  for (int k = 0; k < 4; ++k)
    PlaceCell(*itemTotals[k], kItemCols[k + 1], itemBottom + 10, ui::Alignment::Right);
  PlaceTableFrame(itemOutline, itemHeadBand, itemTotalBand, gd1, 0, 750, itemTop + 1, itemBottom);

  Plain(Label6, 790, 80, 190, QStringLiteral("点击查阅管理账户:"));
  Label6.setForeColor(style::Heading);
  Li1.move(790, 104, 190, 420);
  Li1.setFont(style::MonoFont);
  Li1.setClickOnArrowKeys(true);
  dy2.move(700, 650, 120, 36);
  dy2.setCaption(QStringLiteral("打  印"));
  an2.move(830, 650, 120, 36);
  an2.setCaption(QStringLiteral("退  出"));
  for (ui::CommandButton* b : {&dy2, &an2}) b->setFont(style::ButtonFont);

  setTabOrder({&gd, &dy1, &an1, &Li1, &gd1, &dy2, &an2});
}

}  // namespace vz::ledger
