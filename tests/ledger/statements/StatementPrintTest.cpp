// The printed balance sheet and income statement against the recording
// canvas: one page each, captions cut, row numbers, amounts, signatories.

#include "StatementsFixture.h"

#include "common/RecordingCanvas.h"
#include "support/PaperCheck.h"
#include "ledger/statements/StatementPrint.h"

using namespace vz;
using namespace vz::ledger;
using namespace vz::ledger::testing;

namespace {

TEST(StatementPrint, BalanceSheetOnOnePage) {
  BalanceSheetPrint s;
  s.companyName = QStringLiteral("  宏达建筑公司 ");
  s.year = 2010;
  s.month = 3;
  s.monthEndDay = QStringLiteral("31 日");
  for (int r = 1; r <= kBalanceRows; ++r) {
    s.leftNumbers[r] = LeftRowNumber(r);
    s.rightNumbers[r] = RightRowNumber(r);
  }
  s.leftCaptions[1] = QStringLiteral("流动资产:");
  s.leftCaptions[2] = QStringLiteral("  货币资金");
  s.rightCaptions[2] = QStringLiteral("  一二三四五六七八九十一二三四五");  // 16 characters
  s.leftYearStart[2] = -1234.5;
  s.leftClosing[2] = 0.004;  // zero to the cent: nothing printed
  s.rightClosing[38] = 1234567.891;
  s.signatories = {QStringLiteral("张三"), QStringLiteral("李四五六七"), QString(), QStringLiteral("王")};

  common::RecordingCanvas c;
  PrintBalanceSheet(c, s);
  const QStringList lines = c.lines();
  const QString all = lines.join(u'\n');
  EXPECT_EQ(c.pageCount(), 1);
  for (const char* want : {
           "text 4580 330 s16 bold \"资 产 负 债 表\"",
           "text 530 970 s9 \"编制单位：宏达建筑公司\"",
           "text 4880 970 s9 \" 2010 \"",
           "text 5870 970 s9 \"月 31 日\"",
           "text 9600 970 s9 \"单位：元\"",
           "line 500 1200 10900 1200 w1",
           // row 2 at (2 + 4) * 330 + 100
           "text 530 2080 s9 \"  货币资金\"",
           "text 2910 2080 s9 \"1\"",
           "text 3160 2080 s9 \"     -1234.50\"",
           // cut to 14 characters, 26 cells: smaller in its 2050 twips
           "text 5850 2106.40 s7.50 \"  一二三四五六七八九十一二\"",
           "text 7960 2080 s9 \"33\"",
           "text 9600 13960 s9 \"   1234567.89\"",
           "line 500 14190 10900 14190 w1",
       })
    EXPECT_TRUE(lines.contains(QString::fromUtf8(want))) << want << "\n" << all.toStdString();
  EXPECT_FALSE(all.contains(QStringLiteral("text 4500 2080")));
  EXPECT_TRUE(all.contains(QStringLiteral("单位负责人：张三          财务负责人：李四五六 ")));
  EXPECT_TRUE(all.contains(QStringLiteral("制表：王\"")));
  EXPECT_TRUE(all.contains(QStringLiteral("补充资料：1.已贴现的商业承兑汇票")));
}

TEST(StatementPrint, IndentedCaption) {
  EXPECT_EQ(IndentedCaption(QStringLiteral(" 货币资金")), QStringLiteral("  货币资金"));
  EXPECT_EQ(IndentedCaption(QStringLiteral("    存 货 ")), QStringLiteral("  存 货"));
  EXPECT_EQ(IndentedCaption(QStringLiteral("流动资产:")), QStringLiteral("流动资产:"));
}

TEST(StatementPrint, IncomeStatementOnOnePage) {
  IncomeStatementPrint s;
  s.companyName = QStringLiteral("宏达建筑公司");
  s.year = 2010;
  s.month = 3;
  for (int r = 1; r <= kIncomeRows; ++r) s.captions[r] = DesignIncomeCaption(r);
  s.captions[16] = QStringLiteral("一二三四五六七八九十一二三四五六七八九十");  // 20 characters
  s.thisMonth[1] = 12345.6;
  s.yearToDate[1] = 98765.4;
  s.thisMonth[17] = -500;
  s.signatories = {QStringLiteral("张三"), QStringLiteral("李四五六七"), QString(), QStringLiteral("王")};

  common::RecordingCanvas c;
  PrintIncomeStatement(c, s);
  const QStringList lines = c.lines();
  const QString all = lines.join(u'\n');
  EXPECT_EQ(c.pageCount(), 1);
  for (const char* want : {
           "text 4900 880 s16 bold \"损 益 表\"",
           "text 1880 1760 s9 \"编制单位:宏达建筑公司\"",
           "text 6380 1760 s9 \" 2010 \"",
           "text 8460 1760 s9 \"单位：元\"",
           "text 1950 2700 s9 \"一、主营业务收入\"",
           "text 4750 2700 s9 \" 1 \"",
           "text 5560 2700 s9 \"      12,345.60\"",
           "text 7570 2700 s9 \"      98,765.40\"",
           // row 4: 11 blanks and 主营业务税金及附加 cut to 18 characters
           "text 1950 4020 s9 \"           主营业务税金及\"",
           // row 5 fits 18 characters but not its column: 8 points on the
           // same baseline
           "text 1950 4477.60 s8 \"二、主营业务利润（亏损用“-”号）\"",
           // row 16: cut to 18 characters, then 7.5 points to fit
           "text 1950 9326.40 s7.50 \"一二三四五六七八九十一二三四五六七八\"",
           "text 5560 9740 s9 \"        -500.00\"",
           "line 1850 9980 9200 9980 w1",
       })
    EXPECT_TRUE(lines.contains(QString::fromUtf8(want))) << want << "\n" << all.toStdString();
  // The signature line: column 22 of the line below the bottom rule.
  EXPECT_TRUE(all.contains(QStringLiteral(
      "text 1890 10160 s9 \" 单位负责人:张三      财会负责人:李四五六          复核:         制表:王\"")))
      << all.toStdString();
  EXPECT_FALSE(all.contains(QStringLiteral("text 7570 9740")));
}

// Both statements with their default captions, long captions in every row,
// the longest company name and names, and amounts as wide as their columns
// or wider (a voucher at the limit of an amount and one more, a month of
// them) lie inside the printable area with no text over another or across a
// rule.
TEST(StatementPrint, OnThePaper) {
  const QString company = QStringLiteral("中国建筑第八工程局第三建设有限公司");  // 17 characters
  const QString longCaption = QStringLiteral("一二三四五六七八九十一二三四");
  const std::array<QString, 4> names = {QStringLiteral("欧阳一二三"), QStringLiteral("司马一二"),
                                        QStringLiteral("诸葛一二三"), QStringLiteral("上官一二")};
  const struct {
    bool defaults;
    double amount;
  } cases[] = {{true, -999999999.99}, {false, -999999999.99}, {true, -10000000080000.49},
               {false, 327659999999999672.33}};
  for (const auto [defaults, amount] : cases) {
    SCOPED_TRACE(defaults ? "default captions" : "long captions");
    SCOPED_TRACE(amount);
    BalanceSheetPrint b;
    b.companyName = company.left(16);
    b.year = 2010;
    b.month = 12;
    b.monthEndDay = QStringLiteral("31 日");
    b.signatories = names;
    IncomeStatementPrint i;
    i.companyName = company.left(16);
    i.year = 2010;
    i.month = 12;
    i.signatories = names;
    for (int r = 1; r <= kBalanceRows; ++r) {
      b.leftNumbers[r] = LeftRowNumber(r);
      b.rightNumbers[r] = RightRowNumber(r);
      b.leftYearStart[r] = b.leftClosing[r] = b.rightYearStart[r] = b.rightClosing[r] = amount;
    }
    b.rightCaptions[6] = QStringLiteral("其中:已结算尚未完工工程款");
    for (int r = 1; r <= kIncomeRows; ++r) {
      i.captions[r] = defaults ? DesignIncomeCaption(r) : longCaption + longCaption;
      i.thisMonth[r] = i.yearToDate[r] = amount;
    }
    if (!defaults)
      for (int r = 1; r <= kBalanceRows; ++r) b.leftCaptions[r] = b.rightCaptions[r] = longCaption;

    common::RecordingCanvas balance, income;
    PrintBalanceSheet(balance, b);
    PrintIncomeStatement(income, i);
    EXPECT_TRUE(vz::test::OnThePaper(balance.lines(), vz::test::Rules::Kept));
    EXPECT_TRUE(vz::test::OnThePaper(income.lines(), vz::test::Rules::Kept));
    EXPECT_EQ(balance.pageCount(), 1);
    EXPECT_EQ(income.pageCount(), 1);
  }
}

}  // namespace
