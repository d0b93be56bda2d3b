/*
 * Prints a DetailList on a PageCanvas in one of eight table layouts chosen by DetailLayout.
 * LayoutOf builds each layout once, as a function-local static made of frame values, head texts
 * and per-cell lambdas that turn a row or the whole list into text. PrintDetailList draws the
 * frame that all layouts share, then calls PrintCells once per row and once for the totals line.
 * Changing a printed column is therefore a change to one table in LayoutOf. ReceiptLayout maps
 * receipt list codes to layouts.
 */
#include "inventory/reports/DetailPrint.h"

#include "common/Amounts.h"
#include "common/DashRule.h"
#include "common/Numbers.h"
#include "common/PageCanvas.h"
#include "common/PrintText.h"

#include <functional>
#include <vector>

namespace vz::inventory {

using common::AmountInWidth;
using common::PageCanvas;
using common::RightAlign;
using common::RoundCents;

namespace {

// A cell of a line: its tab column and its text ("" leaves it blank).
template <class T>
struct Cell {
  // fitCells defaults to 0, so most cells print their text unchanged. The brace lists in LayoutOf
  // use this constructor to turn plain functions such as Date and Name into std::function.
  Cell(int column, std::function<QString(const T&)> text, int fitCells = 0)
      : column(column), text(std::move(text)), fitCells(fitCells) {}
  int column;
  std::function<QString(const T&)> text;
  // When not 0: the text keeps every character inside this many cells,
  // without inner blanks or smaller where it must (PrintSqueezed).
  int fitCells;
};
using RowCell = Cell<DetailListRow>;
using TotalCell = Cell<DetailList>;

// Layout has no constructor, and every table in LayoutOf fills it by aggregate initialization in
// field order. Reordering or inserting a field therefore shifts every layout's values.
struct Layout {
  // This is an absolute x for setX, used only for the bold title; the column fields below are tab
  // columns for tabTo.
  double titleX;
  bool receiptHead;  // a blank line, then company, year and month, unit on one line
  // On sales and issue heads, companyColumn also places the entry text on the line under the
  // company name.
  int companyColumn, yearMonthColumn, unitColumn;
  int ruleFrom, ruleTo;  // tab columns of the dash rules
  // Each pair is a tab column and a UTF-16 literal. An empty secondHeads prints no second head
  // line; only the two sales layouts fill it.
  std::vector<std::pair<int, const char16_t*>> heads, secondHeads;
  std::vector<RowCell> body;
  bool blankLastEnds;    // a blank last cell: one blank printed after the cell before
  std::vector<TotalCell> totals;
};

// Quantities in the quantity's form (rounded to four decimals): the merged
// rows of the sales summary hold sums of Doubles.
QString Qty(double x, int width) { return common::QuantityInWidth(x, width); }
QString Money(double x, int width) { return AmountInWidth(x, width); }
QString Fixed2(double x, int width) { return RightAlign(common::FixedText(x, 2, false), width); }
// Formats a unit price in 10 cells. It is used for selling prices and for unit costs.
QString Unit(double x) { return common::DetailUnitText(x, 10); }
// Month and day without padding: month 3, day 7 prints "3.7".
QString Date(const DetailListRow& r) { return QString::number(r.month) + u'.' + QString::number(r.day); }
// Prints only the first five of the stored name's characters.
QString Name(const DetailListRow& r) { return r.itemName.left(5); }
QString SpecChars(const DetailListRow& r, int n) { return r.specification.left(n).trimmed(); }
QString Unit2(const DetailListRow& r) { return r.unit.left(2); }
// Tests for exact zero. A blank result makes PrintCells skip the cell entirely, including its tab.
QString Blank0(double x, const std::function<QString(double)>& form) { return x == 0 ? QString() : form(x); }

// Goods and Cost are unrounded products. Row cells apply RoundCents before printing, while the
// totals line prints the list's own totals rather than a sum of the printed cells.
double Goods(const DetailListRow& r) { return r.unitPrice * r.quantity; }
double Cost(const DetailListRow& r) { return r.quantity * r.unitCost; }

// The statics are built on the first call. label and m13 are copied into the stored std::function
// objects, so the layouts stay valid after this call returns.
const Layout& LayoutOf(DetailLayout which) {
  // The leading blanks are part of the label and move 合计 to the right of its tab column.
  static const QString kReceiptTotal = QStringLiteral("      合计");
  static const QString kListTotal = QStringLiteral("          合计");
  auto label = [](const QString& text) { return [text](const DetailList&) { return text; }; };
  auto m13 = [](double x) { return Money(x, 13); };
  // Frame values: title at x 4600, receipt head, company at tab 5, year and month at 58, unit at
  // 108, rules from 5 to 120. Example row: quantity 3 at price 1.333 gives goods 3.999, printed as
  // 4.00; with extra 1 the purchase price is 5.00. VAT is the last cell and is blank when zero,
  // which is why blankLastEnds is true here.
  static const Layout kPurchases{
      4600, true, 5, 58, 108, 5, 120,
      {{5, u"日期"}, {12, u"单据号"}, {19, u"存货编码"}, {28, u"   品名"}, {39, u"规格型号"}, {48, u"   入库数量"},
       {62, u"   单价  "}, {72, u"      货款 "}, {85, u"  其它费用"}, {98, u"   进货价款"}, {112, u"进项增值税"}},
      {},
      {{5, Date}, {12, [](const DetailListRow& r) { return r.documentNumber; }},
       {19, [](const DetailListRow& r) { return r.itemCode; }}, {28, Name},
       {39, [](const DetailListRow& r) { return r.specification; }, 8},
       {48, [](const DetailListRow& r) { return Qty(r.quantity, 9); }}, {58, Unit2},
       {62, [](const DetailListRow& r) { return Unit(r.unitPrice); }},
       {72, [m13](const DetailListRow& r) { return Goods(r) == 0 ? QString() : m13(RoundCents(Goods(r))); }},
       {85, [m13](const DetailListRow& r) { return Blank0(r.extraAmount, m13); }},
       {98, [](const DetailListRow& r) { return Money(RoundCents(Goods(r)) + r.extraAmount, 14); }},
       {112, [](const DetailListRow& r) { return Blank0(r.vatAmount, [](double x) { return Fixed2(x, 10); }); }}},
      true,
      {{7, label(kReceiptTotal)},
       {72, [m13](const DetailList& l) { return Blank0(l.totalGoodsOrVat, m13); }},
       {85, [m13](const DetailList& l) { return Blank0(l.totalCostOrExtra, m13); }},
       {98, [](const DetailList& l) { return Money(l.totalGoodsOrVat + l.totalCostOrExtra, 14); }},
       {112, [](const DetailList& l) { return Blank0(l.totalReceiptVat, [](double x) { return Fixed2(x, 10); }); }}}};
  // Same as purchases but without a VAT column. The specification is squeezed into 10 cells, and
  // the total price uses width 15.
  static const Layout kProducts{
      4600, true, 5, 58, 108, 5, 120,
      {{5, u"日期"}, {12, u"单据号"}, {20, u"存货编码"}, {30, u"  品名"}, {41, u"规格型号"}, {54, u"入库数量"},
       {67, u"   单价"}, {78, u"      货款"}, {96, u"其它费用"}, {106, u"     总价款"}},
      {},
      {{5, Date}, {12, [](const DetailListRow& r) { return r.documentNumber; }},
       {20, [](const DetailListRow& r) { return r.itemCode; }}, {30, Name},
       {41, [](const DetailListRow& r) { return r.specification; }, 10},
       {52, [](const DetailListRow& r) { return Qty(r.quantity, 9); }}, {62, Unit2},
       {67, [](const DetailListRow& r) { return Unit(r.unitPrice); }},
       {78, [m13](const DetailListRow& r) { return Goods(r) == 0 ? QString() : m13(RoundCents(Goods(r))); }},
       {92, [m13](const DetailListRow& r) { return Blank0(r.extraAmount, m13); }},
       {106, [](const DetailListRow& r) { return Money(RoundCents(Goods(r)) + r.extraAmount, 15); }}},
      false,
      {{7, label(kReceiptTotal)},
       {78, [m13](const DetailList& l) { return Blank0(l.totalGoodsOrVat, m13); }},
       {92, [m13](const DetailList& l) { return Blank0(l.totalCostOrExtra, m13); }},
       {106, [](const DetailList& l) { return Money(l.totalGoodsOrVat + l.totalCostOrExtra, 15); }}}};
  // Shared by receipt codes 2 and 6. The specification is its first 12 characters trimmed, not
  // squeezed. The total amount prints even when it is 0.
  static const Layout kEstimates{
      3600, true, 7, 47, 84, 7, 94,
      {{7, u"日期"}, {15, u"单据号"}, {23, u"存货编码"}, {32, u"  品名"}, {43, u"规格型号"}, {58, u"  数 量"},
       {71, u"  单 价"}, {82, u"    金 额"}},
      {},
      {{7, Date}, {15, [](const DetailListRow& r) { return r.documentNumber; }},
       {23, [](const DetailListRow& r) { return r.itemCode; }}, {32, Name},
       {43, [](const DetailListRow& r) { return SpecChars(r, 12); }},
       {56, [](const DetailListRow& r) { return Qty(r.quantity, 9); }}, {66, Unit2},
       {71, [](const DetailListRow& r) { return Unit(r.unitPrice); }},
       {82, [m13](const DetailListRow& r) { return Goods(r) == 0 ? QString() : m13(RoundCents(Goods(r))); }}},
      false,
      {{11, label(kReceiptTotal)}, {82, [m13](const DetailList& l) { return m13(l.totalAmount); }}}};
  // The date cell formats the day through SignPlaceText instead of a plain number. The last column
  // shows the row's unitCost under 库存单价.
  static const Layout kStocktake{
      4000, true, 8, 52, 94, 7, 106,
      {{8, u"日期"}, {15, u"单据号"}, {23, u"存货编码"}, {32, u"  品名"}, {43, u"规格型号"}, {58, u"盈亏(-)数量"},
       {71, u"   单价"}, {82, u" 盈亏(-)金额"}, {96, u" 库存单价"}},
      {},
      {{8, [](const DetailListRow& r) { return QString::number(r.month) + u'.' + common::SignPlaceText(r.day); }},
       {15, [](const DetailListRow& r) { return r.documentNumber; }},
       {23, [](const DetailListRow& r) { return r.itemCode; }}, {32, Name},
       {43, [](const DetailListRow& r) { return SpecChars(r, 12); }},
       {56, [](const DetailListRow& r) { return Qty(r.quantity, 9); }}, {66, Unit2},
       {71, [](const DetailListRow& r) { return Unit(r.unitPrice); }},
       {82, [m13](const DetailListRow& r) { return Goods(r) == 0 ? QString() : m13(RoundCents(Goods(r))); }},
       {96, [](const DetailListRow& r) { return Unit(r.unitCost); }}},
      false,
      {{11, label(kReceiptTotal)}, {82, [m13](const DetailList& l) { return m13(l.totalAmount); }}}};
  // This layout reads different fields from the others. The quantity column shows
  // itemStocktakeQty, the price column unitCost and the amount column itemStocktakeAmount, while
  // the row's own quantity goes to the last column under 盘存数量. Goods is not used.
  static const Layout kCount{
      4000, true, 7, 52, 94, 7, 106,
      {{7, u"日期"}, {15, u"单据号"}, {23, u"存货编码"}, {32, u"  品名"}, {43, u"规格型号"}, {58, u"盈亏(-)数量"},
       {71, u"   单价"}, {82, u"  盈亏(-)金额"}, {96, u"  盘存数量 "}},
      {},
      {{7, Date}, {15, [](const DetailListRow& r) { return r.documentNumber; }},
       {23, [](const DetailListRow& r) { return r.itemCode; }}, {32, Name},
       {43, [](const DetailListRow& r) { return SpecChars(r, 12); }},
       {56, [](const DetailListRow& r) { return Qty(r.itemStocktakeQty, 9); }}, {66, Unit2},
       {71, [](const DetailListRow& r) { return Unit(r.unitCost); }},
       {82, [m13](const DetailListRow& r) { return Blank0(r.itemStocktakeAmount, m13); }},
       {96, [](const DetailListRow& r) { return Qty(r.quantity, 10); }}},
      false,
      {{11, label(kReceiptTotal)}, {82, [m13](const DetailList& l) { return m13(l.totalAmount); }}}};
  // The price difference is the cent-rounded settlement minus the cent-rounded cost, and it prints
  // even when 0. Example: 10.00 minus 8.50 gives 1.50. The totals line computes totalAmount minus
  // totalCostOrExtra from the list instead.
  static const Layout kIssues{
      4880, false, 5, 58, 109, 5, 120,
      {{5, u"日期"}, {12, u"单据号"}, {20, u"存货编码"}, {30, u" 品名"}, {41, u"规格型号"}, {54, u"  数量"},
       {67, u" 结算单价"}, {78, u"    结算金额"}, {92, u"    出库成本"}, {109, u"    价 差"}},
      {},
      {{5, Date}, {12, [](const DetailListRow& r) { return r.documentNumber; }},
       {20, [](const DetailListRow& r) { return r.itemCode; }}, {30, Name},
       {41, [](const DetailListRow& r) { return r.specification; }, 10},
       {52, [](const DetailListRow& r) { return Qty(r.quantity, 9); }}, {62, Unit2},
       {67, [](const DetailListRow& r) { return Unit(r.unitPrice); }},
       {78, [m13](const DetailListRow& r) { return Goods(r) == 0 ? QString() : m13(RoundCents(Goods(r))); }},
       {92, [m13](const DetailListRow& r) { return Cost(r) == 0 ? QString() : m13(RoundCents(Cost(r))); }},
       {106, [](const DetailListRow& r) { return Money(RoundCents(Goods(r)) - RoundCents(Cost(r)), 15); }}},
      false,
      {{7, label(kListTotal)},
       {78, [m13](const DetailList& l) { return Blank0(l.totalAmount, m13); }},
       {92, [m13](const DetailList& l) { return Blank0(l.totalCostOrExtra, m13); }},
       {106, [](const DetailList& l) { return Money(l.totalAmount - l.totalCostOrExtra, 15); }}}};
  // The head and common cells are shared by Sales and SalesSummary, which differ only in the four
  // cells appended after them.
  static const auto salesHeads = std::vector<std::pair<int, const char16_t*>>{
      {5, u"日期"}, {12, u"单据号"}, {19, u"存货编码"}, {28, u"   品名"}, {39, u"规格型号"}, {48, u"   销售数量"},
      {62, u" 结算单价"}, {72, u"   结算金额"}, {85, u"   出库成本"}, {98, u"      价 差"}, {112, u"销项增值税"}};
  // Holds the eight cells both sales layouts print first. Unlike the receipt layouts, the unit
  // price here is blank when 0.
  static const auto salesCommon = std::vector<RowCell>{
      {5, Date}, {12, [](const DetailListRow& r) { return r.documentNumber; }},
      {19, [](const DetailListRow& r) { return r.itemCode; }}, {28, Name},
      {39, [](const DetailListRow& r) { return r.specification; }, 8},
      {48, [](const DetailListRow& r) { return Qty(r.quantity, 9); }}, {58, Unit2},
      {62, [](const DetailListRow& r) { return Blank0(r.unitPrice, Unit); }}};
  static const RowCell salesVat{112, [](const DetailListRow& r) { return Blank0(r.vatAmount, [](double x) { return Fixed2(x, 10); }); }};
  // In the sales lists, totalGoodsOrVat holds the output VAT, printed in the last column.
  static const auto salesTotals = std::vector<TotalCell>{
      {7, label(kListTotal)},
      {72, [m13](const DetailList& l) { return Blank0(l.totalAmount, m13); }},
      {85, [m13](const DetailList& l) { return Blank0(l.totalCostOrExtra, m13); }},
      {98, [](const DetailList& l) { return Money(l.totalAmount - l.totalCostOrExtra, 14); }},
      {112, [](const DetailList& l) { return Blank0(l.totalGoodsOrVat, [](double x) { return Fixed2(x, 10); }); }}};
  // [&] is needed to reach the local m13; the statics need no capture. The four cells are appended
  // after the common eight, so salesVat stays last for the blankLastEnds test.
  static const Layout kSales = [&] {
    Layout l{4880, false, 5, 58, 109, 5, 120, salesHeads, {{73, u"(含其他费用)"}}, salesCommon, true, salesTotals};
    auto settlement = [](const DetailListRow& r) { return RoundCents(Goods(r)) + r.extraAmount; };
    l.body.push_back({72, [m13](const DetailListRow& r) {
                        // The blank test uses the unrounded sum, but the printed value is
                        // cent-rounded goods plus extra.
                        return Goods(r) + r.extraAmount == 0 ? QString() : m13(RoundCents(Goods(r)) + r.extraAmount);
                      }});
    l.body.push_back({85, [m13](const DetailListRow& r) { return Cost(r) == 0 ? QString() : m13(RoundCents(Cost(r))); }});
    // Example: goods 12.004 rounds to 12.00; with extra 0.50 the settlement is 12.50, and a cost
    // of 9.00 gives a difference of 3.50.
    l.body.push_back({98, [settlement](const DetailListRow& r) { return Money(settlement(r) - RoundCents(Cost(r)), 14); }});
    l.body.push_back(salesVat);
    return l;
  }();
  // Merged summary rows carry a summed settlementAmount, so that amount is printed as stored
  // rather than rebuilt from price and quantity. Cost is still quantity × unitCost.
  static const Layout kSalesSummary = [&] {
    Layout l{4880, false, 5, 58, 109, 5, 120, salesHeads, {{73, u"(含其他费用)"}}, salesCommon, true, salesTotals};
    l.body.push_back({72, [m13](const DetailListRow& r) { return Blank0(r.settlementAmount, m13); }});
    l.body.push_back({85, [m13](const DetailListRow& r) { return Cost(r) == 0 ? QString() : m13(RoundCents(Cost(r))); }});
    l.body.push_back({98, [](const DetailListRow& r) { return Money(r.settlementAmount - RoundCents(Cost(r)), 14); }});
    l.body.push_back(salesVat);
    return l;
  }();
  switch (which) {
    case DetailLayout::Purchases: return kPurchases;
    case DetailLayout::Products: return kProducts;
    case DetailLayout::Estimates: return kEstimates;
    case DetailLayout::Stocktake: return kStocktake;
    case DetailLayout::CountGainLoss: return kCount;
    case DetailLayout::Issues: return kIssues;
    case DetailLayout::Sales: return kSales;
    case DetailLayout::SalesSummary: return kSalesSummary;
    case DetailLayout::None: break;
  }
  return kPurchases;  // not reached: None prints nothing
}

// last is overwritten by every cell, blank or not, so blankLastEnds looks only at the final cell.
// In a sales row with zero VAT, the final text is empty, and one blank is printed before the line
// ends.
template <class T>
void PrintCells(PageCanvas& c, const std::vector<Cell<T>>& cells, const T& value, bool blankLastEnds) {
  QString last;
  for (const Cell<T>& cell : cells) {
    last = cell.text(value);
    if (last.isEmpty()) continue;
    c.tabTo(cell.column);
    // The squeeze width is the cell count times the canvas cell width; for example, 8 cells of
    // width w give 8w.
    if (cell.fitCells > 0) common::PrintSqueezed(c, last, cell.fitCells * c.cellWidth());
    else c.printText(last);
  }
  if (blankLastEnds && last.isEmpty()) c.printText(QStringLiteral(" "));
  c.endLine();
}

}  // namespace

// Codes 2 and 6 both print with the estimate layout. Any other code, including 0, gives None.
DetailLayout ReceiptLayout(int listCode) {
  switch (listCode) {
    case 1: return DetailLayout::Purchases;
    case 2: case 6: return DetailLayout::Estimates;
    case 3: return DetailLayout::Products;
    case 4: return DetailLayout::Stocktake;
    case 5: return DetailLayout::CountGainLoss;
  }
  return DetailLayout::None;
}

// Every call begins and ends a document. With None, the job is a single new page with nothing
// printed on it.
void PrintDetailList(PageCanvas& c, DetailLayout which, const DetailList& list, const DetailPrintHead& head) {
  c.beginDocument();
  if (which == DetailLayout::None) {
    c.newPage();
    c.endDocument();
    return;
  }
  const Layout& l = LayoutOf(which);
  // These are the two blank lines above the title.
  c.printLine(QStringLiteral(" "));
  c.printLine(QStringLiteral(" "));
  // The bold size-16 font applies only to the title. Size 9, not bold, is set right after and
  // stays in effect to the end.
  c.setFontName(QStringLiteral("宋体"));
  c.setBold(true);
  c.setFontSize(16);
  c.setX(l.titleX);
  const bool sales = which == DetailLayout::Sales || which == DetailLayout::SalesSummary;
  // Receipt titles come from head.title with 明细表 appended; sales and issue titles are fixed.
  c.printLine(l.receiptHead ? head.title + QStringLiteral("明细表")
                            : (sales ? QStringLiteral("销售明细表") : QStringLiteral("领用明细表")));
  c.setBold(false);
  c.setFontSize(9);
  // Receipt heads print a blank line and then the company name on the year line. Other heads print
  // the company name on its own line and the entry text on the year line.
  if (l.receiptHead) {
    c.printLine(QStringLiteral(" "));
  } else {
    c.tabTo(l.companyColumn);
    c.printLine(head.companyName.trimmed());
  }
  c.tabTo(l.companyColumn);
  c.printText(l.receiptHead ? head.companyName.trimmed() : head.entryText.trimmed());
  c.tabTo(l.yearMonthColumn);
  c.printNumber(head.year);
  c.printText(QStringLiteral("年"));
  c.printNumber(head.month);
  c.printText(QStringLiteral("月"));
  // The day is printed only for the two sales layouts, and only when head.day is set.
  if (sales && head.day) {
    c.printNumber(*head.day);
    c.printText(QStringLiteral("日"));
  }
  c.tabTo(l.unitColumn);
  c.printLine(QStringLiteral("单位：元"));
  common::PrintDashRule(c, l.ruleFrom, l.ruleTo);
  // Both head vectors go through one loop; an empty vector adds no line.
  for (const auto* heads : {&l.heads, &l.secondHeads}) {
    if (heads->empty()) continue;
    for (const auto& [column, text] : *heads) {
      c.tabTo(column);
      c.printText(QString::fromUtf16(text));
    }
    c.endLine();
  }
  common::PrintDashRule(c, l.ruleFrom, l.ruleTo);
  for (const DetailListRow& r : list.rows) PrintCells(c, l.body, r, l.blankLastEnds);
  common::PrintDashRule(c, l.ruleFrom, l.ruleTo);
  // Totals pass false for blankLastEnds, so a blank last total adds no trailing blank.
  PrintCells(c, l.totals, list, false);
  c.newPage();
  c.endDocument();
}

}  // namespace vz::inventory
