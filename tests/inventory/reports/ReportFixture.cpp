/*
 * Builds ProcessedMarch, the processed March 2010 that report tests copy and change before
 * WriteBook writes it. It holds four items not in code order, the totals, three categories and a
 * record for items in none, two departments of each kind sharing those records, and fifteen lines
 * of many kinds. The lines carry no code or date links; LinkMonth sets them unless a test keeps
 * its own.
 */
#include "ReportFixture.h"

#include "inventory/GroupLists.h"

namespace vz::inventory::testing {

namespace {
// Sets only the name and the code range; a category's sums stay zero unless set afterwards.
InventoryGroupRecord Category(const QString& name, const QString& first, const QString& last) {
  InventoryGroupRecord g;
  g.categoryName = name;
  g.categoryFirstCode = CategoryCodeField(first);
  g.categoryLastCode = CategoryCodeField(last);
  return g;
}
}  // namespace

StockMonth ProcessedMarch() {
  StockMonth m;
  // Tests read items by record number in this order: record 1 is 2001 and record 2 is 1001.
  m.items = {Item("2001", QStringLiteral("水泥"), 10, 3000), Item("1001", QStringLiteral("螺纹钢筋二级"), 5, 20000),
             Item("9001", QStringLiteral("杂项")), Item("1002", QStringLiteral("圆钢"))};
  m.items[1].openingEstimatedQty = 1;
  m.items[1].openingEstimatedAmount = 4100;

  auto& t = m.totals;
  // 20000 + 3000, the opening amounts of 1001 and 2001.
  t.openingAmount = 23000;
  t.openingEstimatedAmount = 4100;
  t.purchaseAmount = 8300;
  t.purchaseReturnAmount = 100;
  t.productAmount = 50;
  t.estimatedAmount = 300;
  t.salesCost = 3000;
  t.salesReturnCost = 300;
  t.issueCost = 2000;
  t.salesAmount = 4200;
  t.salesReturnAmount = 400;
  t.issueAmount = 2000;
  t.stocktakeAmount = -100;
  t.yearSalesAmount = 10000;
  t.yearSalesCost = 8000;
  t.yearIssueAmount = 5000;
  t.yearIssueCost = 5000;

  m.categories = 3;
  // The fourth, empty record is record categories + 1, which holds the sums for items in no
  // category, such as 9001.
  m.groups = {Category(QStringLiteral("钢材"), "1000", "1999"), Category(QStringLiteral("水泥"), "2000", "2999"),
              Category(QStringLiteral("油料"), "3000", "3999"), InventoryGroupRecord{}};
  auto& steel = m.groups[0];
  steel.categoryOpeningStockAmount = 20000;
  steel.categoryOpeningEstimatedAmount = 4100;
  steel.categoryNetReceiptAmount = 8200;
  steel.categoryIssueCost = 4100;
  steel.categoryIssueAmount = 5000;
  steel.categoryStocktakeAmount = -100;
  steel.categoryOtherAmount = 300;
  auto& cement = m.groups[1];
  cement.categoryOpeningStockAmount = 3000;
  cement.categoryIssueCost = 600;
  cement.categoryIssueAmount = 800;
  m.groups[3].categoryNetReceiptAmount = 50;

  m.salesDepts = 2;
  m.issueDepts = 2;
  // Record g holds one sales and one issuing department, each with its number, name and sums.
  auto dept = [](InventoryGroupRecord& g, int sNo, const QString& sName, double sa, double sc, double spa,
                 double spc, int iNo, const QString& iName, double ia, double ic) {
    g.salesDeptNumber = static_cast<int16_t>(sNo);
    g.salesDeptName = sName;
    g.salesDeptMonthAmount = sa;
    g.salesDeptMonthCost = sc;
    g.salesDeptPriorAmount = spa;
    g.salesDeptPriorCost = spc;
    g.issueDeptNumber = static_cast<int16_t>(iNo);
    g.issueDeptName = iName;
    g.issueDeptMonthAmount = ia;
    g.issueDeptMonthCost = ic;
  };
  dept(m.groups[0], 5, QStringLiteral("门市部"), 3000, 2000, 6000, 5000, 3, QStringLiteral("第一项目部"), 1500, 1500);
  dept(m.groups[1], 6, QStringLiteral("批发部"), 500, 400, 1000, 900, 4, QStringLiteral("第二项目部"), 500, 500);

  // This is record 1 but dated the 31st, so date order differs from record order; its difference
  // of 1.23456 shows as 1.2346 out.
  auto count = Line(10, 31, "8", "1001", 0, 0, 4050);
  count.vatOrDifference = 1.23456;
  auto ret = Line(2, 3, "2", "1001", 0.5, 4000);
  ret.extraAmount = 2;
  auto product = Line(8, 10, "11", "1001", 0, 0);
  product.extraAmount = 50;
  InventoryDocumentLine deleted;
  // The kind 11 line on day 1 makes no ledger row, and the default line at the end stands for an
  // empty record.
  m.lines = {count,
             Line(1, 2, "1", "1001", 2, 4100),
             Line(4, 5, "3", "2001", 2, 400, 300, 7),
             ret,
             Line(4, 5, "3", "1001", 1, 5000, 4050, 5),
             Line(5, 6, "4", "1001", 0.2, 5000, 4050, 5),
             Line(6, 7, "5", "1001", 1, 0, 4050, 3),
             Line(7, 8, "6", "1001", 0.1, 0, 4050, 3),
             Line(9, 9, "7", "1001", 0.3, 4000),
             Line(11, 1, "9", "1001", 6, 4016.67),
             Line(3, 4, "10", "1001", 0.1, 3000),
             product,
             Line(1, 2, "1", "1002", 1, 100),
             Line(6, 7, "5", "9001", 1, 0, 10, 4),
             deleted};
  return m;
}

}  // namespace vz::inventory::testing
