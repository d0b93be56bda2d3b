// qvz5: geometry, fonts and captions of the pick list and the ledger view.

#include "ledger/queries/qvz5.h"

#include "ledger/queries/QueryLayout.h"
#include "ui/StyledParts.h"

namespace vz::ledger {

namespace style = ui::style;
using namespace query_layout;

namespace {

constexpr int kBandHeight = style::BannerHeight;
// The pick list and the view under the banner, as high as designed.
constexpr int kWorkHeight = kFormHeight - 56;
// The first display row starts 26 pixels below the opening row's top of 78, which leaves a gap of
// 6 under the opening row's 20-pixel cells.
constexpr int kFirstRowTop = 104;

// Columns of the view.
constexpr Col kYear{8, 40}, kMonth{50, 30}, kDay{82, 30}, kCategory{114, 44}, kNumber{158, 44},
    kSummary{214, 196}, kAccount{412, 150}, kDebit{564, 124}, kCredit{690, 124}, kBalance{816, 140};

}  // namespace

void qvz5::buildLayout() {
  setCaption(QStringLiteral("会计账务管理"));
  // The form's height is the banner, a 4-pixel gap and the 644-pixel work area (700 - 56) that
  // both frames fill.
  move(0, 0, kFormWidth, kBandHeight + 4 + kWorkHeight);
  setCentred(true);
  setBackColor(style::Face);

  style::PlaceWindowBanner(band, bandRule, lbBanner, kFormWidth);
  style::PlaceBannerCompany(wb10, 520);

  // Both frames start hidden; Form_Activate hides fm1 and shows fm2 at every showing.
  for (ui::Frame* f : {&fm1, &fm2}) {
    f->move(0, kBandHeight + 4, kFormWidth, kWorkHeight);
    f->setBorder(false);
    f->setBackColor(style::Face);
    f->setVisible(false);
  }

  // ---- fm2: the pick list ----------------------------------------------
  bq.move(24, 14, 620, 24);
  bq.setFont(style::TextFont);
  bq.setFontBold(true);
  bq.setForeColor(style::Heading);
  bk.move(24, 42, 640, 580);
  bk.setFont(style::MonoFont);
  bk.setToolTip(QStringLiteral("双击确认"));
  // bk_Click answers every Click by opening a ledger or qvz9, so moving through the list with the
  // arrow keys must not raise Click.
  bk.setClickOnArrowKeys(false);
  bq37.move(696, 42, 270, 80);
  bq37.setFont({QStringLiteral("宋体"), 12, true});
  bq37.setForeColor(style::Heading);
  bq37.setWordWrap(true);
  bq37.setCaption(QStringLiteral("总分类账从选择的管理年月开始，至本年12月或当前月结止。 "));
  // Form_Activate shows this note only for the general ledger (42).
  bq37.setVisible(false);
  an3.move(696, 540, 270, 36);
  an3.setCaption(QStringLiteral("退   出"));
  an3.setFont(style::ButtonFont);
  dy2.move(696, 586, 270, 36);
  dy2.setCaption(QStringLiteral("打印全部"));
  dy2.setFont(style::ButtonFont);
  // Form_Activate shows this for 42, and for 44 unless continuous printing of account ledgers is
  // set.
  dy2.setVisible(false);

  // ---- fm1: the ledger view ----------------------------------------------
  bq14.move(8, 12, 76, 24);
  bq14.setFont(style::TextFont);
  bq32.move(84, 12, 330, 24);
  bq32.setFont(style::TextFont);
  bq32.setFontBold(true);
  bq32.setForeColor(style::Strong);
  bt1.move(420, 6, 200, 32);
  bt1.setFont(kTitleFont);
  bt1.setForeColor(style::Heading);
  bt1.setAlignment(ui::Alignment::Center);
  bt1.setVisible(false);  // the title shows on the banner (lbBanner)
  bq36.move(624, 12, 48, 24);
  bb4.move(672, 12, 20, 24);
  bb4.setCaption(QStringLiteral("年"));
  bq38.move(692, 12, 28, 24);
  bb5.move(720, 12, 20, 24);
  bb5.setCaption(QStringLiteral("月"));
  for (ui::Label* l : {&bq36, &bb4, &bq38, &bb5}) l->setFont(style::TextFont);
  bq36.setAlignment(ui::Alignment::Right);
  bq38.setAlignment(ui::Alignment::Right);
  bq15.move(860, 12, 96, 24);
  bq15.setFont(style::TextFont);
  bq15.setCaption(QStringLiteral("单位：元"));

  // This width, 956, reaches the balance column's right edge; PlaceTableFrame later widens the
  // band to the frame's 976 so that it also covers the scroll bar's strip.
  headBand.move(4, 46, kBalance.left + kBalance.width - 4 + 4, kRowHeight + 4);
  headBand.setBackColor(style::Tint);
  headBand.setBorderColor(style::Outline);
  const int headTop = 48;
  // Heads as their cells: the date centred, texts left, numbers right.
  PlaceHead(bb1, kYear, headTop, QStringLiteral("年"));
  PlaceHead(bq16, kMonth, headTop, QStringLiteral("月"));
  PlaceHead(bq17, kDay, headTop, QStringLiteral("日"));
  PlaceHead(bq18, kCategory, headTop, QStringLiteral(" 类别"), ui::Alignment::Left);
  PlaceHead(bq19, kNumber, headTop, QStringLiteral("  编号"), ui::Alignment::Right);
  // One head spans the summary and account columns (left 214, width 412 + 150 - 214 = 348),
  // because the account column shows only for the auxiliary ledgers.
  PlaceHead(bq20, Span(kSummary, kAccount), headTop,
            QStringLiteral("摘 要"), ui::Alignment::Left);
  PlaceHead(bq21, kDebit, headTop, QStringLiteral("借方金额"), ui::Alignment::Right);
  PlaceHead(bq22, kCredit, headTop, QStringLiteral("贷方金额"), ui::Alignment::Right);
  PlaceHead(bq23, kBalance, headTop, QStringLiteral("余 额"), ui::Alignment::Right);

  const int openTop = 78;
  PlaceCell(bb2, kYear, openTop, ui::Alignment::Center);
  PlaceCell(bq24, kMonth, openTop, ui::Alignment::Center);
  PlaceCell(bq25, kDay, openTop, ui::Alignment::Center);
  PlaceCell(bq26, kCategory, openTop);
  PlaceCell(bq27, kNumber, openTop, ui::Alignment::Right);
  PlaceCell(bq28, kSummary, openTop);
  // The opening row's summary and account cells replace the cell font that PlaceCell sets with the
  // text font.
  bq28.setFont(style::TextFont);
  PlaceCell(bq33, kAccount, openTop);
  bq33.setFont(style::TextFont);
  bq33.setFontBold(true);
  PlaceCell(bq29, kDebit, openTop, ui::Alignment::Right);
  PlaceCell(bq30, kCredit, openTop, ui::Alignment::Right);
  PlaceCell(bq31, kBalance, openTop, ui::Alignment::Right);

  for (int r = 1; r <= kViewRows; ++r) {
    // Row r starts at 104 + 22 × (r - 1): row 1 at 104 and row 19 at 500, so the rows end at 522
    // (rowsBottom).
    const int top = kFirstRowTop + kRowHeight * (r - 1);
    PlaceCell(wb0(r), kYear, top, ui::Alignment::Center);
    PlaceCell(bq1(r), kMonth, top, ui::Alignment::Center);
    PlaceCell(bq2(r), kDay, top, ui::Alignment::Center);
    PlaceCell(bq3(r), kCategory, top);
    PlaceCell(wb4(r), kNumber, top, ui::Alignment::Right);
    PlaceCell(bq5(r), kSummary, top);
    PlaceCell(wb9(r), kAccount, top);
    PlaceCell(bq6(r), kDebit, top, ui::Alignment::Right);
    PlaceCell(bq7(r), kCredit, top, ui::Alignment::Right);
    PlaceCell(bq8(r), kBalance, top, ui::Alignment::Right);
  }
  const int rowsBottom = kFirstRowTop + kRowHeight * kViewRows;
  // The bar starts with 19 as its minimum, maximum and value, so it has a single position.
  gd.setMin(kViewRows);
  gd.setMax(kViewRows);
  gd.setValue(kViewRows);

  // The totals start 6 below the rows, at 528. Their band starts 2 higher, at 526, and is 28 high,
  // so it ends at 554.
  const int totalTop = rowsBottom + 6;
  totalBand.move(4, totalTop - 2, kBalance.left + kBalance.width, kRowHeight + 6);
  totalBand.setBackColor(style::Tint);
  totalBand.setBorderColor(style::Outline);
  PlaceCell(bb3, kYear, totalTop, ui::Alignment::Center);
  // The caption runs from the month column to the debit column's left edge, 564 - 50 = 514 wide,
  // in the title font. Its leading blanks push the words right within that span.
  bq10.move(kMonth.left, totalTop - 2, kDebit.left - kMonth.left, kRowHeight + 4);
  bq10.setFont(kTitleFont);
  bq10.setForeColor(style::Heading);
  bq10.setTransparent(true);
  bq10.setCaption(QStringLiteral("                合         计"));
  // The total amounts sit at 530, 4 pixels below the band's top; with their 20-pixel height they
  // end 4 above its foot at 554.
  PlaceCell(bq11, kDebit, totalTop + 2, ui::Alignment::Right);
  PlaceCell(bq12, kCredit, totalTop + 2, ui::Alignment::Right);
  PlaceCell(bq13, kBalance, totalTop + 2, ui::Alignment::Right);
  // The heads, the rows with their scroll bar and the totals in one frame;
  // the bar runs from the heads' foot, beside the opening row too, so that
  // no empty corner stands above it.
  PlaceTableFrame(gridOutline, headBand, totalBand, gd, 4, kBalance.left + kBalance.width + 24 - 4,
                  headBand.top() + headBand.height(), rowsBottom);

  // The unit lines start 12 below the totals row: 528 + 22 + 12 = 562, then 586 and 610, all
  // inside the 644-high frame.
  const int unitTop = totalTop + kRowHeight + 12;
  ui::Label* captions[] = {&bu1, &bu2, &bu3};
  ui::Label* values[] = {&bu4, &bu5, &bu6};
  for (int i = 0; i < 3; ++i) {
    captions[i]->move(40, unitTop + 24 * i, 64, 22);
    values[i]->move(108, unitTop + 24 * i, 420, 22);
    captions[i]->setFont(style::TextFont);
    values[i]->setFont(style::TextFont);
  }
  // The view's buttons stand level with the unit lines, at 570.
  dy1.move(708, unitTop + 8, 120, 36);
  dy1.setCaption(QStringLiteral("打 印"));
  dy1.setFont(style::ButtonFont);
  an2.move(840, unitTop + 8, 120, 36);
  an2.setCaption(QStringLiteral("退 出"));
  an2.setFont(style::ButtonFont);

  // Every label of the view stands on the face (or a band) without a back
  // colour of its own.
  for (ui::Label* l : {&bq14, &bq32, &bt1, &bq36, &bb4, &bq38, &bb5, &bq15, &bu1, &bu2, &bu3, &bu4,
                       &bu5, &bu6, &bq, &bq37})
    l->setTransparent(true);

  // Tab goes from the list to its two buttons, then to the scroll bar and the view's two buttons.
  setTabOrder({&bk, &an3, &dy2, &gd, &dy1, &an2});
}

}  // namespace vz::ledger
