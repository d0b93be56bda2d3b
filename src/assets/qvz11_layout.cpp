// qvz11's layout: geometry, fonts, captions and tab order of its four panels.

#include "assets/qvz11.h"

#include "ui/PasswordStep.h"
#include "ui/StyledParts.h"

namespace vz::assets {

namespace style = ui::style;

namespace {
constexpr int kWidth = 1180;
constexpr int kHeight = 600;
const ui::Font kCellFont{ui::FixedFontName, 9};

// Columns of the report grid: left and width in pixels (the code cells first).
struct Column {
  int left, width;
};
// About 7 pixels a half-width character of the cell font.
constexpr Column kColumns[12] = {{0, 90},   {90, 140},  {230, 120}, {350, 120}, {470, 44},  {514, 80},
                                 {594, 78}, {672, 58},  {730, 100}, {830, 94},  {924, 94},  {1018, 120}};
constexpr int kCharWidth = 7;
constexpr int kRowTop = 24;
constexpr int kRowHeight = 22;

// A number column's head, figures and total end at one right edge, a
// little short of the column, so that its last digit never touches a
// left-aligned text in the next column: each is a grid part ending there.
constexpr int kRightGap = 8;

Column Inside(const Column& c, bool right) { return {c.left, right ? c.width - kRightGap : c.width}; }

void PlaceCell(ui::Label& cell, const Column& column, int top, bool right) {
  const Column c = Inside(column, right);
  style::PlaceGridCell(cell, c.left, top, c.width, kRowHeight,
                       right ? ui::Alignment::Right : ui::Alignment::Left, kCellFont);
  cell.setTransparent(true);
}

// The period on the banner's company line: year, "年", month, "月", the year
// at x.
void PlacePeriod(ui::Label& year, ui::Label& yearUnit, ui::Label& month, ui::Label& monthUnit, int x) {
  style::PlaceBannerLine(year, x, 50, style::TextFont, style::BannerText);
  year.setAlignment(ui::Alignment::Right);
  style::PlaceBannerLine(yearUnit, x + 52, 20, style::TextFont, style::BannerSubtext,
                         QStringLiteral("年"));
  style::PlaceBannerLine(month, x + 72, 30, style::TextFont, style::BannerText);
  month.setAlignment(ui::Alignment::Right);
  style::PlaceBannerLine(monthUnit, x + 104, 20, style::TextFont, style::BannerSubtext,
                         QStringLiteral("月"));
}
}  // namespace

void qvz11::buildLayout() {
  setCaption(QStringLiteral("固定资产管理"));
  move(0, 0, kWidth, kHeight);
  setBackColor(style::Face);
  layoutCard();
  layoutTables();
  layoutPassword();
  layoutReport();
}

void qvz11::layoutCard() {
  style::PlacePanel(fm1, 0, 0, kWidth, kHeight);
  fm1.setBorder(false);
  style::PlaceWindowBanner(fm1Band, fm1Rule, fm1Title, kWidth, QStringLiteral("固定资产卡片"));
  style::PlaceBannerCompany(bq1, 400);
  PlacePeriod(La16, lbYear1, La17, lbMonth1, 700);

  static const char16_t* kCaptions[15] = {u"固定资产编码", u"固定资产名称", u"型号 规格", u"类    别",
                                          u"计量单位",     u"数    量",     u"购建日期",  u"起用日期",
                                          u"固定资产原值", u"折旧方法",     u"使用年限",  u"净残值率",
                                          u"使用部门",     u"使用及折旧状态", u"备    注"};
  ui::TextBox* boxes[15] = {&Tx1, &Tx2, &Tx4, &Tx5, &Tx6, &Tx7, &Tx8, &Tx9, &Tx10, &Tx11, &Tx12, &Tx13, &Tx14, &Tx15, &Tx16};
  for (int i = 0; i < 15; ++i) {
    const bool right = i >= 7 && i < 14;
    const int row = i == 14 ? 7 : (right ? i - 7 : i);
    const int x = right ? 540 : 60;
    const int y = 100 + row * 40;
    style::PlacePanelLabel(lbCard(i + 1), x, y + 1, 130, 24);
    lbCard(i + 1).setCaption(QString::fromUtf16(kCaptions[i]));
    boxes[i]->move(x + 136, y, i == 14 ? 716 : 240, 26);
    boxes[i]->setFont(style::PanelFont);
  }
  // Numbers stand right-aligned in their boxes: quantity, cost, life, salvage rate.
  for (ui::TextBox* b : {&Tx7, &Tx10, &Tx12, &Tx13}) style::MakeNumberBox(*b);
  Tx1.setToolTip(QStringLiteral("最多 12 个字节（6 个汉字）"));
  Tx8.setToolTip(QStringLiteral("按日期格式输入:####-##-##"));
  Tx9.setToolTip(QStringLiteral("按日期格式输入:####-##-##"));
  Tx16.setMaxLength(50);
  // Drop buttons at the right end of their boxes, pick lists under them. A
  // list whose foot would stand a few pixels short of the foot of a box it
  // covers hangs that much lower, so that the two make one bottom line.
  auto drop = [&boxes](ui::CommandButton& b, const ui::TextBox& box, ui::ListBox& list, int rows) {
    b.move(box.left() + box.width() + 2, box.top(), 26, 26);
    b.setCaption(QStringLiteral("▼"));
    b.setTabStop(false);
    list.setFont(style::PanelFont);
    const int height = ui::ListBox::heightForRows(style::PanelFont, rows);
    int top = box.top() + 26;
    for (const ui::TextBox* under : boxes) {
      const int short_ = under->top() + under->height() - (top + height);
      if (under->left() == box.left() && short_ > 0 && short_ <= 4) top += short_;
    }
    list.move(box.left(), top, box.width(), height);
    list.setVisible(false);
  };
  drop(Tx41, Tx5, Li2, 8);
  drop(Tx61, Tx6, Li6, 4);
  drop(Tx111, Tx11, Li3, 3);
  drop(tx141, Tx14, Li4, 8);
  drop(Tx151, Tx15, Li5, 3);
  for (const char16_t* m : {u"年限平均法", u"年数总和法", u"双倍余额递减法"}) Li3.addItem(QString::fromUtf16(m));
  for (const char16_t* m : {u"在用、计提折旧", u"未使用、计提折旧", u"未使用不需用不提折旧"})
    Li5.addItem(QString::fromUtf16(m));
  for (const char16_t* m : {u"台", u"辆", u"平米", u"套"}) Li6.addItem(QString::fromUtf16(m));

  style::PlacePanelLabel(bq2, 60, 432, 900, 24);
  bq2.setForeColor(style::StatusRed);
  style::PlaceButton(an1, 440, 480, QStringLiteral("保 存"));
  style::PlaceButton(an2, 560, 480, QStringLiteral("删 除"));
  style::PlaceButton(an4, 680, 480, QStringLiteral("刷 新"));
  style::PlaceButton(an3, 800, 480, QStringLiteral("退 出"));
  an2.setVisible(false);
  an4.setVisible(false);
}

void qvz11::layoutTables() {
  style::PlacePanel(fm2, 0, 0, kWidth, kHeight);
  fm2.setBorder(false);
  style::PlaceWindowBanner(fm2Band, fm2Rule, bq5, kWidth);
  style::PlaceBannerCompany(bq4, 400);
  style::PlacePanelLabel(bq11, 60, 101, 150, 24);
  Te1.move(220, 100, 80, 26);
  Te1.setFont(style::PanelFont);
  style::PlacePanelLabel(bq12, 60, 141, 150, 24);
  Te2.move(220, 140, 240, 26);
  Te2.setFont(style::PanelFont);
  style::PlaceHint(bq9, 540, 76, 300, QStringLiteral("(点击列表项可以删除)"));
  Li1.move(540, 100, 300, 380);
  Li1.setFont(style::MonoFont);
  style::PlacePanelLabel(bq3, 60, 200, 420, 24);
  bq3.setForeColor(style::StatusRed);
  style::PlaceButton(am1, 1000, 480, QStringLiteral("退  出"));
}

void qvz11::layoutPassword() {
  an6.setCaption(QStringLiteral("   确 定"));
  bq7.setCaption(QStringLiteral("   退 出"));
  ui::PlacePasswordScreen({fm4, fm4Band, fm4Rule, bq8, lbPwCompany, fm4Card, bq6, wb29, lbPwNote,
                           an6Back, an6, bq7Back, bq7},
                          kWidth, kHeight);
}

void qvz11::layoutReport() {
  style::PlacePanel(Fm33, 0, 0, kWidth, kHeight);
  Fm33.setBorder(false);
  style::PlaceWindowBanner(Fm33Band, Fm33Rule, ww16, kWidth);
  style::PlaceBannerCompany(ww17, 360);
  PlacePeriod(ww18, lbYear3, ww19, lbMonth3, 470);
  style::PlaceBannerLine(lbUnit, 1060, 100, style::TextFont, style::BannerSubtext,
                         QStringLiteral("单位：元 "));
  style::PlaceHint(bb19, 12, 76, 300, QStringLiteral(" "));
  style::PlacePanelLabel(ww20, 640, 76, 90, 22);
  style::PlacePanelLabel(ww21, 730, 76, 200, 22);

  fm3.move(8, 100, 1164, 492);
  fm3.setBorder(false);
  fm3.setBackColor(style::Face);
  ui::ControlArray<ui::Label>* columns[12] = {&wg, &wb2, &wb3, &wb4, &wb5, &wb6, &wb7, &wb8, &wb9, &wb10, &wb11, &wb12};
  for (int c = 0; c < 12; ++c) {
    const bool amount = c == 4 || c == 5 || c == 7 || c == 9 || c == 10 || (c == 11);
    // The heads' tinted strip runs on under the gaps of the number columns.
    const Column inside = Inside(kColumns[c], amount);
    style::PlaceGridHead(ww(c + 1), inside.left, 0, inside.width, kRowHeight,
                         amount ? ui::Alignment::Right : ui::Alignment::Left, QString(),
                         {style::GridHeadFont.name, 9, true});
    for (int i = 1; i <= kGridRows; ++i) PlaceCell((*columns[c])(i), kColumns[c], kRowTop + (i - 1) * kRowHeight, amount);
  }
  for (int i = 1; i <= kGridRows; ++i) {
    // The code cells' white backing shows under the rows that hold an asset
    // (showGrid); an empty grid has none.
    wg(i).setTransparent(true);
    wg(i).setForeColor(style::Heading);
    // The method's text keeps a little room after the right-aligned life.
    wb9(i).move(kColumns[8].left + 8, wb9(i).top(), kColumns[8].width - 8, kRowHeight);
  }
  const int totalTop = kRowTop + kGridRows * kRowHeight + 4;
  // The grid stands in a frame, its heads and scroll bar inside, the totals
  // row on a tinted band at its foot, as the ledgers' lists stand.
  constexpr int kGridWidth = 1160;
  style::PlaceGridOutline(gridOutline, 0, 0, kGridWidth, totalTop + kRowHeight + 2);
  headBand.move(0, 0, kGridWidth, kRowHeight);
  headBand.setBackColor(style::Tint);
  headBand.setTransparent(false);
  headBand.setBorderWidth(0);
  totalBand.move(0, totalTop - 2, kGridWidth, kRowHeight + 4);
  totalBand.setBackColor(style::Tint);
  totalBand.setTransparent(false);
  totalBand.setBorderColor(style::Outline);
  style::PlacePanelLabel(bb1, 0, totalTop, 200, kRowHeight, kCellFont);
  bb1.setCaption(QStringLiteral("              合  计"));
  // A total may be wider than its column: it reaches left over the empty
  // foot of the column before, and ends with its own column's figures.
  auto total = [&](ui::Label& l, int rightEdge, int chars) {
    const int width = chars * kCharWidth + 2 * style::CellInset;
    style::PlaceGridCell(l, rightEdge - kRightGap - width, totalTop, width, kRowHeight, ui::Alignment::Right,
                         kCellFont);
    l.setTransparent(true);
  };
  total(bb6, kColumns[5].left + kColumns[5].width, 19);
  total(bb10, kColumns[9].left + kColumns[9].width, 22);
  total(bb11, kColumns[10].left + kColumns[10].width, 13);
  total(bb12, kColumns[11].left + kColumns[11].width, 13);
  gd.move(1140, kRowTop, 17, kGridRows * kRowHeight);
  gd.setMin(kGridRows);
  gd.setMax(kGridRows);
  gd.setValue(kGridRows);
  style::PlaceButton(dy1, 920, 456, QStringLiteral("打 印"));
  style::PlaceButton(an5, 1040, 456, QStringLiteral("退 出"));
  dy1.setVisible(false);
}

}  // namespace vz::assets
