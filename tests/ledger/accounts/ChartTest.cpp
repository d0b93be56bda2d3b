// The chart of accounts in memory: code rules, order, add, rename, delete,
// the roll-up into parents, leaf accounts and full names.

#include <gtest/gtest.h>

#include "ledger/accounts/Chart.h"

#include <QStringList>

namespace vz::ledger {
namespace {

using store::AccountRecord;

AccountRecord Account(const QString& code, const QString& name = {}) {
  AccountRecord r;
  r.accountCode = code;
  r.accountName = name.isEmpty() ? QStringLiteral("账户") + code : name;
  r.journalFlag = QStringLiteral(" ");
  r.managementFlag = QStringLiteral(" ");
  return r;
}

Chart MakeChart(const QStringList& codes) {
  std::vector<AccountRecord> recs;
  for (const QString& c : codes) recs.push_back(Account(c));
  Chart chart(4);
  chart.assign(std::move(recs));
  return chart;
}

QStringList Codes(const Chart& chart) {
  QStringList out;
  for (int i = 0; i < chart.size(); ++i) out << chart.code(i);
  return out;
}

TEST(ChartCodeRules, TableOfTypedCodes) {
  Chart chart = MakeChart({"1001", "1002", "1122", "2205", "220501", "22050101", "6602"});
  chart.at(chart.find("1002")).openingDebit = 0.004;  // zero in whole cents
  chart.at(chart.find("1122")).priorCredit = 0.005;   // one cent: used
  chart.at(chart.find("2205")).openingCredit = 500;   // used, but has a sub-account

  struct Case {
    const char16_t* code;
    AddCheck expected;
  } cases[] = {
      {u"", AddCheck::Empty},
      {u"10", AddCheck::WrongLength},
      {u"10031", AddCheck::WrongLength},
      {u"1003011", AddCheck::WrongLength},
      {u"100301011", AddCheck::WrongLength},
      {u"10a3", AddCheck::NotDigits},
      {u"１００３", AddCheck::NotDigits},   // full-width digits
      {u"10 3", AddCheck::NotDigits},
      {u"科目编码", AddCheck::NotDigits},
      {u"1001", AddCheck::Duplicate},
      {u"220501", AddCheck::Duplicate},
      {u"1003", AddCheck::Ok},
      {u"0999", AddCheck::Ok},
      {u"100301", AddCheck::ParentMissing},    // no 1003
      {u"10010101", AddCheck::ParentMissing},  // no 100101
      {u"100101", AddCheck::Ok},               // 1001 unused
      {u"100201", AddCheck::Ok},               // 0.004 counts as zero
      {u"112201", AddCheck::ParentUsed},       // 0.005 is a cent
      {u"220502", AddCheck::Ok},               // 2205 already has a sub-account
      {u"22050102", AddCheck::Ok},
      {u"66020101", AddCheck::ParentMissing},
  };
  for (const Case& c : cases) {
    const QString code = QString::fromUtf16(c.code);
    EXPECT_EQ(chart.checkAdd(code), c.expected) << code.toStdString();
  }
}

TEST(ChartCodeRules, LimitOfTheDataModel) {
  QStringList codes;
  for (int i = 0; i < kMaxAccounts; ++i) codes << QString::number(1000 + i);  // 1000 .. 4799
  Chart chart = MakeChart(codes);
  EXPECT_EQ(chart.checkAdd("9999"), AddCheck::ChartFull);
  EXPECT_EQ(chart.add("9999", "x"), -1);
  EXPECT_EQ(chart.size(), kMaxAccounts);
  chart.remove(0);
  EXPECT_GE(chart.add("9999", "x"), 0);
}

TEST(ChartAdd, KeepsCodeOrderWithParentsBeforeChildren) {
  Chart chart = MakeChart({"1001", "1002", "1122", "2205", "220501", "220503", "6602"});
  EXPECT_EQ(chart.add("1003", "新科目"), 2);
  EXPECT_EQ(chart.add("220502", "预收备料款"), 6);
  EXPECT_EQ(chart.add("22050201", "三级"), 7);
  EXPECT_EQ(chart.add("0001", "最前"), 0);
  const int last = chart.add("9001", "最后");
  EXPECT_EQ(last, chart.size() - 1);
  EXPECT_EQ(Codes(chart), (QStringList{"0001", "1001", "1002", "1003", "1122", "2205", "220501",
                                       "220502", "22050201", "220503", "6602", "9001"}));
  const int i = chart.find("220502");
  EXPECT_EQ(chart.name(i), "预收备料款");
  EXPECT_EQ(chart.fullName(chart.find("22050201")), "账户2205-预收备料款-三级");
}

TEST(ChartAdd, NewAccountStartsBlankAndZero) {
  Chart chart = MakeChart({"1001"});
  const int i = chart.add("1002", "  银行存款  ");
  const AccountRecord& r = chart.at(i);
  EXPECT_EQ(r.accountName, "银行存款");
  EXPECT_EQ(r.journalFlag.trimmed(), "");
  EXPECT_EQ(r.managementFlag.trimmed(), "");
  EXPECT_EQ(r.openingDebit + r.openingCredit + r.monthDebit + r.monthCredit + r.priorDebit +
                r.priorCredit + r.closingDebit + r.closingCredit,
            0.0);
  EXPECT_FALSE(r.accountName.isNull());
  // An empty name is kept as an empty text (stored as blanks).
  EXPECT_FALSE(chart.at(chart.add("1003", "")).accountName.isNull());
}

TEST(ChartNames, CutToElevenCharactersAndTwentyTwoBytes) {
  EXPECT_EQ(StoredAccountName("提取职工奖励及福利基金加长"), "提取职工奖励及福利基金");
  EXPECT_EQ(StoredAccountName("abcdefghijklmnop"), "abcdefghijk");
  EXPECT_EQ(StoredAccountName(" 现金 "), "现金");
  Chart chart = MakeChart({"1001"});
  chart.rename(0, "一二三四五六七八九十壹贰");
  EXPECT_EQ(chart.name(0), "一二三四五六七八九十壹");
}

TEST(ChartDelete, RemovesTheSubtreeAndKeepsTheOrder) {
  Chart chart = MakeChart({"1001", "2202", "2205", "220501", "22050101", "220502", "220503", "2211"});
  const int i = chart.find("2205");
  EXPECT_EQ(chart.subtree(i), std::make_pair(2, 7));
  EXPECT_TRUE(chart.subtreeUnused(i));
  EXPECT_EQ(chart.remove(i), 5);
  EXPECT_EQ(Codes(chart), (QStringList{"1001", "2202", "2211"}));
  EXPECT_EQ(chart.find("2211"), 2);
  EXPECT_EQ(chart.find("220501"), -1);
  // A level-3 account goes alone.
  Chart c2 = MakeChart({"1001", "100101", "10010101", "10010102"});
  EXPECT_EQ(c2.remove(c2.find("10010101")), 1);
  EXPECT_EQ(Codes(c2), (QStringList{"1001", "100101", "10010102"}));
}

// 2205 with 220501 (an opening credit) and 220502 (an opening debit),
// rolled up.
Chart ParentOfTwo(double firstCredit, double secondDebit) {
  Chart chart = MakeChart({"2205", "220501", "220502"});
  chart.at(1).openingCredit = firstCredit;
  chart.at(2).openingDebit = secondDebit;
  chart.rollUp();
  return chart;
}

TEST(ChartDelete, AmountsTestCoversTheWholeSubtree) {
  // Children whose balances cancel out in the parent.
  Chart chart = ParentOfTwo(300, 300);
  EXPECT_FALSE(chart.subtreeUnused(0));
  EXPECT_FALSE(chart.subtreeUnused(1));
  EXPECT_FALSE(chart.subtreeUnused(2));

  struct Case {
    double AccountRecord::*field;
    double value;
    bool unused;
  } cases[] = {
      {&AccountRecord::monthDebit, 0.004, true},
      {&AccountRecord::monthDebit, 0.005, false},
      {&AccountRecord::monthCredit, 1, false},
      {&AccountRecord::priorDebit, 2, false},
      {&AccountRecord::priorCredit, 0.01, false},
      {&AccountRecord::closingDebit, 5, true},  // closing balances are not looked at
  };
  for (const Case& c : cases) {
    Chart ch = MakeChart({"2205", "220501"});
    ch.at(1).*c.field = c.value;
    EXPECT_EQ(ch.subtreeUnused(0), c.unused) << c.value;
  }
  // Both sides of an opening balance equal in whole cents: no balance.
  Chart ch = MakeChart({"2205", "220501"});
  ch.at(1).openingDebit = 100;
  ch.at(1).openingCredit = 100.004;
  EXPECT_TRUE(ch.subtreeUnused(0));
  ch.at(1).openingCredit = 100.01;
  EXPECT_FALSE(ch.subtreeUnused(0));
}

TEST(ChartRollUp, ThreeLevelsWithSignsAndSums) {
  Chart chart = MakeChart({"1001", "2205", "220501", "22050101", "22050102", "220502", "2211"});
  auto at = [&](const char* code) -> AccountRecord& { return chart.at(chart.find(code)); };
  at("1001").openingDebit = 50;
  at("1001").monthCredit = 80;  // closes on the credit side
  at("22050101").openingCredit = 300;
  at("22050101").monthDebit = 10;
  at("22050101").priorCredit = 7;
  at("22050102").openingDebit = 100;
  at("22050102").monthCredit = 4;
  at("22050102").priorDebit = 3;
  at("220502").openingDebit = 50;
  at("220502").priorDebit = 1;
  at("2205").openingDebit = 999;  // a parent's own amounts are replaced
  at("2205").managementFlag = QStringLiteral("x");

  chart.rollUp();

  EXPECT_EQ(at("1001").closingDebit, 0);
  EXPECT_EQ(at("1001").closingCredit, 30);
  // Level 2: the nets of the level-3 accounts.
  const AccountRecord& l2 = at("220501");
  EXPECT_EQ(l2.openingDebit, 0);
  EXPECT_EQ(l2.openingCredit, 200);
  EXPECT_EQ(l2.monthDebit, 10);
  EXPECT_EQ(l2.monthCredit, 4);
  EXPECT_EQ(l2.priorDebit, 3);
  EXPECT_EQ(l2.priorCredit, 7);
  EXPECT_EQ(l2.closingDebit, 0);
  EXPECT_EQ(l2.closingCredit, 194);  // 290 credit + 96 debit
  // Level 1: level-2 accounts once, the level-3 accounts not a second time.
  const AccountRecord& l1 = at("2205");
  EXPECT_EQ(l1.openingDebit, 0);
  EXPECT_EQ(l1.openingCredit, 150);
  EXPECT_EQ(l1.monthDebit, 10);
  EXPECT_EQ(l1.monthCredit, 4);
  EXPECT_EQ(l1.priorDebit, 4);
  EXPECT_EQ(l1.priorCredit, 7);
  EXPECT_EQ(l1.closingDebit, 0);
  EXPECT_EQ(l1.closingCredit, 144);
  EXPECT_EQ(l1.managementFlag, "x");
  // A leaf of level 1 with equal sides closes at zero.
  Chart c2 = MakeChart({"1002"});
  c2.at(0).openingDebit = 100;
  c2.at(0).openingCredit = 100;
  c2.rollUp();
  EXPECT_EQ(c2.at(0).closingDebit, 0);
  EXPECT_EQ(c2.at(0).closingCredit, 0);
}

TEST(ChartRollUp, ParentOfTwoNetsOntoOneSide) {
  struct Case {
    double firstCredit, secondDebit;
    double debit, credit;  // the parent's opening and closing balance
  } cases[] = {{300, 100, 0, 200}, {100, 300, 200, 0}, {300, 300, 0, 0},
               // Netted in whole cents: less than half a cent is no balance,
               // and a difference is the Double of its cents, also past ten
               // thousand billion.
               {0.004, 0, 0, 0}, {0.3, 0.1, 0, 0.2}, {9999999999999.99, 9999999999999.98, 0, 0.01}};
  for (const Case& c : cases) {
    const Chart chart = ParentOfTwo(c.firstCredit, c.secondDebit);
    const AccountRecord& parent = chart.at(0);
    EXPECT_EQ(parent.openingDebit, c.debit) << c.firstCredit << " " << c.secondDebit;
    EXPECT_EQ(parent.openingCredit, c.credit) << c.firstCredit << " " << c.secondDebit;
    EXPECT_EQ(parent.closingDebit, c.debit) << c.firstCredit << " " << c.secondDebit;
    EXPECT_EQ(parent.closingCredit, c.credit) << c.firstCredit << " " << c.secondDebit;
  }
}

TEST(ChartLists, LeavesAndFullNames) {
  Chart chart(4);
  chart.assign({Account("1001", "C"), Account("100101", "B"), Account("10010101", "A"),
                Account("100102", "D"), Account("1002", "E")});
  std::vector<int> leaves = chart.leaves();
  EXPECT_EQ(leaves, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(chart.fullName(0), "C");
  EXPECT_EQ(chart.fullName(1), "C-B");
  EXPECT_EQ(chart.fullName(2), "C-B-A");
  EXPECT_EQ(chart.fullName(3), "C-D");
  // A name longer than 11 characters is used cut.
  chart.at(4).accountName = QStringLiteral("一二三四五六七八九十壹贰");
  EXPECT_EQ(chart.name(4), "一二三四五六七八九十壹");
  // A parent that is not there leaves the own name.
  Chart orphan(4);
  orphan.assign({Account("100101", "B")});
  EXPECT_EQ(orphan.fullName(0), "B");
}

}  // namespace
}  // namespace vz::ledger
