/*
 * Reads a stock month's document lines, its totals record and the group records into plain
 * vectors, and works out the code and date orders the report lists lines in. Lines and totals of
 * another month come from a FileImage read by that month's path, while the groups are read by
 * record number through the open file. Each order function first tries the links stored in the
 * lines. When those links are not a permutation, it falls back to a stable sort of the record
 * numbers, so the caller gets each number 1 .. size exactly once.
 */
#include "inventory/reports/ReportData.h"

#include "inventory/StockFiles.h"
#include "store/FileImage.h"
#include "store/Paths.h"

#include <algorithm>
#include <numeric>

namespace vz::inventory {

using namespace store;

namespace {

// Record n of the image lands at index n - 1; a count of 0 or below gives an empty vector and
// reads nothing.
template <class R>
std::vector<R> Records(const FileImage& img, int count) {
  std::vector<R> out(static_cast<size_t>(std::max(count, 0)));
  for (int n = 1; n <= count; ++n) img.read(n, out[static_cast<size_t>(n - 1)]);
  return out;
}

// A next-record counter points one past the last record: 5 means records 1 .. 4, while 0 or 1 mean
// none.
int Count(int nextRecord) { return nextRecord > 1 ? nextRecord - 1 : 0; }

int DateKey(const InventoryDocumentLine& l, int stockMonth) {
  // Month 0 stands for the stock month, so day 7 with month 0 in stock month 4 keys as 407, the
  // same as an explicit month 4 and day 7.
  return (l.documentMonth == 0 ? stockMonth : l.documentMonth) * 100 + l.documentDay;
}

}  // namespace

std::vector<InventoryDocumentLine> ReadMonthLines(RecordFiles& files, int year, int month,
                                                  int documentNextRecord) {
  const int count = Count(documentNextRecord);
  // Returning here means a purged month never opens its file.
  if (count == 0) return {};
  const FileImage chd = FileImage::Read(files, MonthFilePath(StemInventoryDocuments, year, month),
                                        InventoryDocumentLine::kLength);
  return Records<InventoryDocumentLine>(chd, count);
}

InventoryItemRecord ReadMonthTotals(RecordFiles& files, int year, int month, int itemNextRecord) {
  const int at = std::max(itemNextRecord, 1);
  const FileImage chm =
      FileImage::Read(files, MonthFilePath(StemInventoryItems, year, month), InventoryItemRecord::kLength);
  return chm.read<InventoryItemRecord>(at);
}

bool IsPermutation(const std::vector<int>& links) {
  const size_t n = links.size();
  // Slot 0 is never set. For {2, 1, 3} each slot 1 .. 3 is marked once and the result is true,
  // while {1, 1} or {0} fail at once. An empty vector passes.
  std::vector<char> seen(n + 1, 0);
  for (int link : links) {
    if (link < 1 || static_cast<size_t>(link) > n || seen[static_cast<size_t>(link)]) return false;
    seen[static_cast<size_t>(link)] = 1;
  }
  return true;
}

std::vector<int> LineCodeOrder(const std::vector<InventoryDocumentLine>& lines) {
  std::vector<int> links;
  links.reserve(lines.size());
  for (const auto& l : lines) links.push_back(l.lineRecordNumber);
  if (IsPermutation(links)) return links;
  std::vector<int> order(lines.size());
  std::iota(order.begin(), order.end(), 1);
  // The sort is stable, so lines sharing a code stay in record order.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return CodeLess(lines[static_cast<size_t>(a - 1)].itemCode, lines[static_cast<size_t>(b - 1)].itemCode);
  });
  return order;
}

std::vector<int> LineDateOrder(const std::vector<InventoryDocumentLine>& lines, int stockMonth) {
  std::vector<int> links;
  links.reserve(lines.size());
  for (const auto& l : lines) links.push_back(l.dateOrderRecord);
  if (IsPermutation(links)) return links;
  // By date, then code, then record: the code links are not trusted here
  // (lines saved since the last processing link to themselves).
  std::vector<int> order(lines.size());
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const InventoryDocumentLine& la = lines[static_cast<size_t>(a - 1)];
    const InventoryDocumentLine& lb = lines[static_cast<size_t>(b - 1)];
    const int da = DateKey(la, stockMonth), db = DateKey(lb, stockMonth);
    if (da != db) return da < db;
    return CodeLess(la.itemCode, lb.itemCode);
  });
  return order;
}

std::vector<InventoryGroupRecord> ReadGroups(RecordFiles& files, int count) {
  std::vector<InventoryGroupRecord> out(static_cast<size_t>(std::max(count, 0)));
  // Unlike the month readers, this goes through the open file's number rather than a path.
  for (int n = 1; n <= count; ++n) files.read(FileInventoryGroups, n, out[static_cast<size_t>(n - 1)]);
  return out;
}

}  // namespace vz::inventory
