/*
 * Draws the comparison tables, the unit summary and the management-item summary onto a PageCanvas
 * from tables already built, placing every item at fixed page coordinates. PrintComparisonTable
 * picks a title and its x position and prints the head. It then walks the rows with a line counter
 * that both places each row and triggers a page break with a repeated head. The totals row always
 * follows the last row on the same page. PrintItemSummary works the same way with its own pitch
 * and row limit, then ends with the totals line and a signature line. Each printer begins and ends
 * the canvas document itself.
 */
#include "ledger/queries/ComparisonPrint.h"

#include "common/Amounts.h"
#include "common/Numbers.h"
#include "common/PageCanvas.h"
#include "common/PrintText.h"
#include "store/MenuCodes.h"

namespace vz::ledger {

namespace {

using common::PageCanvas;

const QString kSong = QStringLiteral("宋体");

// The cells of the side mark "(借)" after an amount.
constexpr int kMarkCells = 4;

QString AmountIn(double x, int width) { return common::RightAlign(common::AmountText(x), width); }
QString Sided(double x, bool debit, int width) {
  return AmountIn(x, width) + (debit ? QStringLiteral("(借)") : QStringLiteral("(贷)"));
}
void TextAt(PageCanvas& c, double x, double y, const QString& text) {
  c.moveTo(x, y);
  c.printText(text);
}
// An amount in `width` characters at (x, y), and one with its side mark:
// one longer than its form narrowed into the form's cells, never over the
// next column.
void AmountAt(PageCanvas& c, double x, double y, double amount, int width) {
  common::PrintFigureAt(c, x, y, AmountIn(amount, width), width);
}
void SidedAt(PageCanvas& c, double x, double y, double amount, bool debit, int width) {
  // A sided amount gets its amount width plus kMarkCells, so in the comparison tables 16 + 4 = 20
  // cells.
  common::PrintFigureAt(c, x, y, Sided(amount, debit, width), width + kMarkCells);
}
// Prints in 16-point bold, then restores 9-point regular, so every text after a title (head and
// rows alike) prints at 9 points without setting it again; the font name stays as set.
void Title(PageCanvas& c, double x, double y, const QString& text) {
  c.setFontName(kSong);
  c.setBold(true);
  c.setFontSize(16);
  TextAt(c, x, y, text);
  c.setBold(false);
  c.setFontSize(9);
}
// " 2010 年 3 月" at x, y.
void Period(PageCanvas& c, double x, double y, const PrintHead& h, bool blankAfter = false) {
  c.moveTo(x, y);
  c.printNumber(h.year);
  c.printText(QStringLiteral("年"));
  c.printNumber(h.month);
  // `blankAfter` adds one blank after the month; only the item summary head asks for it.
  c.printText(blankAfter ? QStringLiteral("月 ") : QStringLiteral("月"));
}

// ---- comparison tables ----------------------------------------------------

constexpr double kRuleX[] = {600, 3400, 5400, 7000, 8600, 10600};

// The two layouts: ruled (pitch 350, break at 39) or all accounts (pitch 260, break at 54). Every
// y position on a page is a multiple of `p`, so the pitch alone scales the page.
struct TableLayout {
  bool allAccounts;
  double p;       // line pitch
  int rowsAPage;  // a page break follows this line counter
};

// Returns the title and sets `x`, its left edge, so that longer titles start further left. For 32
// and 33 the picked name's length decides: a 4-character name starts at 2400, a 5- or 6-character
// name at 2100, a longer one at 1750. Level-1 and any unlisted code take the general title at
// 2800.
QString TableTitle(int menuCode, const QString& pickedName, double& x) {
  const QString name = pickedName.trimmed();
  switch (menuCode) {
    case store::MenuLevel2Comparison:
    case store::MenuLevel3Comparison:
      x = name.size() < 5 ? 2400 : name.size() <= 6 ? 2100 : 1750;
      return name + QStringLiteral("分类账户本期发生额及余额对照表");
    case store::MenuUnitSummary:
      x = 3600;
      return QStringLiteral("应收应付管理单位汇总表");
    case store::MenuAllAccountsComparison:
      x = 2800;
      return QStringLiteral(" 全部账户本期发生额及余额对照表");
    default:
      x = 2800;
      return QStringLiteral("总分类账户本期发生额及余额对照表");
  }
}

// Everything of a page head after the title.
void TableHeadItems(PageCanvas& c, const TableLayout& l, const ComparisonTable& t, int menuCode,
                    const PrintHead& h, int page) {
  const double p = l.p;
  // Only the level-3 table names the general account, 200 units above the head line.
  if (menuCode == store::MenuLevel3Comparison)
    TextAt(c, 7800, 3 * p - 200, QStringLiteral("总账账户：") + t.generalCode + t.generalName);
  TextAt(c, 630, 3 * p, QStringLiteral("企业名称：") + h.companyName.trimmed());
  Period(c, 4800, 3 * p, h);
  TextAt(c, 8400, 3 * p, QStringLiteral("单位：元"));
  c.moveTo(9600, 3 * p);
  c.printText(QStringLiteral("第"));
  c.printNumber(page);
  c.printText(QStringLiteral("页"));
  c.drawLine(600, 4 * p - 100, 10600, 4 * p - 100);
  // The ruled layout draws vertical rules through the column-head row, from 4p - 100 to 5p; the
  // all-accounts layout keeps only horizontal rules.
  if (!l.allAccounts)
    for (double x : kRuleX) c.drawLine(x, 4 * p - 100, x, 5 * p);
  const double y = 5 * p - 240;
  TextAt(c, 670, y, QStringLiteral("  账户编码及名称"));
  TextAt(c, 4100, y, QStringLiteral("期初余额"));
  TextAt(c, 5600, y, QStringLiteral("本期借方发生额"));
  TextAt(c, 7200, y, QStringLiteral("本期贷方发生额"));
  TextAt(c, 9300, y, QStringLiteral("期末余额"));
  c.drawLine(600, 5 * p, 10600, 5 * p);
}

// A side column of a row: the exact difference decides.
void RowSide(PageCanvas& c, double x, double y, double debit, double credit) {
  // Equal amounts print nothing; otherwise the larger side is printed with the difference.
  if (debit - credit > 0) SidedAt(c, x, y, debit - credit, true, 16);
  else if (credit - debit > 0) SidedAt(c, x, y, credit - debit, false, 16);
}
// A side column of the totals: the difference in whole cents decides and
// prints, so that totals which agree to the cent print no side at all.
void TotalSide(PageCanvas& c, double x, double y, double debit, double credit) {
  // Example: debit 1250.00 against credit 1250.00 gives zero cents and prints nothing; debit
  // 1250.00 against credit 1000.00 prints 250.00 with the debit mark.
  const common::Cents d = common::Cents(debit) - common::Cents(credit);
  if (d.sign() > 0) SidedAt(c, x, y, d.value(), true, 16);
  else if (d.sign() < 0) SidedAt(c, x, y, (-d).value(), false, 16);
}
// Overload of Period for the month columns: an amount of zero cents leaves its cell blank, in rows
// and totals alike.
void Period(PageCanvas& c, double x, double y, double amount) {
  if (!common::IsZeroCents(amount)) AmountAt(c, x, y, amount, 16);
}

}  // namespace

void PrintComparisonTable(PageCanvas& c, const ComparisonTable& t, bool allAccounts, int menuCode,
                          const QString& pickedName, const PrintHead& head) {
  // Ruled pages hold 38 rows and all-accounts pages 53. `line` starts at 1, and the break comes
  // once it reaches 39 or 54 after a row.
  const TableLayout l{allAccounts, allAccounts ? 260.0 : 350.0, allAccounts ? 54 : 39};
  double titleX = 0;
  const QString title = TableTitle(menuCode, pickedName, titleX);
  int page = 1;
  c.beginDocument();
  Title(c, titleX, 350, title);  // the first title stands at 350 in both layouts
  TableHeadItems(c, l, t, menuCode, head, page);
  const double p = l.p;
  int line = 1;
  const int n = static_cast<int>(t.rows.size());
  for (int i = 0; i < n; ++i) {
    const TableRow& r = t.rows[static_cast<size_t>(i)];
    if (!allAccounts)
      for (double x : kRuleX) c.drawLine(x, (line + 4) * p, x, (line + 5) * p);
    const double y = (line + 5) * p - 200;
    // Code and name share one cell: the trimmed code, then the first 11 characters of the name.
    TextAt(c, 660, y, r.code.trimmed() + r.name.left(11));
    RowSide(c, 3430, y, r.amount[OpeningDebit], r.amount[OpeningCredit]);
    Period(c, 5410, y, r.amount[PeriodDebit]);
    Period(c, 7010, y, r.amount[PeriodCredit]);
    RowSide(c, 8630, y, r.amount[ClosingDebit], r.amount[ClosingCredit]);
    if (!allAccounts) c.drawLine(600, (line + 5) * p, 10600, (line + 5) * p);
    ++line;
    // There is no break after the last row, so the totals follow it on the same page even when the
    // counter has reached the limit. Later pages put the title at y = p (260 in the all-accounts
    // layout) instead of 350.
    if (i != n - 1 && line >= l.rowsAPage) {
      c.newPage();
      ++page;
      Title(c, titleX, p, title);
      TableHeadItems(c, l, t, menuCode, head, page);
      line = 1;
    }
  }
  // The totals take the next line position, 80 units deeper than a row. The ruled layout extends
  // its vertical rules by those 80 units and closes with a rule; the all-accounts layout draws a
  // single rule above the totals instead.
  const double y = (line + 5) * p - 120;
  if (!allAccounts) {
    for (double x : kRuleX) c.drawLine(x, (line + 4) * p, x, (line + 5) * p + 80);
  } else {
    c.drawLine(600, (line + 4) * p + 80, 10600, (line + 4) * p + 80);
  }
  TextAt(c, 630, y, allAccounts ? QStringLiteral("         总  计") : QStringLiteral("         合  计"));
  TotalSide(c, 3430, y, t.total[OpeningDebit], t.total[OpeningCredit]);
  Period(c, 5410, y, t.total[PeriodDebit]);
  Period(c, 7010, y, t.total[PeriodCredit]);
  TotalSide(c, 8630, y, t.total[ClosingDebit], t.total[ClosingCredit]);
  if (!allAccounts) c.drawLine(600, (line + 5) * p + 80, 10600, (line + 5) * p + 80);
  c.newPage();
  c.endDocument();
}

// ---- the management-item summary ----------------------------------------------

namespace {

constexpr double kItemRuleX[] = {1000, 3000, 4600, 6200, 8000, 9800};
// Fixed pitch of the item summary. Row k of a page has its top rule at (k + 5)·kP, so row 1 starts
// at 6·kP, where the column-head rules end.
constexpr double kP = 360;

// A net amount with its side at (x, y).
void ItemSidedAt(PageCanvas& c, double x, double y, double net) {
  // The side follows the whole-cents sign: a negative net prints its magnitude with the credit
  // mark, and anything else, zero included, prints with the debit mark, in 14 characters plus the
  // mark.
  const bool credit = common::WholeCents(net) < 0;
  SidedAt(c, x, y, credit ? -net : net, !credit, 14);
}

void ItemHead(PageCanvas& c, const ItemSummary& s, const PrintHead& h) {
  Title(c, 4350, 2 * kP, QStringLiteral("管理项目汇总表"));
  TextAt(c, 1060, 4 * kP, QStringLiteral("账户：") + s.accountName.trimmed());
  Period(c, 4900, 4 * kP, h, true);
  TextAt(c, 8800, 4 * kP, QStringLiteral("单位：元"));
  c.endLine();
  c.drawLine(1000, 5 * kP - 100, 9800, 5 * kP - 100);
  for (double x : kItemRuleX) c.drawLine(x, 5 * kP - 100, x, 6 * kP);
  const double y = 5 * kP + 100;
  TextAt(c, 1600, y, QStringLiteral("项 目"));
  TextAt(c, 3400, y, QStringLiteral("借方发生额"));
  TextAt(c, 5000, y, QStringLiteral("贷方发生额"));
  TextAt(c, 6600, y, QStringLiteral("本期发生净额"));
  TextAt(c, 8400, y, QStringLiteral("累计发生净额"));
  c.endLine();
}

}  // namespace

void PrintItemSummary(PageCanvas& c, const ItemSummary& s, const PrintHead& head) {
  c.beginDocument();
  c.setFontName(kSong);
  ItemHead(c, s, head);
  const int n = static_cast<int>(s.rows.size());
  int r = 0;  // the row's place on its page, from 1
  for (int i = 0; i < n; ++i) {
    // The check comes before a row, so a page breaks only when another row is still to come. With
    // exactly 37 rows the totals stay on the first page; a 38th row first closes the page with a
    // rule under row 37 at 43·kP and repeats the head.
    if (r == kItemRowsPerPage) {  // more rows than a page holds: on to the next
      c.drawLine(1000, (r + 6) * kP, 9800, (r + 6) * kP);
      c.newPage();
      ItemHead(c, s, head);
      r = 0;
    }
    ++r;
    const ItemRow& row = s.rows[static_cast<size_t>(i)];
    const double top = (r + 5) * kP;
    c.drawLine(1000, top, 9800, top);
    for (double x : kItemRuleX) c.drawLine(x, top, x, top + kP);
    const double y = top + 160;
    // Rows are numbered with `i + 1` over the whole summary, so the numbering continues across
    // pages; the name is cut to 8 characters.
    TextAt(c, 1060, y, common::SignPlaceText(i + 1) + u' ' + row.name.left(8));
    if (!common::IsZeroCents(row.debit)) AmountAt(c, 3050, y, row.debit, 15);
    if (!common::IsZeroCents(row.credit)) AmountAt(c, 4650, y, row.credit, 15);
    if (!common::IsZeroCents(row.net)) ItemSidedAt(c, 6250, y, row.net);
    if (!common::IsZeroCents(row.cumulative)) ItemSidedAt(c, 8050, y, row.cumulative);
  }
  // The totals take the place after the last row, 38 at most; with no rows they sit right under
  // the column heads. Their cell is 100 units taller than a row's.
  const int sRow = r + 1;
  c.drawLine(1000, (sRow + 5) * kP, 9800, (sRow + 5) * kP);
  for (double x : kItemRuleX) c.drawLine(x, (sRow + 5) * kP, x, (sRow + 6) * kP + 100);
  const double y = (sRow + 5) * kP + 260;
  TextAt(c, 2100, y, QStringLiteral("合  计"));
  if (!common::IsZeroCents(s.totalDebit)) AmountAt(c, 3050, y, s.totalDebit, 15);
  if (!common::IsZeroCents(s.totalCredit)) AmountAt(c, 4650, y, s.totalCredit, 15);
  // Net and cumulative totals print even at zero cents, and then carry the debit mark.
  ItemSidedAt(c, 6250, y, s.totalNet);
  ItemSidedAt(c, 8050, y, s.totalCumulative);
  c.endLine();
  const double bottom = (sRow + 6) * kP + 100;
  c.drawLine(1000, bottom, 9800, bottom);
  // The signature line goes one canvas line height below the closing rule.
  c.moveTo(0, bottom + c.lineHeight());
  c.tabTo(80);
  c.printLine(QStringLiteral(" 制表："));
  c.newPage();
  c.endDocument();
}

}  // namespace vz::ledger
