// The payroll window through the main menu: password, structure, items.

#include "WindowFixture.h"

#include "store/PasswordField.h"

using namespace vz;
using namespace vz::payroll;
using namespace vz::payroll::testing;
using vz::ui::user::click;
using vz::ui::user::pressKey;
using vz::ui::user::type;

namespace {

TEST_F(PayrollWindow, PasswordStepsAsATable) {
  struct Step { const char* item; const char* typed; bool viaButton; bool unlocked; bool panelStays; };
  const Step steps[] = {
      {"cd71", "", false, true, false},        // no password: an empty entry unlocks
      {"cd735", "", false, true, true},        // current (empty) accepted, asks for the new one
      {nullptr, "abc", true, true, false},     // the new one stored; the lock is unchanged
      {"cd71", "xyz", false, false, true},     // wrong: stays locked, box emptied
      {nullptr, "abc", false, true, false},    // right
      {"cd735", "ab", false, true, true},      // wrong current password: still asking for it
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.item ? s.item : "same panel");
    if (s.item) pick(s.item);
    ASSERT_TRUE(w().Fm8.visible());
    type(w().wb29, QString::fromUtf8(s.typed));
    if (s.viaButton) click(w().an2);
    else pressKey(w().wb29, ui::Key::Return);
    EXPECT_EQ(st().payAdminUnlocked, s.unlocked ? -1 : 0);
    EXPECT_EQ(w().Fm8.visible(), s.panelStays);
    EXPECT_EQ(w().wb29.text(), QString());
  }
  EXPECT_EQ(w().bq6.caption(), QStringLiteral("输入原密码"));
  click(w().bq7);
  EXPECT_TRUE(mainShown());
  EXPECT_TRUE(store::PasswordMatches(month(1).textValue, QStringLiteral("abc")));
  EXPECT_EQ(month(1).controlValue, 1);  // the rest of record 1 kept
  // A key typed under 71 and left with 退 出 locks again.
  pick("cd71");
  type(w().wb29, QStringLiteral("a"));
  click(w().bq7);
  EXPECT_EQ(st().payAdminUnlocked, 0);
}

TEST_F(PayrollWindow, StructureAddsRefusesAndDeletes) {
  unlock();
  pick("cd721");
  EXPECT_EQ(w().bb2.caption(), QStringLiteral("2010"));
  EXPECT_EQ(w().bb3.caption(), QStringLiteral("3"));
  add("02", "二部");
  add("01", "一部");
  add("0101", "一班");
  add("010101", "张三");
  add("0102", "李四");
  // Refused on Enter in the code box (the focus stays there) ...
  const struct { const char* code; const char* status; } refusals[] = {
      {"01", "   已有相同编码"}, {"123", "    编码数位错"}, {"0a", "   编码只能由数字组成"},
  };
  for (const auto& r : refusals) {
    typeEnter(w().wb2, QString::fromUtf8(r.code));
    EXPECT_EQ(w().bq5.caption(), QString::fromUtf8(r.status)) << r.code;
    EXPECT_EQ(w().wb2.text(), QString());
    EXPECT_TRUE(w().wb2.hasFocus());
  }
  // ... or by 保 存.
  add("0301", "x");
  EXPECT_EQ(w().bq5.caption(), QStringLiteral("   上级表未创建"));
  EXPECT_EQ(fileCodes(), QStringList({"01", "0101", "010101", "0102", "02"}));
  EXPECT_EQ(w().Li1.list(2), QStringLiteral("010101 一部.一班.张三"));
  EXPECT_EQ(month(1).entryNextRecord, 6);
  EXPECT_EQ(month(2).controlValue, -1);
  EXPECT_EQ(st().payCalcPending, -1);
  EXPECT_EQ(rec(1).itemLabel.trimmed(), QStringLiteral("基本工资"));  // the item table stays

  // A pick then 保 存 adds nothing and drops the pick; 删 除 then does nothing.
  const size_t boxes = dialogs().log().size();
  ui::user::select(w().Li1, 4);
  EXPECT_TRUE(w().an4.hasFocus());
  click(w().an1);
  click(w().an4);
  EXPECT_EQ(dialogs().log().size(), boxes);
  // Deleting a team takes its employees.
  ui::user::select(w().Li1, 1);
  dialogs().yes();
  click(w().an4);
  EXPECT_EQ(fileCodes(), QStringList({"01", "0102", "02"}));
  EXPECT_EQ(month(1).entryNextRecord, 4);
  EXPECT_TRUE(rec(4).entryCode.trimmed().isEmpty());
  click(w().an3);
  EXPECT_TRUE(mainShown());
}

TEST_F(PayrollWindow, ItemPanelOpensTheDefaultTableCorrected) {
  unlock();
  pick("cd722");
  qvz7& f = w();
  EXPECT_TRUE(f.fm2.visible() && f.fm4.visible());
  const struct { ui::TextBox* box; const char* text; } shown[] = {
      {&f.da(1), "基本工资"}, {&f.dc(1), "21"},     {&f.dd(1), "1"},      {&f.dd(2), " 0.70"},
      {&f.db(15), ""},        {&f.kb(3), "* .05"},  {&f.ka(5), "所得税"}, {&f.kb(5), "*"},
      {&f.kc(5), "应税所得"}, {&f.kd(5), "个人承担"}, {&f.kd(4), "企业承担"}, {&f.kb(6), "- 0"},
      {&f.ke(1), " 0.05"},    {&f.kf(1), "500"},    {&f.kf0, "2000"},     {&f.ke(10), " 0.00"},
  };
  for (const auto& s : shown) EXPECT_EQ(s.box->text(), QString::fromUtf8(s.text)) << s.box->path().toStdString();
  EXPECT_EQ(f.items.wageCoefficients[1], 1);
}

TEST_F(PayrollWindow, ItemEditsReachTheFileOnlyAtTheExit) {
  unlock();
  organise({"01", "张三"});
  pick("cd722");
  qvz7& f = w();
  // Tax rates: refused above the cap, the focus stays; rounded and accepted.
  typeEnter(f.ke(3), QStringLiteral("20"));
  EXPECT_EQ(f.ke(3).text(), QString());
  EXPECT_TRUE(f.ke(3).hasFocus());
  typeEnter(f.ke(1), QStringLiteral("0.304"));
  EXPECT_TRUE(f.kf(1).hasFocus());
  EXPECT_EQ(f.ke(1).text(), QStringLiteral("0.304"));
  typeEnter(f.kf(1), QStringLiteral("1500.9"));
  EXPECT_TRUE(f.ke(2).hasFocus());
  // A coefficient out of range becomes 1.
  typeEnter(f.dd(3), QStringLiteral("3.006"));
  EXPECT_EQ(f.dd(3).text(), QStringLiteral("1"));
  // The method picker and the editor: the editor holds the item's value.
  click(f.kb(1));
  ASSERT_TRUE(f.Li2.visible());
  ui::user::select(f.Li2, 1);
  EXPECT_FALSE(f.Li2.visible());
  ASSERT_TRUE(f.fm221.visible());
  EXPECT_EQ(f.lb7.caption(), QStringLiteral("扣除额："));
  EXPECT_EQ(f.wk1.text(), QStringLiteral("0"));
  typeEnter(f.wk1, QStringLiteral("120"));
  EXPECT_EQ(f.kb(1).text(), QStringLiteral("- 120"));
  EXPECT_FALSE(f.fm221.visible());
  // A rate beyond 0.2 is refused by the editor.
  click(f.kb(2));
  ui::user::select(f.Li2, 0);
  typeEnter(f.wk1, QStringLiteral("0.25"));
  EXPECT_EQ(f.kb(2).text(), QStringLiteral("* 0"));
  // The base picker makes an item the income tax.
  click(f.kc(6));
  ui::user::select(f.Li3, 1);
  EXPECT_EQ(f.ka(6).text(), QStringLiteral("所得税"));
  EXPECT_EQ(f.kd(6).text(), QStringLiteral("个人承担"));
  // Nothing is written before the exit.
  EXPECT_EQ(rec(61).itemValue, 0.05);
  ui::user::clear(f.kf0);
  type(f.kf0, QStringLiteral("800.5"));  // taken when the click on 退 出 moves the focus
  click(f.an5);
  EXPECT_TRUE(mainShown());
  EXPECT_EQ(rec(61).itemValue, 0.3);
  EXPECT_EQ(rec(63).itemValue, 0);
  EXPECT_EQ(rec(71).itemValue, 1500);
  EXPECT_EQ(rec(81).itemValue, 800);
  EXPECT_EQ(rec(1).itemFlag, QStringLiteral("-"));
  EXPECT_EQ(rec(51).itemValue, 120);
  EXPECT_EQ(rec(52).itemValue, 0);
  EXPECT_EQ(rec(15).itemFlag, QStringLiteral("2"));  // base of item 6
  EXPECT_EQ(rec(21).itemLabel.trimmed(), QStringLiteral("所得税"));
  EXPECT_EQ(rec(33).itemValue, 1);
  EXPECT_EQ(rec(1).entryCode.trimmed(), QStringLiteral("01"));  // the entry stays
  EXPECT_EQ(month(2).controlValue, -1);
  EXPECT_EQ(f.db(1).text(), QString());  // boxes emptied
}

TEST_F(PayrollWindow, PersonalDataCalculationAndCarryForward) {
  unlock();
  organise({"01", "一部", "0101", "一班", "010101", "张三", "010102", "李四", "02", "二部"});
  pick("cd722");  // the item table as the panel corrects it (coefficients 1)
  click(w().an5);
  pick("cd731");
  qvz7& f = w();
  ASSERT_TRUE(f.fm3.visible());
  EXPECT_EQ(f.Li5.listCount(), 3);
  EXPECT_EQ(f.Li5.list(0), QStringLiteral("010101一部.一班.张三"));
  EXPECT_TRUE(f.db(1).locked());  // nothing is taken before a person is chosen
  ui::user::select(f.Li5, 0);
  EXPECT_FALSE(f.db(1).locked());
  typeEnter(f.db(1), QStringLiteral("3000"));
  typeEnter(f.dc(1), QStringLiteral("21"));
  ui::user::check(f.df1);
  typeEnter(f.df2, QStringLiteral("99999"));  // beyond 16 bits: refused where typed
  EXPECT_TRUE(f.df2.hasFocus());
  EXPECT_EQ(f.lb6.caption(), QStringLiteral("年龄超出允许范围"));
  ui::user::clear(f.df2);
  ui::user::select(f.Li5, 1);
  typeEnter(f.db(1), QStringLiteral("2100"));
  typeEnter(f.dc(1), QStringLiteral("10.5"));
  typeEnter(f.df2, QStringLiteral("30岁"));
  click(f.an6);
  EXPECT_TRUE(mainShown());
  EXPECT_EQ(rec(3).amounts[0], 3000);
  EXPECT_EQ(rec(3).sex, QStringLiteral("i"));
  EXPECT_EQ(rec(4).age, 30);
  EXPECT_EQ(st().payCalcPending, -1);

  // 转下月 is closed until the calculation.
  pick("cd733");
  EXPECT_FALSE(w().visible());
  dialogs().yes();
  pick("cd732");
  EXPECT_TRUE(mainShown());
  EXPECT_EQ(st().payCalcPending, 0);
  EXPECT_DOUBLE_EQ(rec(3).amounts[WagePay(1)], 3000);  // 3000 / 21 * 21 * 1
  EXPECT_DOUBLE_EQ(rec(4).amounts[WagePay(1)], 1050);
  EXPECT_DOUBLE_EQ(rec(2).amounts[kGrossPay], 4050);   // the team
  EXPECT_DOUBLE_EQ(rec(1).amounts[kGrossPay], 4050);   // the department
  EXPECT_EQ(rec(3).rollupMark, QStringLiteral("Q"));

  dialogs().yes();
  pick("cd733");
  EXPECT_TRUE(mainShown());
  EXPECT_EQ(st().payMonth, 4);
  EXPECT_EQ(files().path(store::FilePayroll), store::MonthFilePath(store::StemPayroll, 2010, 4));
  EXPECT_DOUBLE_EQ(rec(3).amounts[WagePay(1)], 3000);
  EXPECT_EQ(rec(1).itemLabel.trimmed(), QStringLiteral("基本工资"));
}

// A new data set's first pay run, with the item sheet never opened: its
// table holds coefficient 0 for 基本工资, and the person's sheet leaves the
// coefficient blank; the calculation pays the item as the panels show it (1).
TEST_F(PayrollWindow, ANewDataSetsFirstPayRunPaysTheBasicWage) {
  unlock();
  organise({"01", "张三"});
  ASSERT_EQ(rec(31).itemValue, 0);
  pick("cd731");
  ui::user::select(w().Li5, 0);
  EXPECT_EQ(w().dd(1).text(), QString());
  typeEnter(w().db(1), QStringLiteral("5000"));
  typeEnter(w().dc(1), QStringLiteral("21"));  // full attendance: the item's 21 days
  click(w().an6);
  dialogs().yes();
  pick("cd732");
  EXPECT_DOUBLE_EQ(rec(1).amounts[WagePay(1)], 5000);
  EXPECT_DOUBLE_EQ(rec(1).amounts[kGrossPay], 5000);
}

}  // namespace

namespace {

// The title-bar close box leaves through the exit of the panel on show: the
// item panel stores its table as 退 出 does.
TEST_F(PayrollWindow, CloseBoxRunsThePanelsExit) {
  unlock();
  pick("cd722");
  typeEnter(w().kf0, QStringLiteral("3500"));
  ui::user::closeWindow(w());
  EXPECT_TRUE(mainShown());
  EXPECT_EQ(rec(81).itemValue, 3500);
  pick("cd721");
  ui::user::closeWindow(w());
  EXPECT_TRUE(mainShown());
}

}  // namespace
