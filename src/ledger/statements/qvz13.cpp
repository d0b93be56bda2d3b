/*
 * Shows the income statement of the month in use. Each row's this-month box takes an account
 * formula until the sheet is evaluated, and the row captions can be edited under fixed rules.
 * Form_Activate reloads formulas, captions and signatories from the files along with the month's
 * accounts, and the LostFocus handlers copy typed text into formulas_, captions_ and names_.
 * Preview or print evaluates the stored formulas once per activation into cols_, locks the boxes
 * and shows the amounts. Exit writes the three stored lists back unless acctViewingPast is -1,
 * blanks the amount boxes and returns to the main window.
 */
#include "ledger/statements/qvz13.h"

#include "common/Amounts.h"
#include "common/Numbers.h"
#include "ledger/statements/StatementPrint.h"
#include "session/Session.h"
#include "ui/StyledParts.h"
#include "ui/WindowKit.h"

namespace vz::ledger {

namespace style = ui::style;
using ui::Font;

namespace {

// The window's layout is kept in its designed proportions, in pixels of
// 12 twips.
constexpr int px(int twips) { return twips / 12; }

constexpr int kFormWidth = 1000;
constexpr int kFormHeight = 720;
constexpr int kReturn = 13;
constexpr int kBandHeight = style::BannerHeight;

const Font kCellFont{QStringLiteral("宋体"), 10.5};
const Font kNumberFont{ui::FixedFontName, 10.5};
const Font kHeadFont{QStringLiteral("宋体"), 10.5, true};

QString Blanks(int n) { return QString(n, u' '); }

// Rows whose captions start with two characters the user may not change: IncomeCaptionRule puts
// the kept ones back.
bool IsPlusMinusRow(int r) {
  return r == 2 || r == 6 || r == 7 || r == 10 || r == 13 || r == 14 || r == 16;
}
// Rows whose captions IncomeCaptionRule always re-indents by eleven blanks.
bool IsItemRow(int r) { return r == 3 || r == 4 || r == 8 || r == 11 || r == 12; }

}  // namespace

// Total rows always keep the stored caption. Example for a plus/minus row: kept "  ABold" and
// typed "XYnew" have different first two characters after trimming, so the result is seven blanks
// + "AB" + "new". Other rows keep the typed text as it stands.
QString IncomeCaptionRule(int row, const QString& typed, const QString& kept) {
  if (IsIncomeTotalRow(row)) return kept;
  if (IsPlusMinusRow(row)) {
    const QString t = typed.trimmed();
    const QString s = kept.trimmed();
    // When the prefixes match, the typed text is returned untouched, leading blanks included. Only
    // the text after the trimmed typed text's own first two characters is carried over.
    if (t.left(2) != s.left(2)) return Blanks(7) + s.left(2) + t.mid(2);
    return typed;
  }
  if (IsItemRow(row)) return Blanks(11) + typed.trimmed();
  return typed;
}

qvz13::qvz13(Session& s) : Form(QStringLiteral("qvz13")), s_(s) {
  setCaption(QStringLiteral("会计账务管理"));
  move(0, 0, kFormWidth, kFormHeight);
  setBackColor(style::Face);
  fm1.move(0, 0, kFormWidth, kFormHeight);
  fm1.setBackColor(style::Face);
  fm1.setBorder(false);

  // Title, company, date and unit on the band.
  style::PlaceWindowBanner(fm1Band, fm1Rule, bq1, kFormWidth, QStringLiteral("损 益 表"));
  style::PlaceBannerLine(bq2, style::BannerLineLeft, 76, style::TextFont, style::BannerSubtext,
                         QStringLiteral("编制单位:"));
  style::PlaceBannerLine(bq3, style::BannerLineLeft + 78, px(2895) + 60, style::CompanyFont, style::BannerText);
  style::PlaceBannerLine(bq4, px(4040), 200, style::TextFont, style::BannerText);
  style::PlaceBannerLine(bq5, px(7800), 120, style::TextFont, style::BannerSubtext,
                     QStringLiteral("单位:元"));

  const int top0 = kBandHeight + 14;
  const int headTop = top0;
  // Rows start one row pitch, px(360) = 30 pixels, below the heads.
  const int rowTop = top0 + px(1560 - 1200);
  // Captions left, row numbers centred, amounts right. This month's head
  // stands as its amounts in both modes: over the formulas too, which stand
  // left while they are edited.
  struct Head {
    ui::Label* l;
    int x, w;
    const char* text;
    ui::Alignment align;
  } heads[] = {{&bq6, 240, 4095, "         项   目", ui::Alignment::Left},
               {&bq7, 4320, 495, "行次", ui::Alignment::Center},
               {&bq8, 4800, 2055, "    本月数", ui::Alignment::Right},
               {&bq9, 6840, 2055, "    累计数", ui::Alignment::Right}};
  for (const Head& h : heads)
    style::PlaceGridHead(*h.l, px(h.x), headTop, px(h.w), 24, h.align, QString::fromUtf8(h.text),
                         kHeadFont);
  for (int r = 1; r <= kIncomeRows; ++r) {
    // Integer division truncates: each row advances 30 pixels while its boxes are px(375) = 31
    // high, so neighbouring rows overlap by one pixel.
    const int y = rowTop + px(360) * (r - 1);
    const int h = px(375);
    wb5(r).move(px(240), y, px(4095), h);
    wb5(r).setFont(kCellFont);
    wb5(r).setMaxLength(60);
    wb5(r).setText(DesignIncomeCaption(r));
    // The row number is a fixed caption, never typed or read back.
    style::PlaceGridCell(wb4(r), px(4320), y + 4, px(495), h - 4, ui::Alignment::Center, kNumberFont);
    wb4(r).setForeColor(style::Muted);
    wb4(r).setTransparent(true);
    wb4(r).setCaption(QStringLiteral(" ") + QString::number(r));
    wb1(r).move(px(4800), y, px(2055), h);
    wb1(r).setFont(kNumberFont);
    wb1(r).setMaxLength(60);
    wb2(r).move(px(6840), y, px(2055), h);
    wb2(r).setFont(kNumberFont);
    wb2(r).setAlignment(ui::Alignment::Right);
    // The year-to-date box is written only by showAmounts and cleared on activation and exit, so
    // it is never typed into.
    wb2(r).setLocked(true);
    wb2(r).setTabStop(false);
    // An amount (or formula) wider than its cell shows narrowed, whole.
    for (ui::TextBox* b : {&wb1(r), &wb2(r)}) b->setNarrowToFit(true);
  }

  bq15.move(px(9000), rowTop, px(2655) - 10, px(3015) + 60);
  bq15.setFont(style::HintFont);
  bq15.setForeColor(style::Text);
  bq15.setWordWrap(true);
  bq15.setTransparent(true);
  bq15.setCaption(QStringLiteral("  可在本页进行如下操作：") + Blanks(4) +
                  QStringLiteral("1.在“本月数”相应行次输入一级账户的编码,在所需贷方发生额账户前加+号,"
                                 "借方发生额账户前加-(减)号,中间不能留空；若需要二级账户数据，"
                                 "则在二级编码的+或-号前加小数点。") +
                  Blanks(10) +
                  QStringLiteral("2.本月数与累计数由定义账户的本月发生额及累计发生额确定.") +
                  Blanks(19) + QStringLiteral("3.\"加\"、\"减\"项目名称可以修改（加减栏不可改）。"));

  struct Btn {
    ui::CommandButton* b;
    const char* caption;
    int y;
  } btns[] = {{&an3, " 预 览", 6960}, {&an2, "打 印", 7320}, {&an1, "退 出", 7680}};
  for (const Btn& b : btns) {
    // rowTop + 30 * 11 is the twelfth row's top. (y - 6960) / 8 puts 预 览 there, 打 印 45 pixels
    // lower and 退 出 90 pixels lower.
    b.b->move(px(9600) - 20, rowTop + px(360) * 11 + (b.y - 6960) / 8, px(975) + 40, 36);
    b.b->setFont(style::ButtonFont);
    b.b->setCaption(QString::fromUtf8(b.caption));
  }

  struct Sig {
    ui::Label* l;
    ui::TextBox* b;
    const char* caption;
    int lx, bx;
  } sigs[] = {{&Label1, &wb11, "单位负责人:", 360, 1440},
              {&Label2, &wb12, "财务负责人:", 2520, 3600},
              {&Label3, &wb13, "复核:", 4920, 5400},
              {&Label4, &wb14, "制表:", 6960, 7440}};
  // px(7920 - 1200) is 560, so the signatures stand 590 pixels below top0.
  const int sigTop = top0 + px(7920 - 1200) + 30;
  int sx = px(240);
  for (const Sig& g : sigs) {
    // The two longer captions get 92 pixels, the others 44. Each step advances label + 110-pixel
    // box + 40-pixel gap, so the labels start at 20, 262, 504 and 698.
    const int labelWidth = g.lx == 360 || g.lx == 2520 ? 92 : 44;
    g.l->move(sx, sigTop + 1, labelWidth, 24);
    g.l->setFont(style::TextFont);
    g.l->setTransparent(true);
    g.l->setCaption(QString::fromUtf8(g.caption));
    g.b->move(sx + labelWidth, sigTop, 110, 26);
    sx += labelWidth + 110 + 40;
    g.b->setFont(kCellFont);
    g.b->setMaxLength(15);
  }

  on(wb1.LostFocus, &qvz13::wb1_LostFocus);
  on(wb5.LostFocus, &qvz13::wb5_LostFocus);
  on(wb1.KeyDown, &qvz13::row_KeyDown);
  on(wb5.KeyDown, &qvz13::row_KeyDown);
  for (ui::TextBox* box : {&wb11, &wb12, &wb13, &wb14})
    box->KeyDown = [this, box](int& keyCode, int) { signersEnter_.key(*box, keyCode); };
  on(wb11.LostFocus, &qvz13::wb11_LostFocus);
  on(wb12.LostFocus, &qvz13::wb12_LostFocus);
  on(wb13.LostFocus, &qvz13::wb13_LostFocus);
  on(wb14.LostFocus, &qvz13::wb14_LostFocus);
  on(an3.Click, &qvz13::an3_Click);
  on(an2.Click, &qvz13::an2_Click);
  on(an1.Click, &qvz13::an1_Click);
}

void qvz13::Form_Activate() {
  auto& st = s_.st;
  for (int r = 1; r <= kIncomeRows; ++r) {
    wb1(r).setText(QString());
    wb2(r).setText(QString());
  }
  cols_ = {};
  evaluated_ = false;
  bq3.setCaption(st.companyName);
  bq4.setCaption(common::SignPlaceText(st.acctYear) + QStringLiteral(" 年") +
                 common::SignPlaceText(st.acctMonth) + QStringLiteral("月"));
  const IncomeStatementRows rows = LoadIncomeStatementRows(s_.files);
  formulas_ = rows.formulas;
  // Until the captions were first saved the boxes keep the design captions
  // (or those they showed when the window was last left).
  if (rows.captionsSaved)
    for (int r = 1; r <= kIncomeRows; ++r) wb5(r).setText(rows.captions[r]);
  // captions_ comes from the boxes, so before any save it holds the design captions set in the
  // constructor.
  for (int r = 1; r <= kIncomeRows; ++r) captions_[r] = wb5(r).text();
  bq15.setVisible(true);
  // evaluated_ is false here, so the caption and formula boxes are unlocked and left-aligned for
  // editing.
  setBoxForms();
  for (int r = 1; r <= kIncomeRows; ++r) {
    wb1(r).setText(formulas_[r]);
    wb5(r).setText(captions_[r]);
  }
  accounts_ = IncomeAccounts(LoadMonthAccounts(s_.files, st.accountNextRec));
  names_ = rows.signatories;
  wb11.setText(names_[0]);
  wb12.setText(names_[1]);
  wb13.setText(names_[2]);
  wb14.setText(names_[3]);
}

// Closing is always cancelled and routed through the exit button, so the same save path runs.
void qvz13::Form_QueryUnload(int& cancel, int) {
  cancel = 1;
  an1_Click();
}

void qvz13::setBoxForms() {
  for (int r = 1; r <= kIncomeRows; ++r) {
    wb1(r).setLocked(evaluated_);
    wb5(r).setLocked(evaluated_);
    wb1(r).setAlignment(evaluated_ ? ui::Alignment::Right : ui::Alignment::Left);
    const ui::Color back = evaluated_ ? style::Panel : ui::Colors::White;
    wb1(r).setBackColor(back);
    wb5(r).setBackColor(back);
    wb2(r).setBackColor(evaluated_ ? style::Panel : style::Tint);
  }
}

// Every row is read back, not only the box that lost focus. In preview the boxes hold amounts,
// which must not overwrite the formulas.
void qvz13::wb1_LostFocus(int) {
  if (evaluated_) return;
  for (int r = 1; r <= kIncomeRows; ++r) formulas_[r] = wb1(r).text().trimmed();
}

// The rule compares each box against captions_ before it is refreshed, so captions_ must be
// updated only after the loop.
void qvz13::wb5_LostFocus(int) {
  if (evaluated_) return;
  for (int r = 1; r <= kIncomeRows; ++r) {
    const QString text = IncomeCaptionRule(r, wb5(r).text(), captions_[r]);
    if (text != wb5(r).text()) wb5(r).setText(text);
  }
  for (int r = 1; r <= kIncomeRows; ++r) captions_[r] = wb5(r).text();
}

void qvz13::row_KeyDown(int, int& keyCode, int) {
  if (keyCode == kReturn) an3.SetFocus();
}
void qvz13::wb11_LostFocus() { names_[0] = wb11.text().trimmed(); }
void qvz13::wb12_LostFocus() { names_[1] = wb12.text().trimmed(); }
void qvz13::wb13_LostFocus() { names_[2] = wb13.text().trimmed(); }
void qvz13::wb14_LostFocus() { names_[3] = wb14.text().trimmed(); }

void qvz13::evaluate() {
  evaluated_ = true;
  // Evaluation works on the stored formulas_, not on the box texts.
  cols_ = EvaluateIncomeStatement(formulas_, accounts_, s_.st.level1CodeLength);
  bq15.setVisible(false);
  setBoxForms();
  showAmounts();
}

void qvz13::showAmounts() {
  for (int r = 1; r <= kIncomeRows; ++r) {
    // Zero-cent amounts show blank, and the others are formatted to a width of 20.
    wb1(r).setText(common::IsZeroCents(cols_.month[r]) ? QString()
                                                       : common::AmountInWidth(cols_.month[r], 20));
    wb2(r).setText(common::IsZeroCents(cols_.yearToDate[r])
                       ? QString()
                       : common::AmountInWidth(cols_.yearToDate[r], 20));
  }
}

void qvz13::an3_Click() {
  // A second preview does nothing, so cols_ is computed at most once per activation.
  if (evaluated_) return;
  evaluate();
  // The caption boxes get back the stored captions, the same ones print uses.
  for (int r = 1; r <= kIncomeRows; ++r) wb5(r).setText(captions_[r]);
}

void qvz13::an2_Click() {
  if (!evaluated_) evaluate();
  if (!s_.dialogs.confirm(QStringLiteral("确实要打印吗？"), QStringLiteral("损益表"),
                          ui::MsgButtons::YesNo, 2))
    return;
  IncomeStatementPrint p;
  p.companyName = s_.st.companyName;
  p.year = s_.st.acctYear;
  p.month = s_.st.acctMonth;
  // Print takes captions_, not the box texts.
  p.captions = captions_;
  p.thisMonth = cols_.month;
  p.yearToDate = cols_.yearToDate;
  p.signatories = names_;
  auto canvas = s_.printer.startJob(QStringLiteral("损益表"));
  PrintIncomeStatement(*canvas, p);
}

void qvz13::an1_Click() {
  // Formulas, captions, signatories and the captions mark: one write. A
  // past month is open for reading only: nothing is written.
  if (s_.st.acctViewingPast != -1) SaveIncomeStatementRows(s_.files, formulas_, captions_, names_);
  // The caption boxes are not cleared here, so the next activation can fall back to them if no
  // captions were saved.
  for (int r = 1; r <= kIncomeRows; ++r) {
    wb1(r).setText(QString());
    wb2(r).setText(QString());
  }
  formulas_ = {};
  cols_ = {};
  accounts_ = {};
  ui::ReturnToMainForm(*this);
}


}  // namespace vz::ledger
