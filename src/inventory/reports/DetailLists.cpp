/*
 * Loads a month of item and document-line records into memory and builds the receipt, sales and
 * issue detail lists from them. ReadDetailMonth keeps the item records as raw bytes, indexes the
 * live codes, reads the totals record stored after the last item, decodes the lines and orders
 * them by item code. DetailMonth::item decodes an item's name, spec, unit and stocktake values on
 * first request and caches them. Each builder passes a filter-and-fill function to Collect, which
 * walks the lines in code order and joins the item's fields. Totals are then summed from the rows
 * or taken from the totals record, and the summary views merge rows per item.
 */
#include "inventory/reports/DetailLists.h"
#include "store/RecordCodec.h"

#include "common/Numbers.h"
#include "store/Gbk.h"
#include "inventory/reports/ReportData.h"

#include "store/FileImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace vz::inventory {

using namespace store;
using common::Round4;

namespace {
// Byte offsets of the fields read from a raw item record.
constexpr int kItemCodeAt = 0, kItemNameAt = 10, kItemSpecAt = 28, kItemUnitAt = 44;
constexpr int kStocktakeQtyAt = 232;     // InventoryItemRecord.stocktakeQty
constexpr int kStocktakeAmountAt = 240;  // InventoryItemRecord.stocktakeAmount
constexpr int kItemLength = InventoryItemRecord::kLength;
constexpr int kLineLength = InventoryDocumentLine::kLength;


// The fields the lists use, handler and remark left out.
void DecodeListFields(const char* rec, InventoryDocumentLine& l) {
  // The offsets follow the line record layout, and fields at offsets 12–19 are skipped. The 16-bit
  // fields are widened into the line's members.
  l.documentKind = store::FieldAt<int16_t>(rec, 0);
  l.documentMonth = store::FieldAt<int16_t>(rec, 2);
  l.documentDay = store::FieldAt<int16_t>(rec, 4);
  DecodeGbkField(rec + 6, 6, l.documentNumber);
  l.departmentNumber = store::FieldAt<int16_t>(rec, 20);
  DecodeGbkField(rec + 22, 8, l.itemCode);
  l.unitPrice = store::FieldAt<double>(rec, 30);
  l.quantity = store::FieldAt<double>(rec, 38);
  l.extraAmount = store::FieldAt<double>(rec, 46);
  l.unitCost = store::FieldAt<double>(rec, 54);
  l.lineRecordNumber = store::FieldAt<int16_t>(rec, 62);
  l.dateOrderRecord = store::FieldAt<int16_t>(rec, 64);
  l.vatOrDifference = store::FieldAt<double>(rec, 66);
}
}  // namespace

const DetailItem* DetailMonth::item(const QString& code) const {
  // An unknown code gives nullptr. A known item is decoded only on its first request and is served
  // from decoded_ after that. Record numbers count from 1, hence the -1 in the byte offset.
  const auto it = itemRecords.find(code);
  if (it == itemRecords.end()) return nullptr;
  const auto [cached, added] = decoded_.try_emplace(it->second);
  if (added) {
    const char* rec = itemBytes.data() + static_cast<size_t>(it->second - 1) * kItemLength;
    DetailItem& d = cached->second;
    DecodeGbkField(rec + kItemNameAt, 18, d.name);
    DecodeGbkField(rec + kItemSpecAt, 15, d.specification);
    DecodeGbkField(rec + kItemUnitAt, 4, d.unit);
    d.stocktakeQty = store::FieldAt<double>(rec, kStocktakeQtyAt);
    d.stocktakeAmount = store::FieldAt<double>(rec, kStocktakeAmountAt);
  }
  return &cached->second;
}

DetailMonth ReadDetailMonth(RecordFiles& files, SharedState& st) {
  DetailMonth m;
  m.month = st.invMonth;
  // Counts come from the next-record counters, so a counter of 1 or less means no records. For
  // example, invItemNextRec 11 gives 10 items.
  const int items = st.invItemNextRec > 1 ? st.invItemNextRec - 1 : 0;
  const int lines = st.invDocLineNextRec > 1 ? st.invDocLineNextRec - 1 : 0;
  {
    const FileImage chm = FileImage::Read(files, files.path(FileInventoryItems), kItemLength);
    // The buffer is zero-filled first, so if the image runs out early the loop stops and the
    // remaining records stay zero.
    m.itemBytes.assign(static_cast<size_t>(items) * kItemLength, 0);
    m.itemRecords.reserve(static_cast<size_t>(items));
    QString code;
    for (int r = 1; r <= items; ++r) {
      const char* rec = chm.record(r);
      if (!rec) break;
      std::memcpy(m.itemBytes.data() + static_cast<size_t>(r - 1) * kItemLength, rec, kItemLength);
      DecodeGbkField(rec + kItemCodeAt, 8, code);
      // For a code held by two records, the first record is kept.
      if (!code.trimmed().isEmpty()) m.itemRecords.try_emplace(code, r);  // a blank code: deleted
    }
    // The totals record sits just past the last item record.
    chm.read(items + 1, m.totals);
  }
  const FileImage chd = FileImage::Read(files, files.path(FileInventoryDocuments), kLineLength);
  m.lines.resize(static_cast<size_t>(lines));
  for (int r = 1; r <= lines; ++r)
    if (const char* rec = chd.record(r)) DecodeListFields(rec, m.lines[static_cast<size_t>(r - 1)]);
  m.codeOrder = LineCodeOrder(m.lines);
  return m;
}

namespace {

// Visits the lines in item-code order; `take` fills the row's values and
// returns false to pass the line over.
DetailList Collect(const DetailMonth& m,
                   const std::function<bool(const InventoryDocumentLine&, DetailListRow&)>& take,
                   const std::function<void(DetailListRow&, const DetailItem&)>& joined = {}) {
  DetailList out;
  // An item missing from the catalogue leaves the row's name, spec and unit empty.
  static const DetailItem kMissing;
  for (int r : m.codeOrder) {
    const InventoryDocumentLine& l = m.lines[static_cast<size_t>(r - 1)];
    // Lines with kind 0 are skipped before take runs. take may also gather running totals as a
    // side effect.
    if (l.documentKind == 0) continue;
    DetailListRow row;
    if (!take(l, row)) continue;
    const DetailItem* found = m.item(l.itemCode);
    const DetailItem& item = found ? *found : kMissing;
    // A line with no month gets the list's month.
    row.month = l.documentMonth == 0 ? m.month : l.documentMonth;
    row.day = l.documentDay;
    row.documentNumber = l.documentNumber.trimmed();
    row.itemCode = l.itemCode.trimmed();
    row.itemName = item.name;
    row.specification = item.specification.trimmed();
    row.unit = item.unit;
    if (joined) joined(row, item);
    out.rows.push_back(std::move(row));
  }
  return out;
}

bool SalesValues(const InventoryDocumentLine& l, DetailListRow& row) {
  // Only kinds 4 and 5 are taken. Kind 5 negates quantity, extra and VAT, while prices and cost
  // keep their sign.
  if (l.documentKind != 4 && l.documentKind != 5) return false;
  const double sign = l.documentKind == 5 ? -1 : 1;
  row.unitCost = l.unitCost;
  row.unitPrice = l.unitPrice;
  row.quantity = sign * l.quantity;
  row.extraAmount = sign * l.extraAmount;
  row.vatAmount = sign * l.vatOrDifference;
  return true;
}

void SalesTotals(DetailList& list) {
  for (const DetailListRow& r : list.rows) {
    // Each row adds its goods amount, rounded to 4 places, plus extra. For example, price 2.5,
    // quantity -4 and extra -1 add -11.
    list.totalAmount += Round4(r.unitPrice * r.quantity) + r.extraAmount;
    list.totalCostOrExtra += Round4(r.unitCost * r.quantity);
    list.totalGoodsOrVat += r.vatAmount;
  }
}

// One row per item code, at its first line, in the order of first lines:
// quantities, other income, VAT and settlement added; the price the
// weighted average of the priced lines (0 when the quantities net to 0).
void MergePerItem(DetailList& list) {
  std::vector<DetailListRow> merged;
  std::vector<double> priceAmount, pricedQty;
  std::unordered_map<QString, size_t> first;
  for (const DetailListRow& r : list.rows) {
    const double settlement = r.quantity * r.unitPrice + r.extraAmount;
    const auto [it, added] = first.emplace(r.itemCode, merged.size());
    if (added) {
      // The first row of an item keeps that line's month, day, document number and unit cost.
      // Later rows add only their sums.
      merged.push_back(r);
      merged.back().settlementAmount = settlement;
      priceAmount.push_back(r.quantity * r.unitPrice);
      pricedQty.push_back(r.unitPrice != 0 ? r.quantity : 0);
      continue;
    }
    DetailListRow& m = merged[it->second];
    m.vatAmount += r.vatAmount;
    m.settlementAmount += settlement;
    m.quantity += r.quantity;
    m.extraAmount += r.extraAmount;
    priceAmount[it->second] += r.quantity * r.unitPrice;
    if (r.unitPrice != 0) pricedQty[it->second] += r.quantity;
  }
  for (size_t i = 0; i < merged.size(); ++i) {
    DetailListRow& m = merged[i];
    // Only priced lines weight the average. For example, quantity 2 at 3 plus quantity 1 at 0
    // gives price 6/2 = 3 over quantity 3.
    m.unitPrice = pricedQty[i] != 0 ? priceAmount[i] / pricedQty[i] : 0;
    if (m.quantity == 0) m.unitPrice = 0;
  }
  list.rows = std::move(merged);
}

}  // namespace

DetailList BuildReceiptList(const DetailMonth& m, int listCode) {
  DetailList out;
  const InventoryItemRecord& t = m.totals;
  switch (listCode) {
    // Kinds 1 and 2, with kind 2 negated. The amount total comes from the totals record, and the
    // other totals from the lines taken.
    case 1: {
      // Totals from the line's own values: a return subtracts them.
      double extra = 0, goods = 0, vat = 0;
      out = Collect(m, [&](const InventoryDocumentLine& l, DetailListRow& row) {
        if (l.documentKind != 1 && l.documentKind != 2) return false;
        const double sign = l.documentKind == 2 ? -1 : 1;
        extra += sign * l.extraAmount;
        goods += sign * Round4(l.quantity * l.unitPrice);
        vat += sign * l.vatOrDifference;
        row.unitCost = l.unitCost;
        row.unitPrice = l.unitPrice;
        row.quantity = sign * l.quantity;
        row.extraAmount = sign * l.extraAmount;
        row.vatAmount = sign * l.vatOrDifference;
        return true;
      });
      out.totalAmount = t.purchaseAmount - t.purchaseReturnAmount;
      out.totalCostOrExtra = extra;
      out.totalGoodsOrVat = goods;
      out.totalReceiptVat = vat;
      return out;
    }
    // Kind 3, with its total taken from the totals record.
    case 2:
      out = Collect(m, [](const InventoryDocumentLine& l, DetailListRow& row) {
        if (l.documentKind != 3) return false;
        row.quantity = l.quantity;
        row.unitPrice = l.unitPrice;
        return true;
      });
      out.totalAmount = t.estimatedAmount;
      return out;
    // Kind 8. The amount total comes from the record, while extra and goods are summed from the
    // rows.
    case 3:
      out = Collect(m, [](const InventoryDocumentLine& l, DetailListRow& row) {
        if (l.documentKind != 8) return false;
        row.unitCost = l.unitCost;
        row.quantity = l.quantity;
        row.unitPrice = l.unitPrice;
        row.extraAmount = l.extraAmount;
        return true;
      });
      out.totalAmount = t.productAmount;
      for (const auto& r : out.rows) {
        out.totalCostOrExtra += r.extraAmount;
        out.totalGoodsOrVat += Round4(r.quantity * r.unitPrice);
      }
      return out;
    // Kind 9, with its total summed from the rows' rounded goods amounts.
    case 4:
      out = Collect(m, [](const InventoryDocumentLine& l, DetailListRow& row) {
        if (l.documentKind != 9) return false;
        row.unitCost = l.unitCost;
        row.quantity = l.quantity;
        row.unitPrice = l.unitPrice;
        return true;
      });
      for (const auto& r : out.rows) out.totalAmount += Round4(r.quantity * r.unitPrice);
      return out;
    // Kind 10. Each row carries its item's stocktake values, and the total adds the item's amount
    // once per row.
    case 5:
      out = Collect(
          m,
          [](const InventoryDocumentLine& l, DetailListRow& row) {
            if (l.documentKind != 10) return false;
            row.unitCost = l.unitCost;
            row.quantity = l.quantity;
            return true;
          },
          [](DetailListRow& row, const DetailItem& item) {
            row.itemStocktakeQty = item.stocktakeQty;
            row.itemStocktakeAmount = item.stocktakeAmount;
          });
      for (const auto& r : out.rows) out.totalAmount += r.itemStocktakeAmount;
      return out;
    case 6: {
      double total = 0;
      out = Collect(m, [&total](const InventoryDocumentLine& l, DetailListRow& row) {
        if (l.documentKind != 11) return false;
        row.quantity = l.quantity;
        // The price folds extra into a per-unit magnitude. For example, quantity 4, price 2 and
        // extra 2 give 10/4 = 2.5; quantity 0 gives 0.
        row.unitPrice = l.quantity != 0 ? std::fabs((l.quantity * l.unitPrice + l.extraAmount) / l.quantity) : 0;
        total += Round4(l.quantity * l.unitPrice) + l.extraAmount;
        return true;
      });
      out.totalAmount = total;
      return out;
    }
  }
  // An unknown list code gives an empty list.
  return out;
}

DetailList BuildSalesList(const DetailMonth& m, SalesView view, int department) {
  DetailList out = Collect(m, [&](const InventoryDocumentLine& l, DetailListRow& row) {
    // The department filter applies only in the Department view.
    if (view == SalesView::Department && l.departmentNumber != department) return false;
    return SalesValues(l, row);
  });
  if (view != SalesView::MonthSummary) {
    SalesTotals(out);
    return out;
  }
  // The month summary's totals come from the unmerged rows, with the amount left unrounded, before
  // the rows are merged per item.
  for (const DetailListRow& r : out.rows) {
    out.totalAmount += r.quantity * r.unitPrice + r.extraAmount;  // not rounded
    out.totalCostOrExtra += Round4(r.quantity * r.unitCost);
    out.totalGoodsOrVat += r.vatAmount;
  }
  MergePerItem(out);
  return out;
}

DetailList BuildDaySalesList(const DetailMonth& m, double day, bool summary) {
  DetailList out = Collect(m, [&](const InventoryDocumentLine& l, DetailListRow& row) {
    // The day is compared with each line's documentDay, so only lines of that exact day are taken.
    if (l.documentDay != day) return false;
    return SalesValues(l, row);
  });
  SalesTotals(out);  // before merging: both daily lists of a day have the same totals
  if (summary) MergePerItem(out);
  return out;
}

DetailList BuildIssueList(const DetailMonth& m, IssueView view, int department, const std::vector<int>& listed) {
  DetailList out = Collect(m, [&](const InventoryDocumentLine& l, DetailListRow& row) {
    // Kinds 6 and 7, with kind 7 negated. The Other view drops lines whose department is in
    // listed. A zero price falls back to the unit cost.
    if (l.documentKind != 6 && l.documentKind != 7) return false;
    if (view == IssueView::Department && l.departmentNumber != department) return false;
    if (view == IssueView::Other &&
        std::find(listed.begin(), listed.end(), static_cast<int>(l.departmentNumber)) != listed.end())
      return false;
    row.unitCost = l.unitCost;
    row.quantity = l.documentKind == 7 ? -l.quantity : l.quantity;
    row.unitPrice = l.unitPrice != 0 ? l.unitPrice : l.unitCost;
    return true;
  });
  for (const auto& r : out.rows) {
    out.totalAmount += Round4(r.unitPrice * r.quantity);
    out.totalCostOrExtra += Round4(r.unitCost * r.quantity);
  }
  return out;
}

}  // namespace vz::inventory
