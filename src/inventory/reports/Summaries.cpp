/*
 * Turns a stock month's totals record and group records into the row tables the summaries print.
 * The category summary takes its total from the totals record and its rows from the group records
 * as stored. The month sales or issue summary builds one row per department and adds a balancing
 * row, so its rows add up to the total. The year summary makes one row per month from each month's
 * totals. TotalsFigures holds the shared rule for net month and year-to-date figures and picks the
 * sales or the issue fields by kind.
 */
#include "inventory/reports/Summaries.h"

#include "common/Numbers.h"

namespace vz::inventory {

using namespace store;

CategorySummary BuildCategorySummary(const std::vector<InventoryGroupRecord>& groups,
                                     const InventoryItemRecord& t) {
  CategorySummary out;
  out.total.opening = t.openingAmount;
  out.total.openingEstimated = t.openingEstimatedAmount;
  // Net receipts are purchases less purchase returns plus products; estimated receipts keep a
  // column of their own.
  out.total.receipts = t.purchaseAmount - t.purchaseReturnAmount + t.productAmount;
  out.total.estimated = t.estimatedAmount;
  out.total.issueCost = t.salesCost - t.salesReturnCost + t.issueCost - t.issueReturnCost;
  out.total.issueAmount = t.salesAmount - t.salesReturnAmount + t.issueAmount - t.issueReturnAmount;
  out.total.stocktake = t.stocktakeAmount;
  // With no group or only one, just the total is filled, and noGroups tells the caller there are
  // no rows.
  if (groups.size() <= 1) {
    out.noGroups = true;
    return out;
  }
  out.rows.reserve(groups.size());
  for (const InventoryGroupRecord& g : groups) {
    CategorySummaryRow r;
    r.name = g.categoryName;
    r.firstCode = g.categoryFirstCode;
    r.lastCode = g.categoryLastCode;
    r.opening = g.categoryOpeningStockAmount;
    r.openingEstimated = g.categoryOpeningEstimatedAmount;
    r.receipts = g.categoryNetReceiptAmount;
    r.estimated = g.categoryOtherAmount;
    r.issueCost = g.categoryIssueCost;
    r.issueAmount = g.categoryIssueAmount;
    r.stocktake = g.categoryStocktakeAmount;
    out.rows.push_back(r);
  }
  // The last group record becomes the catch-all row: its name is replaced, its first code is set
  // to eight blanks and its last code to empty, whatever it stored.
  CategorySummaryRow& other = out.rows.back();
  other.name = QStringLiteral("其 它");
  other.firstCode = QString(8, u' ');
  other.lastCode = QString();
  return out;
}

SalesSummaryRow TotalsFigures(SummaryKind kind, const InventoryItemRecord& t) {
  SalesSummaryRow r;
  if (kind == SummaryKind::Sales) {
    r.monthAmount = t.salesAmount - t.salesReturnAmount;
    r.monthCost = t.salesCost - t.salesReturnCost;
    // Year-to-date is this month's net figure plus the record's year field: net sales of 300 with
    // a yearSalesAmount of 1200 give 1500.
    r.yearAmount = r.monthAmount + t.yearSalesAmount;
    r.yearCost = r.monthCost + t.yearSalesCost;
  } else {
    r.monthAmount = t.issueAmount - t.issueReturnAmount;
    r.monthCost = t.issueCost - t.issueReturnCost;
    r.yearAmount = r.monthAmount + t.yearIssueAmount;
    r.yearCost = r.monthCost + t.yearIssueCost;
  }
  return r;
}

SalesSummary BuildMonthSummary(SummaryKind kind, const std::vector<InventoryGroupRecord>& departments,
                               const InventoryItemRecord& totals) {
  const bool sales = kind == SummaryKind::Sales;
  SalesSummary out;
  out.total = TotalsFigures(kind, totals);
  // Without departments, the single row is the total itself, labelled as all sales or all issues.
  if (departments.empty()) {
    out.noGroups = true;
    SalesSummaryRow all = out.total;
    all.label = sales ? QStringLiteral("全部销售") : QStringLiteral("全部领用");
    out.rows.push_back(all);
    return out;
  }
  SalesSummaryRow sum;
  out.rows.reserve(departments.size() + 1);
  for (const InventoryGroupRecord& g : departments) {
    SalesSummaryRow r;
    r.label = sales ? g.salesDeptName : g.issueDeptName;
    r.monthAmount = sales ? g.salesDeptMonthAmount : g.issueDeptMonthAmount;
    r.monthCost = sales ? g.salesDeptMonthCost : g.issueDeptMonthCost;
    r.yearAmount = (sales ? g.salesDeptPriorAmount : g.issueDeptPriorAmount) + r.monthAmount;
    r.yearCost = (sales ? g.salesDeptPriorCost : g.issueDeptPriorCost) + r.monthCost;
    sum.monthAmount += r.monthAmount;
    sum.monthCost += r.monthCost;
    sum.yearAmount += r.yearAmount;
    sum.yearCost += r.yearCost;
    out.rows.push_back(r);
  }
  SalesSummaryRow rest;
  rest.label = sales ? QStringLiteral("其他销售") : QStringLiteral("其他领用");
  // The rest row takes whatever the departments leave of the total. A total of 1000 with
  // departments of 300 and 500 leaves 200, so the printed rows add up to the total band.
  rest.monthAmount = out.total.monthAmount - sum.monthAmount;
  rest.monthCost = out.total.monthCost - sum.monthCost;
  rest.yearAmount = out.total.yearAmount - sum.yearAmount;
  rest.yearCost = out.total.yearCost - sum.yearCost;
  out.rows.push_back(rest);
  return out;
}

QString MonthRowLabel(int month) { return QStringLiteral("    ") + common::SignPlaceText(month); }

SalesSummary BuildYearSummary(SummaryKind kind, const std::vector<YearMonthTotals>& months) {
  SalesSummary out;
  out.yearly = true;
  out.rows.reserve(months.size());
  for (size_t i = 0; i < months.size(); ++i) {
    SalesSummaryRow r;
    // A month not in the book keeps a default row with no label and zero figures, so row i still
    // stands for month i + 1. No total is set.
    if (months[i].inBook) {
      r = TotalsFigures(kind, months[i].totals);
      r.label = MonthRowLabel(static_cast<int>(i) + 1);
    }
    out.rows.push_back(r);
  }
  return out;
}

}  // namespace vz::inventory
