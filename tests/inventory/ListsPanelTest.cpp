// The category and department lists on fm2: entry through the boxes, the
// order, the refusals and their messages, deletion, and processing made due
// by categories only.

#include "WindowFixture.h"

using namespace vz;
using namespace vz::store;
using namespace vz::inventory;
using namespace vz::inventory::testing;
namespace user = vz::ui::user;

namespace {

// Fixture helpers that type an entry into the panel's boxes and read back what the files hold.
class ListsPanel : public InventoryWindow {
 protected:
  // Clicks Te1 first, then fills number, name, first code and last code in order; the tests check
  // the stored result right after the fourth box.
  void category(const QString& number, const QString& name, const QString& first, const QString& last) {
    user::click(w.Te1);
    typeInto(w.Te1, number);
    typeInto(w.Te2, name);
    typeInto(w.Te3, first);
    typeInto(w.Te4, last);
  }
  // Departments use only the first two boxes, since Te3 is hidden on their panels.
  void department(const QString& number, const QString& name) {
    user::click(w.Te1);
    typeInto(w.Te1, number);
    typeInto(w.Te2, name);
  }
  // Field controlValue of months record 2: the tests expect -1 when processing is due and 0 when
  // it is not.
  int pending() { return s.files.read<InventoryMonthRecord>(FileInventoryMonths, 2).controlValue; }
  // Category and department fields are both read from the same group record r.
  InventoryGroupRecord chb(int r) { return s.files.read<InventoryGroupRecord>(FileInventoryGroups, r); }
};

TEST_F(ListsPanel, CategoriesAreStoredInRangeOrderAndMakeProcessingDue) {
  open(MenuInventoryCategories);
  EXPECT_EQ(w.bq8.caption(), QStringLiteral("存货类别编号"));
  EXPECT_EQ(w.bq3.caption(), QStringLiteral("存货类别编号：1--300"));
  EXPECT_TRUE(w.Te3.visible());
  EXPECT_TRUE(w.Te1.hasFocus());

  // The first category stored raises the due flag in the file and in the session state alike.
  category("5", QStringLiteral("原材料"), "1000", "1999");
  EXPECT_EQ(pending(), -1);
  EXPECT_EQ(st.invProcessingPending, -1);
  category("3", QStringLiteral("周转材料及低值易耗品"), "1500", "1999");
  category("9", QStringLiteral("燃料"), "0100", "0999");
  // The list and group records 1 to 3 share one order, 9, 3, 5; a long name is cut to its column,
  // and codes are padded with blanks.
  EXPECT_EQ(w.Li1.items(), QStringList({QStringLiteral(" 9．燃料          ：0100    ---0999"),
                                        QStringLiteral(" 3．周转材料及低值：1500    ---1999"),
                                        QStringLiteral(" 5．原材料        ：1000    ---1999")}));
  EXPECT_EQ(chb(1).categoryNextRecord, 4);
  EXPECT_EQ(chb(2).categoryName.trimmed(), QStringLiteral("周转材料及低值易"));  // as its field holds
  EXPECT_EQ(chb(3).categoryFirstCode, QStringLiteral("1000    "));
  // A stored entry clears the message line and every box.
  EXPECT_TRUE(w.bq12.caption().isEmpty());
  EXPECT_TRUE(w.Te1.text().isEmpty() && w.Te4.text().isEmpty());
}

TEST_F(ListsPanel, RefusedEntriesChangeNothing) {
  open(MenuInventoryCategories);
  category("7", QStringLiteral("原材料"), "1001", "1999");
  // Clears the due flag so each refusal below can be shown not to raise it.
  auto reset = [&] {
    auto r2 = s.files.read<InventoryMonthRecord>(FileInventoryMonths, 2);
    r2.controlValue = 0;
    s.files.write(FileInventoryMonths, 2, r2);
  };
  reset();

  struct Case { const char* number; const char16_t* name; const char* first; const char* last; const char16_t* message; };
  // Numbers outside 1 to 300, an empty name, a first code that sorts after the last, and an empty
  // last code are all refused.
  const Case cases[] = {
      {"301", u"燃料", "2001", "2999", u"输入缺项"},   // emptied without a message
      {"0", u"燃料", "2001", "2999", u"输入缺项"},
      {"70000", u"燃料", "2001", "2999", u"输入缺项"},
      {"8", u"", "2001", "2999", u"输入缺项"},
      {"8", u"燃料", "2", "10", u"输入缺项"},          // 10 sorts before 2
      {"8", u"燃料", "2001", "", u"输入缺项"},
  };
  // A repeated number is refused as soon as it is typed: the box empties and keeps the focus.
  user::click(w.Te1);
  typeInto(w.Te1, "7");
  EXPECT_EQ(w.bq12.caption(), QStringLiteral("类别编号重复"));
  EXPECT_TRUE(w.Te1.hasFocus());
  EXPECT_TRUE(w.Te1.text().isEmpty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    category(c.number, QString::fromUtf16(c.name), c.first, c.last);
    EXPECT_EQ(w.bq12.caption(), QString::fromUtf16(c.message));
    EXPECT_EQ(w.Li1.listCount(), 1);
    EXPECT_EQ(pending(), 0);
  }
  // After all the refusals the next free record is still 2.
  EXPECT_EQ(st.invCategoryNextRec, 2);

  // A number is rounded half to even, and codes are cut to their field.
  category("8.5", QStringLiteral("燃料"), "123456789", "1234567899");
  EXPECT_EQ(w.Li1.list(0), QStringLiteral(" 8．燃料          ：12345678---12345678"));
}

TEST_F(ListsPanel, DeletingAsksFirstAndOnlyCategoriesMakeProcessingDue) {
  open(MenuIssueDepartments);
  EXPECT_FALSE(w.Te3.visible());
  EXPECT_EQ(w.bq3.caption(), QStringLiteral("领用部门编号：1--100"));
  department("3", QStringLiteral("第三项目部"));
  department("1", QStringLiteral("第一项目部"));
  department("2", QStringLiteral("机修车间"));
  // Departments are listed by number, whatever order they were entered in.
  EXPECT_EQ(w.Li1.items(), QStringList({QStringLiteral(" 1．第一项目部   "), QStringLiteral(" 2．机修车间    "),
                                        QStringLiteral(" 3．第三项目部   ")}));
  department("2", QStringLiteral("重复"));
  EXPECT_EQ(w.bq12.caption(), QStringLiteral("未输入领用部门编号或名称"));
  department("101", QStringLiteral("超出"));
  EXPECT_EQ(w.Li1.listCount(), 3);
  // Department entries never raise the due flag.
  EXPECT_EQ(pending(), 0);

  // Answered No, the selection deletes nothing and the counter stays at 4.
  t.dialogs.no();
  user::select(w.Li1, 1);
  EXPECT_EQ(st.invIssueDeptNextRec, 4);
  EXPECT_EQ(t.dialogs.log().back().prompt, QStringLiteral("要删除吗？"));
  // Answered Yes, row 1 (机修车间) goes; the records behind it move up one, so record 2 becomes 第三项目部.
  t.dialogs.yes();
  user::select(w.Li1, 1);
  EXPECT_EQ(st.invIssueDeptNextRec, 3);
  EXPECT_EQ(chb(2).issueDeptName.trimmed(), QStringLiteral("第三项目部"));
  EXPECT_EQ(pending(), 0);
  // Leaving empties the list and shows Te3 again for the next panel.
  user::click(w.am1);
  EXPECT_TRUE(backAtMain());
  EXPECT_EQ(w.Li1.listCount(), 0);
  EXPECT_TRUE(w.Te3.visible());

  open(MenuSalesDepartments);
  // Sales departments keep a list apart from the issue departments.
  EXPECT_EQ(w.Li1.listCount(), 0);  // its own list
  user::click(w.am1);
  open(MenuInventoryCategories);
  category("1", QStringLiteral("原材料"), "1", "9");
  ASSERT_EQ(st.invCategoryNextRec, 2) << w.bq12.caption().toStdString();
  // The flag is cleared so the deletion below is the only thing that can raise it.
  auto r2 = s.files.read<InventoryMonthRecord>(FileInventoryMonths, 2);
  r2.controlValue = 0;
  s.files.write(FileInventoryMonths, 2, r2);
  t.dialogs.yes();
  // The log still holds only the two earlier prompts, so moving the selection asks nothing.
  user::pressKey(w.Li1, ui::Key::Down);  // arrows only move the selection
  EXPECT_EQ(t.dialogs.log().size(), 2u);
  // Return deletes the selected category: the counter drops back to 1 and processing becomes due.
  user::pressKey(w.Li1, ui::Key::Return);
  EXPECT_EQ(st.invCategoryNextRec, 1);
  EXPECT_EQ(pending(), -1);
}

}  // namespace
