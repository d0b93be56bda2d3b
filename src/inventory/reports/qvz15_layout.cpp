// qvz15's layout: geometry, fonts and captions of its four panels.

#include "inventory/reports/qvz15.h"

#include "ui/StyledParts.h"

#include <array>

namespace vz::inventory {

namespace style = ui::style;

namespace {
// Every panel is placed at 0,0 with this size, so all four cover the whole window and which one
// shows depends on their visibility.
constexpr int kWidth = 1040;
constexpr int kHeight = 560;
const ui::Font kCellFont{ui::FixedFontName, 9};
const ui::Font kHeadFont{QStringLiteral("宋体"), 9, true};

// A grid column's left edge and width in pixels; `right` picks right alignment for its cells and,
// unless the head is a group head, for its head too.
struct Column {
  int left, width;
  bool right;  // numbers stand right-aligned
};

ui::Alignment AlignmentOf(const Column& c) { return c.right ? ui::Alignment::Right : ui::Alignment::Left; }

// Each data cell takes the column's edge, width and alignment in the cell font, and is made
// transparent so the frame's white area shows behind it.
void PlaceCell(ui::Label& cell, const Column& c, int top, int height) {
  style::PlaceGridCell(cell, c.left, top, c.width, height, AlignmentOf(c), kCellFont);
  cell.setTransparent(true);
  cell.setForeColor(style::Strong);
}

// A column's head stands as its cells; a head over a group of columns
// stands centred.
void PlaceHead(ui::Label& head, const Column& c, int top, int height, const QString& caption,
               bool group = false) {
  style::PlaceGridHead(head, c.left, top, c.width, height,
                       group ? ui::Alignment::Center : AlignmentOf(c), caption, kHeadFont);
}

// A grid's frame around its columns (`inner` pixels wide) and its scroll
// bar, which stands inside the frame at its right edge: a white area with
// its outline on its edges, so that the heads' strip starts right under the
// outline's top line.
void PlaceGridFrame(ui::Frame& frame, ui::Shape& outline, ui::VScrollBar& bar, int left, int top, int inner,
                    int height, int barTop, int barHeight) {
  // The frame is 6 pixels wider than columns plus bar: 3 between the last column and the bar and 3
  // after it, e.g. inner 996 gives a frame 1018 wide.
  constexpr int kBarWidth = 16;
  frame.move(left, top, inner + kBarWidth + 6, height);
  frame.setBorder(false);
  frame.setBackColor(ui::Colors::White);
  style::PlaceGridOutline(outline, 0, 0, frame.width(), height);
  // The bar gets the frame's left and top added, so it shares the frame's coordinates; for the
  // category grid it starts at 88 + 38 = 126.
  bar.move(left + inner + 3, top + barTop, kBarWidth, barHeight);
}

// Company, year and month on the banner's company line.
void PlaceHeadLine(ui::Label& company, ui::Label& year, ui::Label& yearMark, ui::Label* month,
                   ui::Label* monthMark) {
  // Year, mark, month and mark run on from x 440: the year ends at 496, its mark spans 498 to 520
  // where the month starts, and the month mark ends at 574.
  style::PlaceBannerCompany(company, 420);
  style::PlaceBannerLine(year, 440, 56, style::TextFont, style::BannerText);
  year.setAlignment(ui::Alignment::Right);
  style::PlaceBannerLine(yearMark, 498, 22, style::TextFont, style::BannerSubtext,
                         QStringLiteral("年"));
  // A null month skips both month labels, so monthMark is dereferenced only when month is given.
  if (month) {
    style::PlaceBannerLine(*month, 520, 30, style::TextFont, style::BannerText);
    month->setAlignment(ui::Alignment::Right);
    style::PlaceBannerLine(*monthMark, 552, 22, style::TextFont, style::BannerSubtext,
                           QStringLiteral("月"));
  }
}
}  // namespace

void qvz15::buildLayout() {
  // Each layout step sets only its own panel's controls at fixed positions, so no position depends
  // on the order of the four calls.
  setCaption(QStringLiteral("进销存管理"));
  move(0, 0, kWidth, kHeight);
  setBackColor(style::Face);
  layoutCategory();
  layoutSales();
  layoutDetail();
  layoutLedger();
}

void qvz15::layoutCategory() {
  style::PlacePanel(fm1, 0, 0, kWidth, kHeight);
  fm1.setBorder(false);
  // The category banner carries its title here; the sales banner's title comes from the mode when
  // that panel opens.
  style::PlaceWindowBanner(fm1Band, fm1Rule, aq14, kWidth, QStringLiteral(" 存货分类进销存明细表"));
  PlaceHeadLine(aq13, aq11, lbYear1, &aq12, &lbMonth1);
  // The unit caption spans x 900 to 1000, inside the 1040-pixel window.
  style::PlaceBannerLine(lbUnit1, 900, 100, style::TextFont, style::BannerSubtext,
                         QStringLiteral("单位：元 "));

  // The first column stands a few pixels in from the frame's edge.
  static constexpr std::array<Column, 10> kCols{{{6, 104, false}, {110, 114, false}, {224, 108, true},
                                                 {332, 90, true},  {422, 96, true},   {518, 96, true},
                                                 {614, 96, true},  {710, 90, true},   {800, 90, true},
                                                 {890, 100, true}}};
  static const std::array<const char16_t*, 10> kHeads{u"存货类别", u"起止编码", u"期初金额", u"估价入库额",
                                                      u"验收入库金额", u"发出成本额", u"发出结算金额",
                                                      u"进销差额", u"盘盈盘亏额(亏“-”)", u"期末库存金额"};
  // The frame keeps the window's margin at both sides; the last column a
  // few pixels clear of the scroll bar.
  PlaceGridFrame(fm11, fm11Outline, gd1, 12, 88, 996, 340, 38, 24 * kCategoryRows);
  // The order of this array, not the numbers in the names, ties each control array to its column:
  // bq9 fills the fourth column and bq10 the last, as aq9 and aq10 do among the totals.
  ui::ControlArray<ui::Label>* cells[10] = {&bq1, &bq2, &bq3, &bq9, &bq4, &bq5, &bq6, &bq7, &bq8, &bq10};
  for (int c = 0; c < 10; ++c) {
    // Two lines of the head font: "盘盈盘亏额(亏“-”)" takes both.
    PlaceHead(hd1(c + 1), kCols[c], 1, 36, QString::fromUtf16(kHeads[c]));
    // Row r stands at 38 + 24(r - 1) and is 22 high, leaving 2 pixels between rows; row 3 starts
    // at 86.
    for (int r = 1; r <= kCategoryRows; ++r) PlaceCell((*cells[c])(r), kCols[c], 38 + 24 * (r - 1), 22);
  }
  // The last row ends at 38 + 24(n - 1) + 22, so the totals line starts 10 pixels below it.
  const int totalTop = 38 + 24 * kCategoryRows + 8;
  // The caption cell spans x 0 to 224, across the first two columns, which carry no totals.
  PlaceCell(lbTotal1, {0, 224, false}, totalTop, 22);
  lbTotal1.setFont(kHeadFont);
  lbTotal1.setCaption(QStringLiteral("           合  计"));
  ui::Label* totals[8] = {&aq3, &aq9, &aq4, &aq5, &aq6, &aq7, &aq8, &aq10};
  // The eight totals take the third to tenth columns in order, so totals[c] stands under kCols[c +
  // 2].
  for (int c = 0; c < 8; ++c) PlaceCell(*totals[c], kCols[c + 2], totalTop, 22);

  style::PlaceHint(lbNote1a, 20, 446, 500, QStringLiteral("注:发出存货成本采用加权平均法(含估价入库)"));
  style::PlaceHint(lbNote1b, 20, 470, 500, QStringLiteral("估价入库含期初估价库存"));
  style::PlaceButton(dy1, 760, 452, QStringLiteral("打印明细表"));
  style::PlaceButton(an1, 880, 452, QStringLiteral("退 出"));
}

void qvz15::layoutSales() {
  style::PlacePanel(fm2, 0, 0, kWidth, kHeight);
  fm2.setBorder(false);
  // No title here; openSalesSummary writes the mode's title into Lq21.
  style::PlaceWindowBanner(fm2Band, fm2Rule, Lq21, kWidth);
  // In yearly mode openSalesSummary hides the month label lq7 and its mark Label26.
  PlaceHeadLine(lq5, lq6, Label25, &lq7, &Label26);
  style::PlaceBannerLine(lbUnit2, 900, 100, style::TextFont, style::BannerSubtext,
                         QStringLiteral("单位：元 "));

  // The six amounts form two groups of three, 150 to 516 for the month and 526 to 892 for the
  // year, the spans the group heads use; 10-pixel gaps at 140 and 516 set the groups apart.
  static constexpr std::array<Column, 7> kCols{{{10, 130, false}, {150, 124, true}, {274, 124, true},
                                                {398, 118, true}, {526, 124, true}, {650, 124, true},
                                                {774, 118, true}}};
  // The bar starts at 50, the first row's top; the frame spans x 60 to 974.
  PlaceGridFrame(fm21, fm21Outline, gd2, 60, 88, 892, 352, 50, 26 * kSummaryRows);
  // The first head spans y 14 to 46, over both the group strip and the sub-head strip, since its
  // column has no group; its caption comes from the mode.
  PlaceHead(Lq8, kCols[0], 14, 32, QString());
  // Group heads fill y 2 to 20, and the sub-heads y 24 to 44 beneath them.
  PlaceHead(lbMonthGroup, {150, 366, false}, 2, 18, QStringLiteral("本    月"), true);
  PlaceHead(lbYearGroup, {526, 366, false}, 2, 18, QStringLiteral("本  年  累  计"), true);
  static const std::array<const char16_t*, 6> kHeads{u"结算金额", u"出库成本", u"进销差额",
                                                     u"结算金额", u"出库成本", u"进销差额"};
  ui::ControlArray<ui::Label>* cells[7] = {&lq1, &lq2, &lq3, &lq4, &lq15, &lq16, &lq17};
  for (int c = 0; c < 7; ++c) {
    // Column 0 uses Lq8, so hd2(c) for c from 1 to 6 takes kHeads[c - 1].
    if (c > 0) PlaceHead(hd2(c), kCols[c], 24, 20, QString::fromUtf16(kHeads[c - 1]));
    for (int r = 1; r <= kSummaryRows; ++r) PlaceCell((*cells[c])(r), kCols[c], 50 + 26 * (r - 1), 22);
  }
  // 26 + 8 - 22 leaves 12 pixels between the last row and the totals line.
  const int totalTop = 50 + 26 * kSummaryRows + 8;
  PlaceCell(lq11, kCols[0], totalTop, 22);
  lq11.setFont(kHeadFont);
  lq11.setCaption(QStringLiteral("    合计"));
  ui::Label* totals[6] = {&lq12, &lq13, &lq14, &lq18, &lq19, &lq20};
  // The six totals sit under the six amount columns, kCols[1] to kCols[6].
  for (int c = 0; c < 6; ++c) PlaceCell(*totals[c], kCols[c + 1], totalTop, 22);

  style::PlaceHint(lbNote2, 60, 456, 500, QStringLiteral("注:出库成本采用加权平均法(含估价入库)。"));
  style::PlaceButton(dy2, 740, 460, QStringLiteral("打 印"));
  style::PlaceButton(an2, 860, 460, QStringLiteral("退 出"));
}

void qvz15::layoutDetail() {
  style::PlacePanel(fm3, 0, 0, kWidth, kHeight);
  fm3.setBorder(false);
  style::PlaceWindowBanner(fm3Band, fm3Rule, dq13, kWidth);
  PlaceHeadLine(dq16, dq14, lbYear3, &dq15, &lbMonth3);
  // The day box fills x 580 to 616, after the month mark that ends at 574 and before the day mark
  // at 618.
  dq25.move(580, style::BannerLineTop, 36, style::BannerLineHeight);
  dq25.setFont(style::PanelFont);
  dq25.setMaxLength(8);
  style::MakeNumberBox(dq25);
  style::PlaceBannerLine(dq26, 618, 22, style::TextFont, style::BannerSubtext,
                         QStringLiteral("日"));
  style::PlaceBannerLine(lbUnit3, 760, 90, style::TextFont, style::BannerSubtext,
                         QStringLiteral("单位：元 "));
  style::PlacePanelLabel(dq22, 20, 80, 400, 22);
  dq22.setForeColor(style::Heading);

  // document, code, name, specification, unit, then the six value columns
  static constexpr std::array<Column, 11> kCols{{{6, 42, false},   {50, 58, false},  {110, 112, false},
                                                 {224, 86, false}, {312, 28, false}, {342, 62, true},
                                                 {406, 84, true},  {492, 92, true},  {586, 92, true},
                                                 {680, 92, true},  {774, 92, true}}};
  constexpr int kRowTop = 40, kPitch = 24;
  // The last column ends at 866, the inner width, so the frame, 888 wide, ends at x 894 before the
  // side panel at 900.
  PlaceGridFrame(fm31, fm31Outline, gd3, 6, 104, 866, 362, kRowTop, kPitch * kDetailRows);
  // Heads are single labels placed without captions; dq17 and dq18 take the eighth and last
  // columns, as cq10 and cq11 do among the cells.
  ui::Label* heads[11] = {&dq1, &dq2, &dq3, &dq4, &dq5, &dq6, &dq7, &dq17, &dq8, &dq9, &dq18};
  ui::ControlArray<ui::Label>* cells[11] = {&cq1, &cq2, &cq3, &cq4, &cq5, &cq6, &cq7, &cq10, &cq8, &cq9, &cq11};
  for (int c = 0; c < 11; ++c) {
    PlaceHead(*heads[c], kCols[c], 2, 34, QString());
    for (int r = 1; r <= kDetailRows; ++r) PlaceCell((*cells[c])(r), kCols[c], kRowTop + kPitch * (r - 1), 22);
  }
  // 24 + 6 - 22 leaves 8 pixels below the last row.
  const int totalTop = kRowTop + kPitch * kDetailRows + 6;
  // The caption spans x 2 to 340, over the first five columns.
  PlaceCell(lbTotal3, {2, 338, false}, totalTop, 22);
  lbTotal3.setFont(kHeadFont);
  lbTotal3.setAlignment(ui::Alignment::Center);
  lbTotal3.setCaption(QStringLiteral("合     计"));
  // dq24 spans 342 to 490, the sixth and seventh columns together.
  PlaceCell(dq24, {342, 148, true}, totalTop, 22);
  PlaceCell(dq19, kCols[7], totalTop, 22);
  PlaceCell(dq11, kCols[8], totalTop, 22);
  PlaceCell(dq12, kCols[9], totalTop, 22);
  PlaceCell(dq20, kCols[10], totalTop, 22);
  style::PlaceHint(dq23, 20, 476, 520, QString());
  style::PlaceButton(dy3, 640, 490, QStringLiteral("打印明细表 "));
  style::PlaceButton(an3, 760, 490, QStringLiteral("退 出"));

  // The side panel spans x 900 to 1032 and y 80 to 540, inside the window.
  style::PlacePanel(Fm33, 900, 80, 132, 460);
  style::PlacePanelLabel(lbPick3, 8, 8, 116, 22);
  lbPick3.setCaption(QStringLiteral("点击选择："));
  bk3.move(8, 34, 116, 400);
  bk3.setFont(style::PanelFont);
}

void qvz15::layoutLedger() {
  style::PlacePanel(fm4, 0, 0, kWidth, kHeight);
  fm4.setBorder(false);
  style::PlaceWindowBanner(fm4Band, fm4Rule, Label33, kWidth, QStringLiteral("存货明细账"));
  // The ledger's head line shows only company and year, with the year at x 620, so it does not go
  // through PlaceHeadLine.
  style::PlaceBannerCompany(eq17, 420);
  style::PlaceBannerLine(eq1, 620, 56, style::TextFont, style::BannerText);
  eq1.setAlignment(ui::Alignment::Right);
  style::PlaceBannerLine(Label39, 678, 22, style::TextFont, style::BannerSubtext,
                         QStringLiteral("年"));
  // Code, name, specification and unit stand on lines at y 80 and 104, above the frame at 130;
  // their value labels are filled when an item is picked.
  style::PlacePanelLabel(Label20, 20, 80, 76, 22);
  Label20.setCaption(QStringLiteral("存货编码:"));
  style::PlacePanelLabel(eq3, 96, 80, 120, 22);
  style::PlacePanelLabel(Label21, 220, 80, 76, 22);
  Label21.setCaption(QStringLiteral("存货名称:"));
  style::PlacePanelLabel(eq4, 296, 80, 170, 22);
  style::PlacePanelLabel(Label37, 470, 80, 76, 22);
  Label37.setCaption(QStringLiteral("规格型号:"));
  style::PlacePanelLabel(eq5, 546, 80, 130, 22);
  style::PlacePanelLabel(Label35, 20, 104, 90, 22);
  Label35.setCaption(QStringLiteral("单位：元 、"));
  style::PlacePanelLabel(eq6, 110, 104, 60, 22);
  for (ui::Label* l : {&eq3, &eq4, &eq5, &eq6}) l->setForeColor(style::Strong);

  // month, day, number, summary, in qty, in price, in amount, out qty, out
  // amount, price, balance qty, balance amount
  static constexpr std::array<Column, 12> kCols{{{2, 22, true},    {24, 22, true},   {54, 44, false},
                                                 {98, 56, false},  {154, 64, true},  {218, 58, true},
                                                 {276, 94, true},  {370, 64, true},  {434, 94, true},
                                                 {528, 58, true},  {586, 66, true},  {652, 94, true}}};
  static const std::array<const char16_t*, 12> kHeads{u"月", u"日", u"单据号", u"摘要", u"收入数量",
                                                      u"入库单价", u"入库金额", u"发出数量", u"发出成本",
                                                      u"库存单价", u"结存数量", u"结存金额"};
  // Heads span y 2 to 22, the opening line fills 24 to 44, and rows start at 48 with a 19-pixel
  // pitch.
  constexpr int kHeadFoot = 22, kRowTop = 48, kPitch = 19;
  // The totals row stands inside the frame, clear of its foot. The bar runs
  // from the heads' foot, beside the opening line too.
  PlaceGridFrame(fm41, fm41Outline, gd4, 10, 130, 746, 346, kHeadFoot, kRowTop + kPitch * kLedgerRows - kHeadFoot);
  // wq9 before wq8 puts the out amount in the wide ninth column and the out unit cost in the
  // tenth, as showLedgerRow fills them.
  ui::ControlArray<ui::Label>* cells[12] = {&wq0, &wq1, &wq2, &wq3, &wq4, &wq5, &wq6, &wq7, &wq9, &wq8, &wq10, &wq11};
  for (int c = 0; c < 12; ++c) {
    PlaceHead(hd4(c + 1), kCols[c], 2, kHeadFoot - 2, QString::fromUtf16(kHeads[c]));
    // Cells are as tall as the pitch, so ledger rows touch.
    for (int r = 1; r <= kLedgerRows; ++r) PlaceCell((*cells[c])(r), kCols[c], kRowTop + kPitch * (r - 1), kPitch);
  }
  // The opening line uses the month column, the number and summary columns for its caption, and
  // the last three columns for price, quantity and amount.
  PlaceCell(eq16, kCols[0], 24, 20);
  PlaceCell(Label36, {50, 104, false}, 24, 20);
  Label36.setFont(kHeadFont);
  Label36.setCaption(QStringLiteral("期初结存 "));
  PlaceCell(eq15, kCols[9], 24, 20);
  PlaceCell(eq11, kCols[10], 24, 20);
  PlaceCell(eq12, kCols[11], 24, 20);
  const int totalTop = kRowTop + kPitch * kLedgerRows + 6;
  PlaceCell(Label53, {50, 104, false}, totalTop, 20);
  Label53.setFont(kHeadFont);
  Label53.setCaption(QStringLiteral(" 合 计"));
  // Totals stand under in quantity, in amount, out quantity, out amount, and balance quantity and
  // amount.
  PlaceCell(eq7, kCols[4], totalTop, 20);
  PlaceCell(eq8, kCols[6], totalTop, 20);
  PlaceCell(eq9, kCols[7], totalTop, 20);
  PlaceCell(eq10, kCols[8], totalTop, 20);
  PlaceCell(eq13, kCols[10], totalTop, 20);
  PlaceCell(eq14, kCols[11], totalTop, 20);
  style::PlaceHint(Label63, 20, 480, 500, QStringLiteral("注:存货成本采用加权平均法(含估价入库)"));
  style::PlaceButton(an4, 640, 500, QStringLiteral("退 出"));

  // The side panel spans x 790 to 1030 and y 80 to 550; this ledger's print button sits inside it.
  style::PlacePanel(fm44, 790, 80, 240, 470);
  style::PlacePanelLabel(Label62, 12, 8, 200, 22);
  Label62.setCaption(QStringLiteral("点击选择："));
  bk4.move(12, 34, 216, 380);
  bk4.setFont(ui::Font{ui::FixedFontName, 10.5});
  style::PlaceButton(dy4, 68, 430, QStringLiteral("打印明细账"));
}

}  // namespace vz::inventory
