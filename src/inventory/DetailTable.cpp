#include "inventory/DetailTable.h"

#include "common/Amounts.h"
#include "common/Numbers.h"
#include "common/PrintText.h"

namespace vz::inventory {

using store::InventoryItemRecord;
using common::Round4;

namespace {

QString Qty(double x, int w) { return common::QuantityInWidth(x, w); }
QString Amount(double x, int w) { return common::AmountInWidth(x, w); }
QString Plain(double x, int w) { return common::PlainAmountInWidth(x, w); }

}  // namespace

QString DetailCellText(const InventoryItemRecord& r, int column) {
  switch (column) {
    case 1: return r.itemCode.trimmed();
    case 2: return r.itemName;
    case 3: return r.unit.trimmed();
    // A zero quantity leaves the cell blank rather than showing a formatted zero.
    case 4: return r.openingQty != 0 ? Qty(r.openingQty, 11) : QString();
    // The amount is tested after rounding to four decimals, so a residue such as 0.00001 also
    // shows blank.
    case 5: return Round4(r.openingAmount) != 0 ? Amount(r.openingAmount, 14) : QString();
    case 6: {
      const double v = r.openingEstimatedQty + r.estimatedQty;
      return v != 0 ? Qty(v, 11) : QString();
    }
    case 7: {
      const double v = r.openingEstimatedAmount + r.estimatedAmount;
      return v != 0 ? Amount(v, 14) : QString();
    }
    case 8: {
      const double v = r.purchaseQty - r.purchaseReturnQty + r.productQty;
      return v != 0 ? Qty(v, 11) : QString();
    }
    case 9: {
      const double v = r.salesQty - r.salesReturnQty + r.issueQty - r.issueReturnQty;
      return v != 0 ? Qty(v, 11) : QString();
    }
    case 10: return r.stocktakeQty != 0 ? Qty(r.stocktakeQty, 11) : QString();
    case 11: return r.stocktakeAmount != 0 ? Amount(r.stocktakeAmount, 14) : QString();
    case 12: {
      const double v = r.closingQty + r.estimatedQty + r.openingEstimatedQty;
      // The closing is tested after rounding to four decimals, so a sum that cancels to a tiny
      // floating residue shows blank.
      return Round4(v) != 0 ? Qty(v, 11) : QString();
    }
    case 13: {
      const double v = r.closingAmount + r.estimatedAmount + r.openingEstimatedAmount;
      return Round4(v) != 0 ? Amount(v, 15) : QString();
    }
    // Any column outside 1 .. 13 gives an empty text.
    default: return QString();
  }
}

DetailTotals DetailTotalTexts(const InventoryItemRecord& t) {
  // The fields follow DetailTotals' order: opening, estimated, receipts, issues, stocktake,
  // closing. Receipts and issues use the plain format in 13 characters; the others use the amount
  // format in 26 or 27.
  return {Amount(t.openingAmount, 26),
          Amount(t.estimatedAmount + t.openingEstimatedAmount, 26),
          Plain(t.purchaseAmount - t.purchaseReturnAmount + t.productAmount, 13),
          Plain(t.salesCost - t.salesReturnCost + t.issueCost - t.issueReturnCost, 13),
          Amount(t.stocktakeAmount, 26),
          Amount(t.estimatedAmount + t.closingAmount + t.openingEstimatedAmount, 27)};
}

namespace {

constexpr double P = 280;
// The x positions of the eleven vertical rules, from the left edge to the right edge. The six
// value columns start at 3300, 4600, 5900, 7200, 8400 and 9600.
constexpr double kRules[] = {200, 980, 1960, 2910, 3300, 4600, 5900, 7200, 8400, 9600, 10900};
constexpr double kLeft = 200, kRight = 10900, kValueLeft = 3300;
// A page breaks once the running line reaches 53, provided at least two items are still to come.
constexpr int kBreakLine = 53;

// Prints nothing for an empty text, so a blank cell does not move the canvas position.
void Text(common::PageCanvas& c, double x, double y, const QString& t) {
  if (t.isEmpty()) return;
  c.moveTo(x, y);
  c.printText(t);
}

void Verticals(common::PageCanvas& c, double y1, double y2) {
  for (double x : kRules) c.drawLine(x, y1, x, y2);
}

void Head(common::PageCanvas& c, const DetailHead& h, int page) {
  c.beginDocument();
  c.setFontName(QStringLiteral("宋体"));
  c.setBold(true);
  c.setFontSize(16);
  Text(c, 4300, 2 * P, QStringLiteral("存货进销存明细表"));
  c.setBold(false);
  c.setFontSize(9);
  const double y = 4 * P + 80;
  Text(c, 260, y, h.company.trimmed());
  c.moveTo(5000, y);
  c.printNumber(h.year);
  c.printText(QStringLiteral("年"));
  c.printNumber(h.month);
  c.printText(QStringLiteral("月"));
  Text(c, 8800, y, QStringLiteral("单位：元"));
  c.moveTo(10000, y);
  c.printText(QStringLiteral("第"));
  c.printNumber(page);
  c.printText(QStringLiteral("页"));
  c.drawLine(kLeft, 5 * P, kRight, 5 * P);
  Verticals(c, 5 * P, 6 * P);
  const struct { double x; const char16_t* qty; const char16_t* amount; } heads[] = {
      {3430, u"期初库存数量", u"期初金额"}, {4730, u"验收入库数量", u"入库金额"},
      {6200, u"出库数量", u"出库金额"},     {7280, u"估价入库数量", u"估价入库额"},
      {8650, u"盈亏数量", u"盈亏额"},       {9730, u"期末库存数量", u"期末库存金额"}};
  for (const auto& hd : heads) Text(c, hd.x, 5 * P + 80, QString::fromUtf16(hd.qty));
  Text(c, 240, 5 * P + 220, QStringLiteral("存货编码"));
  Text(c, 1300, 5 * P + 220, QStringLiteral("品名"));
  Text(c, 2100, 5 * P + 220, QStringLiteral("规格型号"));
  Text(c, 2940, 5 * P + 220, QStringLiteral("单位"));
  // This rule between the two caption lines covers only the value columns. The code, name, spec
  // and unit cells therefore span both lines, which is why their captions sit at 5 * P + 220.
  c.drawLine(kValueLeft, 6 * P, kRight, 6 * P);
  Verticals(c, 6 * P, 7 * P);
  for (const auto& hd : heads) Text(c, hd.x, 6 * P + 80, QString::fromUtf16(hd.amount));
  c.drawLine(kLeft, 7 * P, kRight, 7 * P);
}

void Footer(common::PageCanvas& c, double y) {
  Text(c, 500, y, QStringLiteral("单位负责人："));
  Text(c, 8000, y, QStringLiteral(" 制表："));
}

// Prints one item from line L; returns the lines it took (1 or 2).
int Item(common::PageCanvas& c, const InventoryItemRecord& r, int L) {
  Verticals(c, L * P, (L + 1) * P);
  double y = L * P + 80;
  Text(c, 240, y, r.itemCode.trimmed());
  // The name is cut to 5 characters and the unit to 2, to fit their cells.
  Text(c, 1010, y, r.itemName.trimmed().left(5));
  // Every character of the item's size (规格), inside its column up to the
  // unit's rule.
  c.moveTo(1990, y);
  // The spec is squeezed into 920 units, the distance from its start to the unit column's rule at
  // 2910.
  common::PrintSqueezed(c, r.specification, 2910 - 1990);
  Text(c, 2940, y, r.unit.trimmed().left(2));
  // The opening and closing quantities are printed without a zero test, unlike the other quantity
  // cells.
  Text(c, 3300, y, Qty(r.openingQty + r.openingEstimatedQty, 11));
  const double receipts = r.purchaseQty - r.purchaseReturnQty + r.productQty;
  if (receipts != 0) Text(c, 4600, y, Qty(receipts, 11));
  const double issues = r.salesQty - r.salesReturnQty + r.issueQty - r.issueReturnQty;
  if (issues != 0) Text(c, 5900, y, Qty(issues, 11));
  if (r.estimatedQty != 0) Text(c, 7200, y, Qty(r.estimatedQty, 10));
  if (r.stocktakeQty != 0) Text(c, 8400, y, Qty(r.stocktakeQty, 10));
  Text(c, 9600, y, Qty(r.closingQty + r.estimatedQty + r.openingEstimatedQty, 11));
  ++L;
  Verticals(c, L * P, (L + 1) * P);
  y = L * P + 80;
  bool amounts = false;
  // Prints one amount cell on the amount line and records that the line is used. `round` chooses
  // whether zero is tested after Round4 or on the raw value.
  auto amount = [&](double x, double v, int w, bool round) {
    if (round ? Round4(v) == 0 : v == 0) return;
    Text(c, x, y, Amount(v, w));
    amounts = true;
  };
  amount(3300, r.openingEstimatedAmount + r.openingAmount, 14, true);
  amount(4600, r.purchaseAmount - r.purchaseReturnAmount + r.productAmount, 14, true);
  amount(5900, r.salesCost - r.salesReturnCost + r.issueCost - r.issueReturnCost, 14, true);
  amount(7200, r.estimatedAmount, 13, false);
  amount(8400, r.stocktakeAmount, 13, false);
  amount(9600, r.closingAmount + r.estimatedAmount + r.openingEstimatedAmount, 14, true);
  if (amounts) {
    c.drawLine(kValueLeft, L * P, kRight, L * P);
    ++L;
  }
  c.drawLine(kLeft, L * P, kRight, L * P);
  return amounts ? 2 : 1;
}

}  // namespace

void PrintDetailTable(common::PageCanvas& c, const DetailHead& head, const std::vector<InventoryItemRecord>& items,
                      const InventoryItemRecord& t) {
  int page = 1;
  Head(c, head, page);
  int L = 7;
  const int n = static_cast<int>(items.size());
  // The rest from line L fits: at most two lines an item, the totals band
  // and the footer line above the printable bottom.
  auto restFits = [&](int from, int L0) {
    const int lines = 2 * (n - from);
    return (L0 + lines + 1) * P + 260 + c.lineHeight() <= common::kPrintableBottom;
  };
  for (int k = 0; k < n; ++k) {
    L += Item(c, items[static_cast<size_t>(k)], L);
    const int left = n - k - 1;
    // No break can follow the last item (left is 0 then), so the totals band always shares a page
    // with at least one item. With one or two items left, only the fit test applies.
    if ((left >= 2 && L >= kBreakLine) || (left >= 1 && left <= 2 && !restFits(k + 1, L))) {
      Footer(c, L * P + 180);
      c.newPage();
      Head(c, head, ++page);
      L = 7;
    }
  }
  // The totals band is 100 units taller than a line.
  Verticals(c, L * P, (L + 1) * P + 100);
  const double y = L * P + 180;
  Text(c, 440, y, QStringLiteral("合计"));
  // A zero total is left blank, except the closing total, which is printed with `always` true.
  auto total = [&](double x, double v, int w, bool always) {
    if (always || v != 0) Text(c, x, y, Plain(v, w));
  };
  total(3300, t.openingEstimatedAmount + t.openingAmount, 14, false);
  total(4600, t.purchaseAmount - t.purchaseReturnAmount + t.productAmount, 14, false);
  total(5900, t.salesCost - t.salesReturnCost + t.issueCost - t.issueReturnCost, 14, false);
  total(7200, t.estimatedAmount, 13, false);
  total(8400, t.stocktakeAmount, 13, false);
  total(9600, t.closingAmount + t.estimatedAmount + t.openingEstimatedAmount, 14, true);
  c.drawLine(kLeft, (L + 1) * P + 100, kRight, (L + 1) * P + 100);
  Footer(c, (L + 1) * P + 260);
  // The page is ended before the document so that the last page is emitted.
  c.newPage();
  c.endDocument();
}

}  // namespace vz::inventory
