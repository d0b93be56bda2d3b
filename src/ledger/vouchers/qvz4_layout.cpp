// qvz4: geometry, fonts, captions and the tab order of the voucher form.

#include "ledger/vouchers/qvz4.h"
#include "ledger/vouchers/qvz4_parts.h"

#include "ui/Style.h"
#include "ui/StyledParts.h"

namespace vz::ledger {

namespace {
constexpr int kGridLeft = 24, kGridTop = 162, kRowH = 30;
// Columns of the grid: line number, summary, code, name, unit/item, debit, credit.
constexpr int xNo = kGridLeft, wNo = 40;
constexpr int xSum = xNo + wNo, wSum = 200;
constexpr int xCode = xSum + wSum, wCode = 96;
constexpr int xName = xCode + wCode, wName = 250;
constexpr int xMgmt = xName + wName, wMgmt = 110;
constexpr int xDebit = xMgmt + wMgmt, wAmount = 120;
constexpr int xCredit = xDebit + wAmount;
constexpr int kGridRight = xCredit + wAmount;
constexpr int kDrop = 20;  // the width of a drop button

const ui::Font kCell{ui::FixedFontName, 10.5};
const ui::Font kHead{QStringLiteral("宋体"), 10.5, true};

void PlaceLabel(ui::Label& l, int x, int y, int w, int h, const QString& caption,
                const ui::Font& f = ui::style::PanelFont, ui::Alignment a = ui::Alignment::Left) {
  l.move(x, y, w, h);
  l.setCaption(caption);
  l.setFont(f);
  l.setAlignment(a);
  l.setForeColor(ui::style::Strong);
  l.setTransparent(true);
}

void PlaceBox(ui::TextBox& b, int x, int y, int w, int h, const ui::Font& f = ui::style::PanelFont) {
  b.move(x, y, w, h);
  b.setFont(f);
}

void PlaceDrop(ui::CommandButton& b, int x, int y, int h) {
  b.move(x, y, kDrop, h);
  b.setCaption(QStringLiteral("…"));
  b.setTabStop(false);
  b.setBackColor(ui::QBColor(7));
}
}  // namespace

void qvz4::buildLayout() {
  setCaption(QStringLiteral("记账凭证"));
  move(0, 0, 1180, 580);
  setBackColor(ui::style::Face);

  fm1.move(0, 0, 1180, 580);
  fm1.setBackColor(ui::style::Face);
  fm1.setVisible(false);

  ui::style::PlaceWindowBanner(shBanner, lnBanner, lbBanner, 1180, qvz4parts::kMonthEndBanner);
  ui::style::PlaceBannerCompany(lbBannerCompany, 330);
  ui::style::PlaceWindowBanner(fm1Band, lnTitle, lbTitle, 1180, QStringLiteral("记 账 凭 证"));
  ui::style::PlaceBannerCompany(La1, 330);

  constexpr int yHead = 114;
  PlaceLabel(bq2, 280, yHead + 3, 46, 22, QString(), ui::style::PanelFont, ui::Alignment::Right);
  PlaceLabel(lbYear, 328, yHead + 3, 20, 22, QStringLiteral("年"));
  PlaceBox(bq3, 350, yHead, 34, 26);
  bq3.setMaxLength(2);
  PlaceLabel(lbMonth, 388, yHead + 3, 20, 22, QStringLiteral("月"));
  PlaceBox(wb1, 410, yHead, 34, 26);
  wb1.setMaxLength(2);
  // Numbers stand right in their boxes: the month, the day, the voucher's
  // number and its attachments.
  for (ui::TextBox* b : {&bq3, &wb1}) ui::style::MakeNumberBox(*b);
  PlaceLabel(lbDay, 448, yHead + 3, 20, 22, QStringLiteral("日"));
  PlaceLabel(bq4, 500, yHead + 3, 70, 22, QStringLiteral("凭证类别"));
  PlaceBox(wb2, 572, yHead, 50, 26);
  wb2.setLocked(true);
  // The category list stands beside its box, its hint beside it, four whole
  // rows high between the banner and the grid's heads, so that the usual
  // sets of categories show whole; it is wide enough for a category of three
  // characters ("转账Ａ") beside the scroll bar it shows when there are more
  // categories than rows.
  const int bk5Height = ui::ListBox::heightForRows(kCell, 4);
  bk5.move(628, kGridTop - 2 - 5 - bk5Height, 68, bk5Height);
  bk5.setFont(kCell);
  PlaceLabel(lbBk5, 702, yHead + 3, 64, 22, QStringLiteral("双击确认"), ui::style::HintFont);
  lbBk5.setForeColor(ui::style::Muted);
  PlaceLabel(bq5, kGridRight - 170, yHead + 3, 70, 22, QStringLiteral("凭证编号"));
  PlaceBox(wb3, kGridRight - 96, yHead, 96, 26);
  wb3.setMaxLength(4);
  ui::style::MakeNumberBox(wb3);

  // Column heads on a band, then five ruled rows.
  shGrid.move(kGridLeft, kGridTop - 2, kGridRight - kGridLeft + 20, kRowH * 6 + 4);
  shGrid.setBorderColor(ui::style::Outline);
  const int yCols = kGridTop;
  // Each head as its column: the line number centred, texts left, amounts
  // right.
  const struct {
    ui::Label* head;
    int left, width;
    const char16_t* caption;
    ui::Alignment align;
  } heads[] = {{&xh, xNo, wNo, u"序号", ui::Alignment::Center},
               {&bq6, xSum, wSum, u"摘  要", ui::Alignment::Left},
               {&bq7, xCode, wCode + wName + wMgmt, u"科目编码及名称", ui::Alignment::Left},
               {&bq8, xDebit, wAmount, u"借方金额", ui::Alignment::Right},
               {&bq9, xCredit, wAmount, u"贷方金额", ui::Alignment::Right}};
  for (const auto& h : heads)
    ui::style::PlaceGridHead(*h.head, h.left + 1, yCols + 2, h.width - 2, kRowH - 4, h.align,
                             QString::fromUtf16(h.caption), kHead);

  ui::CommandButton* sumButtons[] = {&wd31, &wd32, &wd33, &wd34, &wd35};
  ui::CommandButton* accButtons[] = {&wb61, &wb62, &wb63, &wb64, &wb65};
  ui::CommandButton* mgmtButtons[] = {&wc91, &wc92, &wc93, &wc94, &wc95};
  for (int r = 1; r <= 5; ++r) {
    const int y = kGridTop + r * kRowH;
    PlaceLabel(xh1(r), xNo, y + 4, wNo - 4, 22, QString(), kCell, ui::Alignment::Center);
    xh1(r).setGridPart(ui::GridPart::Cell);
    xh1(r).setBorder(true);
    PlaceBox(summaryCell(r), xSum, y, wSum - kDrop, kRowH, kCell);
    summaryCell(r).setMaxLength(14);
    summaryCell(r).setToolTip(r == 1 ? QStringLiteral("回车确认") : QStringLiteral("输入“.”复制上一行摘要"));
    PlaceDrop(*sumButtons[r - 1], xSum + wSum - kDrop, y, kRowH);
    PlaceBox(codeCell(r), xCode, y, wCode - kDrop, kRowH, kCell);
    codeCell(r).setMaxLength(8);
    PlaceDrop(*accButtons[r - 1], xCode + wCode - kDrop, y, kRowH);
    PlaceLabel(wb8(r), xName, y, wName, kRowH, QString(), kCell);
    wb8(r).setBorder(true);
    wb8(r).setGridPart(ui::GridPart::Cell);
    wb8(r).setTransparent(false);
    wb8(r).setBackColor(ui::style::Panel);
    PlaceLabel(mgmtLabel(r), xMgmt, y, wMgmt - kDrop, kRowH, QString(), kCell);
    mgmtLabel(r).setBorder(true);
    mgmtLabel(r).setGridPart(ui::GridPart::Cell);
    mgmtLabel(r).setTransparent(false);
    mgmtLabel(r).setBackColor(ui::style::Panel);
    PlaceDrop(*mgmtButtons[r - 1], xMgmt + wMgmt - kDrop, y, kRowH);
    PlaceBox(wb6(r), xDebit, y, wAmount, kRowH, kCell);
    wb6(r).setAlignment(ui::Alignment::Right);
    PlaceBox(wb7(r), xCredit, y, wAmount, kRowH, kCell);
    wb7(r).setAlignment(ui::Alignment::Right);
  }
  gd.move(kGridRight, kGridTop + kRowH, 20, kRowH * 5);

  const int yTotal = kGridTop + 6 * kRowH + 8;
  PlaceLabel(bq10, xSum, yTotal + 3, xDebit - xSum, 22, QStringLiteral("                合    计"), kHead);
  PlaceLabel(bq12, xDebit, yTotal, wAmount, 26, QString(), kCell, ui::Alignment::Right);
  PlaceLabel(bq13, xCredit, yTotal, wAmount, 26, QString(), kCell, ui::Alignment::Right);
  for (ui::Label* l : {&bq12, &bq13}) {
    l->setNarrowToFit(true);  // a total past ten thousand billion stays whole
    l->setBorder(true);
    l->setTransparent(false);
    l->setBackColor(ui::style::Panel);
  }
  PlaceLabel(bq24, kGridLeft, yTotal + 34, kGridRight - kGridLeft, 24, QStringLiteral("金额大写："),
             ui::Font{QStringLiteral("宋体"), 11, true});

  const int ySign = yTotal + 72;
  PlaceLabel(lb40, kGridLeft, ySign + 3, 40, 22, QStringLiteral("主管:"));
  PlaceBox(wb40, kGridLeft + 40, ySign, 90, 26);
  PlaceLabel(lb41, kGridLeft + 150, ySign + 3, 40, 22, QStringLiteral("审核:"));
  PlaceBox(wb41, kGridLeft + 190, ySign, 90, 26);
  wb41.setLocked(true);
  PlaceLabel(lb42, kGridLeft + 300, ySign + 3, 40, 22, QStringLiteral("制单:"));
  PlaceBox(wb42, kGridLeft + 340, ySign, 90, 26);
  PlaceLabel(lb44, kGridLeft + 450, ySign + 3, 40, 22, QStringLiteral("出纳:"));
  PlaceBox(wb44, kGridLeft + 490, ySign, 90, 26);
  PlaceLabel(lb43, kGridLeft + 600, ySign + 3, 36, 22, QStringLiteral("附件"));
  PlaceBox(wb43, kGridLeft + 636, ySign, 50, 26);
  ui::style::MakeNumberBox(wb43);
  PlaceLabel(lb43b, kGridLeft + 690, ySign + 3, 20, 22, QStringLiteral("张"));
  for (ui::TextBox* b : {&wb40, &wb41, &wb42, &wb44}) b->setMaxLength(4);

  PlaceLabel(bq22, kGridLeft, ySign + 40, 700, 24, QString());
  bq22.setForeColor(ui::style::StatusRed);

  const int yButtons = ySign + 80;
  ui::style::PlaceButton(an1, kGridLeft, yButtons, QStringLiteral("保 存"));
  ui::style::PlaceButton(an2, kGridLeft + 120, yButtons, QStringLiteral("刷 新"));
  ui::style::PlaceButton(an5, kGridLeft + 240, yButtons, QStringLiteral("删 除"));
  ui::style::PlaceButton(dy1, kGridLeft + 360, yButtons, QStringLiteral("打印记账凭证"));
  dy1.setWidth(130);
  ui::style::PlaceButton(an3, kGridLeft + 510, yButtons, QStringLiteral("退 出"));

  // The voucher list on the right.
  const int xList = kGridRight + 40;
  PlaceLabel(lbLi1a, xList, 80, 150, 22, QStringLiteral("   更正或删除"), kHead);
  lbLi1a.setForeColor(ui::style::Heading);
  PlaceLabel(lbLi1b, xList, 104, 150, 22, QStringLiteral(" 点击凭证号:"), ui::style::HintFont);
  lbLi1b.setForeColor(ui::style::Text);
  // The heads stand over the list's text, which keeps the list's inset.
  PlaceLabel(bq23, xList + ui::style::CellInset, 130, 50, 22, QStringLiteral(" 类别"), ui::style::HintFont);
  PlaceLabel(Label4, xList + 50 + ui::style::CellInset, 130, 60, 22, QStringLiteral(" 编号 "), ui::style::HintFont);
  Li1.move(xList, 154, 130, 410);
  Li1.setFont(kCell);

  // The pick lists lie over the grid.
  Li2.move(xSum, kGridTop + kRowH, 300, 190);
  Li3.move(xCode, kGridTop + kRowH, 380, 190);
  Li4.move(xMgmt - 100, kGridTop + kRowH, 220, 190);
  Li5.move(xMgmt - 100, kGridTop + kRowH, 220, 190);
  for (ui::ListBox* l : {&Li2, &Li3, &Li4, &Li5}) {
    l->setFont(kCell);
    l->setVisible(false);
  }
  Li2.setToolTip(QStringLiteral("回车、双击确认输入"));
  Li3.setToolTip(QStringLiteral("回车、双击确认输入"));

  // fm2: the month-end panels, on the face under the banner.
  ui::style::PlaceArea(fm2, 330, 200, 520, 220);
  ui::style::PlaceNotBuiltNotice(yz2, 24, 40, 472, 80);
  ui::style::PlaceButton(an6, 208, 150, QStringLiteral("退 出"));

  // hm1: the vacant numbers.
  ui::style::PlacePanel(hm1, 430, 130, 300, 420);
  ui::style::PlacePanelLabel(hm2, 20, 16, 260, 26);
  hm2.setCaption(QStringLiteral("空缺凭证号码"));
  hm2.setFont(kHead);
  hm3.move(20, 48, 260, 300);
  hm3.setFont(kCell);
  ui::style::PlaceButton(an4, 98, 364, QStringLiteral("退 出"));

  std::vector<ui::Control*> order = {&bq3, &wb1, &bk5, &wb3};
  for (int r = 1; r <= 5; ++r) {
    order.push_back(&summaryCell(r));
    order.push_back(&codeCell(r));
    order.push_back(&wb6(r));
    order.push_back(&wb7(r));
  }
  for (ui::Control* c : std::initializer_list<ui::Control*>{&wb40, &wb42, &wb44, &wb43, &an1, &an2, &an5, &dy1, &an3, &Li1})
    order.push_back(c);
  setTabOrder(order);
  // The boxes only shown here (the category, the auditor) and the grid's bar
  // are no tab stops: Tab would land where nothing can be typed and no focus
  // shows.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&wb2, &wb41, &gd}) c->setTabStop(false);
}

}  // namespace vz::ledger
