#pragma once
// The category summary and the sales and issue summaries of the inventory
// report window, as row tables. Nothing here computes from documents: the
// sums are those processing stored in CHB and in the month totals record of
// CHM. No rounding happens here.
//
//   CategorySummary c = BuildCategorySummary(ReadGroups(files, st.invCategoryNextRec), totals);
//   SalesSummary s = BuildMonthSummary(SummaryKind::Sales, departments, totals);

#include "store/Records.h"

#include <QString>

#include <vector>

namespace vz::inventory {

struct CategorySummaryRow {
  QString name, firstCode, lastCode;  // as stored (16, 8, 8 characters)
  double opening = 0;                 // opening stock
  double openingEstimated = 0;        // opening estimated stock
  double receipts = 0;                // purchases - returns + products
  double estimated = 0;               // the month's estimated receipts
  double issueCost = 0;
  double issueAmount = 0;
  double stocktake = 0;
  double difference() const { return issueAmount - issueCost; }
  double closing() const { return opening + openingEstimated + receipts - issueCost + stocktake + estimated; }
  // The screen's 估价入库额: the month's estimates and the opening estimated stock.
  double estimatedWithOpening() const { return estimated + openingEstimated; }
};

struct CategorySummary {
  // One row per category in CHB order, then "其 它"; empty without category.
  std::vector<CategorySummaryRow> rows;
  CategorySummaryRow total;  // from the month totals record
  bool noGroups = false;
};

// `groups`: CHB records 1 .. invCategoryNextRec (the last one holds the sums
// of the items in no category's range).
CategorySummary BuildCategorySummary(const std::vector<store::InventoryGroupRecord>& groups,
                                     const store::InventoryItemRecord& totals);

enum class SummaryKind { Sales, Issues };

struct SalesSummaryRow {
  QString label;
  double monthAmount = 0, monthCost = 0, yearAmount = 0, yearCost = 0;
  double monthDifference() const { return monthAmount - monthCost; }
  double yearDifference() const { return yearAmount - yearCost; }
};

struct SalesSummary {
  std::vector<SalesSummaryRow> rows;
  SalesSummaryRow total;
  bool yearly = false;    // a yearly summary has no totals line
  bool noGroups = false;  // a monthly summary found no department
};

// The month's figures of a totals record: net of returns; the year columns
// add the year-to-date fields (January to the end of the previous month).
SalesSummaryRow TotalsFigures(SummaryKind kind, const store::InventoryItemRecord& totals);

// `departments`: CHB records 1 .. n - 1 (n = the department counter).
SalesSummary BuildMonthSummary(SummaryKind kind, const std::vector<store::InventoryGroupRecord>& departments,
                               const store::InventoryItemRecord& totals);

// One month of a yearly summary: the totals record of month m, or nothing
// for a month before the book's first month (an empty row).
struct YearMonthTotals {
  bool inBook = false;
  store::InventoryItemRecord totals;
};
// `months`: January .. the stock month.
SalesSummary BuildYearSummary(SummaryKind kind, const std::vector<YearMonthTotals>& months);

// The label of month m: four blanks, then the month with its sign place.
QString MonthRowLabel(int month);

}  // namespace vz::inventory
