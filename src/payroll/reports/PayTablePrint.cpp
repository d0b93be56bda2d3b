#include "payroll/reports/PayTablePrint.h"

#include "common/Amounts.h"
#include "common/DashRule.h"
#include "common/Numbers.h"
#include "common/PageCanvas.h"

#include <algorithm>
#include <vector>

namespace vz::payroll {

using common::PageCanvas;

namespace {

constexpr int P = kLinePitch;
constexpr int kRules[] = {200, 1110, 2030, 2910, 3790, 4670, 5550, 6500, 7380, 8260, 9140, 10090, 10900};
constexpr int kWageHeadX[] = {1230, 2110, 2990, 3870, 4750};
constexpr int kDeductionHeadX[] = {6580, 7460, 8340};
constexpr int kWageX[] = {1160, 2040, 2920, 3800, 4680};
constexpr int kDeductionX[] = {6510, 7390, 8270};
constexpr int kFirstLeft = 200, kRight = 10900;
// The closing rule of a table stands at most on this line: its footer (180
// twips below, one line of 9 points) then ends above the printable bottom.
constexpr int kLastClosingLine = static_cast<int>((common::kPrintableBottom - 180 - 180) / P);

QString Name4(const QString& s) { return s.left(4); }

QString Amount(double x, int width) {
  return common::IsZeroCents(x) ? QString() : common::RightAlign(common::PlainAmountText(x), width);
}

void At(PageCanvas& c, double x, double y, const QString& text) {
  if (text.isEmpty()) return;
  c.moveTo(x, y);
  c.printText(text);
}

// The 13 vertical rules from line `from` to the bottom of line `to`.
void Verticals(PageCanvas& c, int from, int to) {
  for (int x : kRules) c.drawLine(x, from * P, x, (to + 1) * P);
}
void Verticals(PageCanvas& c, int line) { Verticals(c, line, line); }

void Separators(PageCanvas& c, int line) {
  c.drawLine(1110, line * P, 5550, line * P);
  c.drawLine(6500, line * P, 9140, line * P);
}

void HeavyRule(PageCanvas& c, int line) {
  c.setLineWidth(2);
  c.drawLine(kFirstLeft, line * P, kRight, line * P);
  c.setLineWidth(1);
}

bool AnyName(const PrintContext& c, int wageFrom, int deductionFrom) {
  for (int k = 0; k < 5; ++k)
    if (!c.itemNames[wageFrom + k].isEmpty()) return true;
  for (int k = 0; k < 3; ++k)
    if (!c.itemNames[15 + deductionFrom + k].isEmpty()) return true;
  return false;
}

bool AnyAmount(const PayTable& t, int wageFrom, int deductionFrom) {
  for (const auto& r : t.rows) {
    for (int k = 0; k < 5; ++k)
      if (!common::IsZeroCents(r.itemPay[wageFrom + k])) return true;
    for (int k = 0; k < 3; ++k)
      if (!common::IsZeroCents(r.deduction[deductionFrom + k])) return true;
  }
  return false;
}

QString UnitText(const PrintContext& c, const PayTable& t) {
  if (c.level == 2) return t.pickedName + QStringLiteral("：");
  if (c.level == 3) return t.parentUnitName + QStringLiteral("＿") + t.pickedName + QStringLiteral("：");
  return {};
}

// The head of a page (title, head line, heading rows and their rules);
// returns the first body line.
int PrintHead(PageCanvas& c, const PrintContext& ctx, const PayTable& t, const std::array<bool, 2>& extra) {
  c.beginDocument();
  c.setFontName(QStringLiteral("宋体"));
  c.setLineWidth(2);
  c.setBold(true);
  c.setFontSize(16);
  const QString company = ctx.companyName.trimmed();
  const int n = static_cast<int>(company.size());
  const int titleX = n <= 6 ? 3900 : n <= 8 ? 3600 : n <= 10 ? 3300 : 3000;
  c.moveTo(titleX, P);
  c.printLine(company + t.title);
  c.setBold(false);
  c.setFontSize(9);
  const int headY = 3 * P + 80;
  At(c, 260, headY, UnitText(ctx, t));
  c.moveTo(6200, headY);
  c.printNumber(ctx.year);
  c.printText(QStringLiteral("年"));
  c.printNumber(ctx.month);
  c.printText(QStringLiteral("月 "));
  c.printNumber(ctx.day);
  c.printText(QStringLiteral("日"));
  At(c, 8860, headY, QStringLiteral("单位：元"));
  At(c, 10120, headY, QStringLiteral("第    页"));
  c.setLineWidth(2);
  c.drawLine(kFirstLeft, 4 * P, kRight, 4 * P);
  c.setLineWidth(1);
  Verticals(c, 4);
  const int row1 = 4 * P + 80;
  At(c, 460, row1, t.nameColumnTitle);
  for (int k = 0; k < 5; ++k) At(c, kWageHeadX[k], row1, Name4(ctx.itemNames[1 + k]));
  At(c, 5650, row1, QStringLiteral("应发工资"));
  for (int k = 0; k < 3; ++k) At(c, kDeductionHeadX[k], row1, Name4(ctx.itemNames[16 + k]));
  At(c, 9240, row1, QStringLiteral("实发工资"));
  At(c, 10300, row1, QStringLiteral("签收"));
  int line = 5;
  for (int extraRow = 0; extraRow < 2; ++extraRow) {
    if (!extra[extraRow]) continue;
    const int y = line * P + 80;
    for (int k = 0; k < 5; ++k) At(c, kWageHeadX[k], y, Name4(ctx.itemNames[6 + 5 * extraRow + k]));
    for (int k = 0; k < 3; ++k) At(c, kDeductionHeadX[k], y, Name4(ctx.itemNames[19 + 3 * extraRow + k]));
    Separators(c, line);
    Verticals(c, line);
    ++line;
  }
  HeavyRule(c, line);
  return line;
}

// The eight amounts of a row's second (third) line at y.
void ExtraLineAmounts(PageCanvas& c, const PayTableRow& r, int extraRow, int y) {
  for (int k = 0; k < 5; ++k) At(c, kWageX[k], y, Amount(r.itemPay[6 + 5 * extraRow + k], 9));
  for (int k = 0; k < 3; ++k) At(c, kDeductionX[k], y, Amount(r.deduction[4 + 3 * extraRow + k], 9));
}

// Prints the second and third lines of a row or of the totals from `line`
// (a line without a line of its own shares the one before), with their
// separators; returns the line after them.
int ExtraLines(PageCanvas& c, const PayTableRow& r, const std::array<bool, 2>& extra, int line) {
  for (int extraRow = 0; extraRow < 2; ++extraRow) {
    ExtraLineAmounts(c, r, extraRow, line * P + 80);
    if (extra[extraRow]) {
      Separators(c, line);
      ++line;
    }
  }
  return line;
}

}  // namespace

std::array<bool, 2> ExtraLines(const PrintContext& c, const PayTable& t) {
  return {AnyName(c, 6, 4) || AnyAmount(t, 6, 4), AnyName(c, 11, 7) || AnyAmount(t, 11, 7)};
}

void PrintPayTable(PageCanvas& c, const PrintContext& ctx, const PayTable& t) {
  const auto extra = ExtraLines(ctx, t);
  const int rowLines = 1 + (extra[0] ? 1 : 0) + (extra[1] ? 1 : 0);
  int line = PrintHead(c, ctx, t, extra);
  // The column rules run through all the rows of a page at once, drawn when
  // the page's rows (or the totals row) are done.
  int bodyTop = line;
  const int count = static_cast<int>(t.rows.size());
  for (int r = 1; r <= count; ++r) {
    const PayTableRow& row = t.rows[r - 1];
    const int y = line * P + 80;
    At(c, 260, y, row.name.left(5));
    for (int k = 0; k < 5; ++k) At(c, kWageX[k], y, Amount(row.itemPay[1 + k], 9));
    At(c, 5560, y, Amount(row.grossPay, 10));
    for (int k = 0; k < 3; ++k) At(c, kDeductionX[k], y, Amount(row.deduction[1 + k], 9));
    At(c, 9150, y, Amount(row.netPay, 10));
    c.moveTo(10550, y);
    c.printNumber(r);
    line = ExtraLines(c, row, extra, line + 1);
    HeavyRule(c, line);
    // A new page when at least two rows follow and the page is full, or when
    // the last row with the totals row and the footer would pass the foot.
    const bool twoMore = r + 1 < count;
    const bool lastFollows = r + 1 == count;
    if ((twoMore && line > 52) || (lastFollows && line + 2 * rowLines > kLastClosingLine)) {
      Verticals(c, bodyTop, line - 1);
      c.moveTo(500, line * P + 180);
      c.printText(QStringLiteral("单位负责人："));
      c.moveTo(8200, line * P + 180);
      c.printLine(QStringLiteral(" 制表："));
      c.newPage();
      line = PrintHead(c, ctx, t, extra);
      bodyTop = line;
    }
  }
  // Totals row.
  const PayTableRow& tot = t.totals;
  const int y = line * P + 80;
  At(c, 450, y, QStringLiteral("合 计"));
  At(c, 1120, y, Amount(tot.itemPay[1], 10));
  for (int k = 1; k < 5; ++k) At(c, kWageX[k], y, Amount(tot.itemPay[1 + k], 9));
  At(c, 5560, y, Amount(tot.grossPay, 10));
  for (int k = 0; k < 3; ++k) At(c, kDeductionX[k], y, Amount(tot.deduction[1 + k], 9));
  At(c, 9150, y, Amount(tot.netPay, 10));
  line = ExtraLines(c, tot, extra, line + 1);
  Verticals(c, bodyTop, line - 1);
  HeavyRule(c, line);
  const int footY = line * P + 180;
  c.moveTo(220, footY);
  c.printText(QStringLiteral("单位负责人："));
  c.printText(ctx.signatories[0]);
  c.moveTo(5200, footY);
  c.printText(QStringLiteral(" 审核："));
  c.printText(ctx.signatories[1]);
  c.moveTo(9200, footY);
  c.printText(QStringLiteral(" 制表："));
  c.printLine(ctx.signatories[2]);
}

namespace {

// A slip's column: stays on the current line; where the print position lies
// past the column already, the text follows after one blank.
void Column(PageCanvas& c, int column) {
  const double x = c.columnX(column);
  if (c.x() > x) c.printText(QStringLiteral(" "));
  else c.setX(x);
}

QString FormA(double x) { return common::RightAlign(common::PlainNumberText(x), 7); }
QString FormB(double x) { return common::RightAlign(common::PlainAmountText(x), 9); }
QString FormC(double x) { return common::RightAlign(common::PlainAmountText(x), 10); }

// The rule of 60 characters "─" across columns 1 to 120 (at 9 points each
// stands 180 twips from the one before, x 0 to 10620), ending the line.
void SlipRule(PageCanvas& c) { common::PrintDashRule(c, 1, 120); }

// One optional line: texts at columns, printed when not empty; the line
// takes room only when one of them was printed.
struct Cell {
  int column;
  QString text;
};
void OptionalLine(PageCanvas& c, const std::vector<Cell>& cells) {
  bool any = false;
  for (size_t k = 0; k < cells.size(); ++k) {
    const Cell& cell = cells[k];
    if (cell.text.isEmpty()) continue;
    Column(c, cell.column);
    any = true;
    if (k + 1 == cells.size()) {
      c.printLine(cell.text);  // the last text ends the line
      return;
    }
    c.printText(cell.text);
  }
  if (any) c.printLine(QStringLiteral(" "));
}

QString NonZero(double x, QString (*form)(double)) { return common::IsZeroCents(x) ? QString() : form(x); }

}  // namespace

void PrintPaySlips(PageCanvas& c, const PrintContext& ctx, const PayTable& t) {
  c.beginDocument();
  c.setFontName(QStringLiteral("宋体"));
  c.printLine(UnitText(ctx, t));
  SlipRule(c);
  const QString month = QStringLiteral("%1年%2月").arg(ctx.year % 100, 2, 10, QChar(u'0')).arg(ctx.month);
  const auto& n = ctx.itemNames;
  for (const PayTableRow& r : t.rows) {
    // Lines 4 to 9, each only when it holds a text.
    auto names = [&](int first, int startColumn, int step, int count) {
      std::vector<Cell> v;
      for (int k = 0; k < count; ++k) v.push_back({startColumn + step * k, Name4(n[first + k])});
      return v;
    };
    auto values = [&](const double* from, int startColumn, int step, int count, QString (*form)(double)) {
      std::vector<Cell> v;
      for (int k = 0; k < count; ++k) v.push_back({startColumn + step * k, NonZero(from[k], form)});
      return v;
    };
    auto join = [](std::vector<Cell> a, const std::vector<Cell>& b) {
      a.insert(a.end(), b.begin(), b.end());
      return a;
    };
    const std::vector<std::vector<Cell>> optional{
        join(names(6, 11, 10, 5), values(&r.deduction[4], 79, 10, 3, FormB)),
        join(values(&r.attendance[6], 10, 10, 5, FormA), names(22, 80, 10, 3)),
        join(values(&r.itemPay[6], 10, 10, 5, FormB), values(&r.deduction[7], 79, 10, 3, FormB)),
        names(11, 11, 10, 5),
        values(&r.attendance[11], 10, 10, 5, FormA),
        values(&r.itemPay[11], 10, 10, 5, FormB),
    };
    // A slip never parts across sheets: its three lines, the optional lines
    // that hold a text and its rule start on a new sheet where they do not
    // fit on this one.
    int lines = 4;
    for (const auto& cells : optional)
      lines += std::any_of(cells.begin(), cells.end(), [](const Cell& cell) { return !cell.text.isEmpty(); });
    if (c.y() + lines * c.lineHeight() > common::kPrintableBottom) c.newPage();
    // Line 1: the month and the names.
    Column(c, 1);
    c.printText(month);
    for (int k = 1; k <= 5; ++k) {
      Column(c, 10 * k + 1);
      c.printText(Name4(n[k]));
    }
    Column(c, 62);
    c.printText(QStringLiteral("应发工资"));
    for (int m = 1; m <= 3; ++m) {
      Column(c, 70 + 10 * m);
      c.printText(Name4(n[15 + m]));
    }
    Column(c, 111);
    c.printLine(QStringLiteral("实发工资"));
    // Line 2: the code, attendance, gross, deductions 1..3, net.
    Column(c, 1);
    c.printText(r.code.trimmed());
    std::vector<Cell> line2;
    for (int k = 1; k <= 5; ++k) line2.push_back({10 * k, NonZero(r.attendance[k], FormA)});
    line2.push_back({60, NonZero(r.grossPay, FormC)});
    for (int m = 1; m <= 3; ++m) line2.push_back({69 + 10 * m, NonZero(r.deduction[m], FormB)});
    line2.push_back({109, NonZero(r.netPay, FormC)});
    for (const Cell& cell : line2) {
      if (cell.text.isEmpty()) continue;
      Column(c, cell.column);
      c.printText(cell.text);
    }
    c.printLine(QStringLiteral(" "));
    // Line 3: the name, pays 1..5, names of deductions 4..6.
    Column(c, 1);
    c.printText(r.name.trimmed());
    for (int k = 1; k <= 5; ++k) {
      const QString pay = NonZero(r.itemPay[k], FormB);
      if (pay.isEmpty()) continue;
      Column(c, 10 * k);
      c.printText(pay);
    }
    for (int m = 1; m <= 3; ++m) {
      Column(c, 70 + 10 * m);
      if (m < 3) c.printText(Name4(n[18 + m]));
      else c.printLine(Name4(n[18 + m]));
    }
    for (const auto& cells : optional) OptionalLine(c, cells);
    SlipRule(c);
  }
}

}  // namespace vz::payroll
