#pragma once
// The printouts of the inventory report window on PageCanvas, from the row
// tables alone: the category summary, the sales and issue summaries and the
// item ledger. Each begins and ends its own document.
//
//   PrintCategorySummary(canvas, summary, {company, 2010, 3});
//   PrintSalesSummary(canvas, summary, u"本月销售汇总表", u"销售单位", head);
//   PrintItemLedger(canvas, ledger, head);
//
// The summaries place their rows by absolute position; a row that would pass
// the printable bottom goes to a new sheet, where the title, the page head
// and the head band are printed again; the total band (and the category
// summary's signature line) follow the last row. The item ledger turns its
// page after body line 42 when two or more rows follow, with "过次页" and
// "承前页" carrying the balance.

#include "inventory/reports/ItemLedger.h"
#include "inventory/reports/Summaries.h"

#include <QString>

namespace vz::common {
class PageCanvas;
}

namespace vz::inventory {

struct ReportHead {
  QString companyName;
  int year = 0, month = 0;
};

void PrintCategorySummary(common::PageCanvas& c, const CategorySummary& summary, const ReportHead& head);
void PrintSalesSummary(common::PageCanvas& c, const SalesSummary& summary, const QString& title,
                       const QString& firstHead, const ReportHead& head);
void PrintItemLedger(common::PageCanvas& c, const ItemLedger& ledger, const ReportHead& head);

// The item ledger's line pitch and the body line after which a page turns.
inline constexpr double kLedgerPitch = 285;
inline constexpr int kLedgerPageLines = 43;

}  // namespace vz::inventory
