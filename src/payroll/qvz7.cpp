#include "payroll/qvz7.h"

#include "payroll/NumberForms.h"
#include "session/Session.h"
#include "store/MenuCodes.h"
#include "ui/PasswordStep.h"
#include "ui/StyledParts.h"

namespace vz::payroll {

namespace style = ui::style;
using namespace store;

namespace {

// Positions given in twips, placed in pixels.
constexpr int T(int twips) { return twips / 15; }

// The item grid's columns are a little wider than the twips give, so that
// a name of 4 characters shows whole in the fonts of this system.
constexpr int kCaptionWidth = 80;
constexpr int kWageColumn = 50;
constexpr int kDeductionColumn = 52;
constexpr int kCellHeight = 18;
// A frame's caption stands in a row of its own above the frame's line.
constexpr int kCaptionRow = 20;
// An item frame holds four rows of cells, 16 pixels apart, and a margin.
constexpr int kItemFrameHeight = 3 * 16 + kCellHeight + 8;
constexpr int kWidth = kCaptionWidth + 15 * kWageColumn + 20;

const ui::Font kGridFont{QStringLiteral("宋体"), 8};
const ui::Font kHeadFont{QStringLiteral("宋体"), 9, true};

void Caption(ui::Label& l, int left, int top, int width, int height, const QString& text,
             const ui::Font& font = kGridFont, ui::Color color = style::Text) {
  l.move(left, top, width, height);
  l.setCaption(text);
  l.setFont(font);
  l.setForeColor(color);
  l.setTransparent(true);
}

void Box(ui::TextBox& b, int left, int top, int width, int height) {
  b.move(left, top, width, height);
  b.setFont(kGridFont);
}

}  // namespace

qvz7::qvz7(Session& s) : Form("qvz7"), s_(s) {
  setCaption(QStringLiteral("工资管理"));
  move(0, 0, kWidth, 440 + kDown);
  setBackColor(style::Face);
  style::PlaceWindowBanner(shBanner, lnBanner, lbBanner, kWidth, QStringLiteral("工资管理"));
  style::PlaceBannerCompany(lbBannerCompany, 420);

  layoutPassword();
  layoutStructure();
  layoutItems();
  layoutPersonal();
  for (ui::Control* c : panels()) c->setVisible(false);
}

// Every panel of the window, and the captions that stand above their
// frames on the form.
std::vector<ui::Control*> qvz7::panels() {
  return {&Fm8, &fm1, &fm2, &fm4, &Label4, &fm3, &lb9, &fm5};
}

void qvz7::layoutPassword() {
  an2.setCaption(QStringLiteral("  确 定"));
  bq7.setCaption(QStringLiteral("  退 出"));
  ui::PlacePasswordScreen({Fm8, Fm8Band, Fm8Rule, bq10, lbPwCompany, Fm8Card, bq6, wb29, bq11,
                           Shape1, an2, Sh1, bq7},
                          width(), height());

  on(wb29.KeyDown, &qvz7::wb29_KeyDown);
  on(an2.Click, &qvz7::an2_Click);
  on(bq7.Click, &qvz7::bq7_Click);
  on(an2.MouseDown, &qvz7::an2_MouseDown);
  on(an2.MouseUp, &qvz7::an2_MouseUp);
  on(bq7.MouseDown, &qvz7::bq7_MouseDown);
  on(bq7.MouseUp, &qvz7::bq7_MouseUp);
}

void qvz7::layoutStructure() {
  // A page of the window with the house banner: the company and the period
  // on its second line, the work under the rule.
  fm1.move(0, 0, kWidth, height());
  fm1.setBackColor(style::Face);
  style::PlaceWindowBanner(fm1Band, fm1Rule, fm1Title, kWidth, QStringLiteral("工资管理"));
  style::PlaceBannerCompany(bq8, 420);
  style::PlaceBannerLine(Label1, 560, 64, style::TextFont, style::BannerSubtext, QStringLiteral("核算期："));
  style::PlaceBannerLine(bb2, 624, 40, style::TextFont, style::BannerText);
  style::PlaceBannerLine(bb19, 664, 20, style::TextFont, style::BannerSubtext, QStringLiteral("年"));
  style::PlaceBannerLine(bb3, 684, 24, style::TextFont, style::BannerText);
  style::PlaceBannerLine(bb20, 708, 20, style::TextFont, style::BannerSubtext, QStringLiteral("月"));
  // The rows under the banner, y from the rule down.
  constexpr int y0 = 48;
  Caption(bq9, 16, y0 + 38, 300, 18, QStringLiteral("点击列表项可以删除:"), style::HintFont);
  Li1.move(16, y0 + 58, 420, 322);
  Li1.setFont(style::MonoFont);
  Li1.setToolTip(QStringLiteral("双击确认"));

  Frame1.move(452, y0 + 38, 332, 136);
  Frame1.setBackColor(style::Panel);
  Caption(bq1, 8, 6, 316, 124,
          QStringLiteral("    表结构最多可设为三级(部门、班组、员工）；每级使用2位编码。"
                         "若只设一级，直接输入2位员工编码即可；设二级要先设部门编码（2位），"
                         "后输入员工编码（员工编码前加所属部门码）；设三级要先设部门编码与班组编码"
                         "（班组编码前加所属部门码），后输入员工编码（员工编码前加所属部门班组码）。"),
          style::HintFont);
  bq1.setWordWrap(true);

  Caption(bq3, 452, y0 + 188, 48, 22, QStringLiteral("编码:"), style::TextFont, style::Heading);
  wb2.move(500, y0 + 186, 120, 26);
  wb2.setFont(style::TextFont);
  wb2.setMaxLength(8);
  Caption(bq4, 628, y0 + 189, 156, 20, QStringLiteral("\"回车\"键确认"), style::HintFont);
  Caption(bq2, 452, y0 + 222, 240, 20, QStringLiteral("姓名(或部门班组名称):"), style::TextFont,
          style::Heading);
  wb1.move(452, y0 + 244, 240, 26);
  wb1.setFont(style::TextFont);
  wb1.setMaxLength(11);
  Caption(bq12, 452, y0 + 274, 240, 18, QStringLiteral("名称最长为11个汉字"), style::HintFont);
  int x = 452;
  for (auto [b, text] : {std::pair{&an1, "保 存"}, std::pair{&an4, "删 除"}, std::pair{&an3, "退 出"}}) {
    b->move(x, y0 + 302, 100, 32);
    b->setCaption(QString::fromUtf8(text));
    b->setFont(style::ButtonFont);
    x += 116;
  }
  Caption(bq5, 452, y0 + 346, 332, 22, QString(), style::TextFont, style::StatusRed);

  on(wb2.KeyDown, &qvz7::wb2_KeyDown);
  on(wb2.LostFocus, &qvz7::wb2_LostFocus);
  on(wb1.KeyDown, &qvz7::wb1_KeyDown);
  on(wb1.LostFocus, &qvz7::wb1_LostFocus);
  on(Li1.Click, &qvz7::Li1_Click);
  on(Li1.KeyDown, &qvz7::Li1_KeyDown);
  on(Li1.GotFocus, &qvz7::Li1_GotFocus);
  on(an1.Click, &qvz7::an1_Click);
  on(an4.Click, &qvz7::an4_Click);
  on(an3.Click, &qvz7::an3_Click);
}

void qvz7::layoutItems() {
  // The sheet's title stands on the window's banner (la6 keeps it, hidden),
  // and the sheet moves up into its place.
  // The sheet reaches the foot of the window, so that its edge runs under
  // the tax table and the personal attributes rather than across them.
  fm2.move(0, T(720) + kDown, kWidth, 440 - T(720));
  fm2.setBackColor(style::Face);
  Caption(la6, T(2160), T(360) - 8, 500, 24, QString(), {QStringLiteral("宋体"), 12, true},
          style::Heading);
  la6.setVisible(false);

  // Each item frame's caption stands above its line (the wage frame's with
  // the month at its right); the frame's rows start under the line.
  constexpr int kWageTop = T(1200) - kSheetUp;
  Caption(La5, T(120), kWageTop + 2, 160, 16, QStringLiteral(" 工资所得项目："), kHeadFont, style::Heading);
  Caption(La7, T(120) + 700, kWageTop + 2, 40, 16, QString(), kGridFont, style::Strong);
  Caption(La10, T(120) + 740, kWageTop + 2, 16, 16, QStringLiteral("年"));
  Caption(La8, T(120) + 760, kWageTop + 2, 24, 16, QString(), kGridFont, style::Strong);
  Caption(La11, T(120) + 784, kWageTop + 2, 16, 16, QStringLiteral("月"));
  Fm21.move(T(120), kWageTop + kCaptionRow, kCaptionWidth + 15 * kWageColumn + 4, kItemFrameHeight);
  Fm21.setBackColor(style::Panel);
  const int rowY[] = {4, 20, 36, 52};
  Caption(La1, 0, rowY[0] + 2, T(1200), 16, QStringLiteral(" 项目名称"));
  Caption(La2, 0, rowY[1] + 2, T(1200), 16, QStringLiteral(" 基准金额"));
  Caption(La3, 0, rowY[2] + 2, T(1200), 16, QString());
  Caption(La4, 0, rowY[3] + 2, T(1200), 16, QStringLiteral(" 计算系数"));
  for (int n = 1; n <= kWageItems; ++n) {
    const int x = kCaptionWidth + kWageColumn * (n - 1);
    Box(da(n), x, rowY[0], kWageColumn, kCellHeight);
    Box(db(n), x, rowY[1], kWageColumn, kCellHeight);
    Box(dc(n), x, rowY[2], kWageColumn, kCellHeight);
    Box(dd(n), x, rowY[3], kWageColumn, kCellHeight);
    if (n < kWageItems) da(n).setMaxLength(4);
    // The bases, the days or weights and the coefficients are numbers.
    for (ui::TextBox* b : {&db(n), &dc(n), &dd(n)}) style::MakeNumberBox(*b);
  }

  constexpr int kDeductionTop = T(2620) - kSheetUp;
  Caption(lb5, T(120), kDeductionTop + 2, 160, 16, QStringLiteral(" 所得扣除项目："), kHeadFont, style::Heading);
  Fm22.move(T(120), kDeductionTop + kCaptionRow, kCaptionWidth + 9 * kDeductionColumn + 4, kItemFrameHeight);
  Fm22.setBackColor(style::Panel);
  Caption(Lb1, 0, rowY[0] + 2, T(1200), 16, QStringLiteral(" 扣除项名称 "));
  Caption(Lb2, 0, rowY[1] + 2, T(1200), 16, QString());
  Caption(Lb3, 0, rowY[2] + 2, T(1200), 16, QString());
  Caption(lb4, 0, rowY[3] + 2, T(1200), 16, QString());
  for (int i = 1; i <= kDeductionItems; ++i) {
    const int x = kCaptionWidth + kDeductionColumn * (i - 1);
    Box(ka(i), x, rowY[0], kDeductionColumn, kCellHeight);
    Box(kb(i), x, rowY[1], kDeductionColumn, kCellHeight);
    Box(kc(i), x, rowY[2], kDeductionColumn, kCellHeight);
    Box(kd(i), x, rowY[3], kDeductionColumn, kCellHeight);
    if (i < kDeductionItems) ka(i).setMaxLength(4);
  }
  Caption(lb6, T(120), T(4080) - kSheetUp, 780, 16, QString(), kGridFont, style::Text);
  Caption(lb8, T(360), T(4320) - kSheetUp, 760, 16, QString(), kGridFont, style::Text);
  constexpr int kPickerX = T(120) + kCaptionWidth + 9 * kDeductionColumn + 12;
  Caption(La9, kPickerX, T(2620) + 4 - kSheetUp, 220, 40, QString(), style::TextFont, style::Strong);
  La9.setWordWrap(true);
  an5.move(kWidth - 150, T(5160) - kSheetUp, T(1455), T(375));
  an5.setCaption(QStringLiteral("退 出"));
  an5.setFont(style::ButtonFont);

  Li2.move(kPickerX, T(3240) - kSheetUp, T(1095), 40);
  Li2.addItem(QStringLiteral("比率扣除"));
  Li2.addItem(QStringLiteral("额定扣除"));
  Li3.move(kPickerX, T(3480) - kSheetUp, T(1095), 62);  // three rows whole
  Li3.addItem(QStringLiteral("税前所得"));
  Li3.addItem(QStringLiteral("应税所得"));
  Li3.addItem(QStringLiteral("税后所得"));
  Li4.move(kPickerX, T(3720) - kSheetUp, T(1095), 40);
  Li4.addItem(QStringLiteral("个人承担"));
  Li4.addItem(QStringLiteral("企业承担"));
  for (ui::ListBox* l : {&Li2, &Li3, &Li4}) {
    l->setFont(kGridFont);
    l->setClickOnArrowKeys(false);  // arrow keys only move; a click picks
    l->setVisible(false);
  }
  fm221.move(kPickerX, T(3000) - kSheetUp, T(1095), T(495));
  fm221.setBackColor(style::NoticeBack);
  Caption(lb7, 2, 0, T(1095) - 4, 14, QString());
  Box(wk1, 0, 14, T(1095), 18);
  fm221.setVisible(false);

  // The tax table's caption stands above the table's frame, on the form
  // (shown and hidden with the frame); the table's two rows under its line.
  constexpr int kTaxTop = T(5520) + kDown - kSheetUp;
  constexpr int kTaxRow1 = 4, kTaxRow2 = kTaxRow1 + T(240);
  Caption(Label4, T(360) + T(120), kTaxTop, T(5295) + 40, T(255),
          QStringLiteral("个人所得税：(税率/应税所得_从左到右按相应档次逐级填写)"), kHeadFont,
          style::Heading);
  fm4.move(T(360), kTaxTop + kCaptionRow, T(1440) + 10 * kDeductionColumn + 8, kTaxRow2 + kCellHeight + 4);
  fm4.setBackColor(style::Panel);
  Caption(Label8, 0, kTaxRow1 + 1, T(720), 16, QStringLiteral("扣除数 "));
  Box(kf0, 0, kTaxRow2, kDeductionColumn, kCellHeight);
  Caption(Label6, kDeductionColumn + 2, kTaxRow1 + 2, T(720), 16, QStringLiteral("税率"));
  Caption(Label7, kDeductionColumn + 2, kTaxRow2 + 2, T(720), 16, QStringLiteral("应税所得 "));
  for (int k = 1; k <= kTaxBrackets; ++k) {
    const int x = T(1440) + kDeductionColumn * (k - 1);
    Box(ke(k), x, kTaxRow1, kDeductionColumn, kCellHeight);
    Box(kf(k), x, kTaxRow2, kDeductionColumn, kCellHeight);
    style::MakeNumberBox(ke(k));
    style::MakeNumberBox(kf(k));
  }
  style::MakeNumberBox(kf0);

  on(da.KeyDown, &qvz7::da_KeyDown);
  on(da.LostFocus, &qvz7::da_LostFocus);
  on(db.KeyDown, &qvz7::db_KeyDown);
  on(db.LostFocus, &qvz7::db_LostFocus);
  on(dc.KeyDown, &qvz7::dc_KeyDown);
  on(dc.LostFocus, &qvz7::dc_LostFocus);
  on(dd.KeyDown, &qvz7::dd_KeyDown);
  on(dd.LostFocus, &qvz7::dd_LostFocus);
  on(ka.KeyDown, &qvz7::ka_KeyDown);
  on(ka.LostFocus, &qvz7::ka_LostFocus);
  on(kb.Click, &qvz7::kb_Click);
  on(kc.Click, &qvz7::kc_Click);
  on(kd.Click, &qvz7::kd_Click);
  on(Li2.Click, &qvz7::Li2_Click);
  on(Li3.Click, &qvz7::Li3_Click);
  on(Li4.Click, &qvz7::Li4_Click);
  on(Li2.KeyDown, &qvz7::Li2_KeyDown);
  on(Li3.KeyDown, &qvz7::Li3_KeyDown);
  on(Li4.KeyDown, &qvz7::Li4_KeyDown);
  on(Li2.LostFocus, &qvz7::Li2_LostFocus);
  on(Li3.LostFocus, &qvz7::Li3_LostFocus);
  on(Li4.LostFocus, &qvz7::Li4_LostFocus);
  on(wk1.KeyDown, &qvz7::wk1_KeyDown);
  on(wk1.LostFocus, &qvz7::wk1_LostFocus);
  on(kf0.KeyDown, &qvz7::kf0_KeyDown);
  on(kf0.LostFocus, &qvz7::kf0_LostFocus);
  on(ke.KeyDown, &qvz7::ke_KeyDown);
  on(ke.LostFocus, &qvz7::ke_LostFocus);
  on(kf.KeyDown, &qvz7::kf_KeyDown);
  on(kf.LostFocus, &qvz7::kf_LostFocus);
  on(an5.Click, &qvz7::an5_Click);
}

namespace {

enum class Panel { Password, Structure, Items, Personal, Calculation, CarryForward };

// One row per menu code the window serves: its panel, and for the two uses
// of the item sheet the sheet's captions.
struct Mode {
  int code;
  Panel panel;
  const char16_t* title = u"";    // bq10 (password) or la6 (sheet)
  const char16_t* prompt = u"";   // bq6 (password) or La3 (sheet)
  const char16_t* note = u"";     // lb6
  const char16_t* rule = u"";     // lb8
  const char16_t* method = u"";   // Lb2
};

const ui::ModeTable<Mode> kModes{{
    {MenuPayrollLogin, Panel::Password, u"工资管理", u"管理员密码"},
    {MenuPayrollPasswordChange, Panel::Password, u"设置或修改工资管理密码", u"输入原密码"},
    {MenuPayrollStructure, Panel::Structure},
    {MenuPayrollItems, Panel::Items, u"工资表项目定义", u" 月工数或计权",
     u"注:月工数或计权、计算系数必须输入相应数据，项目名称可修改并请靠前排列。",
     u"栏目内只定义全体员工都相同的数据.扣除方式、扣除基准、扣除对象点击相应栏目选择输入后才有效。",
     u" 扣除方式"},
    {MenuPersonalData, Panel::Personal, u"个人工资数据", u" 考勤或得权",
     u"注:必须在相应栏目内填写个人数据.考勤或得权=月实际工作日数或实际所得权数.",
     u"“扣除额”只能在“额定扣除”方式的栏目内填写.", u" 扣除额"},
    {MenuPayrollCalculation, Panel::Calculation},
    {MenuPayrollMonthEnd, Panel::CarryForward},
}};

QString Text(const char16_t* t) { return QString::fromUtf16(t); }

}  // namespace

// The captions of the item sheet for the mode on show.
void qvz7::showSheetCaptions() {
  const Mode& m = kModes.at(s_.st.menuCode);
  la6.setCaption(Text(m.title));
  lbBanner.setCaption(Text(m.title));
  La3.setCaption(Text(m.prompt));
  lb6.setCaption(Text(m.note));
  lb8.setCaption(Text(m.rule));
  Lb2.setCaption(Text(m.method));
}

// A number box of the item sheet or the tax table refuses a number its field
// cannot hold in the sheet's note line, and keeps the focus; the note comes
// back once the box takes a number.
bool qvz7::refusesNumber(ui::TextBox& box, const QString& field, common::NumberRange range) {
  if (ui::RefuseOutOfRange(box, noteLine_, field, range)) return true;
  if (const Mode* m = kModes.find(s_.st.menuCode)) {
    if (lb6.caption() != Text(m->note)) lb6.setCaption(Text(m->note));
  }
  return false;
}

void qvz7::Form_Activate() {
  SharedState& st = s_.st;
  // 1. Reset.
  currentSlot = 1;
  entryPicked = 0;
  personChosen = false;
  // 2. Captions.
  bb2.setCaption(PlainForm(st.payYear));
  bb3.setCaption(PlainForm(st.payMonth));
  La7.setCaption(PlainForm(st.payYear));
  La8.setCaption(PlainForm(st.payMonth));
  for (ui::Label* l : {&lb8, &Lb2, &Lb3, &lb4, &La9}) l->setCaption(QString());

  lbBanner.setCaption(QStringLiteral("工资管理"));
  const Mode* m = kModes.find(st.menuCode);
  lbBannerCompany.setCaption(st.companyName);
  if (!m) return;  // 1735: only the common steps
  switch (m->panel) {
    case Panel::Password:
      if (st.menuCode == MenuPayrollPasswordChange) passwordStep = 0;
      openPassword(Text(m->title), Text(m->prompt));
      break;
    case Panel::Structure: openStructure(); break;
    case Panel::Items: openItems(); break;
    case Panel::Personal: openPersonal(); break;
    case Panel::Calculation: calculate(); break;
    case Panel::CarryForward: carryForward(); break;
  }
}

void qvz7::Form_QueryUnload(int& cancel, int) {
  cancel = 1;
  if (Fm8.visible()) bq7_Click();
  else if (fm1.visible()) an3_Click();
  else if (fm3.visible()) an6_Click();
  else if (fm2.visible()) an5_Click();
  else returnToMainForm();
}

void qvz7::returnToMainForm() {
  ui::ReturnToMainForm(*this, nullptr, [this] {
    for (ui::Control* c : panels()) c->setVisible(false);
    fm221.setVisible(false);
    for (ui::ListBox* l : {&Li2, &Li3, &Li4}) l->setVisible(false);
  });
}

bool qvz7::personalMode() const { return s_.st.menuCode == MenuPersonalData; }

}  // namespace vz::payroll
