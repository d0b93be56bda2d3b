#include "inventory/StockProcessing.h"

#include "inventory/StockFiles.h"
#include "store/BookFiles.h"
#include "store/Paths.h"

#include <algorithm>
#include <array>
#include <cstring>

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

namespace {

// Record `recNo` (from 1) of a file's bytes as a read gives it: beyond the
// end (or a short last record) zero bytes, made in `scratch`.
const char* StoredRecord(const HeldBytes& image, int recNo, int length, std::vector<char>& scratch) {
  const size_t off = static_cast<size_t>(recNo - 1) * static_cast<size_t>(length);
  if (off + static_cast<size_t>(length) <= image.size()) return image.data() + off;
  scratch.assign(static_cast<size_t>(length), 0);
  if (off < image.size()) std::memcpy(scratch.data(), image.data() + off, image.size() - off);
  return scratch.data();
}

// The texts processing reads; the others are written back as read.
uint64_t ItemTexts() {
  static const uint64_t mask = TextFieldMask<InventoryItemRecord>({"itemCode", "initialStockFlag"});
  return mask;
}
uint64_t LineTexts() {
  static const uint64_t mask = TextFieldMask<InventoryDocumentLine>({"itemCode"});
  return mask;
}

// Records 1 .. records.size() of `from`, as processing reads them.
template <class R>
void ReadForProcessing(const RecordFiles& files, FileNo from, uint64_t texts, std::vector<R>& records) {
  const auto& image = files.image(from);
  std::vector<char> scratch;
  for (size_t i = 0; i < records.size(); ++i)
    DecodeRecordTexts(StoredRecord(image, static_cast<int>(i) + 1, R::kLength, scratch), records[i], texts);
}

// Writes `records` as records 1, 2 ... of `to` (and `last` after them) in
// one call, each over record i + 1 of the file open under `over` (the record
// it was read from, or for a new file the record it was made from): texts
// left null are written back as that record's bytes read. The records are
// put in the file's records in memory one by one, the last first (so that
// they grow once), and go out together: no copy of the whole file is made.
template <class R>
void WriteOver(RecordFiles& files, FileNo to, const std::vector<R>& records, FileNo over, const R* last = nullptr) {
  if (records.empty() && !last) return;
  const auto& image = files.image(over);
  std::array<char, R::kLength> bytes;
  std::vector<char> scratch;
  WriteBatch batch(files, to);
  const int n = static_cast<int>(records.size());
  if (last) {
    EncodeRecord(*last, bytes.data());
    files.writeRaw(to, n + 1, bytes.data(), R::kLength);
  }
  for (int i = n - 1; i >= 0; --i) {
    EncodeRecordOver(records[static_cast<size_t>(i)], StoredRecord(image, i + 1, R::kLength, scratch), bytes.data());
    files.writeRaw(to, i + 1, bytes.data(), R::kLength);
  }
  batch.commit();
}

}  // namespace

MonthData ReadMonth(const RecordFiles& files, const SharedState& st) {
  MonthData m;
  const int items = std::max(0, st.invItemNextRec - 1);
  const int lines = std::max(0, st.invDocLineNextRec - 1);
  m.items.resize(static_cast<size_t>(items));
  ReadForProcessing(files, FileInventoryItems, ItemTexts(), m.items);
  files.read(FileInventoryItems, items + 1, m.totals);
  m.lines.resize(static_cast<size_t>(lines));
  ReadForProcessing(files, FileInventoryDocuments, LineTexts(), m.lines);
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

// The items and the totals record after them, over the items' bytes.
void WriteItems(RecordFiles& files, FileNo to, const ProcessingResult& r) {
  WriteOver(files, to, r.items, FileInventoryItems, &r.totals);
}

}  // namespace

namespace {

// Processing up to its commit: the month's files written, not yet synced;
// the processing-due flag untouched.
ProcessingResult ProcessAndWrite(RecordFiles& files, SharedState& st) {
  ProcessingResult r = ProcessMonth(ReadMonth(files, st));
  StockBook book(files, st);
  WriteItems(files, FileInventoryItems, r);
  // Each line over its own record: the records in the file stand in the
  // lines' order before and after the compaction.
  if (r.linesBlanked) {
    // The lines with their costs in their records (the blanked ones blank),
    // then the compaction, then the orders of the compacted file.
    WriteOver(files, FileInventoryDocuments, r.uncompacted, FileInventoryDocuments);
    book.compactDocuments();
  }
  WriteOver(files, FileInventoryDocuments, r.lines, FileInventoryDocuments);
  WriteGroupSums(files, r);
  return r;
}

}  // namespace

ProcessingResult RunProcessing(RecordFiles& files, SharedState& st) {
  ProcessingResult r = ProcessAndWrite(files, st);
  // The month's files reach the disk before the flag says they are processed.
  files.syncAll();
  StockBook(files, st).setProcessingDue(false);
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
  // 1. The closing month, processed; its files reach the disk with the new
  //    ones below, before its processing-due flag is cleared.
  ProcessingResult closing = ProcessAndWrite(files, st);

  // 2. The next month in memory.
  const int nextYear = st.invMonth == 12 ? st.invYear + 1 : st.invYear;
  const int nextMonth = st.invMonth == 12 ? 1 : st.invMonth + 1;
  const bool january = nextMonth == 1;
  MonthData next;
  // The closing month's items as processing wrote them, carried in place.
  const int items = std::max(0, st.invItemNextRec - 1);
  for (InventoryItemRecord& rec : closing.items) rec = CarriedItem(rec, january);
  next.items = std::move(closing.items);
  const GroupSlots nSlots = LoadGroupSlots(files, st);
  std::vector<InventoryGroupRecord> groups;
  InventoryGroupRecord g;
  for (int k = 1; k <= nSlots.slotCount(); ++k) {
    files.read(FileInventoryGroups, k, g);
    groups.push_back(CarriedGroup(g, january));
  }
  next.groups = nSlots;
  next.stockMonth = nextMonth;
  const ProcessingResult processed = ProcessMonth(std::move(next));  // no lines: closing = opening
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
  // Each item over the closing month's record it was carried from.
  WriteItems(files, FileTemp, processed);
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
  files.write(FileInventoryMonths, newIndex, monthRec);  // record 2's flag still as it was
  files.syncAll();  // the closing month's files, the new month's and its record

  // 4. The commit, in one write: record 1 names the new month, record 2's
  //    flag says the month in use is processed. Either of the two alone on
  //    disk leaves a whole book: the closing month processed and not due, or
  //    the new month (its figures final) with processing due again.
  std::vector<InventoryMonthRecord> control = {files.read<InventoryMonthRecord>(FileInventoryMonths, 1),
                                               files.read<InventoryMonthRecord>(FileInventoryMonths, 2)};
  control[0].controlValue = static_cast<int16_t>(newIndex);
  control[1].controlValue = 0;
  files.writeRange(FileInventoryMonths, 1, control);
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
