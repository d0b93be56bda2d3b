// The item sheet's boxes under 722 and 731: the opening's corrections of a
// stored table, the boxes' limits, the editor, the pickers and Enter order.

#include "WindowFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace vz;
using namespace vz::payroll;
using namespace vz::payroll::testing;
using vz::ui::user::click;
using vz::ui::user::pressKey;

namespace {

// Runs the base window setup, then unlock(), before every test of the item and person sheets.
class ItemBoxes : public PayrollWindow {
 protected:
  void SetUp() override {
    PayrollWindow::SetUp();
    unlock();
  }
  // Reads record r from the payroll file, lets the lambda change it, and writes it back. Tests
  // call it before pick(), so the window's opening reads the changed record.
  void setItem(int r, auto change) {
    auto x = rec(r);
    change(x);
    files().write(store::FilePayroll, r, x);
  }
};

TEST_F(ItemBoxes, OpeningCorrectsTheStoredTableAndTheExitStoresIt) {
  organise({"01", "甲"});
  setItem(3, [](auto& r) { r.itemLabel = QStringLiteral("abcdef"); });      // cut to 4
  setItem(15, [](auto& r) { r.itemLabel = QStringLiteral("abcdef"); });     // item 15 stays whole
  setItem(33, [](auto& r) { r.itemValue = 3.5; });                           // coefficient -> 1
  setItem(4, [](auto& r) { r.itemValue = 1500; });                           // unnamed: cleared
  setItem(34, [](auto& r) { r.itemValue = 1; });
  setItem(1, [](auto& r) { r.itemValue = 0.004; });                          // shown blank, kept
  setItem(18, [](auto& r) { r.itemFlag = QStringLiteral("2"); });            // item 9's base
  setItem(24, [](auto& r) { r.itemLabel = QStringLiteral("杂项"); r.itemFlag = QStringLiteral("q"); });
  setItem(71, [](auto& r) { r.itemValue = 1500.5; });
  // The corrections below show on screen at opening. They reach the file only through the an5
  // exit, which is checked afterwards.
  pick("cd722");
  qvz7& f = w();
  EXPECT_EQ(f.da(3).text(), QStringLiteral("abcd"));
  EXPECT_EQ(f.da(15).text(), QStringLiteral("abcdef"));
  EXPECT_EQ(f.dd(3).text(), QStringLiteral("1"));
  EXPECT_EQ(f.db(4).text(), QString());
  EXPECT_EQ(f.db(1).text(), QString());
  EXPECT_EQ(f.ka(9).text(), QStringLiteral("所得税"));
  EXPECT_EQ(f.kd(9).text(), QStringLiteral("个人承担"));
  EXPECT_EQ(f.kf(1).text(), QStringLiteral("1500.5"));
  // A deduction without a name: its cells are emptied and nothing opens.
  EXPECT_EQ(f.kb(7).text(), QString());
  click(f.kb(7));
  EXPECT_FALSE(f.Li2.visible());
  // After the exit, record 24 holds 所得税 again, the name the sheet showed for item 9, even though
  // it was given another name and flag. Record 34's 1 is cleared, while record 1's 0.004 is stored
  // unrounded.
  click(f.an5);
  EXPECT_EQ(rec(3).itemLabel.trimmed(), QStringLiteral("abcd"));
  EXPECT_EQ(rec(15).itemLabel.trimmed(), QStringLiteral("abcdef"));
  EXPECT_EQ(rec(33).itemValue, 1);
  EXPECT_EQ(rec(4).itemValue, 0);
  EXPECT_EQ(rec(34).itemValue, 0);
  EXPECT_EQ(rec(1).itemValue, 0.004);
  EXPECT_EQ(rec(24).itemLabel.trimmed(), QStringLiteral("所得税"));
  EXPECT_EQ(rec(27).itemFlag, QStringLiteral("g"));
  EXPECT_EQ(rec(71).itemValue, 1500.5);
  // The entry code and name written by organise survive the exit unchanged.
  EXPECT_EQ(rec(1).entryCode.trimmed(), QStringLiteral("01"));
  EXPECT_EQ(rec(1).entryName.trimmed(), QStringLiteral("甲"));
}

TEST_F(ItemBoxes, EditorLimitsAndFormsAsATable) {
  pick("cd722");
  qvz7& f = w();
  // Picker choice 0 is the rate method "*", which keeps values up to 0.2 after rounding to cents:
  // 0.206 rounds to 0.21 and becomes 0, while 0.204 gives 0.2. Choice 1 is the fixed method "-".
  // There, "12元" reads its leading 12, and "&HC" reads as hexadecimal C, also 12. The cell drops a
  // leading zero, so 0.2 shows as ".2", and puts no space before a negative.
  const struct { int pick; const char* typed; double value; const char* cell; } cases[] = {
      {0, "0.2", 0.2, "* .2"},        {0, "0.123", 0.12, "* .12"}, {0, "0.25", 0, "* 0"},
      {0, "-0.01", 0, "* 0"},         {0, "5", 0, "* 0"},          {0, "0.204", 0.2, "* .2"},
      {0, "0.206", 0, "* 0"},         {0, "abc", 0, "* 0"},        {1, "1234.567", 1234.57, "- 1234.57"},
      {1, "-30", -30, "--30"},        {1, "12元", 12, "- 12"},     {1, "&HC", 12, "- 12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The editor is reached by clicking the cell, then choosing a method in Li2. Only then does
    // wk1 take focus.
    click(f.kb(1));
    ui::user::select(f.Li2, c.pick);
    ASSERT_TRUE(f.wk1.hasFocus());
    typeEnter(f.wk1, QString::fromUtf8(c.typed));
    EXPECT_DOUBLE_EQ(f.items.deductionValues[1], c.value);
    EXPECT_EQ(f.kb(1).text(), QString::fromUtf8(c.cell));
    EXPECT_FALSE(f.fm221.visible());
  }
  // Opened and left without typing, the editor changes nothing.
  click(f.kb(3));
  ui::user::select(f.Li2, 0);
  EXPECT_EQ(f.wk1.text(), QStringLiteral("0.05"));
  click(f.kb(2));  // the click elsewhere takes the entry
  // Item 3's stored 0.05 comes back unchanged, since the editor was left without typing.
  EXPECT_DOUBLE_EQ(f.items.deductionValues[3], 0.05);
  // A picker closed by a click elsewhere stores nothing.
  EXPECT_TRUE(f.Li2.visible());
  click(f.da(1));
  EXPECT_FALSE(f.Li2.visible());
  EXPECT_EQ(f.items.deductionMethods[2], QStringLiteral("*"));
}

TEST_F(ItemBoxes, TaxRateCapsAndWidths) {
  pick("cd722");
  qvz7& f = w();
  // The caps differ per bracket: 0.31 is refused for bracket 1 and 0.41 for bracket 2, while
  // bracket 4 keeps 0.5 and bracket 10 keeps 0.6. A refused rate empties its box and keeps focus.
  // An accepted rate, even "abc" read as 0, moves focus to the same bracket's width box. Rates
  // round to cents, so 0.125 becomes 0.13.
  const struct { int k; const char* typed; double rate; bool kept; } rates[] = {
      {1, "0.3", 0.3, true},   {1, "0.31", 0, false}, {2, "0.41", 0, false}, {10, "0.6", 0.6, true},
      {5, "-0.05", 0, false},  {1, "0.304", 0.3, true}, {2, "0.125", 0.13, true}, {3, "abc", 0, true},
      {4, "0.5", 0.5, true},
  };
  for (const auto& r : rates) {
    SCOPED_TRACE(r.typed);
    typeEnter(f.ke(r.k), QString::fromUtf8(r.typed));
    EXPECT_DOUBLE_EQ(f.items.taxRates[r.k], r.rate);
    EXPECT_EQ(f.ke(r.k).text(), r.kept ? QString::fromUtf8(r.typed) : QString());
    EXPECT_TRUE(r.kept ? f.kf(r.k).hasFocus() : f.ke(r.k).hasFocus());
  }
  // ke10 takes its rate when left by a click too.
  ui::user::clear(f.ke(10));
  ui::user::type(f.ke(10), QStringLiteral("0.45"));
  click(f.kf(3));
  EXPECT_DOUBLE_EQ(f.items.taxRates[10], 0.45);
  // Widths are read up to the first character that is not a digit, then rounded down to whole
  // numbers. So -0.5 gives -1 and "3,000" gives 3. Full-width digits give 0, and "&O17" reads as
  // octal, 15.
  const struct { const char* typed; double width; } widths[] = {
      {"1500.9", 1500}, {"-0.5", -1}, {"3,000", 3}, {"１２", 0}, {"&O17", 15}};
  for (const auto& wdt : widths) {
    typeEnter(f.kf(3), QString::fromUtf8(wdt.typed));
    EXPECT_DOUBLE_EQ(f.items.bracketWidths[3], wdt.width) << wdt.typed;
  }
  // The allowance is rounded down too, from 800.5 to 800. Enter moves on to the first rate.
  typeEnter(f.kf0, QStringLiteral("800.5"));
  EXPECT_TRUE(f.ke(1).hasFocus());
  EXPECT_DOUBLE_EQ(f.items.taxAllowance, 800);
  // Enter in the last bracket's width leaves the table for the an5 exit.
  typeEnter(f.kf(10), QStringLiteral("0"));
  EXPECT_TRUE(f.an5.hasFocus());
}

TEST_F(ItemBoxes, NumberBoxesRefuseWhatTheirFieldsCannotHold) {
  organise({"01", "甲"});
  setItem(6, [](auto& r) { r.itemFlag = QStringLiteral("-"); });  // item 6: a fixed deduction
  // The same refused inputs apply to every box: overflow, NaN, infinity and values beyond the
  // field's range.
  const char* const outOfRange[] = {"1e400", "nan", "inf", "-99999999999999999999", "99999999999999999999",
                                    "1e15"};
  // A box to test: the menu that opens it, how to reach the box for typing, the refusal text
  // expected in lb6, and the stored field that must stay unchanged.
  struct Box {
    const char* menu;
    std::function<ui::TextBox&(qvz7&)> box;  // opened for typing
    const char* refusal;
    std::function<double(qvz7&)> field;
  };
  const Box boxes[] = {
      {"cd722", [](qvz7& f) -> ui::TextBox& { return f.db(1); }, "基准金额超出允许范围",
       [](qvz7& f) { return f.items.wageBaseAmounts[1]; }},
      {"cd722", [](qvz7& f) -> ui::TextBox& { return f.dc(1); }, "月工数或计权超出允许范围",
       [](qvz7& f) { return f.items.wageDivisors[1]; }},
      {"cd722", [](qvz7& f) -> ui::TextBox& { return f.dd(1); }, "计算系数超出允许范围",
       [](qvz7& f) { return f.items.wageCoefficients[1]; }},
      {"cd722", [](qvz7& f) -> ui::TextBox& { return f.ke(1); }, "税率超出允许范围",
       [](qvz7& f) { return f.items.taxRates[1]; }},
      {"cd722", [](qvz7& f) -> ui::TextBox& { return f.kf(1); }, "应税所得超出允许范围",
       [](qvz7& f) { return f.items.bracketWidths[1]; }},
      {"cd722", [](qvz7& f) -> ui::TextBox& { return f.kf0; }, "扣除数超出允许范围",
       [](qvz7& f) { return f.items.taxAllowance; }},
      {"cd722",
       [](qvz7& f) -> ui::TextBox& {
         // Under cd722 the deduction editor only takes typing after a method is picked. Choice 1,
         // the fixed method, leaves the value unbounded by the rate cap.
         click(f.kb(1));
         ui::user::select(f.Li2, 1);
         return f.wk1;
       },
       "扣除额超出允许范围", [](qvz7& f) { return f.items.deductionValues[1]; }},
      {"cd731", [](qvz7& f) -> ui::TextBox& { return f.dc(1); }, "考勤或得权超出允许范围",
       [](qvz7& f) { return f.persons[0].amounts[WageAttendance(1)]; }},
      {"cd731", [](qvz7& f) -> ui::TextBox& { return f.df2; }, "年龄超出允许范围",
       [](qvz7& f) { return double(f.persons[0].age); }},
      {"cd731",
       [](qvz7& f) -> ui::TextBox& {
         // Under cd731, setItem gave item 6 the "-" flag. A click on its cell therefore opens wk1
         // directly, without the picker.
         click(f.kb(6));
         return f.wk1;
       },
       "扣除额超出允许范围", [](qvz7& f) { return f.persons[0].amounts[DeductionInput(6)]; }},
  };
  // Each box is opened from a fresh pick. The person sheet needs a person chosen in Li5 before its
  // boxes hold that person's values.
  for (const Box& b : boxes) {
    pick(b.menu);
    qvz7& f = w();
    const bool personal = QLatin1String(b.menu) == QLatin1String("cd731");
    if (personal) ui::user::select(f.Li5, 0);
    ui::CommandButton& exit = personal ? f.an6 : f.an5;
    // Saved so the test can check that lb6 returns to its note once a valid number is typed.
    const QString note = f.lb6.caption();
    std::vector<const char*> refused(std::begin(outOfRange), std::end(outOfRange));
    // 32768 is refused by the age box only.
    if (std::string(b.refusal) == "年龄超出允许范围") refused.push_back("32768");
    for (const char* typed : refused) {
      SCOPED_TRACE(std::string(b.refusal) + " " + typed);
      // Fetched anew for each input, because the deduction getters reopen the editor each time.
      ui::TextBox& box = b.box(f);
      const double before = b.field(f);
      typeEnter(box, QString::fromUtf8(typed));
      EXPECT_TRUE(box.hasFocus());
      // The exit does not let a refused value through either: focus and the refusal text stay.
      click(exit);  // nor does the exit take it
      EXPECT_TRUE(box.hasFocus());
      EXPECT_EQ(f.lb6.caption(), QString::fromUtf8(b.refusal));
      EXPECT_EQ(b.field(f), before);
      // Replacing the refused text with 0.1 and moving focus away shows the box lets go once it
      // holds an accepted number.
      ui::user::clear(box);
      ui::user::type(box, QStringLiteral("0.1"));
      ui::user::focus(f.da(2));
      EXPECT_FALSE(box.hasFocus());
      EXPECT_EQ(f.lb6.caption(), note);  // the note is back once the box takes a number
    }
    click(exit);
  }
}

TEST_F(ItemBoxes, EnterOrderUnderBothPanels) {
  organise({"01", "甲"});
  pick("cd722");
  qvz7& f = w();
  // Under cd722, Enter runs along a row and wraps to the next row's name box. The last row's
  // coefficient goes to the first deduction name, and the ninth deduction name wraps back to
  // da(1).
  const struct { ui::TextBox* from; ui::Control* to; } order722[] = {
      {&f.da(1), &f.db(1)}, {&f.db(15), &f.dc(15)}, {&f.dc(15), &f.dd(15)},
      {&f.dd(15), &f.ka(1)}, {&f.ka(9), &f.da(1)},  {&f.dd(3), &f.da(4)},
  };
  for (const auto& o : order722) {
    ui::user::focus(*o.from);
    pressKey(*o.from, ui::Key::Return);
    EXPECT_TRUE(o.to->hasFocus()) << o.from->path().toStdString();
  }
  // The item sheet is left through its exit before the person sheet is picked.
  click(f.an5);
  pick("cd731");
  ui::user::select(f.Li5, 0);
  // Under cd731, Enter runs down each column instead. The foot of one column goes to the top of
  // the next, and the last box returns to the person list.
  const struct { ui::TextBox* from; ui::Control* to; } order731[] = {
      {&f.db(15), &f.dc(1)}, {&f.dc(15), &f.dd(1)}, {&f.dd(15), &f.kb(1)},
      {&f.db(3), &f.db(4)},  {&f.df5, &f.Li5},
  };
  for (const auto& o : order731) {
    ui::user::focus(*o.from);
    pressKey(*o.from, ui::Key::Return);
    EXPECT_TRUE(o.to->hasFocus()) << o.from->path().toStdString();
  }
  // Under 731 Enter in a name box moves nothing.
  ui::user::focus(f.da(1));
  pressKey(f.da(1), ui::Key::Return);
  EXPECT_TRUE(f.da(1).hasFocus());
}

TEST_F(ItemBoxes, PersonSheetLoadsCommonValuesAndKeepsOwnOnes) {
  organise({"01", "甲", "02", "乙"});
  setItem(1, [](auto& r) { r.itemValue = 2500; });   // common base amount of item 1
  setItem(32, [](auto& r) { r.itemValue = 1.2; });   // common coefficient of item 2
  setItem(6, [](auto& r) { r.itemFlag = QStringLiteral("-"); });
  setItem(56, [](auto& r) { r.itemValue = 0; });     // item 6 (个人欠款): no common amount
  {
    auto p = rec(1);
    p.amounts[WageBase(1)] = 2000;
    p.amounts[WageCoefficient(1)] = 0.8;
    p.amounts[DeductionInput(6)] = 30;
    p.sex = QStringLiteral("o");
    files().write(store::FilePayroll, 1, p);
  }
  pick("cd731");
  qvz7& f = w();
  ui::user::select(f.Li5, 0);
  // The common base amount 2500 replaces the person's 2000. The person's own coefficient 0.8
  // stays. Item 2 takes the common 1.2. Item 6 shows the person's 30, since its common amount is
  // 0.
  EXPECT_EQ(f.db(1).text(), QStringLiteral("2500"));
  EXPECT_EQ(f.dd(1).text(), QStringLiteral(" 0.80"));
  EXPECT_EQ(f.dd(2).text(), QStringLiteral(" 1.20"));
  EXPECT_EQ(f.kb(6).text(), QStringLiteral("30.00"));
  EXPECT_TRUE(f.df0.value());
  // The editor for a fixed item opens holding the person's amount.
  click(f.kb(6));
  ASSERT_TRUE(f.fm221.visible());
  EXPECT_EQ(f.wk1.text(), QStringLiteral("30"));
  typeEnter(f.wk1, QStringLiteral("8"));
  EXPECT_EQ(f.kb(6).text(), QStringLiteral(" 8.00"));
  // A rate item opens nothing.
  click(f.kb(3));
  EXPECT_FALSE(f.fm221.visible());
  // A value typed and a click on another person: it belongs to the first.
  typeEnter(f.df3, QStringLiteral("  110101  "));
  ui::user::type(f.df4, QStringLiteral("建设路1号"));
  ui::user::select(f.Li5, 1);
  EXPECT_EQ(f.df4.text(), QString());
  // Only the an6 exit writes the persons to the file, which the reads below check.
  click(f.an6);
  EXPECT_EQ(rec(1).amounts[WageBase(1)], 2500);
  EXPECT_EQ(rec(1).amounts[DeductionInput(6)], 8);
  EXPECT_EQ(rec(1).idNumber.trimmed(), QStringLiteral("110101"));
  EXPECT_EQ(rec(1).address.trimmed(), QStringLiteral("建设路1号"));
  EXPECT_EQ(rec(2).amounts[WageCoefficient(2)], 1.2);  // chosen: the common coefficient
  EXPECT_EQ(month(2).controlValue, -1);
}

TEST_F(ItemBoxes, ADamagedCounterKeepsThePanelsClosed) {
  organise({"01", "甲"});
  auto m = month(1);
  // The counter is set both in month record 1 and in the session state.
  m.entryNextRecord = 1900;
  files().write(store::FilePayrollMonths, 1, m);
  st().payEntryNextRec = 1900;
  pick("cd721");
  // The sheet refuses to open: the list stays empty and an1 stays disabled.
  EXPECT_EQ(w().bq5.caption(), QStringLiteral("   工资表记录数不正确，不能打开。"));
  EXPECT_EQ(w().Li1.listCount(), 0);
  EXPECT_FALSE(w().an1.enabled());
  click(w().an3);
  pick("cd731");
  EXPECT_EQ(w().Li5.listCount(), 0);
  click(w().an6);
  // The exit writes nothing back, so the damaged count stays at 1900 rather than being cut.
  EXPECT_EQ(month(1).entryNextRecord, 1900);  // nothing cut
}

}  // namespace
