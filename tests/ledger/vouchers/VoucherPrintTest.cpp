// The printed voucher: the form's rows at their twip positions for short
// vouchers, and a long voucher continued on a second sheet.

#include <gtest/gtest.h>

#include "common/RecordingCanvas.h"
#include "ledger/vouchers/VoucherPrint.h"
#include "support/PaperCheck.h"

using namespace vz;
using namespace vz::ledger;

namespace {

PrintedVoucher Voucher(int lines) {
  PrintedVoucher v;
  v.companyName = QStringLiteral("测试建筑公司");
  v.year = 2010;
  v.month = 3;
  v.day = 15;
  v.category = QStringLiteral("记");
  v.number = 7;
  v.preparer = QStringLiteral("张伟");
  v.attachments = 2;
  for (int i = 0; i < lines; ++i)
    v.lines.push_back({QStringLiteral("支付材料款及运费和装卸费用"), QStringLiteral("100201"),
                       QStringLiteral("银行存款"), QStringLiteral("-工商银行"), QString(),
                       i % 2 ? 0.0 : 100.0, i % 2 ? 100.0 : 0.0});
  v.debitTotal = v.creditTotal = 100.0 * ((lines + 1) / 2);
  v.wordsText = QStringLiteral("壹佰元整");
  return v;
}

bool Has(const QStringList& lines, const QString& line) { return lines.contains(line); }

TEST(VoucherPrint, TwoAndFourLineVouchersAtTheFormsPositions) {
  common::RecordingCanvas two;
  PrintVoucher(two, Voucher(2));
  const QStringList l = two.lines();
  EXPECT_TRUE(Has(l, QStringLiteral("line 1055 2100 10400 2100 w1")));  // line row 1 ends
  EXPECT_TRUE(Has(l, QStringLiteral("line 1055 2940 10400 2940 w1")));  // the empty row
  EXPECT_TRUE(Has(l, QStringLiteral("text 7610 3140 s9 \"        100.00\"")));  // total row
  EXPECT_TRUE(Has(l, QStringLiteral("text 1100 3620 s9 \" 大写金额：壹佰元整\"")));
  EXPECT_TRUE(Has(l, QStringLiteral("line 1055 3860 10400 3860 w1")));
  EXPECT_TRUE(Has(l, QStringLiteral("text 1080 1730 s9 \"支付材料款及运费和装卸\"")));  // 11 characters
  EXPECT_TRUE(Has(l, QStringLiteral("text 3330 1730 s9 \"100201  银行存款\"")));
  EXPECT_TRUE(Has(l, QStringLiteral("text 3700 1920 s9 \"-工商银行\"")));
  EXPECT_EQ(two.pageCount(), 1);

  common::RecordingCanvas four;
  PrintVoucher(four, Voucher(4));
  EXPECT_TRUE(Has(four.lines(), QStringLiteral("text 7610 3560 s9 \"        200.00\"")));  // total row 3360-3780
  EXPECT_FALSE(Has(four.lines(), QStringLiteral("line 1055 3780 1055 4200 w1")));
}

TEST(VoucherPrint, AVoucherLongerThanASheetGoesOnWithItsHeadRepeated) {
  common::RecordingCanvas c;
  PrintVoucher(c, Voucher(40));
  EXPECT_EQ(c.pageCount(), 2);
  EXPECT_EQ(c.lines().filter(QStringLiteral("记 账 凭 证")).size(), 2);
  EXPECT_EQ(c.lines().filter(QStringLiteral("会计科目")).size(), 2);
  EXPECT_EQ(c.lines().filter(QStringLiteral("合　　计")).size(), 1);
}

// A long voucher with every text as long as its field and amounts as wide
// as their forms, or wider (lines at the limit of an amount and their
// totals), stays on the paper and inside its columns' rules.
TEST(VoucherPrint, OnThePaper) {
  const struct {
    double line, total;
  } sizes[] = {{999999999.99, 999999999.99}, {9999999999999.99, 399999999999999.60}};
  for (const auto [line, total] : sizes) {
    SCOPED_TRACE(total);
    PrintedVoucher v = Voucher(40);
    v.companyName = QStringLiteral("中国建筑第八工程局第三建设");
    v.number = 9999;
    v.attachments = 999;
    v.supervisor = v.auditor = v.preparer = v.cashier = QStringLiteral("欧阳一二");
    for (PrintedVoucherLine& l : v.lines) {
      l.accountCode = QStringLiteral("10020101");
      l.headName = QStringLiteral("中国工商银行北京分行营");
      l.tailName = QStringLiteral("-中国工商银行北京分行营");
      l.mgmtName = QStringLiteral("中国建筑第八工程局第三建设有限公");
      l.debit = l.credit = line;
    }
    v.debitTotal = v.creditTotal = total;
    v.wordsText = QStringLiteral("玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分");
    common::RecordingCanvas c;
    PrintVoucher(c, v);
    EXPECT_TRUE(vz::test::OnThePaper(c.lines(), vz::test::Rules::Kept));
  }
}

}  // namespace
