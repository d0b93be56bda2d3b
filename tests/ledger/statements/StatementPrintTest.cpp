// The printed balance sheet and income statement against the recording
// canvas: one page each, captions cut, row numbers, amounts, signatories.

#include "StatementsFixture.h"

#include "common/RecordingCanvas.h"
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
           "text 5850 2080 s9 \"  一二三四五六七八九十一二\"",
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

}  // namespace
