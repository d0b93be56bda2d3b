/*
 * Computes the two sides of a balance sheet from per-account month balances and row formulas.
 * LeafTable keeps only the accounts that no following account continues at level-1 width or
 * level-1 + 2 width. It stores each one's closing and opening difference and a code-sorted index
 * for lookups. EvaluateBalanceSheet scans every row's formula against those leaves, filling
 * closing amounts and, in the year-start case, empty year-start amounts. FixLeft and FixRight then
 * recompute the subtotal rows. The remaining helpers give each row's printed line number, its
 * fixed-row and fixed-caption status, and the month-end day text.
 */
#include "ledger/statements/BalanceSheet.h"

#include "common/Numbers.h"

#include <algorithm>
#include <initializer_list>

namespace vz::ledger {

namespace {

using common::Cents;

bool InList(int row, std::initializer_list<int> rows) {
  return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// Marks blanked in `codes` every account whose first `width` characters
// another account right after it continues: a parent. Its own sub-accounts
// are stepped over, so they are never compared with each other here.
void BlankParents(std::vector<QString>& codes, int width) {
  const size_t n = codes.size();
  size_t k = 0;
  // The n >= 2 test keeps n - 2 from wrapping below zero. Only neighbours are compared, so parents
  // are found only when their sub-accounts directly follow them. For example, with width 4, codes
  // 1001, 100101, 100102, 1002 blank 1001, step k to 2 and then 3, and keep the other three.
  while (n >= 2 && k <= n - 2) {
    const QString head = codes[k].left(width);
    if (head == codes[k + 1].left(width)) {
      codes[k].clear();
      while (k + 1 < n && codes[k + 1].left(width) == head) ++k;
    }
    ++k;
  }
}

enum class Term { Sided, Net };

// A row side's sums, in whole cents.
struct SideTotals {
  Cents closing;
  Cents yearStart;
};

// Scans one row side's formula and adds its terms into `into`.
void ScanFormula(const QString& formula, const LeafTable& leaves, bool left, bool yearStart,
                 SideTotals& into) {
  const int L = leaves.level1Length();
  // At most the first 60 characters are read. '+' and '-' both start a sided term of level-1
  // width, '#' a net term of level-1 width, and '.' a net term of level-1 + 2 width; any other
  // character is skipped. With a level-1 length of 4, "+1001.100201" gives a sided 1001 and a net
  // 100201.
  const int end = std::min<int>(static_cast<int>(formula.size()), 60);
  int p = 0;
  while (p < end) {
    const QChar c = formula[p];
    int width = 0;
    Term kind = Term::Net;
    if (c == u'+' || c == u'-') {
      width = L;
      kind = Term::Sided;
    } else if (c == u'#') {
      width = L;
    } else if (c == u'.') {
      width = L + 2;
    } else {
      ++p;
      continue;
    }
    const QString code = formula.mid(p + 1, width);
    p += width + 1;
    leaves.forEachMatch(code, width, [&](const LeafTable::Leaf& leaf) {
      // The right side negates each leaf, so a credit difference adds as a positive amount there.
      const double net = left ? leaf.net : -leaf.net;
      const double open = left ? leaf.open : -leaf.open;
      if (kind == Term::Net) {
        into.closing += net;
        if (yearStart) into.yearStart += open;
        return;
      }
      // A sided term takes the balance only on its own side; the opening
      // balance likewise on the side where it stands itself.
      const bool closingHere = left ? leaf.net >= 0 : leaf.net < 0;
      if (closingHere) into.closing += net;
      const bool openHere = left ? leaf.open >= 0 : leaf.open < 0;
      if (yearStart && openHere) into.yearStart += open;
    });
  }
}

void FixLeft(BalanceAmounts& a, bool negateDeductions) {
  // Subtotal rows are zeroed first so their own formula results never enter the sums. The order of
  // the sums matters: row 17 uses row 7, row 28 uses row 23, and row 38 uses rows 17, 28 and 35.
  // Rows 6 and 22 are negated only when EvaluateBalanceSheet passes true, which it does for the
  // closing column.
  for (int r : {1, 17, 18, 20, 23, 28, 29, 35, 36, 38}) a[r] = 0;
  if (negateDeductions) {
    a[6] = -a[6];
    a[22] = -a[22];
  }
  a[7] = RowSum(a, {5}, {6});
  a[17] = RowSum(a, {2, 3, 4, 7, 8, 9, 10, 11, 13, 14, 15, 16});
  a[23] = RowSum(a, {21}, {22});
  a[28] = RowSum(a, {23, 24, 25, 26, 27});
  a[35] = RowSum(a, {30, 31, 32});
  a[38] = RowSum(a, {17, 19, 28, 35, 37});
}

void FixRight(BalanceAmounts& a) {
  // Same pattern on the right side: row 29 uses rows 17 and 25, and row 38 uses rows 29 and 36, so
  // they are computed last.
  for (int r : {1, 17, 18, 25, 26, 29, 30, 36, 38}) a[r] = 0;
  a[17] = RowSum(a, {2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
  a[25] = RowSum(a, {19, 20, 21, 22});
  a[29] = RowSum(a, {17, 25, 27});
  a[36] = RowSum(a, {31, 32, 33, 35});
  a[38] = RowSum(a, {29, 36});
}

}  // namespace

LeafTable::LeafTable(const std::vector<MonthAccount>& accounts, int level1Length)
    : level1_(level1Length) {
  std::vector<QString> codes;
  codes.reserve(accounts.size());
  for (const auto& a : accounts) codes.push_back(a.code);
  BlankParents(codes, level1_);
  BlankParents(codes, level1_ + 2);
  for (size_t k = 0; k < accounts.size(); ++k) {
    if (codes[k].isEmpty()) continue;
    const auto& a = accounts[k];
    leaves_.push_back({a.code, common::CentDifference(a.closingDebit, a.closingCredit),
                       common::CentDifference(a.openingDebit, a.openingCredit)});
  }
  sorted_.resize(leaves_.size());
  for (size_t i = 0; i < leaves_.size(); ++i) sorted_[i] = static_cast<int>(i);
  std::stable_sort(sorted_.begin(), sorted_.end(),
                   [&](int a, int b) { return leaves_[a].code < leaves_[b].code; });
}

std::vector<int>::const_iterator LeafTable::lowerBound(const QString& code) const {
  return std::lower_bound(sorted_.begin(), sorted_.end(), code,
                          [&](int i, const QString& c) { return leaves_[i].code < c; });
}

BalanceColumns EvaluateBalanceSheet(const BalanceSheetInput& in, const LeafTable& leaves) {
  BalanceColumns out;
  out.leftYearStart = in.leftYearStart;
  out.rightYearStart = in.rightYearStart;
  for (int side = 0; side < 2; ++side) {
    const bool left = side == 0;
    const BalanceTexts& formulas = left ? in.leftFormulas : in.rightFormulas;
    BalanceAmounts& closing = left ? out.leftClosing : out.rightClosing;
    BalanceAmounts& yearStart = left ? out.leftYearStart : out.rightYearStart;
    auto& built = left ? out.leftBuilt : out.rightBuilt;
    for (int r = 2; r <= kBalanceRows; ++r) {
      // A given year-start amount is kept. Only in the year-start case, and only where the given
      // amount is zero in whole cents, is it rebuilt from the formula and flagged in built. Row 1
      // is never scanned.
      const bool build = in.yearStartCase && common::IsZeroCents(yearStart[r]);
      SideTotals t;
      t.yearStart = Cents(yearStart[r]);
      ScanFormula(formulas[r], leaves, left, build, t);
      closing[r] = t.closing.value();
      if (build) {
        yearStart[r] = t.yearStart.value();
        built[r] = true;
      }
    }
  }
  FixLeft(out.leftClosing, true);
  FixLeft(out.leftYearStart, false);
  FixRight(out.rightClosing);
  FixRight(out.rightYearStart);
  return out;
}

bool IsLeftFixedRow(int row) {
  return InList(row, {1, 7, 17, 18, 20, 23, 28, 29, 35, 36, 38, 39, 40});
}
bool IsRightFixedRow(int row) { return InList(row, {1, 17, 18, 25, 26, 29, 30, 36, 38, 39, 40}); }

bool IsLeftFixedCaption(int row) {
  return InList(row, {1, 5, 6, 7, 11, 12, 17, 18, 20, 21, 22, 23, 32, 33, 35, 36, 38});
}
bool IsRightFixedCaption(int row) {
  return InList(row, {1, 5, 6, 17, 18, 22, 23, 25, 26, 28, 29, 30, 33, 34, 36, 38});
}

// Printed line numbers skip the subtotal rows, so r 21 prints 18 and r 35 prints 30.
QString LeftRowNumber(int r) {
  int n = 0;
  if (r >= 2 && r <= 17) n = r - 1;
  else if (r == 19) n = 17;
  else if (r >= 21 && r <= 28) n = r - 3;
  else if (r >= 30 && r <= 33) n = r - 4;
  else if (r == 35) n = 30;
  else if (r == 37) n = 31;
  else if (r == 38) n = 32;
  return n ? QString::number(n) : QString();
}

QString RightRowNumber(int r) {
  int n = 0;
  // The right side continues the left's numbering: r 2 prints 33 and r 38 prints 62.
  if (r >= 2 && r <= 15) n = r + 31;
  else if (r == 17) n = 47;
  else if (r >= 19 && r <= 23) n = r + 29;
  else if (r == 25) n = 53;
  else if (r == 27) n = 54;
  else if (r == 29) n = 55;
  else if (r >= 31 && r <= 36) n = r + 25;
  else if (r == 38) n = 62;
  return n ? QString::number(n) : QString();
}

QString MonthEndDayText(int year, int month) {
  if (month == 4 || month == 6 || month == 9 || month == 11) return QStringLiteral("30 日");
  // February has 29 days when the year is divisible by 4 (year & 3 is zero), and 28 otherwise.
  if (month == 2) return (year & 3) != 0 ? QStringLiteral("28 日") : QStringLiteral("29 日");
  return QStringLiteral("31 日");
}

}  // namespace vz::ledger
