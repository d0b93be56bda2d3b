// The rows of one item's stock ledger: every kind's columns and signs, the
// running balance, the totals, the date order and the months of a
// continuous ledger.

#include "ReportFixture.h"

#include "common/Numbers.h"
#include "inventory/reports/ItemLedger.h"

using namespace vz;
using namespace vz::store;
using namespace vz::inventory;
using namespace vz::inventory::testing;

namespace {

// Each test gets its own session; ledgerOf rewrites the book as one month and reopens it.
class ItemLedgerRows : public ::testing::Test {
 protected:
  test::TestSession t;
  Session& s = t.s;
  // The ledger of item record `itemRecord` of the month, as the window
  // builds it from the book's open files.
  ItemLedger ledgerOf(const StockMonth& m, int itemRecord) {
    // With one month, the open month is also the latest.
    WriteBook(s, {m}, 1);
    // Records follow the month's item order: in ProcessedMarch record 2 is 1001.
    ItemLedger l = StartLedger(s.files.read<InventoryItemRecord>(FileInventoryItems, itemRecord));
    OpenMonthLedgerLines(s.files, s.st).appendRows(l);
    return l;
  }
};

TEST_F(ItemLedgerRows, EveryKindInDateOrderWithRunningBalances) {
  // The opening amount adds the estimated stock: 20000 + 4100 = 24100.
  const ItemLedger l = ledgerOf(ProcessedMarch(), 2);  // 1001, opening 5 + 1 estimated
  EXPECT_EQ(l.openingQty, 6);
  EXPECT_EQ(l.openingAmount, 24100);
  struct Row {
    int day;
    const char* number;
    const char* summary;
    double inQty, inPrice, inAmount, outQty, outCost, outAmount;
  };
  // The rows come in day order even though the count line is record 1. A purchase return is a
  // negative receipt whose amount adds the line's extra 2 (0.5 × 4000 + 2). Sales, issues and the
  // count go out at the unit cost 4050, not the sale price.
  const Row expected[] = {
      {2, "1", "采购入库", 2, 4100, 8200, 0, 0, 0},
      {3, "2", "采购退货", -0.5, 4000, -2002, 0, 0, 0},
      {4, "10", "估价入库", 0.1, 3000, 300, 0, 0, 0},
      {5, "3", "销售出库", 0, 0, 0, 1, 4050, 4050},
      {6, "4", "销售退回", 0, 0, 0, -0.2, 4050, -810},
      {7, "5", "领料", 0, 0, 0, 1, 4050, 4050},
      {8, "6", "领用退料", 0, 0, 0, -0.1, 4050, -405},
      {9, "7", "盘盈盘亏", 0.3, 4000, 1200, 0, 0, 0},
      {10, "11", "产品入库", 0, 0, 50, 0, 0, 0},
      {31, "8", "盘存计亏", 0, 0, 0, 1.2346, 4050, common::Round4(4050 * 1.2346)},
  };
  ASSERT_EQ(l.rows.size(), std::size(expected));  // the initial-stock line makes no row
  // Starting at 6 and 24100, the purchase takes the balance to 8 and 32300.
  double qty = l.openingQty, amount = l.openingAmount;
  for (size_t i = 0; i < l.rows.size(); ++i) {
    const ItemLedgerRow& r = l.rows[i];
    const Row& e = expected[i];
    SCOPED_TRACE(e.summary);
    EXPECT_EQ(r.fileMonth, 3);
    EXPECT_EQ(r.documentMonth, 3);  // stored 0: the stock month
    EXPECT_EQ(r.day, e.day);
    // Line pads numbers to six places, but the row carries them unpadded.
    EXPECT_EQ(r.documentNumber, QString::fromLatin1(e.number));
    EXPECT_EQ(r.summary, QString::fromUtf8(e.summary));
    EXPECT_DOUBLE_EQ(r.inQty, e.inQty);
    EXPECT_DOUBLE_EQ(r.inUnitPrice, e.inPrice);
    EXPECT_DOUBLE_EQ(r.inAmount, e.inAmount);
    EXPECT_DOUBLE_EQ(r.outQty, e.outQty);
    EXPECT_DOUBLE_EQ(r.outUnitCost, e.outCost);
    EXPECT_DOUBLE_EQ(r.outAmount, e.outAmount);
    qty += e.inQty - e.outQty;
    amount += e.inAmount - e.outAmount;
    EXPECT_DOUBLE_EQ(r.balanceQty, qty);
    EXPECT_DOUBLE_EQ(r.balanceAmount, amount);
  }
  // 2 − 0.5 + 0.1 + 0.3 = 1.9; the product row adds only an amount.
  EXPECT_DOUBLE_EQ(l.totalInQty, 1.9);
  EXPECT_DOUBLE_EQ(l.totalOutAmount, 4050 - 810 + 4050 - 405 + common::Round4(4050 * 1.2346));
  // 6 + 1.9 − (1 − 0.2 + 1 − 0.1 + 1.2346) = 4.9654.
  EXPECT_DOUBLE_EQ(common::Round3(l.closingQty()), 4.965);
}

TEST_F(ItemLedgerRows, DerivedDateOrderAndAnItemWithoutLines) {
  StockMonth m = ProcessedMarch();
  m.keepLinks = true;  // never processed: no date links
  const ItemLedger l = ledgerOf(m, 2);
  // The order is derived from the lines: day 2 still comes first and the count on day 31 last.
  ASSERT_EQ(l.rows.size(), 10u);
  EXPECT_EQ(l.rows.front().day, 2);
  EXPECT_EQ(l.rows.back().day, 31);
  StockMonth empty = ProcessedMarch();
  empty.lines.clear();
  // Record 1 is 2001, with opening 10 and 3000; with no lines its ledger closes there.
  const ItemLedger quiet = ledgerOf(empty, 1);
  EXPECT_TRUE(quiet.rows.empty());
  EXPECT_EQ(quiet.closingQty(), 10);
  EXPECT_EQ(quiet.closingAmount(), 3000);
}

// A quantity of either sign counts, but one that is zero at four decimals, like 1e-12, doesn't.
TEST(ItemLedger, ABalancePriceNeedsAQuantityAtFourDecimals) {
  EXPECT_TRUE(HasBalancePrice(0.0001));
  EXPECT_FALSE(HasBalancePrice(1e-12));
  EXPECT_FALSE(HasBalancePrice(0));
  EXPECT_TRUE(HasBalancePrice(-2));
}

// Each month copies ProcessedMarch's items, so item record 2 is 1001 opening at 6.
class ContinuousLedger : public ::testing::Test {
 protected:
  test::TestSession t;
  Session& s = t.s;
  // Months from October 2010 to February 2011 with one purchase of 1001
  // each, on the day of the month's number.
  std::vector<StockMonth> months() {
    std::vector<StockMonth> out;
    // The purchase quantity is the month's number, at price 10.
    for (auto [y, mo] : {std::pair{2010, 10}, {2010, 11}, {2010, 12}, {2011, 1}, {2011, 2}}) {
      StockMonth m = ProcessedMarch();
      m.year = y;
      m.month = mo;
      m.lines = {Line(1, mo, QString::number(mo), "1001", mo, 10)};
      out.push_back(m);
    }
    return out;
  }
  std::vector<int> walkedMonths() {
    std::vector<int> out;
    for (const auto& m : FollowingLedgerMonths(s.files, s.st)) out.push_back(m.month());
    return out;
  }
};

TEST_F(ContinuousLedger, WalksToTheLastMonthBeforeAJanuary) {
  // Opened on October, the walk stops before January 2011.
  WriteBook(s, months(), 1);
  EXPECT_EQ(walkedMonths(), (std::vector<int>{11, 12}));
  ItemLedger l = StartLedger(s.files.read<InventoryItemRecord>(FileInventoryItems, 2));
  for (const auto& m : FollowingLedgerMonths(s.files, s.st)) m.appendRows(l);
  ASSERT_EQ(l.rows.size(), 2u);
  EXPECT_EQ(l.rows[1].fileMonth, 12);
  // Only the following months are appended, which leaves out October's own purchase: 6 + 11 + 12.
  EXPECT_EQ(l.rows[1].balanceQty, 6 + 11 + 12);
}

TEST_F(ContinuousLedger, StopsBeforeAMonthWhoseProcessingIsDueAndPassesAPurgedMonth) {
  auto ms = months();
  ms.resize(3);
  ms[1].purged = true;
  // While December's processing is due, the walk stops at the purged November.
  WriteBook(s, ms, 1, /*due=*/true);
  EXPECT_EQ(walkedMonths(), (std::vector<int>{11}));
  WriteBook(s, ms, 1, /*due=*/false);
  const auto walked = FollowingLedgerMonths(s.files, s.st);
  ASSERT_EQ(walked.size(), 2u);
  // Only the code is set. A purged month has no line file written, so no rows come.
  ItemLedger l = StartLedger(InventoryItemRecord{});
  l.itemCode = ItemCodeField("1001");
  walked[0].appendRows(l);  // purged: no line
  EXPECT_TRUE(l.rows.empty());
}

}  // namespace
