/*
 * Draws each statement as one document on a PageCanvas. The layout is a bold title, then a line
 * with company, period and unit. A ruled grid follows, placed from a fixed row pitch and a fixed
 * list of vertical rule positions, then the signatory line, with one newPage before endDocument.
 * Amounts that are zero to the cent stay blank: the balance sheet prints plain amounts in 13
 * cells, the income statement AmountInWidth in 15.
 */
#include "ledger/statements/StatementPrint.h"

#include "common/Amounts.h"
#include "common/Numbers.h"
#include "common/PageCanvas.h"
#include "common/PrintText.h"

namespace vz::ledger {

using common::PageCanvas;

namespace {

// The income statement prints this many characters of a caption.
constexpr int kIncomePrintedCaption = 18;

// Balance sheet: "0.00" right-aligned in 13 characters; income statement:
// "#,##0.00" in 15. A longer amount is narrowed into those cells.
constexpr int kBalanceAmountCells = 13;
constexpr int kIncomeAmountCells = 15;
// The amount text is padded to the balance sheet's 13 cells before PrintFigure places it.
QString BalanceAmountText(double x) { return common::RightAlign(common::PlainAmountText(x), kBalanceAmountCells); }

}  // namespace

// Example: "    应付账款" becomes "  应付账款". An empty caption, or one starting with any other
// character, comes back unchanged, trailing blanks included.
QString IndentedCaption(const QString& caption) {
  if (caption.startsWith(u' ')) return QStringLiteral("  ") + caption.trimmed();
  return caption;
}

void PrintBalanceSheet(PageCanvas& c, const BalanceSheetPrint& s) {
  // Row pitch in twips. The nine rules run from the left edge 500 to the right edge 10900 and
  // separate the caption, row number, year-start and closing columns of each side.
  const double p = 330;
  const auto rules = {500.0, 2860.0, 3140.0, 4450.0, 5800.0, 7900.0, 8200.0, 9550.0, 10900.0};
  c.beginDocument();
  c.setFontName(QStringLiteral("宋体"));
  c.setBold(false);
  c.setLineWidth(1);

  c.setBold(true);
  c.setFontSize(16);
  c.setY(p);
  c.setX(4580);
  c.printText(QStringLiteral("资 产 负 债 表"));
  c.endLine();

  c.setBold(false);
  c.setFontSize(9);
  c.setY(3 * p - 20);
  c.setX(530);
  c.printText(QStringLiteral("编制单位：") + s.companyName.trimmed());
  c.setX(4880);
  c.printNumber(s.year);
  c.printText(QStringLiteral("年"));
  c.printNumber(s.month);
  c.printText(QStringLiteral("月 ") + s.monthEndDay);
  c.setX(9600);
  c.printText(QStringLiteral("单位：元"));

  // The header box spans 4p - 120 to 5p, which is where row 1 begins.
  c.drawLine(500, 4 * p - 120, 10900, 4 * p - 120);
  common::DrawVerticals(c, rules, 4 * p - 120, 5 * p);
  c.setY(4 * p - 70);
  c.setX(2910);
  c.printText(QStringLiteral("行"));
  c.setX(7960);
  c.printText(QStringLiteral("行"));
  c.setY(4 * p + 100);
  const std::pair<double, const char*> heads[] = {
      {530, "        资产"}, {2910, "次"},         {3180, "    年初数"}, {4530, "    期末数"},
      {6080, "  负债及所有者权益"}, {7960, "次"}, {8530, "  年初数"},  {9880, "  期末数"},
  };
  for (const auto& [x, text] : heads) {
    c.setX(x);
    c.printText(QString::fromUtf8(text));
  }

  auto amount = [&](double x, double value) {
    if (common::IsZeroCents(value)) return;
    c.setX(x);
    common::PrintFigure(c, BalanceAmountText(value), kBalanceAmountCells);
  };
  for (int r = 1; r <= kBalanceRows; ++r) {
    // Row r fills (r + 4)p to (r + 5)p: row 1 runs from 1650 to 1980, and row 38 ends at 43p =
    // 14190, where the closing line is drawn.
    const double top = (r + 4) * p;
    c.drawLine(500, top, 10900, top);
    common::DrawVerticals(c, rules, top, top + p);
    c.setY(top + 100);
    // A caption wider than its column prints smaller, not over the row
    // number beside it.
    c.setX(530);
    c.printFitted(BalanceCaption(s.leftCaptions[r]), 2860 - 530);
    c.setX(2910);
    c.printText(s.leftNumbers[r].trimmed());
    amount(3160, s.leftYearStart[r]);
    amount(4500, s.leftClosing[r]);
    c.setX(5850);
    c.printFitted(BalanceCaption(s.rightCaptions[r]), 7900 - 5850);
    c.setX(7960);
    c.printText(s.rightNumbers[r].trimmed());
    amount(8250, s.rightYearStart[r]);
    amount(9600, s.rightClosing[r]);
  }
  c.drawLine(500, 43 * p, 10900, 43 * p);

  // A blank line parts the grid from the supplementary note.
  c.printText(QStringLiteral(" "));
  c.endLine();
  c.printText(QStringLiteral("      补充资料：1.已贴现的商业承兑汇票            元；"));
  // Column 84 ends the second item inside the printable width of the sheet.
  c.tabTo(84);
  c.printText(QStringLiteral("  2.融资租入固定资产原价            元；"));
  c.endLine();
  c.printText(QStringLiteral(" "));
  c.endLine();
  // Each signatory prints at most the first four characters of the name, in the Signatories order
  // 单位负责人, 财务负责人, 复核, 制表.
  c.printText(QStringLiteral("      单位负责人：") + s.signatories[0].left(4) +
              QStringLiteral("          财务负责人：") + s.signatories[1].left(4) +
              QStringLiteral("              复核：") + s.signatories[2].left(4) +
              QStringLiteral("          制表：") + s.signatories[3].left(4));
  c.endLine();
  c.newPage();
  c.endDocument();
}

void PrintIncomeStatement(PageCanvas& c, const IncomeStatementPrint& s) {
  // Row pitch 440. The five rules bound the caption, row number, month and year-to-date columns
  // from 1850 to 9200.
  const double p = 440;
  c.beginDocument();
  c.setFontName(QStringLiteral("宋体"));
  c.setLineWidth(1);
  c.setBold(true);
  c.setFontSize(16);
  c.setY(2 * p);
  c.setX(4900);
  c.printText(QStringLiteral("损 益 表"));
  c.endLine();

  c.setBold(false);
  c.setFontSize(9);
  c.setY(4 * p);
  c.setX(1880);
  c.printText(QStringLiteral("编制单位:") + s.companyName.trimmed());
  c.setX(6380);
  c.printNumber(s.year);
  c.printText(QStringLiteral("年"));
  c.printNumber(s.month);
  c.printText(QStringLiteral("月"));
  c.setX(8460);
  c.printText(QStringLiteral("单位：元"));

  const auto rules = {1850.0, 4670.0, 5170.0, 7180.0, 9200.0};
  // The header box runs from 4p + 200 to 5p + 300 = 2500, the top of row 1.
  c.drawLine(1850, 4 * p + 200, 9200, 4 * p + 200);
  common::DrawVerticals(c, rules, 4 * p + 200, 5 * p + 300);
  c.setY(5 * p);
  const std::pair<double, const char*> heads[] = {
      {2640, "  项  目"}, {4760, "行次"}, {5450, "       本月数"}, {7460, "       累计数"}};
  for (const auto& [x, text] : heads) {
    c.setX(x);
    c.printText(QString::fromUtf8(text));
  }

  auto amount = [&](double x, double value) {
    if (common::IsZeroCents(value)) return;
    c.setX(x);
    common::PrintFigure(c, common::AmountInWidth(value, kIncomeAmountCells), kIncomeAmountCells);
  };
  for (int r = 1; r <= kIncomeRows; ++r) {
    // Row r's top is (r + 4)p + 300 and its text sits 200 below. Row 1 spans 2500 to 2940 with its
    // text at 2700; row 17 ends at 22p + 300 = 9980, where the closing line is drawn.
    const double top = (r + 4) * p + 300;
    c.drawLine(1850, top, 9200, top);
    common::DrawVerticals(c, rules, top, top + p);
    c.setY((r + 5) * p + 60);
    // The caption's first 18 characters, leading blanks included; smaller
    // only where those still run past the rule of the row numbers.
    c.setX(1950);
    c.printFitted(TrimEnd(s.captions[r].left(kIncomePrintedCaption)), 4670 - 1950);
    c.setX(4750);
    // The printed row number is the row index itself; this statement keeps no stored row numbers.
    c.printNumber(r);
    amount(5560, s.thisMonth[r]);
    amount(7570, s.yearToDate[r]);
  }
  c.drawLine(1850, 22 * p + 300, 9200, 22 * p + 300);
  c.tabTo(22);
  c.printText(QStringLiteral(" 单位负责人:") + s.signatories[0].left(4) +
              QStringLiteral("      财会负责人:") + s.signatories[1].left(4) +
              QStringLiteral("          复核:") + s.signatories[2].left(4) +
              QStringLiteral("         制表:") + s.signatories[3].left(4));
  c.endLine();
  c.newPage();
  c.endDocument();
}

}  // namespace vz::ledger
