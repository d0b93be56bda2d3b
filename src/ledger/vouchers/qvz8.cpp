/*
 * Shows the month's vouchers as a paged table in fm1 and one voucher at a time, laid out as a
 * printed voucher, in fm2; the code switches between the two by hiding one frame and showing the
 * other. Form_Activate loads the chart's leaf names, gathers and orders the voucher rows into
 * rows_, and the grid table_ pulls each visible cell through rowCell. A click on a number box
 * opens that row through openRow, which loads the voucher's lines into shown_ and draws seven of
 * them at a time by the view's bar. In audit mode an6_Click writes the auditor name into the shown
 * voucher's records and into its table row.
 */
#include "ledger/vouchers/qvz8.h"

#include "common/Amounts.h"
#include "common/Numbers.h"
#include "ledger/accounts/ChartFile.h"
#include "session/Session.h"
#include "store/MenuCodes.h"
#include "ui/StyledParts.h"
#include "ui/WindowKit.h"

namespace vz::ledger {

namespace style = ui::style;
using ui::Font;

namespace {

constexpr int kFormWidth = 1100;
constexpr int kFormHeight = 760;
constexpr int kTableTop = 132;
constexpr int kTablePitch = 25;
// The voucher view's first line: its frame's top edge stands clear under the
// category and number boxes.
constexpr int kViewTop = 204;
constexpr int kViewPitch = 38;

const Font kCellFont{ui::FixedFontName, 10};
const Font kHeadFont{QStringLiteral("宋体"), 10.5, true};

QString Digits(int n) { return QString::number(n); }

// What the number boxes wb1 .. wb20 hold when the window is first shown.
const QString kNumberHint = QStringLiteral("双击调阅凭证");
constexpr int kHintedBoxes = 20;

// Code as held (8 characters) and the first 8 characters of its full name.
QString AccountCell(const QString& code, const QString& name) {
  // leftJustified with truncation pads a shorter code with spaces and cuts a longer one to 8, so
  // the name always starts at the ninth character; e.g. code "1001" gives "1001" plus four spaces,
  // then up to 8 characters of the name.
  return code.leftJustified(8, u' ', true) + name.left(8);
}

}  // namespace

// table_ is bound to the bar gd and shows kTableRows rows at a time; the body only places
// controls, and no data is loaded until Form_Activate.
qvz8::qvz8(Session& s) : Form(QStringLiteral("qvz8")), s_(s), table_(gd, kTableRows) {
  setCaption(QStringLiteral("会计账务管理"));
  move(0, 0, kFormWidth, kFormHeight);
  setBackColor(style::Face);

  // ---- fm1: the situation table ----------------------------------------
  fm1.move(0, 0, kFormWidth, kFormHeight);
  fm1.setBorder(false);
  fm1.setBackColor(style::Face);
  style::PlaceWindowBanner(fm1Band, fm1Rule, bqTitle, kFormWidth, QStringLiteral(" 记账凭证情况表"));
  style::PlaceBannerCompany(wq1, 420);
  style::PlaceBannerLine(wq2, 480, 50, style::TextFont, style::BannerText);
  wq2.setAlignment(ui::Alignment::Right);
  style::PlaceBannerLine(wqYear, 532, 20, style::TextFont, style::BannerSubtext,
                         QStringLiteral("年"));
  style::PlaceBannerLine(wq3, 552, 26, style::TextFont, style::BannerText);
  wq3.setAlignment(ui::Alignment::Right);
  style::PlaceBannerLine(wqMonth, 580, 20, style::TextFont, style::BannerSubtext,
                         QStringLiteral("月"));
  style::PlaceBannerLine(bqUnit, 960, 120, style::TextFont, style::BannerSubtext,
                         QStringLiteral("单位：元 "));
  bq12.move(20, 78, 400, 22);  // the hint, clear above the table's frame
  bq12.setFont(style::HintFont);
  bq12.setForeColor(style::Muted);
  bq12.setTransparent(true);

  struct Col {
    ui::ControlArrayBase* cells;
    int width;
    const char* head;
    bool right;
  } cols[] = {
      {&bq1, 30, "月", true},         {&bq2, 30, "日", true},
      {&bq3, 50, " 类别", false},     {&wb, 64, " 编号", true},
      {&bq5, 196, "            摘要", false}, {&bq6, 172, "        借方科目", false},
      {&bq7, 112, "      金额", true}, {&bq8, 172, "        贷方科目", false},
      {&bq9, 112, "       金额", true}, {&bq10, 40, " 笔数", true},
      {&bq11, 72, " 审核", false},
  };
  // x runs along the columns from 16; the widths add up to 1050, so it ends at 1066, where the bar
  // and the outline are placed. c numbers the heads from 1 in the same order that addColumn
  // registers the columns, which is the column number rowCell switches on.
  int x = 16, c = 1;
  for (const Col& col : cols) {
    const ui::Alignment align = col.right ? ui::Alignment::Right : ui::Alignment::Left;
    style::PlaceGridHead(head(c), x, kTableTop - 26, col.width, 24, align, QString::fromUtf8(col.head),
                         kHeadFont);
    for (int r = 1; r <= kTableRows; ++r) {
      ui::Control* cell = col.cells->element(r);
      const int top = kTableTop + (r - 1) * kTablePitch;
      // The number boxes of wb are text boxes, not labels, so here they get only position and
      // font; their colours and borders are set for each row by showTable.
      if (auto* l = dynamic_cast<ui::Label*>(cell)) {
        style::PlaceGridCell(*l, x + 3, top, col.width - 6, kTablePitch - 1, align, kCellFont);
        // Odd rows take the panel colour and even rows white, striping the table.
        l->setBackColor(r % 2 ? style::Panel : ui::Colors::White);
      } else {
        cell->move(x + 3, top, col.width - 6, kTablePitch - 1);
        cell->setFont(kCellFont);
      }
    }
    table_.addColumn(*col.cells);
    x += col.width;
    ++c;
  }
  // An amount wider than its cell shows narrowed, whole.
  for (auto* amounts : {&bq7, &bq9}) amounts->forEach([](ui::Label& l) { l.setNarrowToFit(true); });
  wb.forEach([](ui::TextBox& b) {
    b.setAlignment(ui::Alignment::Right);
    b.setForeColor(style::Heading);
    b.setToolTip(QStringLiteral("点击编号查阅凭证"));
    b.setNarrowToFit(true);  // the hint is wider than a number
  });
  // Only the first 20 of the 22 boxes start with the hint.
  for (int r = 1; r <= kHintedBoxes; ++r) wb(r).setText(kNumberHint);
  // The bar stands 2 pixels right of the last column: with x at 1066 it spans 1068 to 1086, and it
  // is as tall as the 22 × 25 = 550 pixels of rows.
  gd.move(x + 2, kTableTop, 18, kTableRows * kTablePitch);
  // The bar stands at the table's top as designed, so that the first showing
  // is no scroll (which would empty the number boxes).
  gd.setMin(kTableRows);
  gd.setMax(kTableRows);
  gd.setValue(kTableRows);
  // The heads, the rows and the scroll bar in one frame.
  style::PlaceGridOutline(tableOutline, 12, kTableTop - 30, x + 24 - 12, kTableRows * kTablePitch + 34);
  table_.setReadOnly(true);
  // The grid asks rowCell for each cell by the 0-based row in rows_ and the 1-based column.
  table_.setCellText([this](int row, int column) { return rowCell(row, column); });
  // The exit button sits 14 below the last row: 132 + 550 + 14 = 696.
  an4.move(kFormWidth - 150, kTableTop + kTableRows * kTablePitch + 14, 120, 34);
  an4.setCaption(QStringLiteral("退 出"));
  an4.setFont(style::ButtonFont);

  // ---- fm2: the voucher view ---------------------------------------------
  fm2.move(0, 0, kFormWidth, kFormHeight);
  fm2.setBorder(false);
  fm2.setBackColor(style::Face);
  fm2.setVisible(false);
  style::PlaceWindowBanner(fm2Band, fm2Rule, bbTitle, kFormWidth, QStringLiteral("记 账 凭 证"));
  style::PlaceBannerCompany(bq22, 420);
  auto label = [](ui::Label& l, int x0, int y0, int w, const QString& text) {
    l.move(x0, y0, w, 24);
    l.setFont(style::TextFont);
    l.setTransparent(true);
    l.setCaption(text);
  };
  auto box = [](ui::TextBox& b, int x0, int y0, int w) {
    b.move(x0, y0, w, 26);
    b.setFont(kCellFont);
    // View boxes are locked and out of the tab order, so the voucher can be read but not edited;
    // ww41 alone is unlocked, and only by Form_Activate in audit mode.
    b.setLocked(true);
    b.setTabStop(false);
  };
  const int hy = 92;
  label(bb2, 420, hy, 44, {});
  bb2.setAlignment(ui::Alignment::Right);
  label(bbYear, 466, hy, 20, QStringLiteral("年"));
  label(bb3, 486, hy, 26, {});
  bb3.setAlignment(ui::Alignment::Right);
  label(bbMonth, 514, hy, 20, QStringLiteral("月"));
  box(ww1, 536, hy - 2, 34);
  ww1.setAlignment(ui::Alignment::Right);
  label(bbDay, 574, hy, 20, QStringLiteral("日"));
  label(bbCategory, 20, hy + 40, 70, QStringLiteral("凭证类别"));
  box(ww2, 92, hy + 38, 80);
  label(bbNumber, 880, hy + 40, 70, QStringLiteral("凭证编号"));
  box(ww3, 952, hy + 38, 80);
  ww3.setAlignment(ui::Alignment::Right);
  const struct {
    int x, w;
    const char* text;
  } vheads[] = {{20, 44, "序号"},
                {64, 250, "       摘     要"},
                {314, 420, "科目编码及名称"},
                {734, 150, "借方金额"},
                {884, 150, "贷方金额"}};
  // The line number and the amounts stand right, as their boxes.
  for (int i = 0; i < 5; ++i)
    style::PlaceGridHead(vhead(i + 1), vheads[i].x, kViewTop - 30, vheads[i].w, 28,
                         i == 0 || i >= 3 ? ui::Alignment::Right : ui::Alignment::Left,
                         QString::fromUtf8(vheads[i].text), kHeadFont);
  for (int r = 1; r <= kViewRows; ++r) {
    // Rows stand 38 apart from 204, so the seventh starts at 432.
    const int y = kViewTop + (r - 1) * kViewPitch;
    style::PlaceGridCell(xh1(r), 20, y + 6, 44, 24, ui::Alignment::Right, kCellFont);
    xh1(r).setForeColor(style::Muted);
    xh1(r).setTransparent(true);
    box(ww4(r), 64, y, 250);
    ww4(r).setHeight(kViewPitch - 2);
    box(ww5(r), 314, y, 80);
    ww5(r).setHeight(kViewPitch - 2);
    // ww8 and ww9 split the row beside the code box between the account's full name (18 high) and
    // its management name (17 high); showViewRows stretches ww8 when there is no management name.
    ww8(r).move(396, y + 1, 338, 18);
    ww8(r).setFont(Font{QStringLiteral("宋体"), 9.5});
    ww8(r).setTransparent(true);
    ww9(r).move(396, y + 19, 338, 17);
    ww9(r).setFont(Font{QStringLiteral("宋体"), 9});
    ww9(r).setForeColor(style::Muted);
    ww9(r).setTransparent(true);
    box(ww6(r), 734, y, 150);
    ww6(r).setHeight(kViewPitch - 2);
    ww6(r).setAlignment(ui::Alignment::Right);
    box(ww7(r), 884, y, 150);
    ww7(r).setHeight(kViewPitch - 2);
    ww7(r).setAlignment(ui::Alignment::Right);
    for (ui::TextBox* b : {&ww6(r), &ww7(r)}) b->setNarrowToFit(true);
  }
  gg.move(1036, kViewTop, 18, kViewRows * kViewPitch - 2);
  gg.setMin(kViewRows);
  gg.setMax(80);
  gg.setValue(kViewRows);
  gg.setSmallChange(1);
  gg.setLargeChange(kViewRows);
  // The totals line is 6 below the last row: 204 + 7 × 38 + 6 = 476.
  const int ty = kViewTop + kViewRows * kViewPitch + 6;
  // The heads, the lines with their scroll bar and the totals in one frame.
  style::PlaceGridOutline(viewOutline, 14, kViewTop - 34, 1058 - 14, ty + 32 - (kViewTop - 34));
  label(bbTotal, 64, ty + 2, 250, QStringLiteral("           合    计"));
  bbTotal.setFont(kHeadFont);
  bb12.move(734, ty, 150, 28);
  bb13.move(884, ty, 150, 28);
  for (ui::Label* l : {&bb12, &bb13}) {
    l->setNarrowToFit(true);
    l->setFont(kCellFont);
    l->setAlignment(ui::Alignment::Right);
    l->setBackColor(style::Tint);
    l->setForeColor(style::Strong);
  }
  label(bb11, 20, ty + 38, 1000, {});
  bb11.setForeColor(style::Strong);
  const int sy = ty + 84;
  label(bbSupervisor, 20, sy, 46, QStringLiteral("主管:"));
  box(ww40, 66, sy - 2, 100);
  label(bbAuditor, 190, sy, 46, QStringLiteral("审核:"));
  box(ww41, 236, sy - 2, 100);
  // The auditor box takes at most 8 characters and stays disabled unless Form_Activate finds audit
  // mode.
  ww41.setMaxLength(8);
  ww41.setEnabled(false);
  label(bbCashier, 360, sy, 46, QStringLiteral("出纳:"));
  label(ww44, 406, sy, 100, {});
  label(bbPreparer, 530, sy, 46, QStringLiteral("制单:"));
  box(ww42, 576, sy - 2, 100);
  label(bbAttach, 700, sy, 36, QStringLiteral("附件"));
  box(ww43, 738, sy - 2, 40);
  ww43.setAlignment(ui::Alignment::Right);
  label(bbSheets, 782, sy, 20, QStringLiteral("张"));
  bb22.move(20, sy + 40, 640, 44);
  bb22.setFont(style::HintFont);
  bb22.setForeColor(style::Text);
  bb22.setWordWrap(true);
  bb22.setTransparent(true);
  bb22.setCaption(QStringLiteral("输入审核人姓名点击“审核确认”完成审核删除审核人姓名点击“审核确认”取消审核"));
  // The audit hint and the confirm button show only in audit mode; Form_Activate turns them on and
  // an4_Click turns them off.
  bb22.setVisible(false);
  const int by = kFormHeight - 56;
  struct Btn {
    ui::CommandButton* b;
    const char* caption;
    int x;
  } btns[] = {{&an6, "审核确认", 560}, {&an5, "上一张", 700}, {&an1, "下一张", 820}, {&an2, "退 出", 940}};
  for (const Btn& b : btns) {
    b.b->move(b.x, by, 110, 34);
    b.b->setFont(style::ButtonFont);
    b.b->setCaption(QString::fromUtf8(b.caption));
  }
  an6.setVisible(false);

  on(gd.Change, &qvz8::gd_Change);
  on(wb.Click, &qvz8::wb_Click);
  on(an4.Click, &qvz8::an4_Click);
  on(gg.Change, &qvz8::gg_Change);
  on(an1.Click, &qvz8::an1_Click);
  on(an5.Click, &qvz8::an5_Click);
  on(an2.Click, &qvz8::an2_Click);
  on(an6.Click, &qvz8::an6_Click);
  on(ww41.Click, &qvz8::ww41_Click);
}

// Read from the session at each call, so it follows whatever menu code is current.
bool qvz8::auditMode() const { return s_.st.menuCode == store::MenuVoucherAudit; }

// Each activation reloads the leaf names, the vouchers and the year and month headings. Audit
// controls are only switched on here; switching them off is left to an4_Click on exit, so a
// read-only opening after an audit one depends on that exit having run.
void qvz8::Form_Activate() {
  auto& st = s_.st;
  names_ = LeafNames(LoadChart(s_.files, st.accountNextRec, st.level1CodeLength));
  wq1.setCaption(st.companyName);
  bq22.setCaption(st.companyName);
  wq2.setCaption(Digits(st.acctYear));
  wq3.setCaption(Digits(st.acctMonth));
  shownRow_ = 0;
  shownIndex_ = -1;
  bq12.setCaption(QStringLiteral("(点击编号查阅凭证)"));
  if (auditMode()) {
    an6.setVisible(true);
    bb22.setVisible(true);
    ww41.setEnabled(true);
    ww41.setLocked(false);
    ww41.setTabStop(true);
    bq12.setCaption(QStringLiteral("(点击编号审核凭证)"));
  }
  rows_ = GatherVouchers(s_.files, st.voucherLineNextRec);
  OrderVoucherRows(rows_, LoadCategoryKeys(s_.files, st.voucherCategoryNextRec));
  fm2.setVisible(false);
  fm1.setVisible(true);
  table_.setRowCount(static_cast<int>(rows_.size()));
  table_.scrollToTop();
  showTable();
  an4.SetFocus();
}

// Closing is always cancelled and routed through the exit button, leaving the voucher view first
// if it is open, so state is cleared on the same path as 退 出.
void qvz8::Form_QueryUnload(int& cancel, int) {
  cancel = 1;
  if (fm2.visible()) backToTable();
  an4_Click();
}

// row is a 0-based index into rows_. Amounts take 14 characters, and a voucher number of 0 shows
// as an empty box.
QString qvz8::rowCell(int row, int column) const {
  const VoucherTableRow& v = rows_[static_cast<size_t>(row)];
  switch (column) {
    case 1: return Digits(v.month);
    case 2: return Digits(v.day);
    case 3: return v.category;
    case 4: return v.voucherNumber != 0 ? Digits(v.voucherNumber) : QString();
    case 5: return v.summary;
    case 6: return AccountCell(v.debitAccount, v.debitAccountName);
    case 7: return common::AmountInWidth(v.debitAmount, 14);
    case 8: return AccountCell(v.creditAccount, v.creditAccountName);
    case 9: return common::AmountInWidth(v.creditAmount, 14);
    case 10: return Digits(v.lineCount);
    case 11: return v.auditor;
    default: return {};
  }
}

// Completes only the rows now visible, boxes 1 to 22 mapped through the grid to rows_ indices.
// CompleteVoucherRow marks each row complete, so scrolling back does not read the file again.
void qvz8::showTable() {
  for (int k = 1; k <= kTableRows; ++k) {
    const int row = table_.rowOf(k);
    if (table_.isRow(row))
      CompleteVoucherRow(s_.files, rows_[static_cast<size_t>(row)], s_.st.acctMonth, names_);
  }
  table_.show();
  // Until the first scroll or exit the boxes of rows without a voucher keep
  // the hint they were designed with, in the muted colour of a hint.
  for (int k = 1; k <= kTableRows; ++k) {
    ui::TextBox& b = wb(k);
    // A box keeps the hint only while numberHint_ holds, among the first 20 boxes, and where its
    // grid row has no voucher; e.g. with 15 vouchers, boxes 16 to 20 show the hint and boxes 21
    // and 22 get none.
    const bool hint = numberHint_ && k <= kHintedBoxes && !table_.isRow(table_.rowOf(k));
    if (hint) b.setText(kNumberHint);
    b.setForeColor(hint ? style::Muted : style::Heading);
    // A number cell looks like a button only where it holds a voucher's number.
    b.setBorder(!hint && !b.text().isEmpty());
  }
}

// The first scroll ends the hints for good, since nothing sets numberHint_ back.
void qvz8::gd_Change() {
  numberHint_ = false;
  showTable();
}

// index is the box's position, 1 to 22; p is the voucher's index in rows_. shownRow_ keeps the box
// position and openRow sets shownIndex_ to the voucher.
void qvz8::wb_Click(int index) {
  const int p = table_.rowOf(index);
  if (!table_.isRow(p)) return;  // a row without a voucher opens nothing
  shownRow_ = index;
  openRow(p);
}

// Completes the row if it has not been shown yet, then loads records firstRecord to firstRecord +
// lineCount − 1; e.g. a row starting at record 40 with 3 lines reads 40 to 42.
void qvz8::openRow(int p) {
  VoucherTableRow& v = rows_[static_cast<size_t>(p)];
  CompleteVoucherRow(s_.files, v, s_.st.acctMonth, names_);
  shownIndex_ = p;
  shown_ = LoadShownVoucher(s_.files, s_.st.voucherLineNextRec, v.firstRecord,
                            v.firstRecord + v.lineCount - 1, v.category, v.voucherNumber, names_);
  // fm2 is made visible before the bar is reset, because gg_Change draws nothing while fm2 is
  // hidden.
  fm1.setVisible(false);
  fm2.setVisible(true);
  bb2.setCaption(Digits(s_.st.acctYear));
  bb3.setCaption(Digits(v.month));
  ww1.setText(Digits(v.day));
  ww2.setText(v.category);
  ww3.setText(Digits(v.voucherNumber));
  ww40.setText(shown_.supervisor);
  ww42.setText(shown_.preparer);
  ww44.setCaption(shown_.cashier);
  ww43.setText(Digits(shown_.attachments));
  // ww41 is filled only when the voucher has an auditor; otherwise it keeps its text, which
  // clearView empties when a voucher is left.
  if (!shown_.auditor.trimmed().isEmpty()) ww41.setText(shown_.auditor);
  // Every voucher opens on its first lines.
  if (gg.value() != kViewRows) gg.setValue(kViewRows);
  else showViewRows();
  // The amount in words follows the debit total, with the 红字 prefix when it is negative.
  bb12.setCaption(common::AmountInWidth(shown_.debitTotal, 13));
  bb13.setCaption(common::AmountInWidth(shown_.creditTotal, 13));
  const QString words = common::CapitalAmountText(shown_.debitTotal);
  bb11.setCaption((shown_.debitTotal < 0 ? QStringLiteral("金额大写：(红字)")
                                         : QStringLiteral("金额大写：")) +
                  words);
  if (auditMode()) ww41.SetFocus();
  else an1.SetFocus();
}

void qvz8::showViewRows() {
  const int v = gg.value();
  for (int r = 1; r <= kViewRows; ++r) {
    const int slot = v - kViewRows + r;  // 1-based line
    xh1(r).setCaption(Digits(slot));
    const bool has = slot >= 1 && slot <= static_cast<int>(shown_.lines.size());
    const VoucherViewLine line = has ? shown_.lines[static_cast<size_t>(slot - 1)] : VoucherViewLine{};
    ww4(r).setText(line.summary);
    ww5(r).setText(line.accountCode);
    ww8(r).setCaption(line.accountName);
    ww9(r).setCaption(line.managementName);
    // The account's name centred on the row's boxes, or above its unit or item
    // (a line without one holds blanks there, or zero bytes in older files).
    ww8(r).setHeight(line.managementName.trimmed().isEmpty() ? ww4(r).height() - 4 : 18);
    // A zero amount, to the cent, shows as an empty box, so a line with only a debit leaves its
    // credit box empty.
    ww6(r).setText(common::IsZeroCents(line.debit) ? QString() : common::AmountInWidth(line.debit, 13));
    ww7(r).setText(common::IsZeroCents(line.credit) ? QString()
                                                    : common::AmountInWidth(line.credit, 13));
  }
}

void qvz8::gg_Change() {
  if (gg.value() < kViewRows || !fm2.visible()) return;
  showViewRows();
}

// Empties every field of the view and shown_; the bar is left where it stands, and openRow resets
// it.
void qvz8::clearView() {
  for (int r = 1; r <= kViewRows; ++r) {
    xh1(r).setCaption(QString());
    for (ui::TextBox* b : {&ww4(r), &ww5(r), &ww6(r), &ww7(r)}) b->setText(QString());
    ww8(r).setCaption(QString());
    ww9(r).setCaption(QString());
  }
  for (ui::Label* l : {&bb11, &bb12, &bb13, &ww44}) l->setCaption(QString());
  for (ui::TextBox* b : {&ww1, &ww2, &ww3, &ww40, &ww41, &ww42, &ww43}) b->setText(QString());
  shown_ = {};
}

void qvz8::backToTable() {
  showTable();  // the audit column shows the audits just made
  shownRow_ = 0;
  clearView();
  fm2.setVisible(false);
  fm1.setVisible(true);
}

// Steps to the next voucher in rows_ order, whichever box opened the current one; past the last
// row the view closes back to fm1 without redrawing the table.
void qvz8::an1_Click() {
  const int t = shownIndex_ + 1;
  clearView();
  if (t >= static_cast<int>(rows_.size())) {
    shownRow_ = 0;
    fm2.setVisible(false);
    fm1.setVisible(true);
    return;
  }
  openRow(t);
  ++shownRow_;
}

// One row back, as an1_Click; before the first row it returns to the table.
void qvz8::an5_Click() {
  const int t = shownIndex_ - 1;
  clearView();
  if (t < 0) {
    shownRow_ = 0;
    fm2.setVisible(false);
    fm1.setVisible(true);
    return;
  }
  openRow(t);
  --shownRow_;
}

void qvz8::an2_Click() { backToTable(); }

// The name is remembered for ww41_Click even when nothing is written. The table row's auditor is
// set here directly, because CompleteVoucherRow skips a row that is already complete and would not
// reread it.
void qvz8::an6_Click() {
  const QString name = ww41.text();
  lastAuditorName_ = name;
  if (!auditMode() || shownIndex_ < 0) return;
  // Every line of the shown voucher, in one write.
  WriteAuditor(s_.files, shown_, name);
  rows_[static_cast<size_t>(shownIndex_)].auditor = name;
}

// Replaces whatever ww41 holds with the last confirmed name, in audit mode only and only when that
// name is not blank.
void qvz8::ww41_Click() {
  if (auditMode() && !lastAuditorName_.trimmed().isEmpty()) ww41.setText(lastAuditorName_);
}

// Turns the audit controls off, then hands back to the main form. The callback drops the rows, the
// shown voucher and the names, which Form_Activate reloads on the next opening; the hints do not
// return.
void qvz8::an4_Click() {
  an6.setVisible(false);
  bb22.setVisible(false);
  ww41.setEnabled(false);
  ww41.setLocked(true);
  ui::ReturnToMainForm(*this, &fm1, [this] {
    numberHint_ = false;
    table_.clearCells();
    rows_.clear();
    shown_ = {};
    names_ = {};
  });
}

}  // namespace vz::ledger
