// The category and department lists of CHB: numbers, code ranges, order,
// list lines and the rewrite that keeps the other lists' columns.

#include "StockFixture.h"

#include "inventory/GroupLists.h"

using namespace vz;
using namespace vz::store;
using namespace vz::inventory;
using namespace vz::inventory::testing;

namespace {

// 2.5 reads as 2 and 3.5 as 4, and 12abc reads its leading 12. Anything above max, below 1, out of
// range or not a number gives 0.
TEST(GroupNumber, IsReadRoundedHalfToEvenWithinItsRange) {
  struct Case { const char* typed; int max; int number; };
  const Case cases[] = {
      {"2.5", 300, 2}, {"3.5", 300, 4}, {"12abc", 300, 12}, {"300", 300, 300},
      {"301", 300, 0}, {"0", 300, 0},   {"-4", 300, 0},     {"101", 100, 0},
      {"70000", 300, 0}, {"1e400", 300, 0}, {"abc", 300, 0}, {"", 100, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadGroupNumber(c.typed, c.max), c.number) << c.typed;
}

// The list sorts ascending by last code, so 0999 comes first. Number 3 and number 5 share 1999,
// and the higher first code goes first: 1500 (number 3) before 1000 (number 5).
TEST(Categories, SortByLastCodeThenFirstCodeDescending) {
  std::vector<GroupEntry> list = {Category(5, "a", "1000", "1999"), Category(3, "b", "1500", "1999"),
                                  Category(9, "c", "0100", "0999")};
  SortCategories(list);
  EXPECT_EQ(list[0].number, 9);
  EXPECT_EQ(list[1].number, 3);
  EXPECT_EQ(list[2].number, 5);
}

// The category name fills fourteen columns: 原材料 takes six and eight blanks follow, while a
// ten-character name is cut to seven characters. Codes are padded to eight columns.
TEST(Categories, LineShowsSevenCharactersOfTheNamePaddedToFourteenColumns) {
  EXPECT_EQ(CategoryLine(Category(7, QStringLiteral("原材料"), "1001", "1999")),
            QStringLiteral(" 7．原材料        ：1001    ---1999"));
  EXPECT_EQ(CategoryLine(Category(12, QStringLiteral("周转材料及低值易耗品"), "A", "B")),
            QStringLiteral(" 12．周转材料及低值：A       ---B"));
  GroupEntry d;
  d.number = 3;
  d.name = QStringLiteral("第一项目部经营管理科室    ");
  // A department line keeps eight characters of the name, 第一项目部经营管, with no padding after it.
  EXPECT_EQ(DepartmentLine(d), QStringLiteral(" 3．第一项目部经营管"));
}

// Codes are cut to eight columns, a CJK character counting two, so 钢材钢材 fills them. Leading blanks
// are dropped, the rest is padded to eight, and an empty code stays empty.
TEST(Categories, CodesAreCutToTheirFieldBeforeTheyAreCompared) {
  EXPECT_EQ(CategoryCodeField(QStringLiteral("12345678999")), QStringLiteral("12345678"));
  EXPECT_EQ(CategoryCodeField(QStringLiteral("钢材钢材钢材")), QStringLiteral("钢材钢材"));
  EXPECT_EQ(CategoryCodeField(QStringLiteral(" 10 ")), QStringLiteral("10      "));
  EXPECT_EQ(CategoryCodeField(QString()), QString());
}

class GroupFileTest : public ::testing::Test {
 protected:
  test::TestSession t;
  Session& s = t.s;
  GroupFile chb{s.files, s.st};
  // Each test starts from a fresh session whose first stock month exists before GroupFile reads or
  // writes.
  void SetUp() override { CreateFirstStockMonth(s); }
};

// Categories, issue departments and sales departments share the records of FileInventoryGroups,
// each list in its own columns with its own counter.
TEST_F(GroupFileTest, EachListKeepsItsOwnColumnsAndCounter) {
  chb.save(GroupKind::Categories, {Category(1, QStringLiteral("原材料及主要材料"), "1001", "1999"),
                                   Category(2, QStringLiteral("燃料"), "2001", "2999")});
  GroupEntry a, b, c;
  a.number = 1; a.name = QStringLiteral("一队"); a.monthAmount = 10; a.priorCost = 4;
  b.number = 2; b.name = QStringLiteral("二队"); b.monthAmount = 20; b.priorCost = 5;
  c.number = 3; c.name = QStringLiteral("三队"); c.monthAmount = 30; c.priorCost = 6;
  chb.save(GroupKind::IssueDepartments, {a, b, c});
  GroupEntry shop;
  shop.number = 7; shop.name = QStringLiteral("门市部"); shop.monthCost = 8; shop.priorAmount = 9;
  chb.save(GroupKind::SalesDepartments, {shop});

  // Deleting the middle department moves the third up with its amounts.
  auto depts = chb.load(GroupKind::IssueDepartments);
  depts.erase(depts.begin() + 1);
  chb.save(GroupKind::IssueDepartments, depts);

  // RestartStockBook reads the counters back from the file. There are two issue departments and
  // two categories, so each counter is 3; the single sales department gives 2.
  RestartStockBook(s);
  EXPECT_EQ(s.st.invIssueDeptNextRec, 3);
  EXPECT_EQ(s.st.invCategoryNextRec, 3);
  EXPECT_EQ(s.st.invSalesDeptNextRec, 2);
  // Record 2 holds category 2 beside the department that was third, carrying its amounts 30 and 6.
  const auto r1 = s.files.read<InventoryGroupRecord>(FileInventoryGroups, 1);
  const auto r2 = s.files.read<InventoryGroupRecord>(FileInventoryGroups, 2);
  EXPECT_EQ(r1.categoryName.trimmed(), QStringLiteral("原材料及主要材料"));
  const auto sales = chb.load(GroupKind::SalesDepartments);
  ASSERT_EQ(sales.size(), 1u);
  EXPECT_EQ(sales[0].number, 7);
  // The name comes back padded with blanks to sixteen columns.
  EXPECT_EQ(sales[0].name, QStringLiteral("门市部          "));
  EXPECT_EQ(sales[0].monthCost, 8);
  EXPECT_EQ(sales[0].priorAmount, 9);
  EXPECT_EQ(r1.issueDeptNumber, 1);
  EXPECT_EQ(r1.issueDeptMonthAmount, 10);
  EXPECT_EQ(r2.categoryFirstCode, QStringLiteral("2001    "));
  EXPECT_EQ(r2.issueDeptNumber, 3);
  EXPECT_EQ(r2.issueDeptName.trimmed(), QStringLiteral("三队"));
  EXPECT_EQ(r2.issueDeptMonthAmount, 30);
  EXPECT_EQ(r2.issueDeptPriorCost, 6);
  // The last old entry stays behind the counter.
  EXPECT_EQ(s.files.read<InventoryGroupRecord>(FileInventoryGroups, 3).issueDeptNumber, 3);
}

}  // namespace
