#pragma once
// The stock ledger of one item: the opening balance of the month in use,
// one row per document line of the item in date order (month by month in a
// continuous ledger), the running balance after each row, and the totals.
// No widgets here.
//
//   LedgerMonthLines march(3, image, lineCount);   // once a month
//   ItemLedger l = StartLedger(itemRecord);
//   march.appendRows(l);  april.appendRows(l);
//
// A month's lines are kept as the file's bytes in date order; an item's rows
// come from one pass comparing the stored codes, decoding only its lines.

#include "store/FileImage.h"
#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/SharedState.h"

#include <QString>

#include <vector>

namespace vz::inventory {

struct ItemLedgerRow {
  int fileMonth = 0;      // the stock month whose document file the row came from
  int documentMonth = 0;  // the line's month (the stock month when it holds 0)
  int day = 0;
  QString documentNumber;  // trimmed
  QString summary;         // the kind: "采购入库" ...
  double inQty = 0, inUnitPrice = 0, inAmount = 0;
  double outQty = 0, outUnitCost = 0, outAmount = 0;
  double balanceQty = 0, balanceAmount = 0;  // after the row
};

struct ItemLedger {
  QString itemCode;               // 8 characters as stored
  store::InventoryItemRecord item;  // the item's record of the month in use
  double openingQty = 0, openingAmount = 0;  // estimated stock included
  std::vector<ItemLedgerRow> rows;
  double totalInQty = 0, totalInAmount = 0, totalOutQty = 0, totalOutAmount = 0;

  double closingQty() const { return rows.empty() ? openingQty : rows.back().balanceQty; }
  double closingAmount() const { return rows.empty() ? openingAmount : rows.back().balanceAmount; }
};

// A ledger with the item's opening balance and no row.
ItemLedger StartLedger(const store::InventoryItemRecord& item);

// The unit price of a balance: amount / quantity, shown only when the
// quantity is not 0 at four decimals (a residue such as 1e-12 gives none).
bool HasBalancePrice(double qty);

// The lines of one stock month in date order, held as the file's bytes: an
// item's rows are found by comparing the stored 8-byte codes, and only the
// item's own lines are decoded. The date order is taken once, from the links
// (or derived, see ReportData.h).
class LedgerMonthLines {
 public:
  LedgerMonthLines() = default;
  // `lineCount`: the month's counter less one; records beyond the file read
  // as blank lines.
  LedgerMonthLines(int month, store::FileImage image, int lineCount);
  int month() const { return month_; }
  // Appends the rows of the ledger's item, with their balances and totals.
  void appendRows(ItemLedger& ledger) const;

 private:
  int month_ = 0;
  store::FileImage image_;
  std::vector<int> dateOrder_;
};

// The month in use, from the book's open CHD (the image stays valid only
// while that file stays open and unwritten: build, use and drop it in one
// procedure).
LedgerMonthLines OpenMonthLedgerLines(store::RecordFiles& files, const store::SharedState& st);

// The months after the month in use that a continuous ledger walks: lpfs
// records invMonthIndex + 1 .. + monthsToLatest, up to the last before a
// January and before a month whose processing is due (its lines carry no
// unit cost yet). Each month's lines are read once, by path.
std::vector<LedgerMonthLines> FollowingLedgerMonths(store::RecordFiles& files, const store::SharedState& st);

}  // namespace vz::inventory
