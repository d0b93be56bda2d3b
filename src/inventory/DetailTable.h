#pragma once
// The monthly stock detail table 存货进销存明细表: the cells of one item's row
// on screen, and the printout (a quantity and an amount line per item,
// page heads, a break after line 52 with a signature footer, the totals
// band from the month totals record).

#include "common/PageCanvas.h"
#include "store/Records.h"

#include <QString>

#include <vector>

namespace vz::inventory {

inline constexpr int kDetailColumns = 13;

// The text of screen cell `column` (1 .. 13, wq1 .. wq13) of an item's row:
// blank where the screen shows nothing.
QString DetailCellText(const store::InventoryItemRecord& r, int column);
// The totals row (wq17, wq18, wq19, wq22, wq20, wq21) from the totals record.
struct DetailTotals {
  QString opening, estimated, receipts, issues, stocktake, closing;
};
DetailTotals DetailTotalTexts(const store::InventoryItemRecord& totals);

struct DetailHead {
  QString company;
  int year = 0, month = 0;
};

// Prints the table: the items in code order and the totals record.
void PrintDetailTable(common::PageCanvas& c, const DetailHead& head,
                      const std::vector<store::InventoryItemRecord>& items,
                      const store::InventoryItemRecord& totals);

}  // namespace vz::inventory
