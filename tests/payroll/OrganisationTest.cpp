// The working list of employees, the organisation's edits and the item
// table's rows.

#include "PayrollFixture.h"

#include "payroll/Organisation.h"

using namespace vz;
using namespace vz::payroll;
using namespace vz::payroll::testing;

namespace {

// Copies a QStringList into the std::vector<QString> that WorkingList takes, so each case can
// write its codes as a brace list.
std::vector<QString> V(const QStringList& l) { return {l.begin(), l.end()}; }

TEST(WorkingList, EmployeesAreEveryEntryButUnitsWithMembers) {
  // Positions in the expected list count from 1. In the three-level case, 010101, 010102 and
  // 020101 sit at 3, 4 and 7 and have nothing below them, so they are the employees. 01, 0101, 02
  // and 0201 each have an entry below them and are left out. An empty organisation gives an empty
  // list.
  const struct { QStringList codes; std::vector<int> list; } cases[] = {
      {{"01", "02", "03"}, {1, 2, 3}},                                         // one level
      {{"01", "0101", "010101", "010102", "02", "0201", "020101"}, {3, 4, 7}}, // three levels
      {{"01", "0101", "0102"}, {2, 3}},                                        // two levels
      {{"01", "0101", "010101", "02", "03"}, {3, 4, 5}},  // 02, 03 without members
      {{"01", "0101", "010101", "0102"}, {3, 4}},         // a 4-digit employee beside a team
      {{}, {}},
  };
  // The failure message joins the case's codes with spaces, so a failing case names itself.
  for (const auto& c : cases) EXPECT_EQ(WorkingList(V(c.codes)), c.list) << c.codes.join(u' ').toStdString();
}

TEST(Organisation, AddSortsInAndChecksRefuse) {
  std::vector<Person> e;
  // WithEntry returns a new list rather than changing e, so each result is assigned back. Adding
  // 02 before 01 still ends with 01 first.
  e = WithEntry(e, "02", "二部");
  e = WithEntry(e, "01", "一部");
  // 0301 is refused with NoParent because no 03 exists. 010201 below is refused for the same
  // reason, since 0102 is missing.
  EXPECT_EQ(CheckAdd(e, "0301"), AddCheck::NoParent);
  EXPECT_EQ(CheckAdd(e, "0101"), AddCheck::Ok);
  e = WithEntry(e, "0101", "一班");
  EXPECT_EQ(CheckAdd(e, "010201"), AddCheck::NoParent);
  // This name has ten characters, and only the first eight are stored.
  e = WithEntry(e, "010101", "张三李四王五赵六钱七");
  EXPECT_EQ(Codes(e), QStringList({"01", "0101", "010101", "02"}));
  EXPECT_EQ(e[2].name, QStringLiteral("张三李四王五赵六"));  // 8 characters kept

  // These cases show that the code is trimmed before it is checked. A blank code counts as Empty,
  // and " 0101 " matches the existing 0101. Lengths 1, 3 and 7 are refused, while 2 and 4 pass the
  // length check. Full-width digits fail the digit check.
  const struct { const char* code; CodeCheck check; } codes[] = {
      {"", CodeCheck::Empty},        {"  ", CodeCheck::Empty},     {"1", CodeCheck::Length},
      {"123", CodeCheck::Length},    {"1234567", CodeCheck::Length}, {"0a", CodeCheck::NotDigits},
      {"０１", CodeCheck::NotDigits}, {"01", CodeCheck::Duplicate}, {" 0101 ", CodeCheck::Duplicate},
      {"03", CodeCheck::Ok},
  };
  for (const auto& c : codes) EXPECT_EQ(CheckNewCode(e, QString::fromUtf8(c.code)), c.check) << c.code;
  // A list already holding kMaxEntries entries refuses the add with Full, even though every entry
  // carries the same code.
  std::vector<Person> full(kMaxEntries, Entry("01", "x"));
  EXPECT_EQ(CheckAdd(full, "02"), AddCheck::Full);
}

TEST(Organisation, DeleteTakesTheSubtree) {
  std::vector<Person> e;
  for (const char* c : {"01", "0101", "010101", "010102", "0102", "02", "0201"}) e.push_back(Entry(c, c));
  // Index 0 is 01, so 01 and all four entries below it go. Index 1 (0101) takes 010101 and 010102
  // with it. Index 3 (010102) has nothing below it and goes alone. An index past the end leaves
  // the list as it was.
  EXPECT_EQ(Codes(WithoutEntry(e, 0)), QStringList({"02", "0201"}));
  EXPECT_EQ(Codes(WithoutEntry(e, 1)), QStringList({"01", "0102", "02", "0201"}));
  EXPECT_EQ(Codes(WithoutEntry(e, 3)), QStringList({"01", "0101", "010101", "0102", "02", "0201"}));
  EXPECT_EQ(Codes(WithoutEntry(e, 99)), Codes(e));
}

TEST(Organisation, ListLinesShowCodeAndPath) {
  std::vector<Person> e{Entry("01", "工程一部门"), Entry("0101", "钢筋班组组组"),
                        Entry("010101", "张三丰丰丰丰丰"), Entry("02", "二部")};
  // The code is padded to six characters plus one space before the path. The path joins the names
  // of the entry's chain with dots. The seven-character employee name shows only six characters
  // here.
  EXPECT_EQ(StructureLines(e), QStringList({"01     工程一部门", "0101   工程一部门.钢筋班组组组",
                                            "010101 工程一部门.钢筋班组组组.张三丰丰丰丰",
                                            "02     二部"}));
}

// Vector index k is record k+1. A label loads trimmed, and a blank flag loads as a single space.
// recs[0] gives wage item 1's name and deduction 1's method. recs[15] gives deduction 1's name and
// wage divisor 1. recs[9] gives deduction 1's base, recs[18] its object and recs[50] its value.
// recs[80] holds the tax allowance.
TEST(ItemTable, LoadCorrectsNothingAndStoresOnlyItemFields) {
  std::vector<store::PayrollRecord> recs(81);
  recs[0].itemLabel = QStringLiteral(" 基本工资 ");
  recs[0].itemFlag = QStringLiteral("*");
  recs[9].itemFlag = QStringLiteral("1");
  recs[15].itemLabel = QStringLiteral("住房");
  recs[18].itemFlag = QStringLiteral("g");
  recs[15].itemValue = 21.75;
  recs[50].itemValue = 0.05;
  recs[80].itemValue = 2000;
  recs[4].entryCode = QStringLiteral("010101");
  recs[4].amounts[7] = 12.5;
  ItemTable t = LoadItemTable(recs);
  EXPECT_EQ(t.wageItemNames[1], QStringLiteral("基本工资"));
  EXPECT_EQ(t.deductionNames[1], QStringLiteral("住房"));
  EXPECT_EQ(t.deductionMethods[1], QStringLiteral("*"));
  EXPECT_EQ(t.deductionBases[1], QStringLiteral("1"));
  EXPECT_EQ(t.deductionObjects[1], QStringLiteral("g"));
  EXPECT_EQ(t.deductionMethods[2], QStringLiteral(" "));  // a blank flag
  EXPECT_EQ(t.wageDivisors[1], 21.75);
  EXPECT_EQ(t.deductionValues[1], 0.05);
  EXPECT_EQ(t.taxAllowance, 2000);

  recs[47].itemValue = 4.75;  // rows 46..50 and 60 carry nothing and stay
  // When stored, wage coefficient 15 goes to recs[44], tax rate 10 to recs[69] and deduction
  // object 9 to recs[26]'s flag.
  t.wageCoefficients[15] = 3;
  t.taxRates[10] = 0.6;
  t.deductionObjects[9] = QStringLiteral("q");
  // StoreItemTable writes only item fields. The entry code and amounts set on recs[4] must
  // survive, as must the value put on recs[47].
  StoreItemTable(t, recs);
  EXPECT_EQ(recs[44].itemValue, 3);
  EXPECT_EQ(recs[69].itemValue, 0.6);
  EXPECT_EQ(recs[26].itemFlag, QStringLiteral("q"));
  EXPECT_EQ(recs[47].itemValue, 4.75);
  EXPECT_EQ(recs[4].entryCode, QStringLiteral("010101"));
  EXPECT_EQ(recs[4].amounts[7], 12.5);
  EXPECT_EQ(LoadItemTable(recs).wageCoefficients[15], 3);
}

TEST(PersonTable, SlotRoundTripAndClears) {
  store::PayrollRecord r;
  r.entryCode = QStringLiteral("01    ");
  r.entryName = QStringLiteral("一二三四五六七八九十");
  r.itemLabel = QStringLiteral("基本工资");
  r.amounts[0] = 1; r.amounts[3] = 2; r.amounts[60] = 3; r.amounts[61] = 4; r.amounts[79] = 5;
  // The padded code trims to 01, and the ten-character name keeps its first eight characters.
  Person p = PersonFromRecord(r);
  EXPECT_EQ(p.trimmedCode(), QStringLiteral("01"));
  EXPECT_EQ(p.name, QStringLiteral("一二三四五六七八"));
  store::PayrollRecord back;
  back.itemLabel = QStringLiteral("保留");
  // PutPerson writes the person's fields into a record that also holds an item row. The item label
  // already in back must stay.
  PutPerson(p, back);
  EXPECT_EQ(back.itemLabel, QStringLiteral("保留"));
  EXPECT_EQ(back.entryName, QStringLiteral("一二三四五六七八"));
  // ClearPersonInputs zeroes amounts[0] and [61] but keeps [3] and [79]. ClearPersonalPart on the
  // record instead zeroes [3], keeps [60] and [79], and leaves the entry code as it was.
  ClearPersonInputs(p);
  EXPECT_EQ(p.amounts[0], 0);
  EXPECT_EQ(p.amounts[61], 0);
  EXPECT_EQ(p.amounts[3], 2);  // results stay
  EXPECT_EQ(p.amounts[79], 5);
  ClearPersonalPart(r);
  EXPECT_EQ(r.amounts[3], 0);
  EXPECT_EQ(r.amounts[60], 3);
  EXPECT_EQ(r.amounts[79], 5);
  EXPECT_EQ(r.entryCode, QStringLiteral("01    "));
}

}  // namespace
