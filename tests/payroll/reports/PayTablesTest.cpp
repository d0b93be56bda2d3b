// The pay tables of a month: the level-1 table, the unit lists and the unit
// tables, on the model and in the window.

#include "ReportsFixture.h"

using namespace vz;
using namespace vz::payroll;
using namespace vz::payroll::testing;

namespace {

std::vector<PayTableRow> Entries() {
  std::vector<store::PayrollRecord> recs;
  for (const Person& p : FixtureOrganisation()) {
    store::PayrollRecord r;
    PutPerson(p, r);
    recs.push_back(r);
  }
  return EntryRows(recs);
}

// Codes come back padded to eight characters ("01" plus six blanks), so the expected lists include
// the blanks.
QStringList RowCodes(const PayTable& t) {
  QStringList out;
  for (const auto& r : t.rows) out << r.code;
  return out;
}

// The level-1 table holds only the 2-digit codes, including 03, which has no members. Its totals
// add those rows alone: gross is 5300 + 1234.5 + 800, and the deeper rows are not counted again.
TEST(PayTables, Level1TableAndUnitLists) {
  const auto e = Entries();
  const PayTable t = Level1Table(e, {});
  EXPECT_EQ(RowCodes(t), QStringList({"01      ", "02      ", "03      "}));
  EXPECT_EQ(t.title, QStringLiteral("工资总表"));
  EXPECT_EQ(t.nameColumnTitle, QStringLiteral("单 位"));
  EXPECT_FALSE(t.slips);
  EXPECT_EQ(t.rows[0].name, QStringLiteral("工程部      "));       // 3 + 6 blanks
  EXPECT_EQ(t.rows[1].name, QStringLiteral("后勤部门管理"));        // 7 characters: the first 6
  EXPECT_DOUBLE_EQ(t.totals.grossPay, 5300 + 1234.5 + 800);
  EXPECT_DOUBLE_EQ(t.totals.itemPay[1], 5000 + 1234.5 + 800);

  // Each list item is the code, two blanks and the name cut or padded to 8 characters; 03 is left
  // out because nothing lies beneath it.
  const auto l2 = UnitList(e, 2);
  ASSERT_EQ(l2.size(), 2u);
  EXPECT_EQ(l2[0].item, QStringLiteral("01  工程部     "));  // name of 8, blanks kept
  EXPECT_EQ(l2[1].item, QStringLiteral("02  后勤部门管理处 "));
  // Only 0101 has members among the 4-digit codes, and its item joins the parent's name with a
  // hyphen.
  const auto l3 = UnitList(e, 3);
  ASSERT_EQ(l3.size(), 1u);
  EXPECT_EQ(l3[0].item, QStringLiteral("0101  工程部-钢筋班"));
}

// Unit 01's level-2 table lists its 4-digit children as units, and its net total is 4100 + 950
// from 0101 and 0102.
TEST(PayTables, UnitTablesOfBothLevels) {
  const auto e = Entries();
  const PayTable u2 = UnitTable(e, {}, 2, UnitList(e, 2)[0]);
  EXPECT_EQ(RowCodes(u2), QStringList({"0101    ", "0102    "}));
  EXPECT_EQ(u2.title, QStringLiteral("工资汇总表"));
  EXPECT_EQ(u2.nameColumnTitle, QStringLiteral("单 位"));
  EXPECT_EQ(u2.heading, QStringLiteral("工程部:"));
  EXPECT_DOUBLE_EQ(u2.totals.netPay, 4100 + 950);

  // Unit 02 has only persons beneath it, so its table takes the person title and column and allows
  // slips.
  const PayTable p2 = UnitTable(e, {}, 2, UnitList(e, 2)[1]);  // 4-digit persons only
  EXPECT_EQ(p2.title, QStringLiteral("工资表"));
  EXPECT_EQ(p2.nameColumnTitle, QStringLiteral("姓 名"));
  EXPECT_TRUE(p2.slips);
  EXPECT_EQ(p2.heading, QStringLiteral("后勤部门管理处:"));

  // At level 3 the heading joins the names with an underscore rather than the list's hyphen. The
  // deduction total keeps the raw -0.006, so rounding happens only when a cell is formed.
  const PayTable u3 = UnitTable(e, {}, 3, UnitList(e, 3)[0]);
  EXPECT_EQ(RowCodes(u3), QStringList({"010101  ", "010102  "}));
  EXPECT_EQ(u3.heading, QStringLiteral("工程部_钢筋班:"));
  EXPECT_EQ(u3.rows[1].name, QStringLiteral("欧阳修文正公"));
  EXPECT_EQ(u3.pickedCode, QStringLiteral("0101"));
  EXPECT_DOUBLE_EQ(u3.totals.deduction[2], -0.006);
}

// AmountCell rounds to two decimals and right-aligns within the width. A value rounding to zero,
// such as ±0.004, gives empty text, while -0.006 becomes "-0.01". A result wider than the width is
// returned whole, 13 characters in a width of 12. CompanyTitleText puts 8 blanks before a
// 5-character name or an empty one, 4 before 8 characters and none before 10. ShortNameText keeps
// six characters and fills 12 columns when a CJK character counts as two.
TEST(PayTables, TextForms) {
  const struct { double x; int width; const char* text; } cells[] = {
      {0.004, 10, ""}, {-0.004, 10, ""}, {-0.006, 10, "     -0.01"}, {1234.5, 10, "   1234.50"},
      {123456789.5, 12, "123456789.50"}, {1234567890.5, 12, "1234567890.50"},
  };
  for (const auto& c : cells) EXPECT_EQ(AmountCell(c.x, c.width), QString::fromUtf8(c.text)) << c.x;
  EXPECT_EQ(CompanyTitleText(QStringLiteral("华建三公司"), QStringLiteral("工资表")),
            QStringLiteral("        华建三公司工资表"));
  EXPECT_EQ(CompanyTitleText(QStringLiteral("华建第三工程公司"), QStringLiteral("工资表")),
            QStringLiteral("    华建第三工程公司工资表"));
  EXPECT_EQ(CompanyTitleText(QStringLiteral("华建第三工程有限公司"), QStringLiteral("工资表")),
            QStringLiteral("华建第三工程有限公司工资表"));
  EXPECT_EQ(CompanyTitleText(QString(), QStringLiteral("工资表")), QStringLiteral("        工资表"));
  EXPECT_EQ(ShortNameText(QStringLiteral("abcdefg ")), QStringLiteral("abcdef      "));
  EXPECT_EQ(ShortNameText(QStringLiteral("一二三四五六七")), QStringLiteral("一二三四五六"));
}

// Item 3's blank label leaves its heading empty, and the slips button stays hidden at level 1. Row
// 4 is empty with three units, and total 16 is the gross sum 7334.50.
TEST_F(PayTablesWindow, Level1OnScreenAndScrolling) {
  pick("cd741");
  qvz10& w = t();
  ASSERT_TRUE(w.Fm6.visible());
  EXPECT_EQ(w.Lc31.caption(), QStringLiteral("        华建三公司工资总表"));
  EXPECT_EQ(w.lc16.caption(), QStringLiteral("单 位"));
  EXPECT_FALSE(w.dy1.visible());
  EXPECT_EQ(w.wageHeading(1).caption(), QStringLiteral("基本工资"));
  EXPECT_EQ(w.wageHeading(3).caption(), QString());
  EXPECT_EQ(w.ba(1).caption(), QStringLiteral("工程部      "));
  EXPECT_EQ(w.wageCells(1)(1).caption(), QStringLiteral("   5000.00"));
  EXPECT_EQ(w.ca(2).caption(), QStringLiteral("    1234.50"));
  EXPECT_EQ(w.ba(4).caption(), QString());
  EXPECT_EQ(w.totalCell(16).caption(), QStringLiteral("      7334.50"));
  EXPECT_EQ(w.gd.max(), 7);
  ui::user::click(w.an2);
  EXPECT_TRUE(mainShown());
}

// At level 3 the list opens first and the table appears on selection; 张三's pay of 0.004 shows
// empty. an2 goes back to the list and empties the rows, and an7 returns to the main window.
TEST_F(PayTablesWindow, UnitListsAndUnitTables) {
  pick("cd743");
  qvz10& w = t();
  ASSERT_TRUE(w.fm7.visible());
  EXPECT_FALSE(w.Fm6.visible());
  ASSERT_EQ(w.Li7.listCount(), 1);
  ui::user::select(w.Li7, 0);
  ASSERT_TRUE(w.Fm6.visible());
  EXPECT_EQ(w.lc34.caption(), QStringLiteral("工程部_钢筋班:"));
  EXPECT_EQ(w.ba(2).caption(), QStringLiteral("欧阳修文正公"));
  EXPECT_EQ(w.wageCells(1)(1).caption(), QString());  // 0.004
  EXPECT_EQ(w.deductionCells(2)(1).caption(), QStringLiteral("     -0.01"));
  EXPECT_TRUE(w.dy1.visible());
  ui::user::click(w.an2);
  EXPECT_TRUE(w.fm7.visible());
  EXPECT_EQ(w.ba(1).caption(), QString());
  ui::user::click(w.an7);
  EXPECT_TRUE(mainShown());
  pick("cd742");
  EXPECT_EQ(t().Li7.listCount(), 2);
  ui::user::select(t().Li7, 1);
  EXPECT_EQ(t().lc16.caption(), QStringLiteral("姓 名"));
  EXPECT_EQ(t().ba(1).caption(), QStringLiteral("王五        "));
}

// Twenty units give a scroll maximum of 21. At 20 the seven visible rows show units 14 to 20; at
// 21 they show 15 to 20 and leave the last row blank.
TEST_F(PayTablesWindow, ScrollingAManyRowTable) {
  std::vector<Person> org;
  for (int k = 1; k <= 20; ++k) {
    Person p;
    p.code = QStringLiteral("%1").arg(k, 2, 10, QChar(u'0'));
    p.name = QStringLiteral("员工%1").arg(k);
    p.amounts[kNetPay] = k;
    org.push_back(p);
  }
  SaveOrganisation(files(), st(), org);
  WritePendingFlag(files(), st(), 0);
  pick("cd741");
  qvz10& w = t();
  EXPECT_EQ(w.gd.max(), 21);
  EXPECT_TRUE(w.dy1.visible());
  ui::user::scroll(w.gd, 20);
  EXPECT_EQ(w.da(1).caption(), QStringLiteral("      14.00"));
  EXPECT_EQ(w.da(7).caption(), QStringLiteral("      20.00"));
  ui::user::scroll(w.gd, 21);
  EXPECT_EQ(w.da(6).caption(), QStringLiteral("      20.00"));
  EXPECT_EQ(w.da(7).caption(), QString());
  EXPECT_EQ(w.ba(7).caption(), QString());
}

// Leading blanks and trailing text are ignored (" 15日" gives 15), and text without a number gives
// 0. Halves round to even, so 2.5 gives 2 and 3.5 gives 4. 99999 leaves the earlier 8, and focus
// stays in the box after Enter. The second signatory is stored cut to three characters.
TEST_F(PayTablesWindow, DayAndSignatoriesAreStored) {
  pick("cd741");
  qvz10& w = t();
  const struct { const char* typed; int day; } days[] = {
      {" 15日", 15}, {"abc", 0}, {"2.5", 2}, {"3.5", 4}, {"08", 8}, {"99999", 8}, {"1e400", 0}};
  for (const auto& d : days) {
    typeEnter(w.wb1, QString::fromUtf8(d.typed));
    EXPECT_EQ(month(1).tableDay, d.day) << d.typed;
    EXPECT_TRUE(w.wb1.hasFocus());
  }
  typeEnter(w.wb2, QStringLiteral("  王经理  "));
  ui::user::clear(w.wb3);
  ui::user::type(w.wb3, QStringLiteral("赵会计师傅"));
  ui::user::click(w.wb4);  // leaving the box stores it
  EXPECT_EQ(month(2).textValue.trimmed(), QStringLiteral("王经理"));
  EXPECT_EQ(month(3).textValue.trimmed(), QStringLiteral("赵会计"));
  EXPECT_EQ(month(2).controlValue, 0);  // the flag kept
  EXPECT_EQ(month(1).entryNextRecord, 9);
  ui::user::click(w.an2);
  pick("cd741");
  EXPECT_EQ(t().wb2.text().trimmed(), QStringLiteral("王经理"));
}

}  // namespace
