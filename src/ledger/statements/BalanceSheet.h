#pragma once
// The balance sheet's evaluation: 38 rows, the assets on the left and the
// liabilities and owners' equity on the right. Each row side's formula sums
// the closing balances of leaf accounts, sorted into the sides by the
// direction of each leaf's balance; then the heading and subtotal rows are
// fixed by their own formulas, whatever the row formulas say. Every sum is
// added in whole cents (common::Cents), so that a row adding accounts past
// ten thousand billion comes to its exact cents.
//
//   LeafTable leaves(LoadMonthAccounts(files, st.accountNextRec), 4);
//   BalanceSheetInput in;  in.leftFormulas[2] = "#1001#1002"; ...
//   BalanceColumns out = EvaluateBalanceSheet(in, leaves);
//   out.leftClosing[38] == out.rightClosing[38]   // for a balanced chart
//
// Formula language (one row side): "+", "-" or "#" followed by a level-1
// code (L characters), "." followed by a level-2 code (L + 2 characters);
// any other character is skipped. A term takes every leaf whose code begins
// with the term's code. "+" and "-" (which does not subtract) take a leaf
// only on the side of its balance: a debit balance on the left, a credit
// balance on the right. "#" and "." take the net balance whatever its side
// (debit minus credit on the left, credit minus debit on the right).
//
// Rows are numbered 1..38; the arrays run to 40 (rows 39 and 40 stay empty)
// and entry 0 is unused.

#include "ledger/statements/StatementAccounts.h"

#include <QString>

#include <array>
#include <vector>

namespace vz::ledger {

inline constexpr int kBalanceRows = 38;
inline constexpr int kBalanceArrayRows = 40;
using BalanceAmounts = std::array<double, kBalanceArrayRows + 1>;
using BalanceTexts = std::array<QString, kBalanceArrayRows + 1>;

// The leaf accounts of a month: an account is a leaf when the account after
// it in the file does not continue its code (the file stands in code order,
// every parent right before its sub-accounts). Kept sorted by code, so a
// term takes its leaves as one range.
class LeafTable {
 public:
  struct Leaf {
    QString code;
    // In whole cents.
    double net = 0;   // closingDebit - closingCredit
    double open = 0;  // openingDebit - openingCredit
  };

  LeafTable() = default;
  LeafTable(const std::vector<MonthAccount>& accounts, int level1Length);

  // Leaves in file order.
  const std::vector<Leaf>& leaves() const { return leaves_; }
  int level1Length() const { return level1_; }

  // Calls f(leaf) for every leaf whose first `width` characters equal
  // `code` (a code shorter than `width`, cut by the end of a formula, takes
  // only a leaf of exactly that code), in code order.
  template <class F>
  void forEachMatch(const QString& code, int width, F&& f) const {
    if (code.isEmpty()) return;
    for (auto it = lowerBound(code); it != sorted_.end(); ++it) {
      const Leaf& leaf = leaves_[*it];
      if (!leaf.code.startsWith(code)) break;
      if (code.size() < width && leaf.code.size() != code.size()) continue;
      f(leaf);
    }
  }

 private:
  std::vector<int>::const_iterator lowerBound(const QString& code) const;

  std::vector<Leaf> leaves_;
  std::vector<int> sorted_;  // indexes into leaves_, by code
  int level1_ = 4;
};

struct BalanceSheetInput {
  BalanceTexts leftFormulas, rightFormulas;  // trimmed
  // The year-start amounts held in memory: they come back unchanged, but
  // for the fixed rows, which are recomputed.
  BalanceAmounts leftYearStart{}, rightYearStart{};
  // Only the January roll-over's own run: row sides whose year-start amount
  // is zero to the cent get one built from the leaves' opening balances.
  bool yearStartCase = false;
};

struct BalanceColumns {
  BalanceAmounts leftYearStart{}, leftClosing{};
  BalanceAmounts rightYearStart{}, rightClosing{};
  // The row sides whose year-start amount this run built (year-start case).
  std::array<bool, kBalanceArrayRows + 1> leftBuilt{}, rightBuilt{};
};

BalanceColumns EvaluateBalanceSheet(const BalanceSheetInput& in, const LeafTable& leaves);

// --- fixed rows --------------------------------------------------------
// Headings and computed rows: they keep no year-start amount or formula.
bool IsLeftFixedRow(int row);   // 1 7 17 18 20 23 28 29 35 36 38 (39 40)
bool IsRightFixedRow(int row);  // 1 17 18 25 26 29 30 36 38 (39 40)
// Rows whose caption the user cannot change.
bool IsLeftFixedCaption(int row);
bool IsRightFixedCaption(int row);
// The row numbers (行次) printed beside each side; "" for rows without one.
QString LeftRowNumber(int row);
QString RightRowNumber(int row);

// "31 日", "30 日", "29 日" or "28 日": the last day of the month.
QString MonthEndDayText(int year, int month);

}  // namespace vz::ledger
