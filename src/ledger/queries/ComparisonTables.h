#pragma once
// The tables of window qvz9 as plain data built from the month's files (no
// window code): the comparison tables of opening balance, this month's
// debit and credit and closing balance by account level (31 .. 34), the
// receivable/payable unit summary (411) and the management-item summary of
// one item-managed account (413).
//
//   ComparisonTable t = BuildAccountTable(store::MenuLevel1Comparison, accounts, {}, {}, 4);
//   t.rows[0].amount[OpeningDebit] ...   t.total[ClosingCredit] ...
//
// Rules:
// - account rows keep file order; the opening and closing pairs are netted
//   in whole cents (at most one side non-zero, neither negative); the month
//   pair stays as posted (red ink may make it negative);
// - totals add every row, except for all accounts (34), where only the
//   level-1 rows are added; they add in whole cents, so that the two sides
//   of a balanced table agree also past ten thousand billion;
// - the unit summary adds this month's "x" lines (file order) to the first
//   unit whose code equals the line's, both as stored (4 characters); its
//   closing is the opening plus the month;
// - the item summary of an account lists every item of the account and any
//   other item charged on it this month ("z" lines on exactly that account;
//   items sharing a code each receive the line), with the month's debit,
//   credit, net and the net since the start of the year;
// - every sum of a row (a unit's or an item's month, a closing, a net) is
//   added in whole cents (common::Cents) too.

#include "store/Records.h"

#include <QString>
#include <array>
#include <vector>

namespace vz::ledger {

class LedgerMonths;

enum Amount { OpeningDebit, OpeningCredit, PeriodDebit, PeriodCredit, ClosingDebit, ClosingCredit };

struct TableRow {
  QString code;  // accounts trimmed; units as stored
  QString name;  // accounts: first 11 characters, trimmed; units as stored
  std::array<double, 6> amount{};
};

struct ComparisonTable {
  std::vector<TableRow> rows;
  std::array<double, 6> total{};
  QString codeHead;     // head of the code and name column
  QString title;        // first title line
  QString secondLine;   // 33: the level-1 account above the picked one
  QString generalCode, generalName;  // 33
};

// 31, 32, 33, 34. `pickedCode`, `pickedName`: the parent picked in the
// ledger window (32, 33).
ComparisonTable BuildAccountTable(int menuCode, const std::vector<store::AccountRecord>& accounts,
                                  const QString& pickedCode, const QString& pickedName,
                                  int level1CodeLength);

// 411: the units (management records 1 ..) and this month's voucher lines.
ComparisonTable BuildUnitSummary(const std::vector<store::ManagementRecord>& units,
                                 LedgerMonths& months);

// ---- 413 ------------------------------------------------------------------
struct ItemAccount {
  QString code, name;  // trimmed; first 11 characters of the name
  QString line;        // the list line: names of all levels in one column
};
struct ItemEntry {
  QString code, name;  // as stored
  QString accountCode; // first level1 + 4 characters of the linked account, trimmed
  double priorDebit = 0, priorCredit = 0;
};
struct ItemLine {
  QString accountCode;  // trimmed
  QString itemCode;     // as stored
  double debit = 0, credit = 0;
};
struct ItemSummaryData {
  std::vector<ItemAccount> accounts;  // the "z" accounts that have a list line
  std::vector<ItemEntry> items;
  std::vector<ItemLine> lines;        // this month's "z" lines, file order
};
ItemSummaryData LoadItemSummaryData(const std::vector<store::AccountRecord>& accounts,
                                    const std::vector<store::ManagementRecord>& items,
                                    LedgerMonths& months, int level1CodeLength);

struct ItemRow {
  QString code, name;
  double debit = 0, credit = 0, net = 0, cumulative = 0;
};
struct ItemSummary {
  QString accountCode, accountName;
  std::vector<ItemRow> rows;
  double totalDebit = 0, totalCredit = 0, totalNet = 0, totalCumulative = 0;
};
ItemSummary BuildItemSummary(const ItemSummaryData& data, const ItemAccount& account);

}  // namespace vz::ledger
