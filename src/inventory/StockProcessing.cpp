#include "inventory/StockProcessing.h"

#include "inventory/StockFiles.h"
#include "store/BookFiles.h"
#include "store/Paths.h"

#include <algorithm>

namespace vz::inventory {

using namespace store;

GroupSlots LoadGroupSlots(const RecordFiles& files, const SharedState& st) {
  GroupSlots g;
  const int limit = std::max({st.invCategoryNextRec + 1, st.invIssueDeptNextRec, st.invSalesDeptNextRec, 2});
  g.categoryCount = std::max(0, st.invCategoryNextRec - 1);
  g.issueCount = std::max(0, st.invIssueDeptNextRec - 1);
  g.salesCount = std::max(0, st.invSalesDeptNextRec - 1);
  InventoryGroupRecord r;
  for (int k = 1; k < limit; ++k) {
    files.read(FileInventoryGroups, k, r);
    g.firstCodes.push_back(r.categoryFirstCode);
    g.lastCodes.push_back(r.categoryLastCode);
    g.issueNumbers.push_back(r.issueDeptNumber);
    g.salesNumbers.push_back(r.salesDeptNumber);
  }
  return g;
}

MonthData ReadMonth(const RecordFiles& files, const SharedState& st) {
  MonthData m;
  const int items = std::max(0, st.invItemNextRec - 1);
  const int lines = std::max(0, st.invDocLineNextRec - 1);
  m.items.resize(static_cast<size_t>(items));
  for (int r = 1; r <= items; ++r) files.read(FileInventoryItems, r, m.items[static_cast<size_t>(r) - 1]);
  files.read(FileInventoryItems, items + 1, m.totals);
  m.lines.resize(static_cast<size_t>(lines));
  for (int j = 1; j <= lines; ++j) files.read(FileInventoryDocuments, j, m.lines[static_cast<size_t>(j) - 1]);
  m.groups = LoadGroupSlots(files, st);
  m.stockMonth = st.invMonth;
  return m;
}

namespace {

// The eleven sums of CHB slot k (index 0 = record 1), written into the
// records in one call.
void WriteGroupSums(RecordFiles& files, const ProcessingResult& r) {
  const int nSlots = static_cast<int>(r.categories.size());
  WriteBatch batch(files, FileInventoryGroups);
  InventoryGroupRecord g;
  for (int k = 0; k < nSlots; ++k) {
    files.read(FileInventoryGroups, k + 1, g);
    const CategorySums& c = r.categories[static_cast<size_t>(k)];
    g.categoryOpeningEstimatedAmount = c.openingEstimated;
    g.categoryOpeningStockAmount = c.opening;
    g.categoryNetReceiptAmount = c.receipt;
    g.categoryIssueCost = c.cost;
    g.categoryIssueAmount = c.settlement;
    g.categoryStocktakeAmount = c.stocktake;
    g.categoryOtherAmount = c.estimated;
    g.issueDeptMonthAmount = r.issueAmounts[static_cast<size_t>(k)];
    g.issueDeptMonthCost = r.issueCosts[static_cast<size_t>(k)];
    g.salesDeptMonthAmount = r.salesAmounts[static_cast<size_t>(k)];
    g.salesDeptMonthCost = r.salesCosts[static_cast<size_t>(k)];
    files.write(FileInventoryGroups, k + 1, g);
  }
  batch.commit();
}

void WriteItems(RecordFiles& files, const ProcessingResult& r) {
  std::vector<InventoryItemRecord> all = r.items;
  all.push_back(r.totals);
  files.writeRange(FileInventoryItems, 1, all);
}

}  // namespace

namespace {

// Processing up to the flag: the month's files written and synced, then the
// processing-due flag cleared in lpfs (not yet synced).
ProcessingResult ProcessAndClearFlag(RecordFiles& files, SharedState& st) {
  ProcessingResult r = ProcessMonth(ReadMonth(files, st));
  StockBook book(files, st);
  WriteItems(files, r);
  if (r.linesBlanked) {
    // The lines with their costs in their records (the blanked ones blank),
    // then the compaction, then the orders of the compacted file.
    if (!r.uncompacted.empty()) files.writeRange(FileInventoryDocuments, 1, r.uncompacted);
    book.compactDocuments();
  }
  if (!r.lines.empty()) files.writeRange(FileInventoryDocuments, 1, r.lines);
  WriteGroupSums(files, r);
  files.syncAll();
  book.setProcessingDue(false);
  return r;
}

}  // namespace

ProcessingResult RunProcessing(RecordFiles& files, SharedState& st) {
  ProcessingResult r = ProcessAndClearFlag(files, st);
  files.sync(FileInventoryMonths);
  return r;
}

InventoryItemRecord CarriedItem(const InventoryItemRecord& r, bool january) {
  InventoryItemRecord n;  // a new file's record: blank and zero
  n.itemCode = r.itemCode;
  n.itemName = r.itemName;
  n.specification = r.specification;
  n.unit = r.unit;
  n.plannedPrice = r.plannedPrice;
  n.initialStockFlag = QStringLiteral(" ");
  n.openingQty = r.closingQty;
  n.openingAmount = r.closingAmount;
  n.openingEstimatedQty = r.estimatedQty + r.openingEstimatedQty;
  n.openingEstimatedAmount = r.estimatedAmount + r.openingEstimatedAmount;
  n.countedQty = kNoCount;
  if (!january) {
    n.yearSalesCost = r.salesCost + r.yearSalesCost - r.salesReturnCost;
    n.yearSalesAmount = r.salesAmount + r.yearSalesAmount - r.salesReturnAmount;
    n.yearIssueCost = r.issueCost + r.yearIssueCost - r.issueReturnCost;
    n.yearIssueAmount = r.issueAmount + r.yearIssueAmount - r.issueReturnAmount;
    n.yearReceiptQty = r.purchaseQty + r.yearReceiptQty - r.purchaseReturnQty + r.productQty;
    n.yearReceiptAmount = r.purchaseAmount + r.yearReceiptAmount - r.purchaseReturnAmount + r.productAmount;
  }
  n.spareInt = r.spareInt;
  n.spareDouble = r.spareDouble;
  return n;
}

InventoryGroupRecord CarriedGroup(const InventoryGroupRecord& g, bool january) {
  InventoryGroupRecord n = g;  // names, numbers, counters, sums and spares as read
  n.issueDeptMonthAmount = n.issueDeptMonthCost = n.salesDeptMonthAmount = n.salesDeptMonthCost = 0;
  if (january) {
    n.issueDeptPriorAmount = n.issueDeptPriorCost = n.salesDeptPriorAmount = n.salesDeptPriorCost = 0;
  } else {
    n.issueDeptPriorAmount = g.issueDeptPriorAmount + g.issueDeptMonthAmount;
    n.issueDeptPriorCost = g.issueDeptPriorCost + g.issueDeptMonthCost;
    n.salesDeptPriorAmount = g.salesDeptPriorAmount + g.salesDeptMonthAmount;
    n.salesDeptPriorCost = g.salesDeptPriorCost + g.salesDeptMonthCost;
  }
  return n;
}

void RunMonthEnd(RecordFiles& files, SharedState& st) {
  // 1. The closing month, processed (a commit of its own: its files are
  //    synced before the flag is cleared, so either state of the flag is
  //    whole; the flag reaches the disk with the new files below).
  const ProcessingResult closing = ProcessAndClearFlag(files, st);

  // 2. The next month in memory.
  const int nextYear = st.invMonth == 12 ? st.invYear + 1 : st.invYear;
  const int nextMonth = st.invMonth == 12 ? 1 : st.invMonth + 1;
  const bool january = nextMonth == 1;
  MonthData next;
  // The closing month's items as processing wrote them.
  const int items = std::max(0, st.invItemNextRec - 1);
  next.items.reserve(closing.items.size());
  for (const InventoryItemRecord& rec : closing.items) next.items.push_back(CarriedItem(rec, january));
  const GroupSlots nSlots = LoadGroupSlots(files, st);
  std::vector<InventoryGroupRecord> groups;
  InventoryGroupRecord g;
  for (int k = 1; k <= nSlots.slotCount(); ++k) {
    files.read(FileInventoryGroups, k, g);
    groups.push_back(CarriedGroup(g, january));
  }
  next.groups = nSlots;
  next.stockMonth = nextMonth;
  const ProcessingResult processed = ProcessMonth(next);  // no lines: closing = opening
  for (int k = 0; k < static_cast<int>(groups.size()); ++k) {
    InventoryGroupRecord& n = groups[static_cast<size_t>(k)];
    const CategorySums& c = processed.categories[static_cast<size_t>(k)];
    n.categoryOpeningEstimatedAmount = c.openingEstimated;
    n.categoryOpeningStockAmount = c.opening;
    n.categoryNetReceiptAmount = c.receipt;
    n.categoryIssueCost = c.cost;
    n.categoryIssueAmount = c.settlement;
    n.categoryStocktakeAmount = c.stocktake;
    n.categoryOtherAmount = c.estimated;
  }

  // 3. The new files, emptied first, and the next month record; all synced.
  const QString itemPath = MonthFilePath(StemInventoryItems, nextYear, nextMonth);
  const QString groupPath = MonthFilePath(StemInventoryGroups, nextYear, nextMonth);
  const QString docPath = MonthFilePath(StemInventoryDocuments, nextYear, nextMonth);
  files.openEmpty<InventoryItemRecord>(FileTemp, itemPath);
  std::vector<InventoryItemRecord> newItems = processed.items;
  newItems.push_back(processed.totals);
  files.writeRange(FileTemp, 1, newItems);
  files.close(FileTemp);
  files.openEmpty<InventoryGroupRecord>(FileTempNext, groupPath);
  if (!groups.empty()) files.writeRange(FileTempNext, 1, groups);
  files.close(FileTempNext);
  files.openEmpty<InventoryDocumentLine>(FileTemp, docPath);
  files.close(FileTemp);
  const int newIndex = st.invMonthIndex + 1;
  auto monthRec = files.read<InventoryMonthRecord>(FileInventoryMonths, newIndex);
  monthRec.periodYear = static_cast<int16_t>(nextYear);
  monthRec.periodMonth = static_cast<int16_t>(nextMonth);
  monthRec.itemNextRecord = static_cast<int16_t>(items + 1);
  monthRec.documentNextRecord = 0;
  if (newIndex == 2) monthRec.controlValue = 0;  // record 2's flag: the new month is processed
  files.write(FileInventoryMonths, newIndex, monthRec);
  files.syncAll();

  // 4. The commit: record 1 names the new month.
  auto rec1 = files.read<InventoryMonthRecord>(FileInventoryMonths, 1);
  rec1.controlValue = static_cast<int16_t>(newIndex);
  files.write(FileInventoryMonths, 1, rec1);
  files.sync(FileInventoryMonths);

  // 5. The closing month's empty files go; the book opens on the new month.
  const QString oldItems = st.invItemFilePath, oldDocs = st.invDocFilePath, oldGroups = st.invGroupFilePath;
  const bool itemsEmpty = st.invItemNextRec <= 1, docsEmpty = st.invDocLineNextRec <= 1;
  const bool groupsEmpty = st.invCategoryNextRec <= 1 && st.invIssueDeptNextRec <= 1 && st.invSalesDeptNextRec <= 1;
  CloseInventoryFiles(files);
  if (itemsEmpty) DeleteEmptyMonthFile(files, oldItems);
  if (docsEmpty) DeleteEmptyMonthFile(files, oldDocs);
  if (groupsEmpty) DeleteEmptyMonthFile(files, oldGroups);
  st.invMonthIndex = st.invLatestMonthIndex = newIndex;
  OpenInventoryFiles(st, files);
  st.invProcessingPending = files.read<InventoryMonthRecord>(FileInventoryMonths, 2).controlValue;
}

}  // namespace vz::inventory
