/*
 * Builds one item's stock ledger. StartLedger seeds the opening figures from the item record, then
 * each LedgerMonthLines appends its month's lines for that item in date order, carrying a running
 * balance. OpenMonthLedgerLines loads the month in use, and FollowingLedgerMonths loads the later
 * months of the same year. Lines are matched on raw record bytes and decoded only when their code
 * matches.
 */
#include "inventory/reports/ItemLedger.h"

#include "common/Numbers.h"
#include "inventory/reports/ReportData.h"
#include "store/Gbk.h"
#include "store/Paths.h"
#include "store/RecordCodec.h"

#include <algorithm>
#include <cstring>

namespace vz::inventory {

using namespace store;
using common::Round4;

// The opening figures add the estimated-receipt opening to the ordinary opening, for quantity and
// amount alike.
ItemLedger StartLedger(const InventoryItemRecord& item) {
  ItemLedger l;
  l.itemCode = item.itemCode;
  l.item = item;
  l.openingQty = item.openingEstimatedQty + item.openingQty;
  l.openingAmount = item.openingEstimatedAmount + item.openingAmount;
  return l;
}

// The quantity is rounded to four decimals first, so 0.00004 counts as no balance.
bool HasBalancePrice(double qty) { return Round4(qty) != 0; }

namespace {
// These byte offsets let the code read the item code and date link without decoding whole records.
constexpr int kCodeAt = 22;       // InventoryDocumentLine.itemCode
constexpr int kDateLinkAt = 64;   // InventoryDocumentLine.dateOrderRecord
}  // namespace

// The stored date links are used as the order only when they form a permutation. Otherwise every
// line is decoded and the order is rebuilt with LineDateOrder. A negative count is treated as 0.
LedgerMonthLines::LedgerMonthLines(int month, FileImage image, int lineCount)
    : month_(month), image_(std::move(image)) {
  const int n = std::max(lineCount, 0);
  std::vector<int> links(static_cast<size_t>(n));
  for (int r = 1; r <= n; ++r) {
    int16_t link = 0;
    // The 2 bytes are copied in host byte order. An unreadable record leaves its link at 0.
    if (const char* rec = image_.record(r)) std::memcpy(&link, rec + kDateLinkAt, 2);
    links[static_cast<size_t>(r - 1)] = link;
  }
  if (IsPermutation(links)) {
    dateOrder_ = std::move(links);
    return;
  }
  std::vector<InventoryDocumentLine> lines(static_cast<size_t>(n));
  for (int r = 1; r <= n; ++r) image_.read(r, lines[static_cast<size_t>(r - 1)]);
  dateOrder_ = LineDateOrder(lines, month);
}

LedgerMonthLines OpenMonthLedgerLines(RecordFiles& files, const SharedState& st) {
  return LedgerMonthLines(st.invMonth,
                          FileImage::Read(files, files.path(FileInventoryDocuments), InventoryDocumentLine::kLength),
                          st.invDocLineNextRec - 1);
}

// The item code is encoded to its 8 stored GBK bytes so each record can be compared with memcmp.
void LedgerMonthLines::appendRows(ItemLedger& ledger) const {
  char code[8];
  EncodeGbkField(ledger.itemCode, code, 8);
  InventoryDocumentLine l;
  for (int recNo : dateOrder_) {
    const char* rec = image_.record(recNo);
    if (!rec || std::memcmp(rec + kCodeAt, code, 8) != 0) continue;
    DecodeRecord(rec, l);
    ItemLedgerRow r;
    r.fileMonth = month_;
    // A document month of 0 falls back to the file's month.
    r.documentMonth = l.documentMonth == 0 ? month_ : l.documentMonth;
    r.day = l.documentDay;
    r.documentNumber = l.documentNumber.trimmed();
    const double p = l.unitPrice, q = l.quantity, e = l.extraAmount, c = l.unitCost;
    switch (l.documentKind) {
      case 1: case 3: case 8:
        r.summary = l.documentKind == 1 ? QStringLiteral("采购入库")
                    : l.documentKind == 3 ? QStringLiteral("估价入库") : QStringLiteral("产品入库");
        r.inQty = q;
        r.inUnitPrice = p;
        r.inAmount = Round4(p * q) + e;
        break;
      case 2:
        r.summary = QStringLiteral("采购退货");
        r.inQty = -q;
        r.inUnitPrice = p;
        r.inAmount = -Round4(p * q) - e;
        break;
      case 9:
        r.summary = QStringLiteral("盘盈盘亏");
        r.inQty = q;
        r.inUnitPrice = p;
        r.inAmount = Round4(p * q);
        break;
      case 10:
        r.summary = QStringLiteral("盘存计亏");
        // Kind 10 takes its quantity from vatOrDifference, rounded to four decimals, not from
        // quantity.
        r.outQty = Round4(l.vatOrDifference);
        r.outUnitCost = c;
        r.outAmount = Round4(c * r.outQty);
        break;
      case 4: case 6:
        r.summary = l.documentKind == 4 ? QStringLiteral("销售出库") : QStringLiteral("领料");
        r.outQty = q;
        r.outUnitCost = c;
        r.outAmount = Round4(c * q);
        break;
      case 5: case 7:
        r.summary = l.documentKind == 5 ? QStringLiteral("销售退回") : QStringLiteral("领用退料");
        r.outQty = -q;
        r.outUnitCost = c;
        r.outAmount = -Round4(c * q);
        break;
      // Any other kind yields no row and leaves the totals unchanged.
      default:
        continue;
    }
    // The balance must be read before the totals below change. It assumes closingQty and
    // closingAmount reflect the totals accumulated so far.
    r.balanceQty = ledger.closingQty() + r.inQty - r.outQty;
    r.balanceAmount = ledger.closingAmount() + r.inAmount - r.outAmount;
    ledger.totalInQty += r.inQty;
    ledger.totalInAmount += r.inAmount;
    ledger.totalOutQty += r.outQty;
    ledger.totalOutAmount += r.outAmount;
    ledger.rows.push_back(std::move(r));
  }
}

std::vector<LedgerMonthLines> FollowingLedgerMonths(RecordFiles& files, const SharedState& st) {
  std::vector<LedgerMonthLines> out;
  const auto rec1 = files.read<InventoryMonthRecord>(FileInventoryMonths, 1);
  // When record 2's controlValue is -1, record 1's controlValue bounds the month index.
  const bool latestDue = files.read<InventoryMonthRecord>(FileInventoryMonths, 2).controlValue == -1;
  for (int k = 1; k <= st.monthsToLatest; ++k) {
    const int index = st.invMonthIndex + k;
    const auto m = files.read<InventoryMonthRecord>(FileInventoryMonths, index);
    // The scan stops at a record with year 0 or at a January record.
    if (m.periodYear == 0 || m.periodMonth == 1) break;  // past the table, or a new year
    if (latestDue && index >= rec1.controlValue) break;
    // A next record of 1 or less means no lines. The file is then not read, and the month is added
    // with an empty image.
    const int count = m.documentNextRecord > 1 ? m.documentNextRecord - 1 : 0;
    FileImage image;
    if (count > 0)
      image = FileImage::Read(files, MonthFilePath(StemInventoryDocuments, m.periodYear, m.periodMonth),
                              InventoryDocumentLine::kLength);
    out.emplace_back(m.periodMonth, std::move(image), count);
  }
  return out;
}

}  // namespace vz::inventory
