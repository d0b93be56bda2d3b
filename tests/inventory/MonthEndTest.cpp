// The month-end carry-forward: the closing figures become the next month's
// opening, the year-to-date sums grow (and start again in January), the
// month table moves on at one point, and a stop at any system call leaves
// the book wholly in one month, from which a retry carries it forward.

#include "StockFixture.h"

using namespace vz;
using namespace vz::store;
using namespace vz::inventory;
using namespace vz::inventory::testing;

namespace {

void Prepare(Session& s) {
  PutStockMonth(s, {.items = {{"1001", QStringLiteral("螺纹钢"), {}, QStringLiteral("吨"), 4000},
                              {"1002", QStringLiteral("水泥"), {}, QStringLiteral("吨"), 300}},
                    .lines = {{11, "1001", 10, 100}, {1, "1001", 10, 120}, {6, "1001", 4, 0, 0, 5, 3}, {3, "1002", 5, 50}},
                    .categories = {Category(1, QStringLiteral("材料"), "1001", "1999")},
                    .issueDepartments = {Department(3, QStringLiteral("第一项目部"), 1000, 900)},
                    .salesDepartments = {}});
}

using MonthEndTest = StockMonthTest;

TEST_F(MonthEndTest, ClosingBecomesOpeningAndTheBookMovesOn) {
  Prepare(s);
  RunMonthEnd(s.files, s.st);

  EXPECT_EQ(s.st.invMonthIndex, 2);
  EXPECT_EQ(s.st.invYear, 2010);
  EXPECT_EQ(s.st.invMonth, 4);
  EXPECT_EQ(s.st.invProcessingPending, 0);
  EXPECT_EQ(s.files.read<InventoryMonthRecord>(FileInventoryMonths, 1).controlValue, 2);
  const auto rec2 = s.files.read<InventoryMonthRecord>(FileInventoryMonths, 2);
  EXPECT_EQ(rec2.periodMonth, 4);
  EXPECT_EQ(rec2.itemNextRecord, 3);
  EXPECT_EQ(rec2.controlValue, 0);
  EXPECT_EQ(s.files.path(FileInventoryItems), MonthFilePath(StemInventoryItems, 2010, 4));
  EXPECT_EQ(s.st.invDocLineNextRec, 1);

  StockBook book(s.files, s.st);
  const auto a = book.item(1), b = book.item(2);
  // 1001: 20 at 1000 + 1200 = 2200, 110 each; 4 issued: 16 at 1760.
  EXPECT_EQ(a.openingQty, 16);
  EXPECT_DOUBLE_EQ(a.openingAmount, 1760);
  EXPECT_EQ(a.closingQty, 16);  // the new month processed: closing = opening
  EXPECT_DOUBLE_EQ(a.closingAmount, 1760);
  EXPECT_DOUBLE_EQ(a.yearIssueCost, 440);
  EXPECT_EQ(a.yearReceiptQty, 10);
  EXPECT_EQ(a.initialStockFlag.trimmed(), QString());
  EXPECT_EQ(a.countedQty, kNoCount);
  EXPECT_EQ(a.purchaseQty, 0);
  // 1002: the estimate carries as opening estimated stock.
  EXPECT_EQ(b.openingEstimatedQty, 5);
  EXPECT_EQ(b.openingEstimatedAmount, 250);
  EXPECT_EQ(b.openingQty, 0);
  // The new month's totals record and CHB.
  EXPECT_DOUBLE_EQ(book.item(3).openingAmount, 1760);
  const auto g = s.files.read<InventoryGroupRecord>(FileInventoryGroups, 1);
  EXPECT_DOUBLE_EQ(g.categoryOpeningStockAmount, 1760);
  EXPECT_DOUBLE_EQ(g.categoryOpeningEstimatedAmount, 250);
  EXPECT_EQ(g.issueDeptMonthAmount, 0);
  EXPECT_DOUBLE_EQ(g.issueDeptPriorAmount, 1000 + 440);
  EXPECT_DOUBLE_EQ(g.issueDeptPriorCost, 900 + 440);
  EXPECT_EQ(g.issueDeptName.trimmed(), QStringLiteral("第一项目部"));
  EXPECT_EQ(s.st.invIssueDeptNextRec, 2);
  // The closing month's files stay for reading.
  EXPECT_TRUE(QFile::exists(MonthFilePath(StemInventoryDocuments, 2010, 3)));
}

TEST_F(MonthEndTest, DecemberToJanuaryStartsTheYearAgain) {
  auto rec1 = s.files.read<InventoryMonthRecord>(FileInventoryMonths, 1);
  rec1.periodMonth = 12;
  s.files.write(FileInventoryMonths, 1, rec1);
  RestartStockBook(s);
  Prepare(s);
  RunMonthEnd(s.files, s.st);
  EXPECT_EQ(s.st.invYear, 2011);
  EXPECT_EQ(s.st.invMonth, 1);
  const auto a = StockBook(s.files, s.st).item(1);
  EXPECT_EQ(a.yearIssueCost, 0);
  EXPECT_EQ(a.yearReceiptQty, 0);
  EXPECT_EQ(a.openingQty, 16);
  EXPECT_EQ(s.files.read<InventoryGroupRecord>(FileInventoryGroups, 1).issueDeptPriorAmount, 0);
}

TEST_F(MonthEndTest, AStopLeavesOneMonthAndARetryCarriesForward) {
  Prepare(s);
  const auto stops = stopAtEveryCall([](Session& run) { RunMonthEnd(run.files, run.st); }, [](Session& after) {
    ASSERT_TRUE(after.st.invMonth == 3 || after.st.invMonth == 4);
    if (after.st.invMonth == 3) {
      // Still March, whole: a retry moves on.
      EXPECT_EQ(LiveCodes(after), QStringList({"1001", "1002"}));
      RunMonthEnd(after.files, after.st);
    }
    EXPECT_EQ(after.st.invMonth, 4);
    EXPECT_DOUBLE_EQ(StockBook(after.files, after.st).item(1).openingAmount, 1760);
    EXPECT_DOUBLE_EQ(StockBook(after.files, after.st).item(3).closingAmount, 1760);
  });
  for (int n : stops) EXPECT_GE(n, 10);
}

}  // namespace
