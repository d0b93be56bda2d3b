/*
 * Reads and rewrites the month's item file and document-line file by record number. The live
 * records run from 1 up to a counter, `itemNextRecord` or `documentNextRecord`, which is kept both
 * in the month record at `st_.invMonthIndex` and in `st_`. In the item file, the record at the
 * item counter holds the month totals. The steps that grow or shrink a file write the records
 * first and sync them, then move the counter, so a counter never takes in records that are not yet
 * on disk. Item codes are ordered and matched as blank-padded strings, and every change to the
 * document lines first raises the processing-due flag in month record 2.
 */
#include "inventory/StockFiles.h"
#include "store/RecordCodec.h"

#include "common/Amounts.h"
#include "store/Gbk.h"
#include "store/TextToWrite.h"
#include "store/Paths.h"
#include "store/StoreError.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace vz::inventory {

using namespace store;

// Trims the typed code, then lets common::FitByteWidth fit it to kItemCodeBytes bytes.
QString FitItemCode(const QString& typed) {
  return common::FitByteWidth(typed.trimmed(), kItemCodeBytes);
}

// Pads on the left with blanks to kItemCodeBytes bytes, so stored codes are right-aligned: with a
// width of 8, "A12" (3 bytes) is stored as five blanks followed by "A12".
QString ItemCodeField(const QString& typed) {
  const QString code = FitItemCode(typed);
  const int bytes = GbkByteCount(code);
  return bytes < kItemCodeBytes ? QString(kItemCodeBytes - bytes, u' ') + code : code;
}

void SetItemTexts(InventoryItemRecord& rec, const QString& name, const QString& spec,
                  const QString& unit) {
  rec.itemName = TextToWrite(name);
  rec.specification = TextToWrite(spec);
  rec.unit = TextToWrite(unit);
}

namespace {

// A stored code as the comparison sees it: exactly 8 blank-filled bytes.
QString Padded(const QString& stored) {
  // Counts GBK bytes, not characters; a code that already fills the width is kept as it is. For
  // example, "AB" (2 bytes) gains six trailing blanks, so "AB" and "AB " compare equal.
  const int bytes = GbkByteCount(stored);
  return bytes >= kItemCodeBytes ? stored : stored + QString(kItemCodeBytes - bytes, u' ');
}

// Field offsets of InventoryItemRecord, for the loops over every item that
// need only a few fields (the codes, the links, the catalogue columns).
constexpr int kCodeAt = 0, kNameAt = 10, kSpecAt = 28, kUnitAt = 44, kPriceAt = 48, kLinkAt = 344;
// The offsets above are only right for this record length, and the static_assert stops the build
// if the length changes; the 2-byte link at 344 ends at byte 346 of 354.
constexpr int kItemLength = InventoryItemRecord::kLength;
static_assert(kItemLength == 354);

// Stores the 16-bit value low byte first, as FieldAt<int16_t> reads it back in catalogueRows; -1
// becomes the bytes 0xff 0xff.
void PutIntAt(char* rec, int at, int16_t v) {
  const auto u = static_cast<uint16_t>(v);
  rec[at] = static_cast<char>(u & 0xff);
  rec[at + 1] = static_cast<char>(u >> 8);
}

}  // namespace

// A case-sensitive QString comparison of the padded codes, so the order follows UTF-16 code units
// rather than GBK bytes.
bool CodeLess(const QString& a, const QString& b) {
  return QString::compare(Padded(a), Padded(b), Qt::CaseSensitive) < 0;
}

InventoryItemRecord StockBook::item(int recNo) const {
  return files_.read<InventoryItemRecord>(FileInventoryItems, recNo);
}

void StockBook::putItem(int recNo, const InventoryItemRecord& rec) {
  files_.write(FileInventoryItems, recNo, rec);
}

InventoryDocumentLine StockBook::line(int recNo) const {
  return files_.read<InventoryDocumentLine>(FileInventoryDocuments, recNo);
}

namespace {

// Every figure from the opening quantity to the opening estimated amount.
void ZeroFigures(InventoryItemRecord& r) {
  // Thirty-six figures are zeroed; the planned price, the link, the texts and the flag are left as
  // the record holds them.
  double* figures[] = {
      &r.openingQty,        &r.openingAmount,       &r.purchaseQty,          &r.purchaseAmount,
      &r.purchaseReturnQty, &r.purchaseReturnAmount, &r.estimatedQty,        &r.estimatedAmount,
      &r.salesQty,          &r.salesCost,           &r.salesAmount,          &r.salesReturnQty,
      &r.salesReturnCost,   &r.salesReturnAmount,   &r.issueQty,             &r.issueCost,
      &r.issueAmount,       &r.issueReturnQty,      &r.issueReturnCost,      &r.issueReturnAmount,
      &r.productQty,        &r.productAmount,       &r.stocktakeQty,         &r.stocktakeAmount,
      &r.closingQty,        &r.closingAmount,       &r.countedQty,           &r.countedAmount,
      &r.yearSalesCost,     &r.yearSalesAmount,     &r.yearIssueCost,        &r.yearIssueAmount,
      &r.yearReceiptQty,    &r.yearReceiptAmount,   &r.openingEstimatedQty,  &r.openingEstimatedAmount};
  for (double* f : figures) *f = 0;
}

}  // namespace

int StockBook::addItem(const ItemFields& f) {
  // The record at the counter is the totals record, and the new item takes its place; a counter of
  // 0 is treated as 1.
  const int recNo = std::max(1, st_.invItemNextRec);
  if (recNo > kMaxStockItems) throw StoreError("write", st_.invItemFilePath, 0, "the catalogue is full");
  // 1. The totals move one place up, beyond the counter, and reach the disk.
  const InventoryItemRecord totals = item(recNo);
  // The totals are copied one place up and synced before the counter moves, so the totals stay
  // readable at the counter both before and after step 2.
  putItem(recNo + 1, totals);
  files_.syncAll();
  // 2. The counter takes the new item in; the old totals place now reads as a
  //    deleted item (its code is blank) until step 3 writes the item there.
  storeItemCounter(recNo + 1);
  files_.syncAll();
  // 3. The item, over the old totals place.
  InventoryItemRecord rec = totals;  // spare fields and the initial-stock flag as the record held
  // The flag is blank unless processing sets it, as in a month-end's copy: a
  // flag never written (zero bytes) is stored as a blank.
  rec.initialStockFlag = TextToWrite(rec.initialStockFlag);
  rec.itemCode = ItemCodeField(f.code);
  SetItemTexts(rec, f.name, f.spec, f.unit);
  rec.plannedPrice = f.plannedPrice;
  ZeroFigures(rec);
  // The new item links to its own record number: if links 1 .. recNo - 1 were a permutation, links
  // 1 .. recNo still are, although not in code order.
  rec.sortPosition = static_cast<int16_t>(recNo);
  putItem(recNo, rec);
  return recNo;
}

// Deletes in place: a code of kItemCodeBytes blanks marks the record as deleted, and compactItems
// is what removes it.
void StockBook::blankItem(int recNo) {
  InventoryItemRecord rec = item(recNo);
  rec.itemCode = QString(kItemCodeBytes, u' ');
  rec.itemName = QStringLiteral("");
  rec.specification = QStringLiteral("");
  rec.unit = QStringLiteral("");
  rec.plannedPrice = 0;
  ZeroFigures(rec);
  putItem(recNo, rec);
}

void StockBook::compactItems() {
  const int oldNext = std::max(1, st_.invItemNextRec);
  std::vector<int> order;
  order.reserve(static_cast<size_t>(oldNext));
  // An item is live only when its code, trimmed, is not empty.
  for (int r = 1; r < oldNext; ++r)
    if (!item(r).itemCode.trimmed().isEmpty()) order.push_back(r);
  const int newNext = static_cast<int>(order.size()) + 1;
  // With no deleted items there is nothing to rewrite, and the file is left untouched.
  if (newNext == oldNext) return;
  const QString temp = MonthFilePath(StemInventoryItemsTemp, st_.invYear, st_.invMonth);

  // 1. Right under both counters: the live items, the totals at the new
  //    counter, blank records, the totals again at the old counter.
  const int blank = std::max(files_.recordCount(FileInventoryItems), oldNext) + 1;
  std::vector<int> both = order;
  both.push_back(oldNext);
  while (static_cast<int>(both.size()) < oldNext - 1) both.push_back(blank);
  both.push_back(oldNext);
  RewriteThroughTemporary(files_, FileInventoryItems, temp, both);
  // 2. The counter.
  storeItemCounter(newNext);
  files_.syncAll();
  // 3. Drop the tail.
  std::vector<int> head(static_cast<size_t>(newNext));
  std::iota(head.begin(), head.end(), 1);
  RewriteThroughTemporary(files_, FileInventoryItems, temp, head);
}

// Reads all the items in one raw read and decodes only their codes. It returns the record numbers
// stably sorted by padded code, so equal codes stay in record order; keys are 1-based and slot 0
// is unused. Blank-coded records are included.
std::vector<int> StockBook::itemsSortedByCode() const {
  const int n = itemCount();
  std::vector<char> raw(static_cast<size_t>(n) * kItemLength);
  if (n > 0) files_.readRaw(FileInventoryItems, 1, raw.data(), kItemLength, n);
  std::vector<QString> keys(static_cast<size_t>(n) + 1);
  for (int r = 1; r <= n; ++r) {
    QString& k = keys[static_cast<size_t>(r)];
    DecodeGbkField(raw.data() + static_cast<size_t>(r - 1) * kItemLength + kCodeAt, kItemCodeBytes, k);
    k = Padded(k);
  }
  std::vector<int> order(static_cast<size_t>(n));
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
    return QString::compare(keys[static_cast<size_t>(a)], keys[static_cast<size_t>(b)], Qt::CaseSensitive) < 0;
  });
  return order;
}

std::vector<int> StockBook::itemsInLinkOrder() const {
  const int n = itemCount();
  std::vector<int> order;
  order.reserve(static_cast<size_t>(n));
  std::vector<char> seen(static_cast<size_t>(n) + 1, 0);
  InventoryItemRecord rec;
  for (int p = 1; p <= n; ++p) {
    files_.read(FileInventoryItems, p, rec);
    const int link = rec.sortPosition;
    // The links are accepted only when each one lies in 1 .. n and none repeats, that is, when
    // they form a permutation. Otherwise the whole order falls back to code order: links {2,2,1}
    // give code order.
    if (link < 1 || link > n || seen[static_cast<size_t>(link)]) return itemsSortedByCode();
    seen[static_cast<size_t>(link)] = 1;
    order.push_back(link);
  }
  return order;
}

// Decodes each record's code, name (18 bytes), spec (15), unit (4), price and link. The rows
// follow `order` when it is given, otherwise the links when they form a permutation, otherwise
// code order. Record numbers outside 1 .. n and blank-coded records are skipped.
std::vector<CatalogueRow> StockBook::catalogueRows(const std::vector<int>& order) const {
  const int n = itemCount();
  std::vector<char> raw(static_cast<size_t>(n) * kItemLength);
  if (n > 0) files_.readRaw(FileInventoryItems, 1, raw.data(), kItemLength, n);
  std::vector<CatalogueRow> byRecord(static_cast<size_t>(n) + 1);
  std::vector<int> links(static_cast<size_t>(n) + 1, 0);
  for (int r = 1; r <= n; ++r) {
    const char* rec = raw.data() + static_cast<size_t>(r - 1) * kItemLength;
    CatalogueRow& row = byRecord[static_cast<size_t>(r)];
    DecodeGbkField(rec + kCodeAt, kItemCodeBytes, row.code);
    DecodeGbkField(rec + kNameAt, 18, row.name);
    DecodeGbkField(rec + kSpecAt, 15, row.spec);
    DecodeGbkField(rec + kUnitAt, 4, row.unit);
    row.price = store::FieldAt<double>(rec, kPriceAt);
    row.record = r;
    links[static_cast<size_t>(r)] = store::FieldAt<int16_t>(rec, kLinkAt);
  }
  std::vector<int> sequence = order;
  if (sequence.empty() && n > 0) {
    // The links, when they are a permutation of the items.
    std::vector<char> seen(static_cast<size_t>(n) + 1, 0);
    for (int p = 1; p <= n; ++p) {
      const int link = links[static_cast<size_t>(p)];
      if (link < 1 || link > n || seen[static_cast<size_t>(link)]) {
        sequence.clear();
        break;
      }
      seen[static_cast<size_t>(link)] = 1;
      sequence.push_back(link);
    }
    // A failed link check leaves the sequence empty, so the size differs from n and code order is
    // used.
    if (static_cast<int>(sequence.size()) != n) {
      sequence.resize(static_cast<size_t>(n));
      std::iota(sequence.begin(), sequence.end(), 1);
      std::vector<QString> keys(static_cast<size_t>(n) + 1);
      for (int r = 1; r <= n; ++r) keys[static_cast<size_t>(r)] = Padded(byRecord[static_cast<size_t>(r)].code);
      std::stable_sort(sequence.begin(), sequence.end(), [&keys](int a, int b) {
        return QString::compare(keys[static_cast<size_t>(a)], keys[static_cast<size_t>(b)],
                                Qt::CaseSensitive) < 0;
      });
    }
  }
  std::vector<CatalogueRow> rows;
  rows.reserve(sequence.size());
  for (int r : sequence) {
    if (r < 1 || r > n) continue;
    CatalogueRow& row = byRecord[static_cast<size_t>(r)];
    if (!row.code.trimmed().isEmpty()) rows.push_back(std::move(row));
  }
  return rows;
}

// Position p (record p + 1) receives order[p]. Only the 2 link bytes of each record change; every
// other byte is written back exactly as it was read.
void StockBook::writeCodeOrderLinks(const std::vector<int>& order) {
  const int n = static_cast<int>(order.size());
  if (n == 0) return;
  std::vector<char> raw(static_cast<size_t>(n) * kItemLength);
  files_.readRaw(FileInventoryItems, 1, raw.data(), kItemLength, n);
  for (int p = 0; p < n; ++p)
    PutIntAt(raw.data() + static_cast<size_t>(p) * kItemLength, kLinkAt, static_cast<int16_t>(order[static_cast<size_t>(p)]));
  files_.writeRaw(FileInventoryItems, 1, raw.data(), kItemLength, n);  // one write
}

std::unordered_set<QString> StockBook::codesInDocuments() const {
  std::unordered_set<QString> codes;
  InventoryDocumentLine rec;
  for (int j = 1, n = lineCount(); j <= n; ++j) {
    files_.read(FileInventoryDocuments, j, rec);
    // Stored padded, so lookups with Padded(itemCode) match however the code was filled out.
    if (!rec.itemCode.trimmed().isEmpty()) codes.insert(Padded(rec.itemCode));
  }
  return codes;
}

bool StockBook::itemInUse(const InventoryItemRecord& rec,
                          const std::unordered_set<QString>& documentCodes) const {
  // An item counts as in use when it carries opening or closing quantity, year sales or issue
  // cost, or year receipt quantity, or when its code appears on any document line.
  if (rec.openingQty != 0 || rec.closingQty != 0 || rec.yearSalesCost != 0 ||
      rec.yearIssueCost != 0 || rec.yearReceiptQty != 0)
    return true;
  return !rec.itemCode.trimmed().isEmpty() && documentCodes.contains(Padded(rec.itemCode));
}

// Clears only the listed fields. The month, unit cost, vatOrDifference, extraAmount, date-order
// record and line record number keep their values; the blank code alone marks the line as deleted.
void StockBook::BlankLine(InventoryDocumentLine& rec) {
  rec.documentKind = 0;
  rec.documentDay = 0;
  rec.documentNumber = QStringLiteral("");
  rec.handler = QStringLiteral("");
  rec.remark = QStringLiteral("");
  rec.itemCode = QStringLiteral("");
  rec.departmentNumber = 0;
  rec.quantity = 0;
  rec.unitPrice = 0;
}

void StockBook::blankLine(int recNo) {
  InventoryDocumentLine rec = line(recNo);
  BlankLine(rec);
  files_.write(FileInventoryDocuments, recNo, rec);
}

// Document lines have no totals record, so the live records are rewritten in record order and then
// the counter is moved to just past them.
void StockBook::compactDocuments() {
  const int oldNext = std::max(1, st_.invDocLineNextRec);
  std::vector<int> order;
  order.reserve(static_cast<size_t>(oldNext));
  InventoryDocumentLine rec;
  for (int j = 1; j < oldNext; ++j) {
    files_.read(FileInventoryDocuments, j, rec);
    if (!rec.itemCode.trimmed().isEmpty()) order.push_back(j);
  }
  const int newNext = static_cast<int>(order.size()) + 1;
  if (newNext == oldNext) return;
  RewriteThroughTemporary(files_, FileInventoryDocuments,
                          MonthFilePath(StemInventoryDocumentsTemp, st_.invYear, st_.invMonth), order);
  storeDocumentCounter(newNext);
}

// Adds an entry wherever a record's number differs from the previous record's, so consecutive
// lines of one document give one entry at its first record. The list is then stably sorted by the
// decoded number: numbers A,A,B,A give (A,1),(A,4),(B,3).
std::vector<StockBook::ListedDocument> StockBook::documentList() const {
  constexpr int kNumberAt = 6, kNumberBytes = 6, kLineLength = InventoryDocumentLine::kLength;
  static_assert(kLineLength == 90);
  const int n = lineCount();
  std::vector<char> raw(static_cast<size_t>(n) * kLineLength);
  if (n > 0) files_.readRaw(FileInventoryDocuments, 1, raw.data(), kLineLength, n);
  std::vector<ListedDocument> list;
  QByteArray previous;
  QString number;
  for (int r = 1; r <= n; ++r) {
    const char* field = raw.data() + static_cast<size_t>(r - 1) * kLineLength + kNumberAt;
    // Compared trimmed, in bytes: blanks (and the zero bytes of a field
    // never written) on either side are no part of the number.
    QByteArray t(field, kNumberBytes);
    // Zero bytes become blanks, so a field that was never written matches a blank one.
    t.replace('\0', ' ');
    t = t.trimmed();
    if (t != previous) {
      DecodeGbkField(field, kNumberBytes, number);
      list.push_back({number, r});
      previous = t;
    }
  }
  std::stable_sort(list.begin(), list.end(), [](const ListedDocument& a, const ListedDocument& b) {
    return QString::compare(a.number, b.number, Qt::CaseSensitive) < 0;
  });
  return list;
}

bool StockBook::documentRoomFor(int count) const {
  return lineCount() + count <= kMaxDocumentLines;
}

int StockBook::appendLines(std::vector<InventoryDocumentLine> lines) {
  // An empty batch returns the counter without writing anything or raising the processing-due
  // flag.
  const int first = std::max(1, st_.invDocLineNextRec);
  if (lines.empty()) return first;
  if (!documentRoomFor(static_cast<int>(lines.size())))
    throw StoreError("write", st_.invDocFilePath, 0, "the month's document lines are full");
  raiseProcessingDue();
  // Beyond the counter: unseen until the counter takes them in.
  for (size_t i = 0; i < lines.size(); ++i) {
    const int r = first + static_cast<int>(i);
    // Keeps the unit cost and date-order record that the target records already hold; each line's
    // record number is set to the record it lands in.
    const InventoryDocumentLine held = line(r);
    lines[i].unitCost = held.unitCost;
    lines[i].dateOrderRecord = held.dateOrderRecord;
    lines[i].lineRecordNumber = static_cast<int16_t>(r);
  }
  files_.writeRange(FileInventoryDocuments, first, lines);
  // The lines reach the disk before the counter takes them in.
  files_.syncAll();
  storeDocumentCounter(first + static_cast<int>(lines.size()));
  return first;
}

// records[k] receives the editable fields of lines[k]; records beyond the end of `lines` are
// blanked instead. Numbers below 1 are skipped but still use up their lines[k]. The return value
// says whether any line was blanked.
bool StockBook::rewriteLines(const std::vector<int>& records,
                             const std::vector<InventoryDocumentLine>& lines) {
  raiseProcessingDue();
  bool blanked = false;
  WriteBatch batch(files_, FileInventoryDocuments);
  for (size_t k = 0; k < records.size(); ++k) {
    const int r = records[k];
    if (r < 1) continue;
    InventoryDocumentLine rec = line(r);
    if (k < lines.size()) {
      const InventoryDocumentLine& l = lines[k];
      rec.documentKind = l.documentKind;
      rec.documentMonth = l.documentMonth;
      rec.documentDay = l.documentDay;
      rec.documentNumber = l.documentNumber;
      rec.handler = l.handler;
      rec.departmentNumber = l.departmentNumber;
      rec.remark = l.remark;
      rec.itemCode = l.itemCode;
      rec.quantity = l.quantity;
      rec.vatOrDifference = l.vatOrDifference;
      rec.unitPrice = l.unitPrice;
      rec.extraAmount = l.extraAmount;
    } else {
      BlankLine(rec);
      blanked = true;
    }
    files_.write(FileInventoryDocuments, r, rec);
  }
  batch.commit();
  return blanked;
}

void StockBook::deleteLines(const std::vector<int>& records) {
  raiseProcessingDue();
  WriteBatch batch(files_, FileInventoryDocuments);
  for (int r : records)
    if (r >= 1) blankLine(r);
  batch.commit();
}

// A read-modify-write of the current month record; the counter is stored as int16_t and mirrored
// in st_.
void StockBook::storeItemCounter(int next) {
  auto m = files_.read<InventoryMonthRecord>(FileInventoryMonths, st_.invMonthIndex);
  m.itemNextRecord = static_cast<int16_t>(next);
  files_.write(FileInventoryMonths, st_.invMonthIndex, m);
  st_.invItemNextRec = next;
}

void StockBook::storeDocumentCounter(int next) {
  auto m = files_.read<InventoryMonthRecord>(FileInventoryMonths, st_.invMonthIndex);
  m.documentNextRecord = static_cast<int16_t>(next);
  files_.write(FileInventoryMonths, st_.invMonthIndex, m);
  st_.invDocLineNextRec = next;
}

void StockBook::raiseProcessingDue() {
  // When month record 2 already holds -1, only the in-memory mirror is updated and nothing is
  // written or synced.
  if (files_.read<InventoryMonthRecord>(FileInventoryMonths, 2).controlValue == -1) {
    st_.invProcessingPending = -1;
    return;
  }
  setProcessingDue(true);
  files_.sync(FileInventoryMonths);
}

void StockBook::setProcessingDue(bool due) {
  auto m = files_.read<InventoryMonthRecord>(FileInventoryMonths, 2);
  // -1 means processing is due and 0 means it is not, both in the file and in
  // `st_.invProcessingPending`.
  m.controlValue = static_cast<int16_t>(due ? -1 : 0);
  files_.write(FileInventoryMonths, 2, m);
  st_.invProcessingPending = due ? -1 : 0;
}

}  // namespace vz::inventory
