// The voucher screen's chart look-up, voucher index and vacant numbers.

#include <gtest/gtest.h>

#include "ledger/vouchers/VoucherChart.h"
#include "ledger/vouchers/VoucherIndex.h"

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace vz;
using namespace vz::ledger;

namespace {

store::AccountRecord Acc(const QString& code, const QString& name, const char* flag = " ") {
  store::AccountRecord a;
  a.accountCode = code;
  a.accountName = name;
  a.managementFlag = QString::fromLatin1(flag);
  return a;
}

TEST(VoucherChart, LeavesDisplayNamesAndListTextsOfAThreeLevelChart) {
  const auto c = VoucherChart::fromRecords(
      {Acc("1001", "现金"), Acc("1002", "银行存款"), Acc("100201", "工商银行", "x"),
       Acc("100202", "建设银行"), Acc("10020201", "基本户十二个字的很长名字啊", "z")},
      4);
  ASSERT_EQ(c.size(), 3);
  EXPECT_EQ(c.leaf(0).displayName, "现金");
  EXPECT_EQ(c.leaf(0).tailName, "");  // a level-1 leaf: no tail left from anything
  EXPECT_EQ(c.leaf(1).displayName, "银行存款-工商银行");
  EXPECT_EQ(c.leaf(1).headName, "银行存款");
  EXPECT_EQ(c.leaf(1).tailName, "工商银行");
  EXPECT_EQ(c.leaf(1).flag, "x");
  EXPECT_EQ(c.leaf(1).record, 3);
  EXPECT_EQ(c.leaf(2).displayName, "银行存款-建设银行-基本户十二个字的很长名");
  EXPECT_EQ(c.leaf(2).tailName, "建设银行-基本户十二个字的很长名");
  // Codes of every length stand in one column, the name a blank after it.
  EXPECT_EQ(c.listText(0), "1001     现金");
  EXPECT_EQ(c.listText(1), "100201   银行存款-工商银行");
  EXPECT_EQ(c.listText(2), "10020201 银行存款-建设银行-基本户十二个字的很长名");
  const auto odd = VoucherChart::fromRecords({Acc("10011", "五位"), Acc("1002010101", "十位")}, 4);
  EXPECT_EQ(odd.listText(0), "10011    " + odd.leaf(0).displayName);
  EXPECT_EQ(odd.listText(1), "1002010101 " + odd.leaf(1).displayName);

  EXPECT_EQ(c.find(" 100201 "), 1);
  EXPECT_EQ(c.find("1002"), -1);    // a parent is no leaf
  EXPECT_EQ(c.find("10020"), -1);   // never found by its beginning
  EXPECT_EQ(c.find(""), -1);
}

IndexLine L(const char* category, int number, bool live = true) {
  return {QString::fromUtf8(category), number, live};
}

QStringList Texts(const VoucherIndex& ix) {
  QStringList out;
  for (int i = 0; i < ix.size(); ++i)
    out << ix.entry(i).listText() + QStringLiteral("@%1+%2").arg(ix.entry(i).firstRecord).arg(ix.entry(i).lineCount);
  return out;
}

TEST(VoucherIndex, RunsOfLinesOrderedByNumberThenCategoryTable) {
  const std::vector<IndexLine> lines = {
      L("收", 2), L("收", 2),      // 1-2
      L("记", 2),                  // 3: same number, other category
      L("旧", 1),                  // 4: category no longer in the table
      L("", 0, false),            // 5: a blanked line
      L("记", 1), L("记", 1),      // 6-7
      L("记账凭", 5),              // 8: category compared on three characters
      L("记账凭证", 5),            // 9: same voucher as 8
  };
  auto ix = VoucherIndex::build(lines);
  ix.order({QStringLiteral("记"), QStringLiteral("收")});
  EXPECT_EQ(Texts(ix), (QStringList{"记   1@6+2", "记   2@3+1", "收   2@1+2", "旧   1@4+1", "记账凭 5@8+2"}));
  EXPECT_EQ(ix.findOther(QStringLiteral("收"), 2), 2);
  EXPECT_EQ(ix.findOther(QStringLiteral("收"), 2, 2), -1);

  auto plain = VoucherIndex::build(std::vector<IndexLine>{L("   ", 7), L("   ", 3), L("   ", 3)});
  plain.order({});
  EXPECT_EQ(Texts(plain), (QStringList{"    3@2+2", "    7@1+1"}));
  EXPECT_EQ(VoucherIndex::build({}).size(), 0);
}

// The number offered skips the numbers in use in its category only.
TEST(VoucherIndex, FreeNumberIsTheFirstFromTheProposalThatNoVoucherCarries) {
  const std::vector<IndexLine> lines = {L("记", 3), L("记", 4), L("记", 6), L("收", 5), L("记账凭", 9999)};
  const auto ix = VoucherIndex::build(lines);
  struct Case {
    const char* category;
    int from, offered;
  } cases[] = {
      {"记", 1, 1}, {"记", 3, 5}, {"记", 5, 5}, {"记", 6, 7}, {"收", 5, 6},
      {"转", 3, 3}, {"记账凭证", 9999, 9999},  // every number from it taken: as it is
      {"记", 0, 0}, {"记", 10000, 10000},     // outside the numbers: as it is
  };
  for (const Case& c : cases)
    EXPECT_EQ(ix.freeNumber(QString::fromUtf8(c.category), c.from), c.offered) << c.category << " " << c.from;
}

TEST(VoucherIndex, VacantNumbersWithAndWithoutCategories) {
  std::vector<IndexLine> plain;
  for (int n : {1, 2, 5, 6}) plain.insert(plain.end(), {L("   ", n), L("   ", n)});
  EXPECT_EQ(VacantNumbers(plain, {}), (QStringList{"3", "4"}));

  const std::vector<IndexLine> cats = {L("记", 1), L("记", 1), L("收", 2), L("收", 2),
                                       L("记", 3), L("记", 3), L("旧", 9)};
  EXPECT_EQ(VacantNumbers(cats, {QStringLiteral("记"), QStringLiteral("收"), QStringLiteral("转")}),
            (QStringList{"记   2", "收   1"}));
  EXPECT_TRUE(VacantNumbers({}, {}).isEmpty());

  // Categories compared on three characters: two names of the table that
  // share them list the same numbers; blanked lines and numbers outside
  // 1 .. 9999 count for nothing.
  const std::vector<IndexLine> long3 = {L("记账凭", 3),  L("记账凭证甲", 5), L("记账", 2),    L("记账", 4, false),
                                        L("记账凭", 0), L("记账凭", 12000), L("记账凭", -2)};
  EXPECT_EQ(VacantNumbers(long3, {QStringLiteral("记账凭证"), QStringLiteral("记账"), QStringLiteral("记账凭单")}),
            (QStringList{"记账凭 1", "记账凭 2", "记账凭 4", "记账  1", "记账凭 1", "记账凭 2", "记账凭 4"}));
}

}  // namespace
