#pragma once
// The seven printed layouts of the stock detail lists on PageCanvas, through
// one frame: two empty lines, the bold title, the page head, a dash rule,
// the column head, a dash rule, one line a row, a dash rule, the totals
// line, the end of the job. Each layout is a table: its frame values, its
// column heads and its body and totals cells (tab column, value, form,
// when blank). No line counter: a long list flows onto the next sheet
// without a repeated head.
//
//   PrintDetailList(canvas, DetailLayout::Purchases, list, head);

#include "inventory/reports/DetailLists.h"

#include <QString>

#include <optional>

namespace vz::common {
class PageCanvas;
}

namespace vz::inventory {

enum class DetailLayout { None, Purchases, Products, Estimates, Stocktake, CountGainLoss, Issues, Sales, SalesSummary };

// The receipt layout of a receipt list code (None for a code without one).
DetailLayout ReceiptLayout(int listCode);

struct DetailPrintHead {
  QString companyName;
  int year = 0, month = 0;
  QString title;       // receipts: the entry's text; "明细表" is added
  QString entryText;   // sales and issues: the chosen entry, on the head line
  std::optional<double> day;  // daily sales lists: the day the rows were built for
};

void PrintDetailList(common::PageCanvas& c, DetailLayout layout, const DetailList& list,
                     const DetailPrintHead& head);

}  // namespace vz::inventory
