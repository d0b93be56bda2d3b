#include "ledger/accounts/qvz3.h"

#include "common/Amounts.h"
#include "common/Numbers.h"
#include "common/TypedAmount.h"
#include "ledger/accounts/ChartFile.h"
#include "session/Session.h"
#include "store/Gbk.h"
#include "store/MenuCodes.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "ui/StyledParts.h"


namespace vz::ledger {

namespace {

using ui::Font;
namespace style = ui::style;

// The list and the amount cells line up by blanks: a CJK face whose Latin
// letters, digits and blanks are exactly half as wide as a Chinese character.
const Font kListFont{QStringLiteral("Noto Sans Mono CJK SC"), 10.5};
const Font& kTextFont = style::TextFont;
const Font kBoxFont{QStringLiteral("Noto Sans Mono CJK SC"), 10.5};
const Font& kHeadFont = style::CompanyFont;
const Font& kTitleFont = style::WindowTitleFont;
const Font kSmallFont{QStringLiteral("宋体"), 8};
constexpr ui::Color kStatusColor = style::StatusRed;
constexpr ui::Color kHelpColor = style::Text;
constexpr ui::Color kLockedCell = style::Tint;

constexpr int kFormWidth = 1000;
constexpr int kFormHeight = 680;
constexpr int kGridRows = 10;

const QString kPastMonth = QStringLiteral("   以前月份只能查阅，不能修改。");

QString Blanks(int n) { return QString(std::max(n, 0), u' '); }

using common::AmountBoxText;

// The status-line message of a refused code or addition; none for Ok and
// for an empty code.
QString RefusalText(AddCheck check) {
  switch (check) {
    case AddCheck::WrongLength: return QStringLiteral("   编码位数错");
    case AddCheck::NotDigits: return QStringLiteral("   编码只能由数字组成");
    case AddCheck::Duplicate: return QStringLiteral("   已有相同编码");
    case AddCheck::ParentMissing: return QStringLiteral("   上级账户未创建");
    case AddCheck::ParentUsed: return QStringLiteral("   上级账户已使用,不能建此下级账户。");
    case AddCheck::ChartFull: return QStringLiteral("   账户已达3800个，不能再增加。");
    case AddCheck::Ok:
    case AddCheck::Empty: break;
  }
  return {};
}

// Status messages of the account screen begin with three blanks, those of
// the grid with four.
const QString kStatusIndent = QStringLiteral("   ");
const QString kGridIndent = QStringLiteral("    ");

// A typed amount and the status-line note for what was wrong with its text.
struct TypedAmount {
  double value = 0;
  QString problem;  // empty for a plain amount or an empty text
};

TypedAmount ReadTypedAmount(const QString& text, const QString& indent) {
  const common::TypedAmount typed = common::ReadTypedAmount(text);
  return {typed.value, typed.plain() ? QString() : indent + common::AmountProblemText(typed.problem)};
}

// The period at the top right of a frame, on its band: year, "年", month, "月".
void PlaceYearMonth(ui::Label& year, ui::Label& yearUnit, ui::Label& month, ui::Label& monthUnit,
                    int top) {
  style::PlaceOnBand(year, 774, top, 44, 24, kTextFont, style::BannerText);
  style::PlaceOnBand(yearUnit, 820, top, 20, 24, kTextFont, style::BannerSubtext,
                     QStringLiteral("年"));
  style::PlaceOnBand(month, 842, top, 26, 24, kTextFont, style::BannerText);
  style::PlaceOnBand(monthUnit, 870, top, 20, 24, kTextFont, style::BannerSubtext,
                     QStringLiteral("月"));
  for (ui::Label* l : {&year, &month}) {
    l->setAlignment(ui::Alignment::Right);
    l->setFontBold(true);
  }
}

}  // namespace

void RegisterAccountForms(Session& s) { s.forms.make<qvz3>(s); }

qvz3::qvz3(Session& s) : Form("qvz3"), s_(s), chart_(4) {
  setCaption(QStringLiteral("会计账务管理"));
  move(0, 0, kFormWidth, kFormHeight);
  setCentred(true);
  setBackColor(style::Face);

  // ---- fm1: the account screen -----------------------------------------
  for (ui::Frame* f : {&fm1, &Fm2}) {
    f->move(0, 0, kFormWidth, kFormHeight);
    f->setBorder(false);
    f->setBackColor(style::Face);
    f->setVisible(false);
  }
  // The company and the period on a band, as the main window's banner.
  style::PlaceBanner(fm1Band, fm1Rule, kFormWidth, 46);
  style::PlaceOnBand(bq8, 24, 9, 520, 28, kHeadFont, style::BannerText);
  style::PlaceOnBand(Label1, 700, 11, 74, 24, kTextFont, style::BannerSubtext,
                     QStringLiteral("核算期："));
  Label1.setAlignment(ui::Alignment::Right);
  PlaceYearMonth(bb2, bb19, bb3, bb20, 11);
  bq9.move(24, 53, 580, 22);
  bq9.setFont(kTextFont);
  bq9.setForeColor(style::Heading);
  Li1.move(24, 76, 584, 568);
  Li1.setFont(kListFont);
  Li1.setToolTip(QStringLiteral("双击确认"));
  Li1.setClickOnArrowKeys(false);

  bq1.move(632, 76, 344, 124);
  bq1.setFont(kTextFont);
  bq1.setWordWrap(true);
  bq1.setForeColor(kHelpColor);

  const int labelX = 632, boxX = 750;
  struct Row {
    ui::Label* label;
    ui::TextBox* box;
    const char16_t* caption;
    int top;
    int width;
  } rows[] = {
      {&bq3, &wb2, u"账户编码", 214, 130},     {&bq2, &wb1, u"账户名称", 250, 226},
      {&bq4, &wb3, u"月初借方余额", 296, 160}, {&bq6, &wb4, u"月初贷方余额", 332, 160},
      {&bq10, &wb5, u"累计借方发生额 ", 368, 160}, {&bq11, &wb6, u"累计贷方发生额", 404, 160},
  };
  for (const Row& r : rows) {
    r.label->move(labelX, r.top + 4, boxX - labelX - 4, 24);
    r.label->setFont(kTextFont);
    r.label->setCaption(QString::fromUtf16(r.caption));
    r.box->move(boxX, r.top, r.width, 28);
    r.box->setFont(kBoxFont);
  }
  wb2.setMaxLength(8);
  wb2.setToolTip(QStringLiteral("输入编码后按回车键确认"));
  wb1.setMaxLength(kAccountNameChars);
  wb1.setToolTip(QStringLiteral("名称最长为11个汉字"));
  for (ui::TextBox* b : {&wb3, &wb4, &wb5, &wb6}) b->setAlignment(ui::Alignment::Right);

  dx1.move(labelX, 298, 330, 26);
  dx2.move(labelX, 334, 330, 26);
  for (ui::CheckBox* c : {&dx1, &dx2}) {
    c->setFont(kTextFont);
    c->setBackColor(style::Face);
  }
  df3.move(labelX, 452, 344, 24);
  df4.move(labelX, 478, 344, 24);
  for (ui::Label* l : {&df3, &df4}) l->setFont(kListFont);
  df4.setCaption(QStringLiteral("★ 费用损益类账户管理"));

  bq5.move(labelX, 510, 344, 48);
  bq5.setFont(kTextFont);
  bq5.setWordWrap(true);
  bq5.setForeColor(kStatusColor);

  an1.move(labelX, 566, 104, 34);
  an1.setCaption(QStringLiteral("保 存"));
  an4.move(labelX + 116, 566, 104, 34);
  an4.setCaption(QStringLiteral("删 除"));
  an3.move(labelX + 232, 566, 104, 34);
  an3.setCaption(QStringLiteral("退 出"));
  dy1.move(labelX, 612, 140, 32);
  dy1.setCaption(QStringLiteral("打印科目表"));
  for (ui::CommandButton* b : {&an1, &an4, &an3, &dy1}) b->setFont(kTextFont);

  on(Li1.Click, &qvz3::Li1_Click);
  on(Li1.KeyDown, &qvz3::Li1_KeyDown);
  on(Li1.GotFocus, &qvz3::Li1_GotFocus);
  on(wb2.KeyDown, &qvz3::wb2_KeyDown);
  on(wb2.LostFocus, &qvz3::wb2_LostFocus);
  on(wb1.KeyDown, &qvz3::wb1_KeyDown);
  on(wb1.LostFocus, &qvz3::wb1_LostFocus);
  on(wb3.KeyDown, &qvz3::wb3_KeyDown);
  on(wb4.KeyDown, &qvz3::wb4_KeyDown);
  on(wb5.KeyDown, &qvz3::wb5_KeyDown);
  on(wb6.KeyDown, &qvz3::wb6_KeyDown);
  on(wb3.LostFocus, &qvz3::wb3_LostFocus);
  on(wb4.LostFocus, &qvz3::wb4_LostFocus);
  on(wb5.LostFocus, &qvz3::wb5_LostFocus);
  on(wb6.LostFocus, &qvz3::wb6_LostFocus);
  on(dx1.Click, &qvz3::dx1_Click);
  on(dx2.Click, &qvz3::dx2_Click);
  on(an1.Click, &qvz3::an1_Click);
  on(an3.Click, &qvz3::an3_Click);
  on(an4.Click, &qvz3::an4_Click);
  on(dy1.Click, &qvz3::dy1_Click);

  // ---- Fm2: the units and items grid -------------------------------------
  // The title, the company and the period on a band.
  style::PlaceBanner(Fm2Band, Fm2Rule, kFormWidth, 92);
  style::PlaceOnBand(wf13, 0, 10, kFormWidth, 34, kTitleFont, style::BannerText);
  wf13.setAlignment(ui::Alignment::Center);
  style::PlaceOnBand(wf11, 20, 56, 480, 24, kHeadFont, style::BannerText);
  PlaceYearMonth(wf9, Label6, wf10, Label7, 56);
  for (ui::Label* l : {&wf1, &wf2, &wf3, &wf4, &wf5, &wf6}) {
    l->setFont(kSmallFont);
    l->setWordWrap(true);
  }
  for (int c = 1; c <= 6; ++c)
    gridColumn(c).forEach([](ui::TextBox& b) { b.setFont(kBoxFont); });
  we1.forEach([](ui::TextBox& b) { b.setMaxLength(4); });
  we3.forEach([](ui::TextBox& b) { b.setAlignment(ui::Alignment::Right); });
  gd.setMin(kGridRows);
  gd.setMax(kGridRows);
  gd.setValue(kGridRows);
  gd.setSmallChange(1);
  gd.setLargeChange(kGridRows);
  wf7.setCaption(QStringLiteral("合 计"));
  wf7.setAlignment(ui::Alignment::Right);
  wf7.setFont(kTextFont);
  wf8.setFont(kBoxFont);
  wf8.setAlignment(ui::Alignment::Right);
  wf12.move(20, 490, 600, 24);
  wf12.setFont(kTextFont);
  wf12.setForeColor(kStatusColor);
  wf14.move(20, 520, 600, 24);
  wf14.setFont(kTextFont);
  wf14.setForeColor(kHelpColor);
  wf14.setCaption(QStringLiteral("注：在相应栏输入、删除或修改。"));
  wf15.move(712, 112, 266, 24);
  wf15.setFont(kTextFont);
  wf15.setCaption(QStringLiteral(" 管理账户编码列表："));
  Li4.move(712, 140, 266, 302);
  Li4.setFont(kListFont);
  an5.move(840, 600, 120, 34);
  an5.setCaption(QStringLiteral(" 退 出"));
  an5.setFont(kTextFont);
  layoutGrid(true);

  on(gd.Change, &qvz3::gd_Change);
  on(we1.KeyDown, &qvz3::we1_KeyDown);
  on(we2.KeyDown, &qvz3::we2_KeyDown);
  on(we3.KeyDown, &qvz3::we3_KeyDown);
  on(we4.KeyDown, &qvz3::we4_KeyDown);
  on(we5.KeyDown, &qvz3::we5_KeyDown);
  on(we6.KeyDown, &qvz3::we6_KeyDown);
  on(we1.LostFocus, &qvz3::we1_LostFocus);
  on(we2.LostFocus, &qvz3::we2_LostFocus);
  on(we3.LostFocus, &qvz3::we3_LostFocus);
  on(we4.LostFocus, &qvz3::we4_LostFocus);
  on(we5.LostFocus, &qvz3::we5_LostFocus);
  on(we6.LostFocus, &qvz3::we6_LostFocus);
  on(an5.Click, &qvz3::an5_Click);

  // Tab order: the list, the boxes top to bottom, the buttons; then the grid
  // row by row.
  std::vector<ui::Control*> order = {&Li1, &wb2, &wb1, &wb3, &wb4, &wb5, &wb6, &dx1, &dx2,
                                     &an1, &an4, &an3, &dy1};
  for (int k = 1; k <= kGridRows; ++k)
    for (int c = 1; c <= 6; ++c) order.push_back(&gridColumn(c)(k));
  order.push_back(&gd);
  order.push_back(&Li4);
  order.push_back(&an5);
  setTabOrder(order);

  // Every label stands on the face or the band without a back of its own.
  for (ui::Control* c : controls())
    if (c->kind() == ui::Kind::Label) static_cast<ui::Label*>(c)->setTransparent(true);
}

// ===================================================================== modes

int qvz3::mode() const { return s_.st.menuCode; }

bool qvz3::viewingPast() const { return s_.st.acctViewingPast == -1; }

bool qvz3::openingBoxesTake() const { return s_.st.acctMonthIndex == 1 && !viewingPast(); }

bool qvz3::priorBoxesTake() const { return s_.st.acctMonth != 1; }

void qvz3::Form_Activate() {
  switch (mode()) {
    case store::MenuAccountEdit:
    case store::MenuOpeningBalances:
    case store::MenuJournalFlags:
    case store::MenuManagementFlags:
      activateList(mode());
      break;
    case store::MenuManagementUnits:
    case store::MenuManagementItems:
      activateGrid(mode());
      break;
    default:
      break;
  }
}

void qvz3::Form_QueryUnload(int& cancel, int unloadMode) {
  (void)unloadMode;
  cancel = 1;
  if (fm1.visible())
    an3_Click();
  else if (Fm2.visible())
    an5_Click();
  else
    Hide();
}

// ============================================================ account list

void qvz3::loadChart() {
  const int level1 = s_.st.level1CodeLength > 0 ? s_.st.level1CodeLength : 4;
  chart_ = LoadChart(s_.files, s_.st.accountNextRec, level1);
}

void qvz3::hideModeControls() {
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &bq4, &bq6, &bq10, &bq11, &wb3, &wb4, &wb5, &wb6, &dx1, &dx2, &df3, &df4, &an4, &dy1})
    c->setVisible(false);
}

void qvz3::showAmountBoxes(bool opening, bool prior) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&bq4, &bq6, &wb3, &wb4})
    c->setVisible(opening);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&bq10, &bq11, &wb5, &wb6})
    c->setVisible(prior);
}

void qvz3::activateList(int code) {
  const store::SharedState& st = s_.st;
  Fm2.setVisible(false);
  hideModeControls();
  Li1.clear();
  entries_.clear();
  pickedIndex_ = -1;
  accountPicked_ = false;
  balancesChanged_ = false;
  amountCase_ = AmountCase::None;
  clearTyped();
  bb2.setCaption(QString::number(st.acctYear));
  bb3.setCaption(QString::number(st.acctMonth));
  bq8.setCaption(st.companyName);
  setStatus(QStringLiteral(" "));
  // Each mode sets its own hints; none stays from an earlier mode.
  bq9.setCaption(QString());
  bq1.setCaption(QString());
  loadChart();
  fm1.setVisible(true);
  // The code and name boxes take input only where accounts are added and
  // renamed; elsewhere they show the picked account.
  wb2.setLocked(code != store::MenuAccountEdit);
  wb1.setLocked(code != store::MenuAccountEdit);
  const bool past = viewingPast();
  for (ui::TextBox* b : {&wb3, &wb4, &wb5, &wb6}) b->setLocked(past);

  // 退 出 stands beside 保 存, or beside 删 除 where that is offered.
  an3.move(an1.left() + (code == store::MenuAccountEdit ? 232 : 116), an1.top());
  switch (code) {
    case store::MenuAccountEdit:
      an4.setVisible(true);
      dy1.setVisible(true);
      bq9.setCaption(QStringLiteral("点击列表科目可以修改或删除："));
      for (int i = 0; i < chart_.size(); ++i) entries_.push_back(i);
      bq1.setCaption(QStringLiteral(
          "    会计科目设置分为一级科目与二、三级科目，一级科目编码按财政部门规定的四位编码，"
          "二级科目为2位编码（前面加所属科目4位编码后为6位编码）,三级科目为2位编码（前面加所属"
          "二级科目的6位编码后为8位编码），可按需要增加、修改或删除。"));
      break;
    case store::MenuOpeningBalances: {
      typedOpeningDebit_ = typedOpeningCredit_ = typedPriorDebit_ = typedPriorCredit_ = 0;
      const bool latest = !past;
      if (st.acctMonth != 1 && latest && st.acctMonthIndex == 1) {
        amountCase_ = AmountCase::OpeningAndPrior;
        bq9.setCaption(QStringLiteral("点击列表账户初始化余额与发生额："));
        bq1.setCaption(QStringLiteral(
            "    初始化期初余额入机或更正，结转下月后余额不可更改。 "
            "累计发生额为本账户年初至上月末的发生额。"));
        showAmountBoxes(true, true);
      } else if (st.acctMonth == 1 && latest && st.acctMonthIndex == 1) {
        amountCase_ = AmountCase::OpeningOnly;
        bq9.setCaption(QStringLiteral("点击列表账户初始化余额："));
        bq1.setCaption(QStringLiteral("    初始化期初余额入机或更正，结转至下月后余额不可更改。"));
        showAmountBoxes(true, false);
      } else if (st.acctMonthIndex < st.acctMonth && st.acctMonth != 1) {
        amountCase_ = AmountCase::PriorOnly;
        bq9.setCaption(QStringLiteral("点击列表账户输入累计发生额："));
        bq1.setCaption(QStringLiteral(
            "    累计发生额为本账户年初至上月末的发生额。 若起用首月未完全初始化,可在需要时输入。"));
        showAmountBoxes(false, true);
      }
      entries_ = chart_.leaves();
      break;
    }
    case store::MenuManagementFlags:
      bq9.setCaption(QStringLiteral("点击列表账户设置或取消账户管理："));
      bq1.setCaption(QStringLiteral("    账户管理可按下列二种账户类型点击单选框选择设置或取消。"));
      df3.setCaption(QStringLiteral("● 应收应付类账户管理"));
      df3.setVisible(true);
      df4.setVisible(true);
      dx1.setCaption(QStringLiteral("应收应付类账户管理"));
      dx2.setCaption(QStringLiteral("费用损益类账户管理"));
      dx1.setVisible(true);
      dx2.setVisible(true);
      for (int i = 0; i < chart_.size(); ++i) entries_.push_back(i);
      break;
    case store::MenuJournalFlags:
      bq9.setCaption(QStringLiteral("点击列表账户设置或取消日记账："));
      bq1.setCaption(QStringLiteral("    点击下列单选框选择或去消日记账。"));
      df3.setCaption(QStringLiteral("■ 日记账账户"));
      df3.setVisible(true);
      dx1.setCaption(QStringLiteral("日记账账户"));
      dx1.setVisible(true);
      for (int i : chart_.leaves())
        if (chart_.level(i) != 3) entries_.push_back(i);
      break;
    default:
      break;
  }
  if (past && code != store::MenuAccountEdit) bq1.setCaption(bq1.caption() + kPastMonth);
  rebuildList();
  if (code == store::MenuAccountEdit)
    wb2.SetFocus();
  else
    Li1.SetFocus();
}

QString qvz3::lineText(int i) const {
  const QString code = chart_.code(i);
  const int level = chart_.level(i);
  QString mark;
  int blanks;
  if (mode() == store::MenuJournalFlags) {
    mark = chart_.at(i).journalFlag.trimmed() == kJournal ? QStringLiteral("■")
                                                           : QStringLiteral("  ");
    blanks = level == 1 ? 3 : level == 2 ? 1 : std::max(1, 7 - int(code.size()));
  } else {
    if (mode() == store::MenuManagementFlags) {
      const QString flag = chart_.at(i).managementFlag.trimmed();
      mark = flag == kUnitManaged   ? QStringLiteral("●")
             : flag == kItemManaged ? QStringLiteral("★")
                                    : QStringLiteral("  ");
    }
    blanks = level == 1 ? 5 : level == 2 ? 3 : level == 3 ? 1 : std::max(1, 9 - int(code.size()));
  }
  return mark + code + Blanks(blanks) + chart_.fullName(i);
}

void qvz3::rebuildList() {
  Li1.setVisible(false);
  Li1.clear();
  for (int i : entries_) Li1.addItem(lineText(i));
  Li1.setVisible(true);
}

void qvz3::Li1_Click() { pick(); }

void qvz3::Li1_KeyDown(int& keyCode, int shift) {
  (void)shift;
  if (keyCode == ui::Key::Return) pick();
}

void qvz3::Li1_GotFocus() { setStatus(QStringLiteral(" ")); }

void qvz3::pick() {
  const int k = Li1.listIndex();
  if (k < 0 || k >= int(entries_.size())) return;
  const int i = entries_[k];
  typedCode_ = chart_.code(i);
  typedName_ = chart_.name(i);
  pickedIndex_ = k;
  wb1.setText(typedName_);
  wb2.setText(typedCode_);
  accountPicked_ = true;
  amountNote_.clear();
  amountNoteBox_ = nullptr;
  const store::AccountRecord& rec = chart_.at(i);
  switch (mode()) {
    case store::MenuManagementFlags: {
      dx1.setValue(0);
      dx2.setValue(0);
      const QString flag = rec.managementFlag.trimmed();
      if (flag == kUnitManaged) dx1.setValue(1);
      if (flag == kItemManaged) dx2.setValue(1);
      break;
    }
    case store::MenuJournalFlags:
      dx1.setValue(0);
      if (rec.journalFlag.trimmed() == kJournal) dx1.setValue(1);
      break;
    case store::MenuOpeningBalances:
      typedOpeningDebit_ = rec.openingDebit;
      typedOpeningCredit_ = rec.openingCredit;
      typedPriorDebit_ = rec.priorDebit;
      typedPriorCredit_ = rec.priorCredit;
      wb3.setText(AmountBoxText(typedOpeningDebit_));
      wb4.setText(AmountBoxText(typedOpeningCredit_));
      wb5.setText(AmountBoxText(typedPriorDebit_));
      wb6.setText(AmountBoxText(typedPriorCredit_));
      if (amountCase_ == AmountCase::PriorOnly)
        wb5.SetFocus();
      else if (amountCase_ != AmountCase::None)
        wb3.SetFocus();
      break;
    case store::MenuAccountEdit:
      an4.SetFocus();
      break;
    default:
      break;
  }
}

void qvz3::clearTyped() {
  typedCode_.clear();
  typedName_.clear();
  amountNote_.clear();
  amountNoteBox_ = nullptr;
  typedOpeningDebit_ = typedOpeningCredit_ = typedPriorDebit_ = typedPriorCredit_ = 0;
  accountPicked_ = false;
  for (ui::TextBox* b : {&wb1, &wb2, &wb3, &wb4, &wb5, &wb6}) b->setText(QString());
}

// ================================================= code and name (code 11)

void qvz3::wb2_KeyDown(int& keyCode, int shift) {
  (void)shift;
  setStatus(QStringLiteral(" "));
  if (mode() == store::MenuAccountEdit && keyCode == ui::Key::Return) wb1.SetFocus();
}

void qvz3::refuseCode(const QString& message) {
  setStatus(message);
  typedName_.clear();
  typedCode_.clear();
  wb1.setText(QString());
  wb2.setText(QString());
  wb2.SetFocus();
}

void qvz3::wb2_LostFocus() {
  setStatus(QStringLiteral(" "));
  if (mode() != store::MenuAccountEdit) return;
  typedCode_ = wb2.text().trimmed();
  accountPicked_ = false;  // a code typed after a pick makes the next save an add
  // A code of the wrong length, with other characters than digits or
  // already in the chart is refused at once.
  if (const QString refusal = RefusalText(chart_.checkCode(typedCode_)); !refusal.isEmpty())
    refuseCode(refusal);
}

void qvz3::wb1_KeyDown(int& keyCode, int shift) {
  (void)shift;
  if (mode() == store::MenuAccountEdit && keyCode == ui::Key::Return) an1.SetFocus();
}

void qvz3::wb1_LostFocus() {
  if (mode() == store::MenuAccountEdit) typedName_ = StoredAccountName(wb1.text());
}

// ========================================================== the 保 存 button

void qvz3::an1_Click() {
  switch (mode()) {
    case store::MenuAccountEdit:
      saveAccount();
      break;
    case store::MenuOpeningBalances:
      saveAmounts();
      break;
    case store::MenuManagementFlags:
    case store::MenuJournalFlags:
      saveFlags();
      break;
    default:
      break;
  }
}

void qvz3::saveAccount() {
  if (viewingPast()) {
    setStatus(kPastMonth);
    clearTyped();
    return;
  }
  store::SharedState& st = s_.st;
  if (accountPicked_ && pickedIndex_ >= 0) {
    // Rename: only the name of the one record changes; the full names of
    // its sub-accounts in the list change with it.
    const int i = entries_[pickedIndex_];
    chart_.rename(i, typedName_);
    s_.files.write(store::FileAccounts, i + 1, chart_.at(i));
    const auto [first, last] = chart_.subtree(i);
    for (int j = first; j < last; ++j) Li1.setList(j, lineText(j));
    wb2.SetFocus();
  } else if (CodeLevel(typedCode_, chart_.level1Length()) != 0) {
    if (const AddCheck check = chart_.checkAdd(typedCode_); check != AddCheck::Ok) {
      setStatus(RefusalText(check));
    } else {
      const int pos = chart_.add(typedCode_, typedName_);
      BlockReverseCarryForward(s_.files);
      WriteChartFrom(s_.files, chart_, pos);
      st.accountNextRec = chart_.size() + 1;
      StoreAccountCounter(s_.files, st.acctMonthIndex, st.accountNextRec);
      entries_.push_back(chart_.size() - 1);  // entries are the whole chart
      Li1.addItem(lineText(pos), pos);
      Li1.selectSilently(-1);
      // The new account comes into view in the middle of the list.
      Li1.setTopIndex(std::max(0, pos - Li1.visibleRows() / 2));
    }
    wb2.SetFocus();
  }
  pickedIndex_ = -1;
  clearTyped();
}

void qvz3::an4_Click() {
  if (mode() != store::MenuAccountEdit || !accountPicked_ || pickedIndex_ < 0) return;
  if (viewingPast()) {
    setStatus(kPastMonth);
    clearTyped();
    return;
  }
  store::SharedState& st = s_.st;
  const int i = entries_[pickedIndex_];
  QString refusal;
  if (!chart_.subtreeUnused(i))
    refusal = QStringLiteral("  已使用或余额不为零，年内不可删除。");
  else if (VouchersNameAccount(s_.files, st, chart_.code(i)))
    refusal = QStringLiteral("  凭证已使用此账户或其明细账户，不可删除。");
  if (!refusal.isEmpty()) {
    wb2.SetFocus();
    setStatus(refusal);
    pickedIndex_ = -1;
    clearTyped();
    return;
  }
  if (!s_.dialogs.confirm(QStringLiteral("确实要删除吗？"),
                          QStringLiteral("警示：若是上级账户同时删除所属明细账户"),
                          ui::MsgButtons::YesNo, 2)) {
    pickedIndex_ = -1;
    clearTyped();
    return;
  }
  const auto [first, last] = chart_.subtree(i);
  chart_.remove(i);
  WriteChartFrom(s_.files, chart_, first);
  BlankAccountRecord(s_.files, chart_.size() + 1);
  st.accountNextRec = chart_.size() + 1;
  StoreAccountCounter(s_.files, st.acctMonthIndex, st.accountNextRec);
  entries_.resize(static_cast<size_t>(chart_.size()));
  Li1.setVisible(false);
  for (int j = last - 1; j >= first; --j) Li1.removeItem(j);
  Li1.setVisible(true);
  Li1.selectSilently(-1);
  wb2.SetFocus();
  pickedIndex_ = -1;
  clearTyped();
}

// =================================================== amounts (code 13)

void qvz3::noteAmount(ui::TextBox& box, const QString& note) {
  if (!note.isEmpty()) {
    amountNote_ = note;
    amountNoteBox_ = &box;
    setStatus(note);
  } else if (amountNoteBox_ == &box) {
    // The box reads cleanly now: its note goes.
    setStatus(QStringLiteral(" "));
    amountNote_.clear();
    amountNoteBox_ = nullptr;
  }
}

void qvz3::takeOpeningAmount(ui::TextBox& box, double& amount, ui::TextBox& otherBox,
                             double& other, const QString& negativeNote) {
  if (mode() != store::MenuOpeningBalances || !openingBoxesTake()) return;
  const TypedAmount typed = ReadTypedAmount(box.text(), kStatusIndent);
  amount = typed.value;
  QString note = typed.problem;
  if (amount > 0) {
    // A balance stands on one side: the other side is emptied.
    other = 0;
    otherBox.setText(QString());
  } else if (amount < 0) {
    // A negative entry is discarded, not moved to the other side.
    amount = 0;
    if (note.isEmpty()) note = negativeNote;
  }
  box.setText(AmountBoxText(amount));
  noteAmount(box, note);
}

void qvz3::takePriorAmount(ui::TextBox& box, double& amount) {
  if (mode() != store::MenuOpeningBalances || !priorBoxesTake()) return;
  // Year-to-date amounts may be negative.
  const TypedAmount typed = ReadTypedAmount(box.text(), kStatusIndent);
  amount = typed.value;
  box.setText(AmountBoxText(amount));
  noteAmount(box, typed.problem);
}

void qvz3::wb3_LostFocus() {
  takeOpeningAmount(wb3, typedOpeningDebit_, wb4, typedOpeningCredit_,
                    QStringLiteral("   借方余额不能为负数，贷方余额请在贷方栏输入"));
}

void qvz3::wb4_LostFocus() {
  takeOpeningAmount(wb4, typedOpeningCredit_, wb3, typedOpeningDebit_,
                    QStringLiteral("   贷方余额不能为负数，借方余额请在借方栏输入"));
}

void qvz3::wb5_LostFocus() { takePriorAmount(wb5, typedPriorDebit_); }

void qvz3::wb6_LostFocus() { takePriorAmount(wb6, typedPriorCredit_); }

bool qvz3::enterInAmountBox(int keyCode, bool boxTakes) const {
  return keyCode == ui::Key::Return && mode() == store::MenuOpeningBalances && boxTakes;
}

void qvz3::wb3_KeyDown(int& keyCode, int shift) {
  (void)shift;
  if (enterInAmountBox(keyCode, openingBoxesTake())) wb4.SetFocus();
}

void qvz3::wb4_KeyDown(int& keyCode, int shift) {
  (void)shift;
  if (enterInAmountBox(keyCode, openingBoxesTake())) {
    // On to the next control of the tab order.
    wb4.setEnabled(false);
    wb4.setEnabled(true);
  }
}

void qvz3::wb5_KeyDown(int& keyCode, int shift) {
  (void)shift;
  if (enterInAmountBox(keyCode, priorBoxesTake())) wb6.SetFocus();
}

void qvz3::wb6_KeyDown(int& keyCode, int shift) {
  (void)shift;
  if (enterInAmountBox(keyCode, priorBoxesTake())) an1.SetFocus();
}

void qvz3::saveAmounts() {
  if (!accountPicked_ || pickedIndex_ < 0) {
    clearTyped();
    return;
  }
  if (amountNoteBox_) {
    // A box held text that is not a plain amount: it now shows what was
    // read from it. Nothing is written until the user saves again.
    ui::TextBox* box = amountNoteBox_;
    const QString note = amountNote_;
    amountNote_.clear();
    amountNoteBox_ = nullptr;
    box->SetFocus();
    setStatus(note);
    return;
  }
  const store::SharedState& st = s_.st;
  const int i = entries_[pickedIndex_];
  store::AccountRecord& rec = chart_.at(i);
  bool wrote = false;
  bool refused = false;
  if (st.acctMonthIndex == 1 && !viewingPast()) {
    rec.openingDebit = typedOpeningDebit_;
    rec.openingCredit = typedOpeningCredit_;
    if (st.acctMonth != 1) {
      rec.priorDebit = typedPriorDebit_;
      rec.priorCredit = typedPriorCredit_;
    }
    wrote = true;
  } else if (st.acctMonth != 1 && st.acctMonthIndex < st.acctMonth) {
    if (viewingPast()) {
      refused = true;
    } else {
      rec.priorDebit = typedPriorDebit_;
      rec.priorCredit = typedPriorCredit_;
      wrote = true;
    }
  }
  if (wrote) {
    s_.files.write(store::FileAccounts, i + 1, rec);
    balancesChanged_ = true;
  }
  Li1.SetFocus();
  if (refused) setStatus(kPastMonth);
  clearTyped();
}

// ===================================================== flags (141, 17)

void qvz3::dx1_Click() {
  if (mode() == store::MenuManagementFlags && dx1.value() == 1) dx2.setValue(0);
  an1.SetFocus();
}

void qvz3::dx2_Click() {
  if (dx2.value() == 1) dx1.setValue(0);
  an1.SetFocus();
}

void qvz3::saveFlags() {
  if (!accountPicked_ || pickedIndex_ < 0) {
    clearTyped();
    return;
  }
  if (viewingPast()) {
    an3.SetFocus();
    setStatus(kPastMonth);
    clearTyped();
    return;
  }
  const int i = entries_[pickedIndex_];
  store::AccountRecord& rec = chart_.at(i);
  if (mode() == store::MenuManagementFlags) {
    rec.managementFlag = dx2.value() == 1   ? kItemManaged
                         : dx1.value() == 1 ? kUnitManaged
                                            : kBlankFlag;
  } else {
    rec.journalFlag = dx1.value() == 1 ? kJournal : kBlankFlag;
  }
  s_.files.write(store::FileAccounts, i + 1, rec);
  Li1.setList(pickedIndex_, lineText(i));
  an3.SetFocus();
  clearTyped();
}

// ============================================================ exit of fm1

void qvz3::an3_Click() {
  if (mode() == store::MenuOpeningBalances && balancesChanged_) {
    // Closing balances afresh and the parents as the sums of their
    // sub-accounts, worked out in memory and written once.
    chart_.rollUp();
    WriteChartFrom(s_.files, chart_, 0);
  }
  Li1.setVisible(false);
  Li1.clear();
  Li1.setVisible(true);
  clearTyped();
  pickedIndex_ = -1;
  balancesChanged_ = false;
  entries_.clear();
  chart_ = Chart(chart_.level1Length());
  hideModeControls();
  fm1.setVisible(false);
  Hide();
  if (ui::Form* main = s_.forms.find(QStringLiteral("qvz2"))) main->Show();
}

// ====================================================== the printed chart

void qvz3::dy1_Click() {
  if (!s_.dialogs.confirm(QStringLiteral("确实要打印吗？"), QStringLiteral("科目表"),
                          ui::MsgButtons::YesNo, 2))
    return;
  std::vector<PrintEntry> accounts, units, items;
  accounts.reserve(static_cast<size_t>(chart_.size()));
  for (int i = 0; i < chart_.size(); ++i) accounts.push_back({chart_.code(i), chart_.name(i)});
  const store::SharedState& st = s_.st;
  if (s_.files.isOpen(store::FileManagement)) {
    // Codes and names read as the units and items grid reads them.
    auto listOf = [&](GridKind kind, int next) {
      ManagementGrid list(kind);
      list.load(s_.files, next);
      std::vector<PrintEntry> out;
      out.reserve(static_cast<size_t>(list.size()));
      for (const ManagementRow& row : list.rows()) out.push_back({row.code, row.name});
      return out;
    };
    units = listOf(GridKind::Units, st.mgmtUnitNextRec);
    items = listOf(GridKind::Items, st.mgmtItemNextRec);
  }
  auto canvas = s_.printer.startJob(QStringLiteral("科目表"));
  PrintChart(*canvas, st.companyName, accounts, units, items);
}

// ================================================== units and items grid

ui::ControlArray<ui::TextBox>& qvz3::gridColumn(int column) {
  switch (column) {
    case 1: return we1;
    case 2: return we2;
    case 3: return we3;
    case 4: return we4;
    case 5: return we5;
    default: return we6;
  }
}

void qvz3::layoutGrid(bool units) {
  // Column widths; a width of 0 hides the column.
  const std::array<int, 6> unitWidths = {100, 190, 140, 196, 160, 150};
  const std::array<int, 6> itemWidths = {100, 170, 0, 130, 250, 0};
  const auto& widths = units ? unitWidths : itemWidths;
  ui::Label* heads[] = {&wf1, &wf2, &wf3, &wf4, &wf5, &wf6};
  const int top = 146, pitch = 30, height = 28;
  int x = 20;
  for (int c = 1; c <= 6; ++c) {
    const int w = widths[c - 1];
    heads[c - 1]->move(x, 116, std::max(w, 1), 28);
    heads[c - 1]->setVisible(w > 0);
    gridColumn(c).forEach([&](ui::TextBox& b) {
      b.move(x, top + (b.index() - 1) * pitch, std::max(w, 1), height);
      b.setVisible(w > 0);
    });
    if (c == 3 && units) {
      wf8.move(x - 40, top + kGridRows * pitch + 6, w + 40, 24);
      wf7.move(x - 110, top + kGridRows * pitch + 6, 64, 24);
    }
    x += w > 0 ? w + 2 : 0;
  }
  gd.move(x + 2, top, 18, kGridRows * pitch - 2);
  wf7.setVisible(units);
  wf8.setVisible(units);
  wf15.setVisible(!units);
  Li4.setVisible(!units);
}

int qvz3::firstShownRow() const { return gd.value() - kGridRows; }

void qvz3::setGridRange() {
  gd.setMin(kGridRows);
  gd.setMax(grid_.size() >= kGridRows ? grid_.size() + 1 : kGridRows);
}

QString qvz3::managementAccountName(const QString& code) const {
  if (code.isEmpty()) return {};
  for (const PrintEntry& e : managementAccounts_)
    if (e.code == code) return e.name;
  return {};
}

void qvz3::updateGridLocks() {
  const bool units = grid_.kind() == GridKind::Units;
  for (int k = 1; k <= kGridRows; ++k) {
    const bool beyond = firstShownRow() + k - 1 > grid_.size() || viewingPast();
    for (int c = 1; c <= 6; ++c) {
      ui::TextBox& cell = gridColumn(c)(k);
      const bool locked = beyond || (!units && c == 5);
      cell.setLocked(locked);
      cell.setBackColor(locked ? kLockedCell : ui::Colors::WindowBack);
    }
  }
}

void qvz3::showGridRow(int k) {
  const int r = firstShownRow() + k - 1;
  const bool units = grid_.kind() == GridKind::Units;
  for (int c = 1; c <= 6; ++c) gridColumn(c)(k).setText(QString());
  if (r >= 0 && r < grid_.size()) {
    const ManagementRow& row = grid_.row(r);
    we1(k).setText(row.code);
    we2(k).setText(row.name);
    if (units) {
      we3(k).setText(AmountBoxText(row.balance));
      we4(k).setText(row.address);
      we5(k).setText(row.bank);
      we6(k).setText(row.bankAccount);
    } else {
      we4(k).setText(row.accountCode);
      we5(k).setText(managementAccountName(row.accountCode));
    }
  }
}

void qvz3::showGridRows() {
  for (int k = 1; k <= kGridRows; ++k) showGridRow(k);
  updateGridLocks();
}

void qvz3::showBalanceTotal() {
  if (grid_.kind() != GridKind::Units) return;
  wf8.setCaption(common::RightAlign(common::AmountText(grid_.balanceTotal()), 13));
}

void qvz3::activateGrid(int code) {
  const store::SharedState& st = s_.st;
  const bool units = code == store::MenuManagementUnits;
  fm1.setVisible(false);
  grid_ = ManagementGrid(units ? GridKind::Units : GridKind::Items);
  managementAccounts_.clear();
  Li4.clear();
  if (units) {
    wf13.setCaption(QStringLiteral("应收应付类管理单位设置"));
    const char16_t* heads[] = {u"   编码  (4位以内) ", u"    名称          (客户.单位.人员)",
                               u"  月初余额   (贷方加'-'号)", u"地址", u"开户银行", u"银行账号"};
    ui::Label* labels[] = {&wf1, &wf2, &wf3, &wf4, &wf5, &wf6};
    for (int c = 0; c < 6; ++c) labels[c]->setCaption(QString::fromUtf16(heads[c]));
    we2.forEach([](ui::TextBox& b) { b.setMaxLength(16); });
    we4.forEach([](ui::TextBox& b) { b.setMaxLength(30); });
    grid_.load(s_.files, st.mgmtUnitNextRec);
  } else {
    wf13.setCaption(QStringLiteral("费用损益类管理项目设置"));
    wf1.setCaption(QStringLiteral("   编码  (4位以内) "));
    wf2.setCaption(QStringLiteral("  项目名称"));
    wf3.setCaption(QString());
    wf4.setCaption(QStringLiteral("对应管理账户编码"));
    wf5.setCaption(QString());
    wf6.setCaption(QString());
    we2.forEach([](ui::TextBox& b) { b.setMaxLength(8); });
    we4.forEach([](ui::TextBox& b) { b.setMaxLength(8); });
    // The leaf accounts managed by item ("z").
    loadChart();
    for (int i : chart_.leaves()) {
      if (chart_.at(i).managementFlag.trimmed() != kItemManaged) continue;
      managementAccounts_.push_back({chart_.code(i), chart_.name(i)});
      Li4.addItem(chart_.code(i) + u' ' + chart_.name(i));
    }
    chart_ = Chart(chart_.level1Length());
    grid_.load(s_.files, st.mgmtItemNextRec);
  }
  layoutGrid(units);
  wf11.setCaption(st.companyName);
  wf9.setCaption(QString::number(st.acctYear));
  wf10.setCaption(QString::number(st.acctMonth));
  wf12.setCaption(viewingPast() ? kPastMonth : QString());
  wf8.setCaption(QString());
  Fm2.setVisible(true);
  setGridRange();
  gd.setValue(kGridRows);
  showGridRows();
  showBalanceTotal();
  we1(1).SetFocus();
}

void qvz3::gd_Change() {
  if (gd.value() < kGridRows || !Fm2.visible()) return;
  showGridRows();
}

void qvz3::nextColumn(int column) {
  const bool units = grid_.kind() == GridKind::Units;
  int next;
  if (units) {
    next = column % 6 + 1;
  } else {
    switch (column) {
      case 1: next = 2; break;
      case 2: next = 4; break;
      case 4: next = 1; break;
      default: return;  // not used under items
    }
  }
  gridColumn(next)(1).SetFocus();
}

void qvz3::gridKeyDown(int column, int keyCode) {
  // Any key in a code cell clears the grid's status line.
  if (column == 1) wf12.setCaption(QString());
  if (keyCode == ui::Key::Return) nextColumn(column);
}

void qvz3::we1_KeyDown(int index, int& keyCode, int shift) { (void)index, (void)shift, gridKeyDown(1, keyCode); }
void qvz3::we2_KeyDown(int index, int& keyCode, int shift) { (void)index, (void)shift, gridKeyDown(2, keyCode); }
void qvz3::we3_KeyDown(int index, int& keyCode, int shift) { (void)index, (void)shift, gridKeyDown(3, keyCode); }
void qvz3::we4_KeyDown(int index, int& keyCode, int shift) { (void)index, (void)shift, gridKeyDown(4, keyCode); }
void qvz3::we5_KeyDown(int index, int& keyCode, int shift) { (void)index, (void)shift, gridKeyDown(5, keyCode); }
void qvz3::we6_KeyDown(int index, int& keyCode, int shift) { (void)index, (void)shift, gridKeyDown(6, keyCode); }

void qvz3::we1_LostFocus(int index) {
  (void)index;
  if (!Fm2.visible()) return;
  wf12.setCaption(QString());
  const int first = firstShownRow();
  const int before = grid_.size();
  // Screen rows from the top down to the one that shows the empty row.
  for (int r = first; r <= before && r - first < kGridRows; ++r) {
    ui::TextBox& cell = we1(r - first + 1);
    const QString text = cell.text().trimmed();
    const QString old = grid_.row(r).code;
    if (text == old) continue;
    switch (grid_.setCode(r, text)) {
      case CodeEntry::Duplicate:
        wf12.setCaption(kGridIndent + QStringLiteral("已有相同编码"));
        cell.setText(old);
        break;
      case CodeEntry::TooLong:
        wf12.setCaption(kGridIndent + QStringLiteral("编码过长（最多4个字母数字或2个汉字）"));
        cell.setText(old);
        break;
      case CodeEntry::Full:
        wf12.setCaption(kGridIndent + QStringLiteral("已达2000个，不能再增加。"));
        cell.setText(old);
        break;
      case CodeEntry::Taken:
      case CodeEntry::Ignored:
        break;
    }
  }
  if (grid_.size() > before) {
    // The empty row got a code: offer the next one, scrolling it into view.
    if (grid_.size() >= kGridRows) {
      gd.setMax(grid_.size() + 1);
      gd.setValue(gd.value() + 1);
    } else {
      gd.setMax(kGridRows);
    }
  }
  if (grid_.removeFirstEmpty() >= 0) {
    // Emptying a code removes the row; the grid returns to the top.
    setGridRange();
    gd.setValue(kGridRows);
    showGridRows();
  }
  updateGridLocks();
  showBalanceTotal();
}

void qvz3::readColumn(int column) {
  if (!Fm2.visible()) return;
  const bool units = grid_.kind() == GridKind::Units;
  const int first = firstShownRow();
  for (int k = 1; k <= kGridRows; ++k) {
    const int r = first + k - 1;
    if (r < 0 || r > grid_.size()) continue;  // below the empty row: not taken
    ui::TextBox& cell = gridColumn(column)(k);
    ManagementRow& row = grid_.row(r);
    const QString text = cell.text().trimmed();
    auto fit = [&](QString& field, int bytes) {
      field = store::CutToByteWidth(text, bytes);
      if (field != cell.text()) cell.setText(field);
    };
    switch (column) {
      case 2:
        fit(row.name, units ? 32 : 16);
        break;
      case 3: {
        if (!units) break;
        const TypedAmount typed = ReadTypedAmount(text, kGridIndent);
        row.balance = typed.value;
        // A plain amount keeps its text as typed; any other text shows what
        // was read from it (nothing when it gave no amount), with a note.
        if (!typed.problem.isEmpty()) {
          wf12.setCaption(typed.problem);
          cell.setText(AmountBoxText(row.balance));
        } else if (common::IsZeroCents(row.balance)) {
          cell.setText(QString());
        }
        break;
      }
      case 4:
        if (units) {
          fit(row.address, 30);
        } else {
          const QString code = text.left(8);
          row.accountCode = code;
          if (code.isEmpty()) {
            we5(k).setText(QString());
          } else if (const QString name = managementAccountName(code); !name.isEmpty()) {
            we5(k).setText(name);
            if (cell.text() != code) cell.setText(code);
          } else {
            row.accountCode.clear();
            cell.setText(QString());
            we5(k).setText(QString());
            wf12.setCaption(kGridIndent + QStringLiteral("无此管理账户"));
          }
        }
        break;
      case 5:
        if (units) fit(row.bank, 28);
        break;
      case 6:
        if (units) fit(row.bankAccount, 18);
        break;
      default:
        break;
    }
  }
  if (column == 3) showBalanceTotal();
}

void qvz3::we2_LostFocus(int index) { (void)index, readColumn(2); }
void qvz3::we3_LostFocus(int index) { (void)index, readColumn(3); }
void qvz3::we4_LostFocus(int index) { (void)index, readColumn(4); }
void qvz3::we5_LostFocus(int index) { (void)index, readColumn(5); }
void qvz3::we6_LostFocus(int index) { (void)index, readColumn(6); }

void qvz3::an5_Click() {
  store::SharedState& st = s_.st;
  const bool units = grid_.kind() == GridKind::Units;
  if (!viewingPast()) {
    grid_.finish();
    grid_.write(s_.files);
    (units ? st.mgmtUnitNextRec : st.mgmtItemNextRec) = grid_.size() + 1;
  }
  Li4.clear();
  Li4.setVisible(false);
  wf15.setVisible(false);
  grid_ = ManagementGrid();
  managementAccounts_.clear();
  wf8.setCaption(QString());
  wf12.setCaption(QString());
  for (int c = 1; c <= 6; ++c)
    gridColumn(c).forEach([](ui::TextBox& b) { b.setText(QString()); });
  Fm2.setVisible(false);
  Hide();
  if (ui::Form* main = s_.forms.find(QStringLiteral("qvz2"))) main->Show();
}

}  // namespace vz::ledger
