// The posting: leaf sums and balances, the two roll-ups, the voucher order,
// and the same bytes from a second run on the files.

#include <gtest/gtest.h>

#include "ledger/vouchers/Posting.h"
#include "store/Paths.h"
#include "store/RecordFiles.h"
#include "store/SharedState.h"
#include "support/TestSession.h"

#include <cstring>
#include <vector>

using namespace vz;
using namespace vz::ledger;
using store::AccountRecord;
using store::VoucherLine;

namespace {

AccountRecord Account(const char* code, double openDebit = 0, double openCredit = 0,
                      const char* flag = " ") {
  AccountRecord a;
  a.accountCode = QString::fromLatin1(code);
  a.accountName = QStringLiteral("科目") + QString::fromLatin1(code);
  a.openingDebit = openDebit;
  a.openingCredit = openCredit;
  a.priorDebit = 7;
  a.managementFlag = QString::fromLatin1(flag);
  // Stale amounts from an earlier posting: all are recomputed.
  a.monthDebit = a.closingCredit = 999;
  return a;
}

PostingLine Line(const char* code, double debit, double credit, int day = 1, int number = 1,
                 int month = 3) {
  return PostingLine{day, month, number, CodeKey(code, static_cast<int>(strlen(code))), debit, credit};
}

struct Amounts {
  double od, oc, md, mc, cd, cc;
};
Amounts Of(const AccountRecord& a) {
  return {a.openingDebit, a.openingCredit, a.monthDebit, a.monthCredit, a.closingDebit, a.closingCredit};
}
void ExpectAmounts(const AccountRecord& a, Amounts e) {
  SCOPED_TRACE(a.accountCode.toStdString());
  const Amounts g = Of(a);
  EXPECT_DOUBLE_EQ(g.od, e.od);
  EXPECT_DOUBLE_EQ(g.oc, e.oc);
  EXPECT_DOUBLE_EQ(g.md, e.md);
  EXPECT_DOUBLE_EQ(g.mc, e.mc);
  EXPECT_DOUBLE_EQ(g.cd, e.cd);
  EXPECT_DOUBLE_EQ(g.cc, e.cc);
}

// 1001 leaf; 1002 with 100201, 100202 (level-2 leaves); 1122 with 112201
// (level-2 parent over 11220101, 11220102) and 112202 (level-2 leaf).
std::vector<AccountRecord> Chart() {
  return {Account("1001", 100, 0),     Account("1002", 5, 5),           Account("100201", 0, 0),
          Account("100202", 0, 0),     Account("1122", 1, 1),           Account("112201", 3, 3),
          Account("11220101", 300, 0), Account("11220102", 0, 500, "x"), Account("112202", 40, 0)};
}

TEST(Posting, LeavesParentsAndLevelsAsTheRollUpRules) {
  const std::vector<PostingLine> lines = {
      Line("1001", 0, 250),          // a leaf closing on the other side
      Line("100201", 80, 0),         // two children netting in their parent
      Line("100202", 0, 30),
      Line("100201", 20, 0),
      Line("1002", 1000, 0),         // a parent code: posts nowhere
      Line("", 1000, 0),             // a blanked line
      Line("112201", 1000, 0),       // a level-2 parent
      Line("11220101", 10, 0),       // level 3
      Line("11220102", 0, 20),
      Line("9999", 1, 1),            // a code no longer in the chart
  };
  const auto out = PostAccounts(Chart(), lines, 4);
  ASSERT_EQ(out.size(), 9u);
  ExpectAmounts(out[0], {100, 0, 0, 250, 0, 150});
  // 1002's own opening is replaced by its children's net opening (zero).
  ExpectAmounts(out[1], {0, 0, 100, 30, 70, 0});
  ExpectAmounts(out[2], {0, 0, 100, 0, 100, 0});
  ExpectAmounts(out[3], {0, 0, 0, 30, 0, 30});
  // 112201: 300 debit and 500 credit opening net to credit 200; month amounts add.
  ExpectAmounts(out[5], {0, 200, 10, 20, 0, 210});
  ExpectAmounts(out[6], {300, 0, 10, 0, 310, 0});
  ExpectAmounts(out[7], {0, 500, 0, 20, 0, 520});
  ExpectAmounts(out[8], {40, 0, 0, 0, 40, 0});
  // 1122 counts 112201 once (not its level-3 children) and 112202.
  ExpectAmounts(out[4], {0, 160, 10, 20, 0, 170});
  for (size_t i = 0; i < out.size(); ++i) {
    EXPECT_EQ(out[i].managementFlag, Chart()[i].managementFlag);
    EXPECT_EQ(out[i].priorDebit, 7);
  }
}

TEST(Posting, ZeroNetGivesTwoZeroSidesAndNoLinesGiveOpeningBalances) {
  auto out = PostAccounts({Account("1001", 100, 0), Account("2001", 0, 40)},
                          std::vector<PostingLine>{Line("1001", 0, 100)}, 4);
  ExpectAmounts(out[0], {100, 0, 0, 100, 0, 0});
  EXPECT_FALSE(std::signbit(out[0].closingCredit));
  ExpectAmounts(out[1], {0, 40, 0, 0, 0, 40});

  out = PostAccounts(Chart(), {}, 4);
  ExpectAmounts(out[0], {100, 0, 0, 0, 100, 0});
  ExpectAmounts(out[4], {0, 160, 0, 0, 0, 160});
}

TEST(Posting, VoucherOrderByMonthDayAndNumberKeepsFileOrderOfEqualKeys) {
  const std::vector<PostingLine> lines = {
      Line("1001", 0, 0, 5, 2, 3),  // 1
      Line("1001", 0, 0, 5, 1, 0),  // 2: month 0 reads as 3
      Line("1001", 0, 0, 28, 9, 2), // 3: previous month first
      Line("1001", 0, 0, 5, 2, 3),  // 4: same key as 1, after it
      Line("1001", 0, 0, 1, 7, 3),  // 5
      Line("1001", 0, 0, 5, 1, 3),  // 6: same key as 2
  };
  EXPECT_EQ(VoucherOrder(lines, 3), (std::vector<int>{3, 5, 2, 6, 1, 4}));
  EXPECT_TRUE(VoucherOrder({}, 3).empty());
}

TEST(Posting, PostMonthWritesBalancesAndLinksAndASecondRunChangesNoByte) {
  test::TestSession t;
  auto& files = t.s.files;
  auto& st = t.s.st;
  files.createFolder(store::DataFolder());
  files.open<AccountRecord>(store::FileAccounts, store::MonthFilePath(store::StemAccounts, 2010, 3));
  files.open<VoucherLine>(store::FileVouchers, store::MonthFilePath(store::StemVouchers, 2010, 3));
  const auto chart = Chart();
  files.writeRange(store::FileAccounts, 1, chart);
  std::vector<VoucherLine> pz(3);
  pz[0].day = 9; pz[0].voucherNumber = 2; pz[0].accountCode = "100201"; pz[0].debit = 80;
  pz[1].day = 9; pz[1].voucherNumber = 1; pz[1].accountCode = "1001"; pz[1].credit = 80;
  pz[2].day = 2; pz[2].voucherNumber = 3; pz[2].accountCode = "1001"; pz[2].debit = 1;
  pz[2].summary = QStringLiteral("摘要不动");
  files.writeRange(store::FileVouchers, 1, pz);
  st.accountNextRec = 10;
  st.voucherLineNextRec = 4;
  st.acctMonth = 3;
  st.level1CodeLength = 4;

  PostMonth(files, st);
  EXPECT_EQ(files.read<VoucherLine>(store::FileVouchers, 1).orderLink, 3);
  EXPECT_EQ(files.read<VoucherLine>(store::FileVouchers, 2).orderLink, 2);
  EXPECT_EQ(files.read<VoucherLine>(store::FileVouchers, 3).orderLink, 1);
  EXPECT_EQ(files.read<VoucherLine>(store::FileVouchers, 3).summary.trimmed(), QStringLiteral("摘要不动"));
  ExpectAmounts(files.read<AccountRecord>(store::FileAccounts, 1), {100, 0, 1, 80, 21, 0});
  ExpectAmounts(files.read<AccountRecord>(store::FileAccounts, 2), {0, 0, 80, 0, 80, 0});
  EXPECT_EQ(files.read<AccountRecord>(store::FileAccounts, 8).managementFlag, QStringLiteral("x"));

  const auto zh = files.image(store::FileAccounts);
  const auto links = files.image(store::FileVouchers);
  PostMonth(files, st);
  EXPECT_EQ(files.image(store::FileAccounts), zh);
  EXPECT_EQ(files.image(store::FileVouchers), links);
}

}  // namespace
