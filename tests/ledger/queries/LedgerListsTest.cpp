// The ledger window's pick lists for each menu code.

#include "ledger/queries/LedgerLists.h"

#include "store/MenuCodes.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace vz::ledger {
namespace {

// Fills only code, name and journal flag; the journal flag stays empty unless given, so only
// 100301 counts as a journal account in kChart.
store::AccountRecord A(const QString& code, const QString& name, const QString& journal = {}) {
  store::AccountRecord a;
  a.accountCode = code;
  a.accountName = name;
  a.journalFlag = journal;
  return a;
}

// Collects each entry's display line in list order, so a whole pick list compares against one
// QStringList.
QStringList Lines(const PickList& l) {
  QStringList out;
  for (const auto& e : l.entries) out << e.line;
  return out;
}

// 1001 with 100101 and 100102 (and 10010201 under it), 1002 alone, 1003 with
// 100301 (a journal account), and 1004 alone at the end of the file.
const std::vector<store::AccountRecord> kChart{
    A("1001", "现金及银行存款很长的名字啊"), A("100101", "人民币"), A("100102", "外币"),
    A("10010201", "美元"), A("1002", "短期投资"), A("1003", "应收账款"),
    A("100301", "甲公司", "R"), A("1004", "预付账款")};

TEST(PickList, ParentsLevelOneAndLeaves) {
  auto build = [](int code) { return Lines(BuildPickList(code, kChart, {}, {}, 4)); };
  // The name is cut to 11 characters.
  EXPECT_EQ(build(store::MenuLevel2Comparison),
            (QStringList{"1001     现金及银行存款很长的名", "1003     应收账款"}));
  EXPECT_EQ(build(store::MenuLevel3Comparison), QStringList{"100102   现金及银行存款很长的名-外币"});
  EXPECT_EQ(build(store::MenuGeneralLedger),
            (QStringList{"1001  现金及银行存款很长的名", "1002  短期投资", "1003  应收账款",
                         "1004  预付账款"}));
  // Only leaves are listed: the parents 1001, 100102 and 1003 drop out, and so does the journal
  // account 100301. Each name joins its ancestors' names with '-'.
  EXPECT_EQ(build(store::MenuSubsidiaryLedger),
            (QStringList{"100101   现金及银行存款很长的名-人民币",
                         "10010201 现金及银行存款很长的名-外币-美元", "1002     短期投资",
                         "1004     预付账款"}));
  // The journal list keeps just the accounts whose journal flag is set.
  EXPECT_EQ(build(store::MenuJournal), QStringList{"100301   应收账款-甲公司"});
  const PickList l = BuildPickList(store::MenuSubsidiaryLedger, kChart, {}, {}, 4);
  // The entry's record is 4, which is 10010201's place in kChart counting from one. Its name is
  // the account's own name, not the joined display text.
  EXPECT_EQ(l.entries[1].record, 4);
  EXPECT_EQ(l.entries[1].name, QStringLiteral("美元"));
}

TEST(PickList, UnitsAndItems) {
  store::ManagementRecord u;
  u.unitCode = "A01 ";
  u.unitName = QStringLiteral("北京第一建筑工程有限公司");
  u.unitOpening = -5;
  u.unitAddress = QStringLiteral("北京");
  store::ManagementRecord i1, i2;
  i1.itemCode = "Z1  ";
  i1.itemName = QStringLiteral("办公费");
  i1.itemAccountCode = "1002";
  i1.itemPriorDebit = 10;
  i1.itemPriorCredit = 4;
  i2.itemCode = "Z2  ";
  i2.itemName = QStringLiteral("差旅费");
  i2.itemAccountCode = "9999";
  const PickList units = BuildPickList(store::MenuUnitLedger, kChart, {u}, {}, 4);
  EXPECT_EQ(Lines(units), QStringList{"A01  北京第一建筑工程有限公司"});
  EXPECT_DOUBLE_EQ(units.entries[0].opening, -5);
  EXPECT_EQ(units.entries[0].address.trimmed(), QStringLiteral("北京"));
  // The account column of the unit ledger knows the leaves only.
  EXPECT_TRUE(units.accountNames.contains("100101"));
  EXPECT_FALSE(units.accountNames.contains("1001"));
  const PickList items = BuildPickList(store::MenuItemLedger, kChart, {}, {i1, i2}, 4);
  // Z1's account 1002 puts 短期投资 before the item name. Z2's account 9999 is not in the chart, so
  // its bare name is shown.
  EXPECT_EQ(Lines(items), (QStringList{"Z1   短期投资-办公费", "Z2   差旅费"}));
  // Opening is prior debit minus prior credit: 10 - 4 = 6.
  EXPECT_DOUBLE_EQ(items.entries[0].opening, 6);
  // Unlike the unit ledger's account column, the item list's account names include the parent
  // 1001.
  EXPECT_TRUE(items.accountNames.contains("1001"));
}

}  // namespace
}  // namespace vz::ledger
