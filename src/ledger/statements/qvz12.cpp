#include "ledger/statements/qvz12.h"

#include "common/Amounts.h"
#include "common/Numbers.h"
#include "ledger/statements/StatementPrint.h"
#include "session/Session.h"
#include "ui/StyledParts.h"
#include "ui/WindowKit.h"
#include "ui/UserInput.h"

#include <cmath>

namespace vz::ledger {

namespace style = ui::style;
using ui::Font;

namespace {

constexpr int kFormWidth = 1250;
constexpr int kFormHeight = 800;
constexpr int kGridTop = 118;
constexpr int kPitch = 23;
constexpr int kReturn = 13;
constexpr int kYearStartChars = 18;  // a year-start cell as typed

const Font kCellFont{QStringLiteral("宋体"), 10};
const Font kNumberFont{ui::FixedFontName, 10};
const Font kHeadFont{QStringLiteral("宋体"), 10.5, true};

// Year-start amount as typed and shown in editing mode: whole cents, plain
// digits without trailing zeros, blank for zero. The cell's text is read back
// whenever a year-start cell is left, so every cent must stand in it: where
// the cell's 18 characters hold them the digits are fixed to the cent, not
// cut to 15 significant ones (10000000080000.49, not 10000000080000.5).
QString EditingAmount(double x) {
  if (common::IsZeroCents(x)) return {};
  const double cents = common::RoundCents(x);
  QString text = common::PlainAmountText(cents);
  if (text.size() > kYearStartChars) return common::PlainNumberText(cents);
  while (text.endsWith(u'0')) text.chop(1);
  if (text.endsWith(u'.')) text.chop(1);
  return text;
}

QString PreviewAmount(double x) { return common::AmountInWidth(x, 16); }

const char* const kHelp[] = {
    "   可在本页进行如下操作：        ",
    "1.\"期末数\"相应行次输入一级账户",
    "的编码,在一级账户编码前加+号, ",
    "其数额由一级或其明细账户余额",
    "的方向确定. 在一级账户编码",
    "前加#号, 则不计账户余额方向.",
    "2. 输入二级账户的编码,在账户",
    "编码前加小数点,其数额按所输入",
    "二级账户余额确定.",
    "3. 以上输入中间不能留空.",
    "4. 若未从年初开始使用,可直接",
    "输入年初数.年初数及部分项目",
    "名称可修改.",
};

}  // namespace

qvz12::qvz12(Session& s) : Form(QStringLiteral("qvz12")), s_(s), grid_(gd, kGridRows) {
  setCaption(QStringLiteral("会计账务管理"));
  move(0, 0, kFormWidth, kFormHeight);
  setBackColor(style::Face);
  fm1.move(0, 0, kFormWidth, kFormHeight);
  fm1.setBackColor(style::Face);
  fm1.setBorder(false);

  style::PlaceWindowBanner(fm1Band, fm1Rule, bq9, kFormWidth, QStringLiteral("资 产 负 债 表"));
  style::PlaceBannerLine(bq10, style::BannerLineLeft, 84, style::TextFont, style::BannerSubtext,
                         QStringLiteral("编制单位："));
  style::PlaceBannerLine(bq11, style::BannerLineLeft + 84, 360, style::CompanyFont, style::BannerText);
  style::PlaceBannerLine(bq12, 470, 300, style::TextFont, style::BannerText);
  bq12.setAlignment(ui::Alignment::Center);
  style::PlaceBannerLine(bq13, 860, 110, style::TextFont, style::BannerSubtext,
                         QStringLiteral("单位：元"));

  // Columns: caption, row number, year-start, formula / closing, per side.
  const int widths[8] = {196, 38, 118, 128, 196, 38, 118, 128};
  ui::ControlArray<ui::TextBox>* cols[8] = {&wb1, &wb2, &wb3, &wb4, &wb5, &wb6, &wb7, &wb8};
  ui::Label* heads[8] = {&bq1, &bq2, &bq3, &bq4, &bq5, &bq6, &bq7, &bq8};
  const char16_t* headTexts[8] = {u"　　　　　资产", u"行次", u"　　　年初数", u"　　　期末数",
                                  u"　　负债及所有者权益", u"行次", u"　　　年初数",
                                  u"　　　期末数"};
  int x = 14;
  for (int c = 0; c < 8; ++c) {
    // Captions left, row numbers centred, amounts right. The closing
    // column's head stands as its amounts in both modes: over the formulas
    // too, which stand left while they are edited.
    const ui::Alignment align[4] = {ui::Alignment::Left, ui::Alignment::Center, ui::Alignment::Right,
                                    ui::Alignment::Right};
    style::PlaceGridHead(*heads[c], x, kGridTop - 28, widths[c], 24, align[c % 4],
                         QString::fromUtf16(headTexts[c]), kHeadFont);
    cols[c]->forEach([&](ui::TextBox& b) {
      b.move(x, kGridTop + (b.index() - 1) * kPitch, widths[c], kPitch);
      b.setFont(c % 4 == 0 ? kCellFont : kNumberFont);
    });
    x += widths[c] + (c == 3 ? 8 : 0);
  }
  gd.move(x + 2, kGridTop, 18, kGridRows * kPitch);
  // The heads, the rows and the scroll bar in one frame.
  style::PlaceGridOutline(gridOutline, 8, kGridTop - 32, x + 24 - 8, kGridRows * kPitch + 36);
  for (auto* col : cols) grid_.addColumn(*col);
  grid_.setColumnLocked(2, true);  // row numbers are never typed
  grid_.setColumnLocked(6, true);
  grid_.setCellText([this](int row, int column) { return cellText(row + 1, column); });
  grid_.setRowCount(kBalanceArrayRows);
  for (auto* col : {&wb1, &wb5}) col->forEach([](ui::TextBox& b) { b.setMaxLength(14); });
  // A formula longer than its cell shows narrowed, so that the usual ones
  // show whole; the tooltip holds any formula whole (showRows).
  for (auto* col : {&wb4, &wb8}) col->forEach([](ui::TextBox& b) {
    b.setMaxLength(60);
    b.setNarrowToFit(true);
  });
  for (auto* col : {&wb3, &wb7}) col->forEach([](ui::TextBox& b) {
    b.setMaxLength(kYearStartChars);
    b.setAlignment(ui::Alignment::Right);
    b.setNarrowToFit(true);  // an amount past ten thousand billion stays whole
  });
  for (auto* col : {&wb2, &wb6}) col->forEach([](ui::TextBox& b) {
    b.setTabStop(false);
    b.setAlignment(ui::Alignment::Center);
  });

  const int below = kGridTop + kGridRows * kPitch + 10;
  bq14.move(14, below, 960, 22);
  bq14.setFont(style::TextFont);
  bq14.setForeColor(style::Text);
  bq14.setTransparent(true);
  bq14.setCaption(QStringLiteral(
      "补充资料：1.已贴现的商业承兑汇票           元；  2.融资租入固定资产原价            元；"));
  struct Sig {
    ui::Label* label;
    ui::TextBox* box;
    const char16_t* caption;
    int x, labelWidth;
  } sigs[] = {{&Label3, &wb11, u"单位负责人：", 14, 96},
              {&Label4, &wb12, u"财务负责人：", 264, 96},
              {&Label5, &wb13, u"复核：", 514, 50},
              {&Label6, &wb14, u"制表：", 718, 50}};
  for (const Sig& g : sigs) {
    g.label->move(g.x, below + 37, g.labelWidth, 24);
    g.label->setFont(style::TextFont);
    g.label->setTransparent(true);
    g.label->setCaption(QString::fromUtf16(g.caption));
    g.box->move(g.x + g.labelWidth, below + 36, 120, 26);
    g.box->setFont(kCellFont);
    g.box->setMaxLength(15);
  }

  const int side = x + 34;
  bqHelp.move(side, kGridTop - 28, kFormWidth - side - 14, 24);
  bqHelp.setFont(kHeadFont);
  bqHelp.setForeColor(style::Heading);
  bqHelp.setTransparent(true);
  bqHelp.setCaption(QStringLiteral("填表说明"));
  bq15.move(side, kGridTop, kFormWidth - side - 14, 13 * 22 + 8);
  bq15.setFont(style::HintFont);
  bq15.setForeColor(style::Text);
  bq15.setTabStop(false);
  for (const char* h : kHelp) bq15.addItem(QString::fromUtf8(h));

  struct Btn {
    ui::CommandButton* b;
    const char* caption;
    int top;
  } btns[] = {{&an3, " 预 览", 430}, {&an2, "打 印", 476}, {&an1, "退 出", 522}};
  for (const Btn& b : btns) {
    b.b->move(side + 40, kGridTop + b.top, 150, 36);
    b.b->setFont(style::ButtonFont);
    b.b->setCaption(QString::fromUtf8(b.caption));
  }

  on(gd.Change, &qvz12::gd_Change);
  on(wb1.LostFocus, &qvz12::wb1_LostFocus);
  on(wb5.LostFocus, &qvz12::wb5_LostFocus);
  on(wb3.LostFocus, &qvz12::wb3_LostFocus);
  on(wb7.LostFocus, &qvz12::wb7_LostFocus);
  on(wb4.LostFocus, &qvz12::wb4_LostFocus);
  on(wb8.LostFocus, &qvz12::wb8_LostFocus);
  for (auto* col : {&wb1, &wb3, &wb4, &wb5, &wb7, &wb8}) on(col->KeyDown, &qvz12::cell_KeyDown);
  for (ui::TextBox* box : {&wb11, &wb12, &wb13, &wb14})
    box->KeyDown = [this, box](int& keyCode, int) { signersEnter_.key(*box, keyCode); };
  on(wb11.LostFocus, &qvz12::wb11_LostFocus);
  on(wb12.LostFocus, &qvz12::wb12_LostFocus);
  on(wb13.LostFocus, &qvz12::wb13_LostFocus);
  on(wb14.LostFocus, &qvz12::wb14_LostFocus);
  on(an3.Click, &qvz12::an3_Click);
  on(an2.Click, &qvz12::an2_Click);
  on(an1.Click, &qvz12::an1_Click);
}

void qvz12::Form_Activate() {
  auto& st = s_.st;
  evaluated_ = false;
  cols_ = {};
  monthEndDay_ = MonthEndDayText(st.acctYear, st.acctMonth);
  bq11.setCaption(st.companyName);
  bq12.setCaption(common::SignPlaceText(st.acctYear) + QStringLiteral("年") +
                  common::SignPlaceText(st.acctMonth) + QStringLiteral("月 ") + monthEndDay_);
  rows_ = LoadBalanceSheetRows(s_.files);
  leaves_ = LeafTable(LoadMonthAccounts(s_.files, st.accountNextRec), st.level1CodeLength);
  // The year-start rules act only on the latest month: a past month on view
  // neither releases the flag nor fixes its own year-start column.
  ApplyYearStartRules(s_.files, st.acctMonth, st.acctViewingPast == 0, rows_, leaves_);

  bq15.setVisible(true);
  bqHelp.setVisible(true);
  setCellForms();
  wb11.setText(rows_.signatories[0]);
  wb12.setText(rows_.signatories[1]);
  wb13.setText(rows_.signatories[2]);
  wb14.setText(rows_.signatories[3]);
  backToTop();
}

void qvz12::Form_QueryUnload(int& cancel, int) {
  cancel = 1;
  an1_Click();
}

// ------------------------------------------------------------ the grid

void qvz12::setCellForms() {
  grid_.setReadOnly(evaluated_);
  // A year-start cell takes 18 characters as typed; the preview's amount form
  // of a sum past ten thousand billion is longer and stands whole.
  for (auto* col : {&wb3, &wb7})
    col->forEach([&](ui::TextBox& b) { b.setMaxLength(evaluated_ ? 0 : kYearStartChars); });
  const ui::Alignment align = evaluated_ ? ui::Alignment::Right : ui::Alignment::Left;
  for (auto* col : {&wb4, &wb8}) col->forEach([&](ui::TextBox& b) { b.setAlignment(align); });
}

QString qvz12::cellText(int r, int column) const {
  if (!evaluated_) {
    switch (column) {
      case 1: return rows_.leftCaptions[r];
      case 2: return LeftRowNumber(r);
      case 3: return EditingAmount(rows_.leftYearStart[r]);
      case 4: return rows_.leftFormulas[r];
      case 5: return rows_.rightCaptions[r];
      case 6: return RightRowNumber(r);
      case 7: return EditingAmount(rows_.rightYearStart[r]);
      case 8: return rows_.rightFormulas[r];
    }
    return {};
  }
  auto amount = [](double x) { return common::IsZeroCents(x) ? QString() : PreviewAmount(x); };
  switch (column) {
    case 1: return rows_.leftCaptions[r];
    case 2: return LeftRowNumber(r);
    case 3: return amount(cols_.leftYearStart[r]);
    case 4: return amount(cols_.leftClosing[r]);
    case 5: return rows_.rightCaptions[r];
    case 6: return RightRowNumber(r);
    case 7: return amount(cols_.rightYearStart[r]);
    case 8: return amount(cols_.rightClosing[r]);
  }
  return {};
}

void qvz12::gd_Change() { showRows(); }

void qvz12::backToTop() {
  grid_.scrollToTop();  // a new value redraws through gd_Change
  showRows();
}

// A formula longer than its cell shows whole as the cell's tooltip while the
// formulas are edited.
void qvz12::showRows() {
  grid_.show();
  for (int d = 1; d <= kGridRows; ++d)
    for (ui::TextBox* cell : {&wb4(d), &wb8(d)}) cell->setToolTip(evaluated_ ? QString() : cell->text());
}

// ------------------------------------------------------------ editing

void qvz12::storeCaptions(bool left) {
  if (evaluated_) return;
  auto& col = left ? wb1 : wb5;
  BalanceTexts& captions = left ? rows_.leftCaptions : rows_.rightCaptions;
  for (int d = 1; d <= kGridRows; ++d) captions[dataRow(d)] = TrimEnd(col(d).text());
  // The headings and totals keep the captions of the file.
  const BalanceSheetRows stored = LoadBalanceSheetRows(s_.files);
  for (int r = 1; r <= kBalanceRows; ++r) {
    if (IsLeftFixedCaption(r)) rows_.leftCaptions[r] = stored.leftCaptions[r];
    if (IsRightFixedCaption(r)) rows_.rightCaptions[r] = stored.rightCaptions[r];
  }
  for (int r : {39, 40}) rows_.leftCaptions[r] = rows_.rightCaptions[r] = QString();
  backToTop();
}

void qvz12::storeYearStarts(bool left) {
  if (evaluated_) return;
  auto& col = left ? wb3 : wb7;
  BalanceAmounts& amounts = left ? rows_.leftYearStart : rows_.rightYearStart;
  // A cell the user left as shown keeps its amount: a sum past ten thousand
  // billion is beyond what a typed number may be, and would read as 0.
  for (int d = 1; d <= kGridRows; ++d) {
    double& amount = amounts[dataRow(d)];
    const QString text = col(d).text();
    const bool asShown = std::isfinite(amount) && text == EditingAmount(amount);
    amount = common::RoundCents(asShown ? amount : common::LeadingNumber(text));
  }
  for (int r = 1; r <= kBalanceArrayRows; ++r)
    if (left ? IsLeftFixedRow(r) : IsRightFixedRow(r)) amounts[r] = 0;
  backToTop();
}

void qvz12::storeFormulas(bool left) {
  if (evaluated_) return;
  auto& col = left ? wb4 : wb8;
  BalanceTexts& formulas = left ? rows_.leftFormulas : rows_.rightFormulas;
  for (int d = 1; d <= kGridRows; ++d) formulas[dataRow(d)] = col(d).text().trimmed();
  for (int r = 1; r <= kBalanceArrayRows; ++r)
    if (left ? IsLeftFixedRow(r) : IsRightFixedRow(r)) formulas[r].clear();
  backToTop();
}

void qvz12::wb1_LostFocus(int) { storeCaptions(true); }
void qvz12::wb5_LostFocus(int) { storeCaptions(false); }
void qvz12::wb3_LostFocus(int) { storeYearStarts(true); }
void qvz12::wb7_LostFocus(int) { storeYearStarts(false); }
void qvz12::wb4_LostFocus(int) { storeFormulas(true); }
void qvz12::wb8_LostFocus(int) { storeFormulas(false); }

void qvz12::cell_KeyDown(int, int& keyCode, int) {
  if (keyCode == kReturn) an3.SetFocus();
}
void qvz12::wb11_LostFocus() { rows_.signatories[0] = wb11.text().trimmed(); }
void qvz12::wb12_LostFocus() { rows_.signatories[1] = wb12.text().trimmed(); }
void qvz12::wb13_LostFocus() { rows_.signatories[2] = wb13.text().trimmed(); }
void qvz12::wb14_LostFocus() { rows_.signatories[3] = wb14.text().trimmed(); }

// ------------------------------------------------------------ preview, print, exit

void qvz12::evaluate() {
  evaluated_ = true;
  bq15.setVisible(false);
  bqHelp.setVisible(false);
  BalanceSheetInput in;
  in.leftFormulas = rows_.leftFormulas;
  in.rightFormulas = rows_.rightFormulas;
  in.leftYearStart = rows_.leftYearStart;
  in.rightYearStart = rows_.rightYearStart;
  cols_ = EvaluateBalanceSheet(in, leaves_);
  rows_.leftYearStart = cols_.leftYearStart;
  rows_.rightYearStart = cols_.rightYearStart;
  setCellForms();
  backToTop();
}

void qvz12::an3_Click() {
  if (!evaluated_) evaluate();
}

void qvz12::an2_Click() {
  if (!evaluated_) evaluate();
  if (!s_.dialogs.confirm(QStringLiteral("确实要打印吗？"), QStringLiteral("资产负债表"),
                          ui::MsgButtons::YesNo, 2))
    return;
  for (int r = 1; r < kBalanceRows; ++r) {
    rows_.leftCaptions[r] = IndentedCaption(rows_.leftCaptions[r]);
    rows_.rightCaptions[r] = IndentedCaption(rows_.rightCaptions[r]);
  }
  BalanceSheetPrint p;
  p.companyName = s_.st.companyName;
  p.year = s_.st.acctYear;
  p.month = s_.st.acctMonth;
  p.monthEndDay = monthEndDay_;
  p.leftCaptions = rows_.leftCaptions;
  p.rightCaptions = rows_.rightCaptions;
  for (int r = 1; r <= kBalanceRows; ++r) {
    p.leftNumbers[r] = LeftRowNumber(r);
    p.rightNumbers[r] = RightRowNumber(r);
  }
  p.leftYearStart = cols_.leftYearStart;
  p.leftClosing = cols_.leftClosing;
  p.rightYearStart = cols_.rightYearStart;
  p.rightClosing = cols_.rightClosing;
  p.signatories = rows_.signatories;
  auto canvas = s_.printer.startJob(QStringLiteral("资产负债表"));
  PrintBalanceSheet(*canvas, p);
}

void qvz12::an1_Click() {
  if (!evaluated_) {
    bq15.setVisible(false);
    bqHelp.setVisible(false);
  }
  for (int r = 1; r <= kBalanceArrayRows; ++r) {
    if (IsLeftFixedRow(r)) rows_.leftYearStart[r] = 0;
    if (IsRightFixedRow(r)) rows_.rightYearStart[r] = 0;
  }
  // Rows 1..38 and the signatories in records 1..4: one write. A past
  // month is open for reading only: nothing is written.
  if (s_.st.acctViewingPast != -1) SaveBalanceSheetRows(s_.files, rows_);
  rows_ = {};
  cols_ = {};
  leaves_ = {};
  grid_.clearCells();
  ui::ReturnToMainForm(*this);
}


}  // namespace vz::ledger
