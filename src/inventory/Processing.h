#pragma once
// Data processing of a stock month, in memory: every item's month figures
// recomputed from the month's document lines at weighted-average cost, the
// counts and stocktakes, the closing stock, the month totals record, the
// category and department sums, and the two orders of the lines. No files
// here: ProcessingRun (StockProcessing.h) reads and writes them.
//
//   MonthData m{items, totals, lines, groups, invMonth};
//   ProcessingResult r = ProcessMonth(m);
//
// Items are visited in ascending code order taken from the codes themselves
// (stable, so equal codes in record order); an item's lines are those with
// its code, in record order. Each line amount is Round4 of its product on its
// own; sums, unit costs and closing figures are kept unrounded. Blank-coded
// records (deleted items and lines) take no part.

#include "store/Records.h"

#include <QHash>
#include <QString>

#include <vector>

namespace vz::inventory {

// The CHB slots a run covers (records 1 .. limit - 1, index 0 = record 1).
struct GroupSlots {
  int categoryCount = 0;               // categories 1 .. count; slot count + 1 collects the rest
  std::vector<QString> firstCodes, lastCodes;  // per slot, 8 characters as stored
  std::vector<int> issueNumbers, salesNumbers; // per slot
  int issueCount = 0, salesCount = 0;  // departments of each list
  int slotCount() const { return static_cast<int>(issueNumbers.size()); }
};

struct CategorySums {
  double openingEstimated = 0, opening = 0, receipt = 0, cost = 0, settlement = 0, stocktake = 0,
         estimated = 0;
};

// Processing needs of the records' texts only the codes and the initial-
// stock flag; ReadMonth (StockProcessing.h) decodes no other text, leaving
// them null, and the run writes them back from the file's bytes.
struct MonthData {
  std::vector<store::InventoryItemRecord> items;  // records 1 .. M - 1
  store::InventoryItemRecord totals;              // record M as read
  std::vector<store::InventoryDocumentLine> lines;  // records 1 .. N - 1
  GroupSlots groups;
  int stockMonth = 0;  // a line month of 0 counts as this month
};

struct ProcessingResult {
  std::vector<store::InventoryItemRecord> items;  // links in code order
  store::InventoryItemRecord totals;
  // The lines as processing leaves them: with costs, differences and the two
  // orders; when a duplicate stocktake or count line was blanked, compacted
  // (the lines with a blank code dropped) and ordered after the compaction.
  std::vector<store::InventoryDocumentLine> lines;
  // A line was blanked (or the file holds blank lines): it is to be compacted.
  bool linesBlanked = false;
  // When a line was blanked: all the lines before the compaction, in their
  // records, with their costs and the blanked ones blank.
  std::vector<store::InventoryDocumentLine> uncompacted;
  std::vector<CategorySums> categories;  // per CHB slot
  std::vector<double> issueAmounts, issueCosts, salesAmounts, salesCosts;  // per CHB slot
};

inline constexpr double kNoCount = -0.111;

// The month is taken by value: pass a temporary (or std::move) to spare the
// copy of its records.
ProcessingResult ProcessMonth(MonthData month);

// The orders of a month's lines: record numbers (1-based) in code order
// (equal codes in record order) and in date order (month * 100 + day, a
// month of 0 counted as the stock month; equal dates in code order).
void LineOrders(const std::vector<store::InventoryDocumentLine>& lines, int stockMonth,
                std::vector<int>* byCode, std::vector<int>* byDate);

}  // namespace vz::inventory
