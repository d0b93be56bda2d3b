#pragma once
// The receivable/payable units or the expense items of the management file
// HG, held in memory while their grid is open.
//
// Rows 0 .. size() - 1 are the list; row size() is the empty row offered for
// a new entry. A code typed into the empty row adds a row; emptying a row's
// code removes it. finish() drops rows without code and sorts the rest by
// code (padded with blanks in front to 4 characters); write() then stores
// the list in HG records 1 .. n and the new counter in record 1.
//
// Each row carries every field of its half of the HG record, so a unit's
// month totals and closing balance and an item's year-to-date amounts move
// with it when the list is sorted.

#include <QString>

#include <vector>

#include "store/Records.h"
#include "store/SharedState.h"

namespace vz::store {
class RecordFiles;
}

namespace vz::ledger {

// The data model's bound for the units and items lists.
inline constexpr int kMaxManagementRows = store::kMaxManagementEntries;
inline constexpr int kManagementCodeBytes = 4;

struct ManagementRow {
  QString code;
  QString name;
  // units
  double balance = 0;  // month-start balance, debit positive
  QString address;
  QString bank;
  QString bankAccount;
  double monthDebit = 0;
  double monthCredit = 0;
  double closing = 0;
  // items
  QString accountCode;
  double priorDebit = 0;
  double priorCredit = 0;
};

enum class GridKind { Units, Items };

enum class CodeEntry {
  Taken,      // the row has the code now
  Duplicate,  // "    已有相同编码": another row has it; the row keeps its old code
  TooLong,    // more than 4 bytes: the row keeps its old code
  Full,       // the empty row cannot become a row: the list is at its bound
  Ignored,    // a row below the empty row
};

class ManagementGrid {
 public:
  explicit ManagementGrid(GridKind kind = GridKind::Units) : kind_(kind) {}

  GridKind kind() const { return kind_; }
  void assign(std::vector<ManagementRow> rows) {
    rows_ = std::move(rows);
    pending_ = {};
  }
  // Reads records 1 .. next - 1 of HG (under FileManagement).
  void load(store::RecordFiles& files, int next);

  int size() const { return static_cast<int>(rows_.size()); }
  // Row r. r == size() is the empty row: what is typed into it stays there
  // and becomes part of the new row when it gets a code. A row beyond it is
  // a scratch row whose contents are not kept.
  const ManagementRow& row(int r) const;
  ManagementRow& row(int r);
  const std::vector<ManagementRow>& rows() const { return rows_; }

  // A code typed into row r (trimmed by the caller or not). A code equal to
  // another row's code is refused; a code into the empty row adds a row.
  CodeEntry setCode(int r, const QString& text);
  // Removes the first row whose code is empty; returns it, or -1.
  int removeFirstEmpty();

  // Sum of the units' balances, added in whole cents.
  double balanceTotal() const;

  // Drops rows without code and sorts the rest by their code padded with
  // blanks in front to 4 characters (stable: equal codes keep their order).
  void finish();
  // Writes rows into HG records 1 .. size() (each record read, the list's
  // half replaced) and size() + 1 as the counter in record 1; the whole file
  // is replaced in one step through a temporary, so a stop leaves the list
  // as it was or as it is now.
  void write(store::RecordFiles& files) const;

 private:
  GridKind kind_;
  std::vector<ManagementRow> rows_;
  ManagementRow pending_;  // the empty row
  ManagementRow scratch_;
};

// Code padded with blanks in front to 4 characters: the sort key of the list.
QString PaddedManagementCode(const QString& code);

}  // namespace vz::ledger
