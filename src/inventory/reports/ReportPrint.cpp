/*
 * Lays out the three inventory printouts on a PageCanvas by absolute coordinates. Each print
 * function begins a document and prints a page head from a shared helper. It then places body rows
 * at a fixed pitch and reprints the head on a new page when the next row would cross the printable
 * bottom. Column rules, value positions and field widths are parallel constant arrays per report,
 * so moving a column means changing its rule, its x and its width together. The item ledger also
 * prints a subtotal each time the rows' stock month changes and carries its balance across page
 * turns.
 */
#include "inventory/reports/ReportPrint.h"

#include "common/Amounts.h"
#include "common/Numbers.h"
#include "common/PageCanvas.h"
#include "common/PrintText.h"

#include <array>

namespace vz::inventory {

using common::AmountInWidth;
using common::DrawVerticals;
using common::PageCanvas;
using common::PrintAt;
using common::PlainAmountInWidth;
using common::PlainNumberText;
using common::RightAlign;

namespace {

void YearMonth(PageCanvas& c, double x, double y, const ReportHead& head) {
  common::PrintYearMonth(c, x, y, head.year, head.month);
}

QString Plain(double x, int width) { return RightAlign(PlainNumberText(x), width); }
// A sum of quantities in the quantity's own form (rounded to four decimals),
// so that the error a sum of Doubles gathers never prints.
QString SumQty(double x, int width) { return common::QuantityInWidth(x, width); }
// The last two characters of the number after its sign place: " 3", "12".
QString TwoPlace(int n) { return common::SignPlaceText(n).right(2); }

// ---- category summary ------------------------------------------------------

constexpr double kCategoryPitch = 360;
// Ten rules bound nine columns. Row i spans (i + 5) * 360 to (i + 6) * 360, so the first row
// starts at 2160, right under the head band.
constexpr std::array<double, 10> kCategoryRules{200, 1300, 2550, 3800, 5050, 6300, 7320, 8480, 9650, 10900};

void CategoryPageHead(PageCanvas& c, const ReportHead& head) {
  const double p = kCategoryPitch;
  // The head fills the page down to 6 * pitch, where the first body row begins.
  common::PrintTitle(c, 4000, 2 * p, QStringLiteral("存货分类进销存明细表"));
  PrintAt(c, 260, 4 * p + 80, head.companyName.trimmed());
  YearMonth(c, 5000, 4 * p + 80, head);
  PrintAt(c, 9800, 4 * p + 80, QStringLiteral("单位：元"));
  c.drawLine(200, 5 * p - 80, 10900, 5 * p - 80);
  DrawVerticals(c, kCategoryRules, 5 * p - 80, 6 * p);
  static const std::array<std::pair<double, const char16_t*>, 9> kHeads{{{380, u"存货类别"},
                                                                        {1500, u"期初结存额"},
                                                                        {2750, u"本期入库额"},
                                                                        {4000, u"发出成本额"},
                                                                        {5250, u"发出结算额"},
                                                                        {6460, u"进销差额"},
                                                                        {7440, u"盘存盈亏额"},
                                                                        {8610, u"估价入库额"},
                                                                        {9840, u"期末结存额"}}};
  for (const auto& [x, text] : kHeads) PrintAt(c, x, 5 * p + 120, QString::fromUtf16(text));
  c.drawLine(200, 6 * p, 10900, 6 * p);
}

// The eight amounts of a row or the totals: columns 2 .. 9.
std::array<double, 8> CategoryValues(const CategorySummaryRow& r) {
  // The opening column joins the plain and estimated opening amounts; the difference and the
  // closing come from the row's own methods.
  return {r.opening + r.openingEstimated, r.receipts, r.issueCost, r.issueAmount,
          r.difference(), r.stocktake, r.estimated, r.closing()};
}
// Index k of the values, x positions and widths refers to the same column, columns 2 .. 9 of the
// head.
constexpr std::array<double, 8> kCategoryValueX{1330, 2580, 3830, 5080, 6330, 7350, 8510, 9680};
constexpr std::array<int, 8> kCategoryWidths{11, 11, 11, 11, 9, 10, 10, 11};

// ---- sales and issue summaries -----------------------------------------------

constexpr double kSalesPitch = 400;
// Eight rules bound the label column and six value columns. Row i spans (i + 5) * 400 to (i + 6) *
// 400, so the first row starts at 2400 under the head band.
constexpr std::array<double, 8> kSalesRules{600, 2200, 3650, 5100, 6450, 7900, 9350, 10800};
constexpr std::array<double, 6> kSalesValueX{2210, 3660, 5140, 6460, 7910, 9360};
constexpr std::array<int, 6> kSalesWidths{14, 14, 13, 14, 14, 14};

void SalesPageHead(PageCanvas& c, const QString& title, const QString& firstHead, const ReportHead& head) {
  const double p = kSalesPitch;
  common::PrintTitle(c, 4360, 2 * p, title);
  PrintAt(c, 680, 4 * p, head.companyName.trimmed());
  YearMonth(c, 4900, 4 * p, head);
  PrintAt(c, 9900, 4 * p, QStringLiteral("单位：元"));
  c.drawLine(600, 4 * p + 200, 10800, 4 * p + 200);
  DrawVerticals(c, kSalesRules, 4 * p + 200, 6 * p);
  static const std::array<std::pair<double, const char16_t*>, 6> kHeads{{{2400, u"本月结算金额"},
                                                                        {3850, u"本月出库成本"},
                                                                        {5150, u"本月毛利或价差"},
                                                                        {6650, u"累计结算金额"},
                                                                        {8100, u"累计出库成本"},
                                                                        {9420, u"累计毛利或价差"}}};
  // The label column's head comes from the caller, so one page head serves both the sales and the
  // issue summary.
  PrintAt(c, 1100, 5 * p + 100, firstHead);
  for (const auto& [x, text] : kHeads) PrintAt(c, x, 5 * p + 100, QString::fromUtf16(text));
  c.drawLine(600, 6 * p, 10800, 6 * p);
}

std::array<double, 6> SalesValues(const SalesSummaryRow& r) {
  // The order matches the six head texts: the month's amount, cost and difference, then the three
  // year-to-date figures.
  return {r.monthAmount, r.monthCost, r.monthDifference(), r.yearAmount, r.yearCost, r.yearDifference()};
}

// ---- item ledger ----------------------------------------------------------------

constexpr std::array<double, 12> kLedgerRules{900, 1200, 1500, 2200, 3000, 4000, 5300, 6200, 7200, 8500, 9500, 10800};

// titleY lets the first page put the title at 2 * pitch and later pages at one pitch. The rest of
// the head stays at fixed heights: the column band ends at 2223, and below it a ruled band runs to
// 2565 for the opening or brought-forward row.
void LedgerPageHead(PageCanvas& c, const ItemLedger& l, const ReportHead& head, double titleY) {
  common::PrintTitle(c, 4900, titleY, QStringLiteral("存货明细账"));
  PrintAt(c, 940, 1035, head.companyName.trimmed());
  PrintAt(c, 940, 1270, QStringLiteral("存货编码:") + l.itemCode.trimmed());
  PrintAt(c, 940, 1505,
         QStringLiteral("品    名:") + l.item.itemName.left(6) + QStringLiteral(" 规格型号:") + l.item.specification);
  c.moveTo(7000, 1505);
  c.printNumber(head.year);
  c.printText(QStringLiteral("年"));
  PrintAt(c, 8430, 1505, QStringLiteral("单位：元、") + l.item.unit.left(2));
  PrintAt(c, 10020, 1505, QStringLiteral("第    页"));
  c.endLine();
  c.drawLine(900, 1730, 10800, 1730);
  DrawVerticals(c, kLedgerRules, 1730, 2223);
  static const std::array<std::pair<double, const char16_t*>, 11> kHeads{
      {{940, u"月"}, {1240, u"日"}, {1540, u"单据号"}, {2340, u"摘  要"}, {3150, u"入库数量"}, {4250, u"入库金额"},
       {5580, u"单价"}, {6350, u"出库数量"}, {7450, u"出库金额"}, {8650, u"结存数量"}, {9800, u"结存金额"}}};
  for (const auto& [x, text] : kHeads) PrintAt(c, x, 1870, QString::fromUtf16(text));
  c.drawLine(900, 2223, 10800, 2223);
  DrawVerticals(c, kLedgerRules, 2223, 2565);
}

double LedgerLineTop(int n) { return (n + 8) * kLedgerPitch; }

void LedgerBalance(PageCanvas& c, double y, double qty, double amount) {
  // The subtotal, carried-over and brought-forward lines all share this, so they show the balance
  // in one form.
  PrintAt(c, 8540, y, Plain(common::Round3(qty), 9));
  PrintAt(c, 9510, y, AmountInWidth(amount, 13));
}

}  // namespace

void PrintCategorySummary(PageCanvas& c, const CategorySummary& s, const ReportHead& head) {
  const double p = kCategoryPitch;
  c.beginDocument();
  CategoryPageHead(c, head);
  int i = 1;  // the row's place on the sheet
  for (const CategorySummaryRow& r : s.rows) {
    // A row goes to a new sheet when its bottom edge, (i + 6) * pitch, would pass the printable
    // bottom; i then restarts at 1 under the reprinted head.
    if ((i + 6) * p > common::kPrintableBottom) {
      c.newPage();
      CategoryPageHead(c, head);
      i = 1;
    }
    DrawVerticals(c, kCategoryRules, (i + 5) * p, (i + 6) * p);
    const double y = (i + 5) * p + 130;
    PrintAt(c, 230, y, r.name.left(6));
    const auto values = CategoryValues(r);
    for (size_t k = 0; k < values.size(); ++k) {
      // Opening and closing always print, while the other columns stay blank for a zero amount.
      const bool always = k == 0 || k == 7;
      if (!always && values[k] == 0) continue;
      PrintAt(c, kCategoryValueX[k], y, PlainAmountInWidth(values[k], kCategoryWidths[k]));
    }
    c.drawLine(200, (i + 6) * p, 10900, (i + 6) * p);
    ++i;
  }
  // The total band is 100 taller than a row, and the signature line sits 330 below it, so both the
  // band and one text line must fit before the page is kept.
  if ((i + 6) * p + 330 + c.lineHeight() > common::kPrintableBottom) {
    c.newPage();
    CategoryPageHead(c, head);
    i = 1;
  }
  const int k = i;
  DrawVerticals(c, kCategoryRules, (k + 5) * p, (k + 6) * p + 100);
  const double y = (k + 5) * p + 230;
  PrintAt(c, 430, y, QStringLiteral("合  计"));
  const auto totals = CategoryValues(s.total);
  // The totals print every column, zeros included.
  for (size_t j = 0; j < totals.size(); ++j)
    PrintAt(c, kCategoryValueX[j], y, PlainAmountInWidth(totals[j], kCategoryWidths[j]));
  c.drawLine(200, (k + 6) * p + 100, 10900, (k + 6) * p + 100);
  PrintAt(c, 500, (k + 6) * p + 330, QStringLiteral("单位负责人："));
  PrintAt(c, 8000, (k + 6) * p + 330, QStringLiteral(" 制表："));
  c.newPage();
  c.endDocument();
}

void PrintSalesSummary(PageCanvas& c, const SalesSummary& s, const QString& title, const QString& firstHead,
                       const ReportHead& head) {
  const double p = kSalesPitch;
  c.beginDocument();
  SalesPageHead(c, title, firstHead, head);
  int i = 1;
  for (const SalesSummaryRow& r : s.rows) {
    if ((i + 6) * p > common::kPrintableBottom) {
      c.newPage();
      SalesPageHead(c, title, firstHead, head);
      i = 1;
    }
    DrawVerticals(c, kSalesRules, (i + 5) * p, (i + 6) * p);
    const double y = (i + 5) * p + 200;
    PrintAt(c, 640, y, r.label.left(8));
    const auto values = SalesValues(r);
    for (size_t k = 0; k < values.size(); ++k)
      if (values[k] != 0) PrintAt(c, kSalesValueX[k], y, AmountInWidth(values[k], kSalesWidths[k]));
    c.drawLine(600, (i + 6) * p, 10800, (i + 6) * p);
    ++i;
  }
  // Only the taller total band has to fit here, since this summary has no signature line.
  if ((i + 6) * p + 100 > common::kPrintableBottom) {
    c.newPage();
    SalesPageHead(c, title, firstHead, head);
    i = 1;
  }
  const int k = i;
  DrawVerticals(c, kSalesRules, (k + 5) * p, (k + 6) * p + 100);
  const double y = (k + 5) * p + 300;
  PrintAt(c, 900, y, QStringLiteral("合 计"));
  // A yearly summary prints only the label in its total band, because BuildYearSummary fills no
  // total.
  if (!s.yearly) {
    const auto totals = SalesValues(s.total);
    for (size_t j = 0; j < totals.size(); ++j) PrintAt(c, kSalesValueX[j], y, AmountInWidth(totals[j], kSalesWidths[j]));
  }
  c.drawLine(600, (k + 6) * p + 100, 10800, (k + 6) * p + 100);
  c.newPage();
  c.endDocument();
}

void PrintItemLedger(PageCanvas& c, const ItemLedger& l, const ReportHead& head) {
  const double p = kLedgerPitch;
  c.beginDocument();
  LedgerPageHead(c, l, head, 2 * p);
  // The opening row sits in the band between 2223 and 2565 and is labelled with the report month.
  PrintAt(c, 940, 2340, TwoPlace(head.month));
  PrintAt(c, 2260, 2340, QStringLiteral("期初结存"));
  // The price is the opening amount over the quantity. It prints only when HasBalancePrice accepts
  // the quantity, so a near-zero residue is never divided by.
  if (HasBalancePrice(l.openingQty))
    PrintAt(c, 5310, 2340, RightAlign(common::BalancePriceText(l.openingAmount / l.openingQty), 9));
  PrintAt(c, 8540, 2340, SumQty(l.openingQty, 9));
  PrintAt(c, 9510, 2340, AmountInWidth(l.openingAmount, 13));
  c.drawLine(900, 2565, 10800, 2565);

  const int rows = static_cast<int>(l.rows.size());
  int n = 1;
  // These sums cover only the current stock month and are reset at each of its subtotals.
  double inQty = 0, inAmount = 0, outQty = 0, outAmount = 0;
  for (int i = 0; i < rows; ++i) {
    const ItemLedgerRow& r = l.rows[static_cast<size_t>(i)];
    DrawVerticals(c, kLedgerRules, LedgerLineTop(n), LedgerLineTop(n + 1));
    double y = LedgerLineTop(n) + 80;
    PrintAt(c, 940, y, TwoPlace(r.documentMonth));
    PrintAt(c, 1240, y, TwoPlace(r.day));
    PrintAt(c, 1540, y, r.documentNumber);
    PrintAt(c, 2240, y, r.summary.left(4));
    if (r.inQty != 0) PrintAt(c, 3010, y, Plain(r.inQty, 10));
    if (r.inAmount != 0) PrintAt(c, 4010, y, AmountInWidth(r.inAmount, 13));
    // The price column always prints: the receipt price when it is nonzero, otherwise the issue
    // unit cost.
    PrintAt(c, 5310, y, RightAlign(common::LedgerPriceText(r.inUnitPrice != 0 ? r.inUnitPrice : r.outUnitCost), 9));
    if (r.outQty != 0) PrintAt(c, 6210, y, Plain(r.outQty, 10));
    if (r.outAmount != 0) PrintAt(c, 7210, y, AmountInWidth(r.outAmount, 13));
    c.drawLine(900, LedgerLineTop(n + 1), 10800, LedgerLineTop(n + 1));
    ++n;
    inQty += r.inQty;
    inAmount += r.inAmount;
    outQty += r.outQty;
    outAmount += r.outAmount;

    // Rows group by fileMonth, so a continuous ledger gets a 本月合计 line each time the source month
    // changes and one after the last row. For example, rows from months 3, 3, 4 get subtotals
    // after the second and the third row.
    const bool monthEnds = i + 1 == rows || l.rows[static_cast<size_t>(i + 1)].fileMonth != r.fileMonth;
    if (monthEnds) {
      DrawVerticals(c, kLedgerRules, LedgerLineTop(n), LedgerLineTop(n + 1));
      y = LedgerLineTop(n) + 80;
      PrintAt(c, 2240, y, QStringLiteral("本月合计"));
      PrintAt(c, 3010, y, SumQty(inQty, 10));
      PrintAt(c, 4010, y, AmountInWidth(inAmount, 13));
      // The subtotal's price is the balance after the month's last row, amount over quantity.
      if (HasBalancePrice(r.balanceQty))
        PrintAt(c, 5310, y, RightAlign(common::BalancePriceText(r.balanceAmount / r.balanceQty), 9));
      PrintAt(c, 6210, y, SumQty(outQty, 10));
      PrintAt(c, 7210, y, AmountInWidth(outAmount, 13));
      LedgerBalance(c, y, r.balanceQty, r.balanceAmount);
      c.endLine();
      c.drawLine(900, LedgerLineTop(n + 1), 10800, LedgerLineTop(n + 1));
      inQty = inAmount = outQty = outAmount = 0;
      ++n;
    }

    // Page turn: at least two rows still to come (1-based: r + 1 < N).
    if (i + 2 < rows && n >= kLedgerPageLines) {
      // The check follows any subtotal, so n already counts that line. With 10 rows a turn can
      // come after index 7, leaving rows 8 and 9, but never after index 8, so a lone last row
      // stays on the current page.
      DrawVerticals(c, kLedgerRules, LedgerLineTop(n), LedgerLineTop(n + 1));
      y = LedgerLineTop(n) + 80;
      PrintAt(c, 2280, y, QStringLiteral("过次页"));
      LedgerBalance(c, y, r.balanceQty, r.balanceAmount);
      c.endLine();
      c.drawLine(900, LedgerLineTop(n + 1), 10800, LedgerLineTop(n + 1));
      c.newPage();
      // Later pages put the title one pitch higher. The brought-forward row repeats the balance in
      // the opening row's place at 2340.
      LedgerPageHead(c, l, head, p);
      PrintAt(c, 940, 2340, TwoPlace(head.month));
      PrintAt(c, 1240, 2340, QStringLiteral("1"));
      PrintAt(c, 2280, 2340, QStringLiteral("承前页"));
      LedgerBalance(c, 2340, r.balanceQty, r.balanceAmount);
      c.drawLine(900, 2565, 10800, 2565);
      // Body lines restart at 1, which LedgerLineTop places just under the brought-forward row.
      n = 1;
    }
  }

  DrawVerticals(c, kLedgerRules, LedgerLineTop(n), LedgerLineTop(n + 1));
  const double y = LedgerLineTop(n) + 80;
  // The 累  计 line uses the ledger's stored totals, not the running sums, which were reset at the
  // last subtotal.
  PrintAt(c, 2350, y, QStringLiteral("累  计"));
  PrintAt(c, 3010, y, SumQty(l.totalInQty, 10));
  PrintAt(c, 4010, y, AmountInWidth(l.totalInAmount, 13));
  PrintAt(c, 6210, y, SumQty(l.totalOutQty, 10));
  PrintAt(c, 7210, y, AmountInWidth(l.totalOutAmount, 13));
  c.endLine();
  c.drawLine(900, LedgerLineTop(n + 1), 10800, LedgerLineTop(n + 1));
  c.newPage();
  c.endDocument();
}

}  // namespace vz::inventory
