/*
 * Runs the month's stock processing over items, document lines and group slots, and returns the
 * updated records. ProcessMonth keys items and lines by their first eight code units and gives
 * each live item the run of lines with its key. It then clears month figures, sums lines by
 * document kind, derives a weighted unit cost, applies costs to lines and department slots, and
 * computes closings, the totals record and category sums. Finally it drops blanked lines and
 * renumbers the rest through LineOrders. Each step reads figures set by the earlier ones, so the
 * steps must keep their order.
 */
#include "inventory/Processing.h"

#include "common/Numbers.h"
#include "store/Gbk.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <span>
#include <unordered_map>
#include <utility>

namespace vz::inventory {

using namespace store;
using common::Round4;

namespace {

// A code as the comparisons see it: 8 characters, blank-filled.
QString Key(const QString& code) {
  // Padding is by GBK bytes: "AB" gains 6 blanks, while a code of two double-byte characters (4
  // bytes) gains 4.
  if (code.size() >= 8) return code;  // 8 characters take at least 8 bytes
  const int bytes = GbkByteCount(code);
  return bytes >= 8 ? code : code + QString(8 - bytes, u' ');
}

// A code as a fixed key: its first eight UTF-16 units, blank-filled, packed
// four to a word so that comparing the words orders the keys as the
// blank-filled texts are ordered. (Filling the text to eight GBK bytes first
// gives the same key: the fill is blanks either way.)
struct CodeKey {
  uint64_t high = 0, low = 0;
  auto operator<=>(const CodeKey&) const = default;
};
CodeKey MakeKey(const QString& code) {
  // Units past the eighth are ignored. Units 0 .. 3 go into `high` and 4 .. 7 into `low`, with the
  // first unit topmost, so comparing (high, low) compares the units from left to right.
  char16_t u[8] = {u' ', u' ', u' ', u' ', u' ', u' ', u' ', u' '};
  std::memcpy(u, code.constData(), static_cast<size_t>(std::min<qsizetype>(code.size(), 8)) * sizeof(char16_t));
  auto word = [&](int i) {
    return uint64_t(u[i]) << 48 | uint64_t(u[i + 1]) << 32 | uint64_t(u[i + 2]) << 16 | uint64_t(u[i + 3]);
  };
  return {word(0), word(4)};
}

// An empty code counts as blank. An item with a blank code is treated as deleted, and a line with
// one is owned by no item.
bool Blank(const QString& code) {
  for (QChar c : code)
    if (!c.isSpace()) return false;
  return true;
}

int Compare(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive); }

// The 36 figures that the totals record sums, in the order they are added.
template <class R, class F>
void ForEachTotal(R& r, F f) {
  // The totals pass adds into sums[f] in this order and writes back in the same order, so both
  // uses must share this one list.
  f(r.openingQty); f(r.openingAmount); f(r.purchaseQty); f(r.purchaseAmount);
  f(r.purchaseReturnQty); f(r.purchaseReturnAmount); f(r.estimatedQty); f(r.estimatedAmount);
  f(r.salesQty); f(r.salesCost); f(r.salesReturnQty); f(r.salesReturnCost); f(r.issueQty);
  f(r.issueCost); f(r.issueReturnQty); f(r.issueReturnCost); f(r.productQty); f(r.productAmount);
  f(r.stocktakeQty); f(r.stocktakeAmount); f(r.closingQty); f(r.closingAmount); f(r.countedQty);
  f(r.countedAmount); f(r.yearSalesCost); f(r.yearSalesAmount); f(r.yearIssueCost);
  f(r.yearIssueAmount); f(r.yearReceiptQty); f(r.yearReceiptAmount); f(r.salesAmount);
  f(r.salesReturnAmount); f(r.issueAmount); f(r.issueReturnAmount); f(r.openingEstimatedQty);
  f(r.openingEstimatedAmount);
}

// Step 6: the month figures cleared before the lines are applied.
void ClearMonth(InventoryItemRecord& r) {
  // The opening is cleared only when it came from an initial-stock line, so that step 8 can set it
  // again. countedQty becomes kNoCount, which lets step 11 tell whether a kind 10 line arrived.
  if (r.initialStockFlag == QLatin1String("1")) r.openingQty = r.openingAmount = 0;
  r.countedQty = kNoCount;
  for (double* f : {&r.purchaseQty, &r.purchaseAmount, &r.purchaseReturnQty, &r.purchaseReturnAmount,
                    &r.estimatedQty, &r.estimatedAmount, &r.salesQty, &r.salesCost, &r.salesAmount,
                    &r.salesReturnQty, &r.salesReturnCost, &r.salesReturnAmount, &r.issueQty,
                    &r.issueCost, &r.issueAmount, &r.issueReturnQty, &r.issueReturnCost,
                    &r.issueReturnAmount, &r.productQty, &r.productAmount, &r.stocktakeQty,
                    &r.stocktakeAmount, &r.closingQty, &r.closingAmount, &r.countedAmount})
    *f = 0;
}

// The emptied code makes Blank true, so the compaction drops this line.
void BlankLine(InventoryDocumentLine& l) {
  l.documentKind = 0;
  l.documentDay = 0;
  l.documentNumber = QStringLiteral("");
  l.handler = QStringLiteral("");
  l.remark = QStringLiteral("");
  l.itemCode = QStringLiteral("");
  l.departmentNumber = 0;
  l.quantity = 0;
  l.unitPrice = 0;
}

}  // namespace

namespace {

// Indexes 0 .. n - 1 of keyed entries, ascending by key and, for equal keys,
// by index (the order a stable sort by key gives).
template <class Key>
std::vector<int> OrderBy(const std::vector<Key>& keys) {
  // Pairs compare by key first and then by index, so std::sort yields the stable order.
  std::vector<std::pair<Key, int>> keyed(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) keyed[i] = {keys[i], static_cast<int>(i)};
  std::sort(keyed.begin(), keyed.end());
  std::vector<int> order(keys.size());
  for (size_t i = 0; i < keyed.size(); ++i) order[i] = keyed[i].second;
  return order;
}

}  // namespace

// Entry j of each output is the 1-based index of the line that comes j-th in code order or in date
// order.
void LineOrders(const std::vector<InventoryDocumentLine>& lines, int stockMonth, std::vector<int>* byCode,
                std::vector<int>* byDate) {
  const size_t n = lines.size();
  std::vector<CodeKey> keys(n);
  for (size_t j = 0; j < n; ++j) keys[j] = MakeKey(lines[j].itemCode);
  const std::vector<int> codeOrder = OrderBy(keys);
  // Dates, equal ones in code order: counted out over the code order, the
  // dates lying close together (month * 100 + day).
  std::vector<int> dates(n);
  int low = 0, high = 0;
  for (size_t j = 0; j < n; ++j) {
    const int m = lines[j].documentMonth;
    // A month of 0 means the stock month, so a line with month 0 and day 15 in month 3 dates as
    // 315.
    dates[j] = (m == 0 ? stockMonth : m) * 100 + lines[j].documentDay;
    low = j == 0 ? dates[j] : std::min(low, dates[j]);
    high = j == 0 ? dates[j] : std::max(high, dates[j]);
  }
  std::vector<int> dateOrder(n);
  // A counting sort is used when the dates span fewer than 2^20 values. Lines are placed while
  // walking the code order, so equal dates keep code order. Otherwise (date, code position) pairs
  // are sorted, which gives the same result.
  if (n > 0 && static_cast<int64_t>(high) - low < (int64_t{1} << 20)) {
    std::vector<int> starts(static_cast<size_t>(high - low) + 2, 0);
    // Example: dates 305, 301, 305 with low 301 give date 301 start 0 and date 305 start 1, so 301
    // lands first and the two 305s follow.
    for (int d : dates) ++starts[static_cast<size_t>(d - low) + 1];
    for (size_t k = 1; k < starts.size(); ++k) starts[k] += starts[k - 1];
    for (int j : codeOrder) dateOrder[static_cast<size_t>(starts[static_cast<size_t>(dates[static_cast<size_t>(j)] - low)]++)] = j;
  } else {
    std::vector<std::pair<int, int>> keyed(n);  // date, place in code order
    // Indexed by line, so OrderBy returns line indexes. Code positions are unique, so no ties
    // remain.
    for (size_t p = 0; p < n; ++p) keyed[static_cast<size_t>(codeOrder[p])] = {dates[static_cast<size_t>(codeOrder[p])], static_cast<int>(p)};
    dateOrder = OrderBy(keyed);
  }
  byCode->resize(n);
  byDate->resize(n);
  for (size_t j = 0; j < n; ++j) {
    (*byCode)[j] = codeOrder[j] + 1;
    (*byDate)[j] = dateOrder[j] + 1;
  }
}

ProcessingResult ProcessMonth(MonthData month) {
  ProcessingResult out;
  out.items = std::move(month.items);
  out.totals = std::move(month.totals);
  std::vector<InventoryDocumentLine> lines = std::move(month.lines);
  auto& items = out.items;
  const int m = static_cast<int>(items.size());

  // Items in code order, from their codes; the links follow.
  std::vector<CodeKey> itemKeys(static_cast<size_t>(m));
  for (int r = 0; r < m; ++r) itemKeys[static_cast<size_t>(r)] = MakeKey(items[static_cast<size_t>(r)].itemCode);
  const std::vector<int> itemOrder = OrderBy(itemKeys);
  // Record p receives the 1-based record number of the p-th item in code order.
  for (int p = 0; p < m; ++p) items[static_cast<size_t>(p)].sortPosition = static_cast<int16_t>(itemOrder[static_cast<size_t>(p)] + 1);
  std::vector<char> deleted(static_cast<size_t>(m));
  for (int r = 0; r < m; ++r) deleted[static_cast<size_t>(r)] = Blank(items[static_cast<size_t>(r)].itemCode);
  // The items in code order that take part (deleted ones left out).
  std::vector<int> live;
  live.reserve(static_cast<size_t>(m));
  for (int idx : itemOrder)
    if (!deleted[static_cast<size_t>(idx)]) live.push_back(idx);

  // Each live item's lines, in record order; a code's lines go to the first
  // item of that code in code order. The lines with a code, in code order
  // (record order within a code), are walked beside the items in code
  // order: an item owns the run of lines with its key, [first, last).
  for (auto& l : lines) l.unitCost = 0;
  std::vector<CodeKey> lineKeys(lines.size());
  std::vector<int> coded;
  std::vector<CodeKey> codedKeys;
  coded.reserve(lines.size());
  codedKeys.reserve(lines.size());
  for (int j = 0; j < static_cast<int>(lines.size()); ++j)
    if (!Blank(lines[static_cast<size_t>(j)].itemCode)) {
      lineKeys[static_cast<size_t>(j)] = MakeKey(lines[static_cast<size_t>(j)].itemCode);
      coded.push_back(j);
      codedKeys.push_back(lineKeys[static_cast<size_t>(j)]);
    }
  // Holds line indexes in key order, with record order inside an equal key.
  std::vector<int> linesByCode = OrderBy(codedKeys);  // places in `coded`
  for (int& p : linesByCode) p = coded[static_cast<size_t>(p)];
  struct Run {
    int first = 0, last = 0;
  };
  std::vector<Run> runs(static_cast<size_t>(m));
  {
    auto keyAt = [&](size_t q) { return lineKeys[static_cast<size_t>(linesByCode[q])]; };
    size_t p = 0;
    // Both sequences ascend by key, so one pass suffices. Lines whose key no live item has are
    // skipped. When two live items share a key, the first takes the whole run and the second gets
    // an empty run, because p has already passed it.
    for (int idx : live) {
      const CodeKey& key = itemKeys[static_cast<size_t>(idx)];
      while (p < linesByCode.size() && keyAt(p) < key) ++p;
      size_t q = p;
      while (q < linesByCode.size() && keyAt(q) == key) ++q;
      runs[static_cast<size_t>(idx)] = {static_cast<int>(p), static_cast<int>(q)};
      p = q;
    }
  }
  // The records of an item's lines.
  auto owned = [&](int idx) {
    const Run r = runs[static_cast<size_t>(idx)];
    return std::span<const int>(linesByCode.data() + r.first, static_cast<size_t>(r.last - r.first));
  };

  // Step 6.
  for (int idx : live) ClearMonth(items[static_cast<size_t>(idx)]);

  // Step 8: buckets.
  for (int idx : live) {
    InventoryItemRecord& r = items[static_cast<size_t>(idx)];
    bool marked = false;
    for (int j : owned(idx)) {
      InventoryDocumentLine& l = lines[static_cast<size_t>(j)];
      // Amounts are Round4 of price times quantity. Kinds 1, 2, 4, 5 and 8 add the extra amount;
      // estimates and issues do not.
      const double q = l.quantity, x = l.extraAmount, a = Round4(l.unitPrice * q);
      switch (l.documentKind) {
        case 1: r.purchaseQty += q; r.purchaseAmount += a + x; break;
        case 2: r.purchaseReturnQty += q; r.purchaseReturnAmount += a + x; break;
        case 3: r.estimatedQty += q; r.estimatedAmount += a; break;
        case 4: r.salesQty += q; r.salesAmount += a + x; break;
        case 5: r.salesReturnQty += q; r.salesReturnAmount += a + x; break;
        case 6: r.issueQty += q; r.issueAmount += a; break;
        case 7: r.issueReturnQty += q; r.issueReturnAmount += a; break;
        case 8: r.productQty += q; r.productAmount += a + x; break;
        // Only an item's first kind 9 or 10 line counts, and it replaces rather than adds. Every
        // later 9 or 10 line of that item is blanked and marks the lines for compaction.
        case 9:
        case 10:
          if (marked) {
            BlankLine(l);
            out.linesBlanked = true;
          } else {
            if (l.documentKind == 9) {
              r.stocktakeQty = q;
              r.stocktakeAmount = a;
            } else {
              r.countedQty = q;
            }
            marked = true;
          }
          break;
        case 11:
          // An initial-stock line applies when the item is already flagged, or has no opening and
          // no year figures. Since it sets the flag, each later kind 11 line replaces the earlier
          // one and the last line wins.
          if (r.initialStockFlag == QLatin1String("1") ||
              (r.openingQty == 0 && r.openingAmount == 0 && r.yearSalesCost == 0 && r.yearIssueCost == 0 &&
               r.yearReceiptQty == 0)) {
            r.openingQty = q;
            r.openingAmount = a + x;
            r.initialStockFlag = QStringLiteral("1");
          }
          break;
        default: break;
      }
    }
  }

  // Step 9: unit costs.
  for (int idx : live) {
    InventoryItemRecord& r = items[static_cast<size_t>(idx)];
    const double inflow = r.purchaseQty + r.openingQty - r.purchaseReturnQty + r.estimatedQty +
                          r.openingEstimatedQty + r.productQty;
    // Skipped when the inflow is within about 0.00005 of zero; such items' lines keep a unit cost
    // of 0.
    if (common::IntFloor(inflow * 10000 + 0.5) == 0) continue;
    // A weighted average: an opening of 10 for 100 plus a purchase of 30 for 330 gives 430 / 40 =
    // 10.75. The absolute value keeps the cost non-negative.
    const double cost = std::fabs((r.purchaseAmount + r.openingAmount - r.purchaseReturnAmount +
                                   r.estimatedAmount + r.openingEstimatedAmount + r.productAmount) /
                                  inflow);
    for (int j : owned(idx)) {
      InventoryDocumentLine& l = lines[static_cast<size_t>(j)];
      switch (l.documentKind) {
        case 4:
        case 5:
        case 9: l.unitCost = cost; break;
        case 6:
        case 7:
          l.unitCost = cost;
          // An issue or issue return with no price is valued at cost and added to the matching
          // amount.
          if (l.unitPrice == 0) (l.documentKind == 6 ? r.issueAmount : r.issueReturnAmount) += Round4(l.quantity * cost);
          break;
        case 10:
          // The book quantity minus the counted quantity, rounded to four decimals.
          l.vatOrDifference = Round4(r.purchaseQty + r.openingQty - r.purchaseReturnQty + r.productQty - r.salesQty +
                                     r.salesReturnQty - r.issueQty + r.issueReturnQty + r.estimatedQty +
                                     r.openingEstimatedQty - r.countedQty);
          l.unitCost = cost;
          break;
        default: break;
      }
    }
  }

  // Step 10: costs and departments.
  const GroupSlots& g = month.groups;
  const int nSlots = g.slotCount();
  out.issueAmounts.assign(static_cast<size_t>(nSlots), 0);
  out.issueCosts.assign(static_cast<size_t>(nSlots), 0);
  out.salesAmounts.assign(static_cast<size_t>(nSlots), 0);
  out.salesCosts.assign(static_cast<size_t>(nSlots), 0);
  std::unordered_map<int, std::vector<int>> issueSlots, salesSlots;
  // Maps a department number to every slot that holds it, so duplicate numbers each receive the
  // line. Only the first issueCount or salesCount slots, capped at the slot count, are used.
  for (int k = 0; k < std::min(g.issueCount, nSlots); ++k) issueSlots[g.issueNumbers[static_cast<size_t>(k)]].push_back(k);
  for (int k = 0; k < std::min(g.salesCount, nSlots); ++k) salesSlots[g.salesNumbers[static_cast<size_t>(k)]].push_back(k);
  auto slotsOf = [](const std::unordered_map<int, std::vector<int>>& map, int number) -> const std::vector<int>* {
    auto it = map.find(number);
    return it == map.end() ? nullptr : &it->second;
  };
  for (int idx : live) {
    InventoryItemRecord& r = items[static_cast<size_t>(idx)];
    for (int j : owned(idx)) {
      const InventoryDocumentLine& l = lines[static_cast<size_t>(j)];
      const double q = l.quantity, p = l.unitPrice, x = l.extraAmount;
      const double a = Round4(p * q), c = Round4(q * l.unitCost);
      switch (l.documentKind) {
        case 4:
        case 5: {
          const double sign = l.documentKind == 4 ? 1 : -1;
          (l.documentKind == 4 ? r.salesCost : r.salesReturnCost) += c;
          if (const auto* ks = slotsOf(salesSlots, l.departmentNumber))
            for (int k : *ks) {
              // A sales return subtracts its amount and extra from the slot.
              if (sign > 0) out.salesAmounts[static_cast<size_t>(k)] += a + x;
              else out.salesAmounts[static_cast<size_t>(k)] = out.salesAmounts[static_cast<size_t>(k)] - a - x;
              out.salesCosts[static_cast<size_t>(k)] += sign * c;
            }
          break;
        }
        case 6:
        case 7: {
          const double sign = l.documentKind == 6 ? 1 : -1;
          (l.documentKind == 6 ? r.issueCost : r.issueReturnCost) += c;
          if (const auto* ks = slotsOf(issueSlots, l.departmentNumber))
            for (int k : *ks) {
              out.issueAmounts[static_cast<size_t>(k)] += sign * a;
              out.issueCosts[static_cast<size_t>(k)] += sign * c;
              // An unpriced issue adds its cost to the slot's amount, matching step 9's addition
              // to the item.
              if (p == 0) out.issueAmounts[static_cast<size_t>(k)] += sign * c;
            }
          break;
        }
        case 10: r.countedAmount = Round4(r.countedQty * l.unitCost); break;
        default: break;
      }
    }
  }

  // Step 11 and 12: closing, totals, categories (record order).
  out.categories.assign(static_cast<size_t>(nSlots), CategorySums{});
  std::vector<double> sums(36, 0.0);
  // At most nSlots - 1 ranges are used, leaving slot nCat for items in no range.
  const int nCat = std::min(g.categoryCount, std::max(0, nSlots - 1));
  std::vector<QString> firsts(static_cast<size_t>(nCat)), lasts(static_cast<size_t>(nCat));
  for (int k = 0; k < nCat; ++k) {
    firsts[static_cast<size_t>(k)] = Key(g.firstCodes[static_cast<size_t>(k)]);
    lasts[static_cast<size_t>(k)] = Key(g.lastCodes[static_cast<size_t>(k)]);
  }
  for (int idx = 0; idx < m; ++idx) {
    if (deleted[static_cast<size_t>(idx)]) continue;
    InventoryItemRecord& r = items[static_cast<size_t>(idx)];
    // Without a count the closing follows from the flows. With a count the closing is the count
    // less the estimates, and the stocktake becomes the difference. Example: a book quantity of 40
    // and a count of 38 give stocktakeQty -2.
    if (r.countedQty == kNoCount) {
      r.closingQty = r.purchaseQty + r.openingQty - r.purchaseReturnQty + r.productQty - r.salesQty +
                     r.salesReturnQty - r.issueQty + r.issueReturnQty + r.stocktakeQty;
      r.closingAmount = r.purchaseAmount + r.openingAmount - r.purchaseReturnAmount + r.productAmount -
                        r.salesCost + r.salesReturnCost - r.issueCost + r.issueReturnCost + r.stocktakeAmount;
    } else {
      r.closingQty = r.countedQty - r.estimatedQty - r.openingEstimatedQty;
      r.closingAmount = r.countedAmount - r.estimatedAmount - r.openingEstimatedAmount;
      r.stocktakeQty = -(r.purchaseQty + r.openingQty - r.purchaseReturnQty + r.productQty - r.salesQty +
                         r.salesReturnQty - r.issueQty + r.issueReturnQty + r.estimatedQty +
                         r.openingEstimatedQty - r.countedQty);
      r.stocktakeAmount = -(r.purchaseAmount + r.openingAmount - r.purchaseReturnAmount + r.productAmount -
                            r.salesCost + r.salesReturnCost - r.issueCost + r.issueReturnCost +
                            r.estimatedAmount + r.openingEstimatedAmount - r.countedAmount);
    }
    int f = 0;
    // Every non-deleted item adds to the totals in record order, including when there are no
    // slots.
    ForEachTotal(r, [&](double v) { sums[static_cast<size_t>(f++)] += v; });
    if (nSlots == 0) continue;
    auto add = [&](CategorySums& c) {
      c.openingEstimated += r.openingEstimatedAmount;
      c.opening += r.openingAmount;
      c.receipt += r.purchaseAmount - r.purchaseReturnAmount + r.productAmount;
      c.cost += r.salesCost - r.salesReturnCost + r.issueCost - r.issueReturnCost;
      c.settlement += r.salesAmount - r.salesReturnAmount + r.issueAmount - r.issueReturnAmount;
      c.stocktake += r.stocktakeAmount;
      c.estimated += r.estimatedAmount;
    };
    bool inAny = false;
    // The bounds are filled on the right and the item code is stored
    // right-aligned: the item is compared in the bounds' form.
    if (nCat > 0) {
      // An item inside several ranges adds to each of them.
      const QString code = Key(r.itemCode.trimmed());
      for (int k = 0; k < nCat; ++k)
        if (Compare(firsts[static_cast<size_t>(k)], code) <= 0 && Compare(code, lasts[static_cast<size_t>(k)]) <= 0) {
          add(out.categories[static_cast<size_t>(k)]);
          inAny = true;
        }
    }
    // Items in no range go to the slot after the ranges, when such a slot exists.
    if (!inAny && nCat < nSlots) add(out.categories[static_cast<size_t>(nCat)]);
  }
  {
    int f = 0;
    // All 36 totals fields are overwritten by the sums.
    ForEachTotal(out.totals, [&](double& v) { v = sums[static_cast<size_t>(f++)]; });
  }

  // The orders, after the compaction when a line was blanked (or blank lines
  // an interrupted run or deletion left are still in the file).
  if (std::any_of(lines.begin(), lines.end(), [](const InventoryDocumentLine& l) { return Blank(l.itemCode); }))
    out.linesBlanked = true;
  if (out.linesBlanked) {
    // Keeps the lines before the drop, blanked ones included.
    out.uncompacted = lines;
    std::vector<InventoryDocumentLine> kept;
    kept.reserve(lines.size());
    for (auto& l : lines)
      if (!Blank(l.itemCode)) kept.push_back(std::move(l));
    lines = std::move(kept);
  }
  std::vector<int> byCode, byDate;
  LineOrders(lines, month.stockMonth, &byCode, &byDate);
  for (size_t j = 0; j < lines.size(); ++j) {
    lines[j].lineRecordNumber = static_cast<int16_t>(byCode[j]);
    lines[j].dateOrderRecord = static_cast<int16_t>(byDate[j]);
  }
  out.lines = std::move(lines);
  return out;
}

}  // namespace vz::inventory
