// The category summary and the monthly sales and issue summaries as row
// tables, from the group sums and the month totals record.

#include "ReportFixture.h"

#include "inventory/reports/Summaries.h"

using namespace vz;
using namespace vz::store;
using namespace vz::inventory;
using namespace vz::inventory::testing;

namespace {

TEST(CategorySummary, CategoriesThenTheOtherRowAndTotalsFromTheTotalsRecord) {
  const StockMonth m = ProcessedMarch();
  // Three categories are followed by the remainder row 其 它, and the totals come from the month
  // totals record.
  const CategorySummary c = BuildCategorySummary(m.groups, m.totals);
  ASSERT_EQ(c.rows.size(), 4u);
  EXPECT_FALSE(c.noGroups);
  EXPECT_EQ(c.rows[0].name.trimmed(), QStringLiteral("钢材"));
  EXPECT_EQ(c.rows[0].firstCode, QStringLiteral("1000    "));
  const auto& steel = c.rows[0];
  EXPECT_EQ(steel.estimatedWithOpening(), 4400);
  EXPECT_EQ(steel.difference(), 900);
  // The closing adds opening, opening estimate and receipts, then subtracts the issue cost,
  // subtracts 100 and adds 300: 28400.
  EXPECT_EQ(steel.closing(), 20000 + 4100 + 8200 - 4100 - 100 + 300);
  EXPECT_EQ(c.rows[2].closing(), 0);  // a category without movement
  EXPECT_EQ(c.rows[3].name, QStringLiteral("其 它"));
  // The remainder row has eight blanks as its first code and an empty last code.
  EXPECT_EQ(c.rows[3].firstCode, QString(8, u' '));
  EXPECT_TRUE(c.rows[3].lastCode.isEmpty());
  EXPECT_EQ(c.rows[3].receipts, 50);
  EXPECT_EQ(c.total.receipts, 8250);
  EXPECT_EQ(c.total.issueCost, 4700);
  EXPECT_EQ(c.total.issueAmount, 5800);
  EXPECT_EQ(c.total.closing(), 23000 + 4100 + 8250 - 4700 - 100 + 300);
}

TEST(CategorySummary, NoCategoryGivesNoRowAndAnUnwrittenTotalsRecordZeros) {
  // A single empty group record means there are no categories. The unwritten totals record makes
  // every total 0.
  const CategorySummary c = BuildCategorySummary({InventoryGroupRecord{}}, InventoryItemRecord{});
  EXPECT_TRUE(c.noGroups);
  EXPECT_TRUE(c.rows.empty());
  EXPECT_EQ(c.total.closing(), 0);
}

TEST(SalesSummary, DepartmentsThenTheRemainderSoTheRowsAddUpToTheTotals) {
  const StockMonth m = ProcessedMarch();
  const std::vector<InventoryGroupRecord> depts(m.groups.begin(), m.groups.begin() + 2);
  const SalesSummary sales = BuildMonthSummary(SummaryKind::Sales, depts, m.totals);
  ASSERT_EQ(sales.rows.size(), 3u);
  EXPECT_EQ(sales.rows[0].label.trimmed(), QStringLiteral("门市部"));
  EXPECT_EQ(sales.rows[0].yearAmount, 9000);
  EXPECT_EQ(sales.rows[2].label, QStringLiteral("其他销售"));
  EXPECT_EQ(sales.total.monthAmount, 3800);
  EXPECT_EQ(sales.total.yearCost, 2700 + 8000);
  // The remainder row's month amount 300 equals its cost, so its difference is 0. The row shows
  // that difference as empty.
  EXPECT_EQ(sales.rows[2].monthAmount, 300);
  EXPECT_EQ(sales.rows[2].monthDifference(), 0);
  double sum = 0;
  for (const auto& r : sales.rows) sum += r.yearAmount;
  // The departments and the remainder together give exactly the total year amount.
  EXPECT_EQ(sum, sales.total.yearAmount);

  const SalesSummary issues = BuildMonthSummary(SummaryKind::Issues, depts, m.totals);
  EXPECT_EQ(issues.rows[2].label, QStringLiteral("其他领用"));
  EXPECT_EQ(issues.rows[2].monthAmount, 0);
  EXPECT_EQ(issues.rows[2].yearAmount, 5000);

  // With no groups, the single 全部领用 row carries the totals.
  const SalesSummary none = BuildMonthSummary(SummaryKind::Issues, {}, m.totals);
  ASSERT_EQ(none.rows.size(), 1u);
  EXPECT_TRUE(none.noGroups);
  EXPECT_EQ(none.rows[0].label, QStringLiteral("全部领用"));
  EXPECT_EQ(none.rows[0].yearAmount, none.total.yearAmount);
}

TEST(SalesSummary, YearlyRowsPerMonthWithoutTotals) {
  InventoryItemRecord april, may;
  april.salesAmount = 100;
  april.salesCost = 80;
  may.salesAmount = 50;
  may.salesReturnAmount = 10;
  may.yearSalesAmount = 100;
  const SalesSummary y = BuildYearSummary(SummaryKind::Sales,
                                          {{}, {}, {}, {true, april}, {true, may}, {true, InventoryItemRecord{}}});
  ASSERT_EQ(y.rows.size(), 6u);
  EXPECT_TRUE(y.yearly);
  EXPECT_TRUE(y.rows[2].label.isEmpty());
  EXPECT_EQ(y.rows[3].label, QStringLiteral("     4"));
  EXPECT_EQ(y.rows[4].monthAmount, 40);
  // May's month amount is 50 - 10 = 40, and its year amount is the earlier 100 + 40 = 140.
  EXPECT_EQ(y.rows[4].yearAmount, 140);
  EXPECT_EQ(y.rows[5].label, QStringLiteral("     6"));
  // Month labels are padded with five blanks whatever their width: "     4" and "     12".
  EXPECT_EQ(MonthRowLabel(12), QStringLiteral("     12"));
  // A yearly summary leaves its totals at 0.
  EXPECT_EQ(y.total.yearAmount, 0);
}

}  // namespace
