// The example window driven as a user would drive it.

#include "ExampleForm.h"
#include "support/TestSession.h"
#include "store/MenuCodes.h"
#include "ui/UserInput.h"

#include <gtest/gtest.h>

namespace vz::example {
namespace {

using namespace vz::ui;

// SetUp sets the company name before Show, so Form_Load and Form_Activate have already run when
// each test body starts.
struct ExampleFormTest : ::testing::Test {
  test::TestSession t;
  // This depends on member order: t is declared first, so the session exists before the window is
  // made from it.
  demo1& w = t.s.forms.make<demo1>(t.s);
  void SetUp() override {
    t.s.st.companyName = "示例公司";
    w.Show();
  }
};

TEST_F(ExampleFormTest, LoadFillsTheWindowAndActivateFocusesTheCodeBox) {
  EXPECT_EQ(w.bq1.caption(), "示例公司");
  EXPECT_EQ(w.Li1.listCount(), 3);
  EXPECT_EQ(w.activeControl(), &w.wb1);
  // The grid starts scrolled to the top, so screen row 1 shows row number 1.
  EXPECT_EQ(w.xh(1).caption(), "1");
}

TEST_F(ExampleFormTest, EnterAdvancesOnlyForAKnownCode) {
  // "9999" matches no code in the list, so the refusal goes to the status line and the focus stays
  // on wb1.
  user::type(w.wb1, "9999");
  user::pressKey(w.wb1, Key::Return);
  EXPECT_EQ(w.bq5.caption(), "未输入正确账户编码");
  EXPECT_TRUE(w.wb1.hasFocus());
  user::clear(w.wb1);
  user::type(w.wb1, "1002");
  user::pressKey(w.wb1, Key::Return);
  EXPECT_TRUE(w.wb2.hasFocus());
}

TEST_F(ExampleFormTest, KeyPressDropsWhatTheWindowRefuses) {
  user::type(w.wb2, "1a2b345678");
  // KeyPress zeroes the letters, and the maximum length of 6 cuts the digits 12345678 down to
  // 123456.
  EXPECT_EQ(w.wb2.text(), "123456");  // letters dropped, cut at 6
}

TEST_F(ExampleFormTest, ListPickFillsTheCodeBox) {
  user::select(w.Li1, 2);
  EXPECT_EQ(w.wb1.text(), "1122");
  EXPECT_TRUE(w.Li1.hasFocus());
}

TEST_F(ExampleFormTest, LabelButtonGivesPressFeedbackAndConfirms) {
  user::mouseDown(w.an1);
  EXPECT_EQ(w.sh1.backColor(), QBColor(15));
  user::mouseUp(w.an1);
  EXPECT_EQ(w.sh1.backColor(), QBColor(7));
  user::type(w.wb1, "1001");
  t.dialogs.no();
  user::click(w.an1);
  EXPECT_EQ(w.savedCode, "");
  // With no answer queued, the scripted box takes its default Yes, and the log holds both boxes.
  user::click(w.an1);  // no answer queued: the default button (Yes)
  EXPECT_EQ(w.savedCode, "1001");
  ASSERT_EQ(t.dialogs.log().size(), 2u);
  EXPECT_EQ(t.dialogs.log()[0].transcriptLine(), "box: 保存 | 确实要保存吗？ -> no");
}

TEST_F(ExampleFormTest, GridCellsKeepTheirAmountsWhileScrolling) {
  user::type(w.wb6(1), "12.5");
  user::pressKey(w.wb6(1), Key::Return);  // LostFocus stores row 1
  EXPECT_EQ(w.amounts[1], 12.5);
  EXPECT_EQ(w.wb6(1).text(), "12.50");
  // The bar's value is the last row shown, so value 5 puts row 5-3+1=3 on screen row 1; that row
  // is empty. At value 3, rows 1 to 3 are back on screen.
  user::scroll(w.gd, 5);
  EXPECT_EQ(w.xh(1).caption(), "3");
  EXPECT_EQ(w.wb6(1).text(), "");
  user::scroll(w.gd, 3);
  EXPECT_EQ(w.wb6(1).text(), "12.50");
}

TEST_F(ExampleFormTest, EnterOnTheLastVisibleRowScrollsAndKeepsWhatWasTyped) {
  user::type(w.wb6(3), "7");
  // Enter stores the cell first, and then the grid scrolls by one row, so the 7 moves up to
  // wb6(2).
  user::pressKey(w.wb6(3), Key::Return);
  EXPECT_EQ(w.amounts[3], 7);
  EXPECT_EQ(w.gd.value(), 4);
  EXPECT_TRUE(w.wb6(3).hasFocus());
  EXPECT_EQ(w.xh(3).caption(), "4");
  EXPECT_EQ(w.wb6(2).text(), "7.00");
}

TEST_F(ExampleFormTest, TheModeTableChoosesCaptionHintAndEntry) {
  // Hide and Show run Form_Activate again, which picks the mode row for the new menu code.
  w.Hide();
  t.s.st.menuCode = store::MenuAccountEdit;
  w.Show();
  EXPECT_EQ(w.fm1.caption(), "金额（只读）");
  EXPECT_EQ(w.bq5.caption(), "点击列表科目可以修改");
  EXPECT_TRUE(w.wb6(1).locked());
}

TEST_F(ExampleFormTest, MenuAndExit) {
  user::pickMenu(w.cd11);
  EXPECT_EQ(w.Li1.listCount(), 0);
  // The queued Yes answers the exit confirmation that cd12 raises through an2_Click.
  t.dialogs.yes();
  user::pickMenu(w.cd12);
  EXPECT_TRUE(t.s.ended());
}

}  // namespace
}  // namespace vz::example
