/*
 * Prints a voucher onto a PageCanvas in fixed positions. SheetHead draws the title, header fields
 * and table head. PrintVoucher draws one ruled row per line below the head, and starts a new page
 * with a fresh head once kRowsPerSheet rows are used. After the last row it draws the foot with
 * the totals, the amount in words and the signatures. Row n of a sheet spans (n + 3) * P to (n +
 * 4) * P. The PrintTarget overload opens a job and hands its canvas to the canvas overload.
 */
#include "ledger/vouchers/VoucherPrint.h"

#include "common/Amounts.h"
#include "common/Numbers.h"
#include "common/PageCanvas.h"
#include "common/PrintText.h"

#include <algorithm>

namespace vz::ledger {

namespace {

// Row pitch: the table head takes 3P..4P, so the first line row is 4P..5P.
constexpr double P = 420;
constexpr double kLeft = 1055, kRight = 10400;
// Line rows get a rule at 6100 between the account and the management name, while the head has
// none there, so "会计科目" spans both columns.
constexpr double kLineRules[] = {1055, 3300, 6100, 7600, 9000, 10400};
constexpr double kHeadRules[] = {1055, 3300, 7600, 9000, 10400};

// An amount in 14 characters at (x, y); a longer one (a line at the limit of
// an amount, a total past it) narrowed into those cells, clear of the rule.
constexpr int kAmountCells = 14;
void AmountAt(common::PageCanvas& c, double x, double y, double amount) {
  common::PrintFigureAt(c, x, y, common::AmountInWidth(amount, kAmountCells), kAmountCells);
}

// The code followed by four blanks (3 or 4 characters), two (5 or 6) or nothing.
QString PrintedCode(const QString& code) {
  // Pads short codes to eight characters: "1001" becomes "1001" plus four blanks, and "100101"
  // gets two. Any other length prints as it is.
  const auto n = code.size();
  if (n == 3 || n == 4) return code + QStringLiteral("    ");
  if (n == 5 || n == 6) return code + QStringLiteral("  ");
  return code;
}

void Verticals(common::PageCanvas& c, std::initializer_list<double> xs, double y1, double y2) {
  for (double x : xs) c.drawLine(x, y1, x, y2);
}

void SheetHead(common::PageCanvas& c, const PrintedVoucher& v) {
  c.setBold(true);
  c.setFontSize(17);
  c.moveTo(4660, 200);
  c.printLine(QStringLiteral("记 账 凭 证"));
  c.setBold(false);
  c.setFontSize(9);
  c.moveTo(8710, 2 * P - 100);
  c.printText(QStringLiteral("凭证类别:") + v.category.left(3));
  c.moveTo(1080, 2 * P + 160);
  c.printText(QStringLiteral("编制单位:") + v.companyName.trimmed());
  c.moveTo(4790, 2 * P + 160);
  c.printNumber(v.year);
  c.printText(QStringLiteral("年"));
  c.printNumber(v.month);
  c.printText(QStringLiteral("月"));
  c.printNumber(v.day);
  c.printText(QStringLiteral("日"));
  c.moveTo(7320, 2 * P + 160);
  c.printText(QStringLiteral("单位:元"));
  c.moveTo(8710, 2 * P + 160);
  c.printText(QStringLiteral("凭证编号:"));
  c.printNumber(v.number);
  // Table head.
  c.drawLine(kLeft, 3 * P, kRight, 3 * P);
  for (double x : kHeadRules) c.drawLine(x, 3 * P, x, 4 * P);
  c.moveTo(1100, 3 * P + 160);
  c.printText(QStringLiteral("　    摘    要"));
  c.moveTo(4950, 3 * P + 160);
  c.printText(QStringLiteral("会计科目"));
  c.moveTo(7950, 3 * P + 160);
  c.printText(QStringLiteral("借方金额"));
  c.moveTo(9350, 3 * P + 160);
  c.printText(QStringLiteral("贷方金额"));
  c.drawLine(kLeft, 4 * P, kRight, 4 * P);
}

}  // namespace

void PrintVoucher(common::PageCanvas& c, const PrintedVoucher& v) {
  c.beginDocument();
  c.setFontName(QStringLiteral("宋体"));
  c.setLineWidth(1);
  const int total = static_cast<int>(v.lines.size());
  int n = 0;  // row on the current sheet
  SheetHead(c, v);
  for (int i = 0; i < total; ++i) {
    // The check comes before the increment, so the 31st line opens a new sheet, n restarts at 0
    // and becomes 1 for that line.
    if (n == kRowsPerSheet) {  // the sheet is full: the rest on the next one
      c.newPage();
      SheetHead(c, v);
      n = 0;
    }
    ++n;
    const PrintedVoucherLine& l = v.lines[static_cast<size_t>(i)];
    // For example, n = 1 gives top = 4 * 420 = 1680 and bottom = 2100.
    const double top = (n + 3) * P, bottom = (n + 4) * P;
    for (double x : kLineRules) c.drawLine(x, top, x, bottom);
    c.moveTo(1080, top + 50);
    c.printText(l.summary.left(11));
    c.moveTo(3330, top + 50);
    c.printText(PrintedCode(l.accountCode) + l.headName.trimmed());
    c.moveTo(6130, top + 50);
    c.printText(l.mgmtName.left(8));
    if (!common::IsZeroCents(l.debit)) AmountAt(c, 7610, top + 50, l.debit);
    if (!common::IsZeroCents(l.credit)) AmountAt(c, 9010, top + 50, l.credit);
    // The tail name goes on the row's lower half, under the account text, and only when it is
    // longer than two characters.
    if (l.tailName.size() > 2) {
      c.moveTo(3700, top + 240);
      c.printLine(l.tailName.left(15).trimmed());
    }
    c.drawLine(kLeft, bottom, kRight, bottom);
  }
  // Foot.
  const int N = n;
  // With fewer than four rows on the last sheet, an empty ruled row is added and the foot drops
  // one row. For N = 2 the blank row is 6P..7P and the totals sit at 7P..8P; for N = 5 the totals
  // sit at 9P..10P, right under the last row.
  const int T = N < 4 ? N + 1 : N;
  if (N < 4) {
    for (double x : kLineRules) c.drawLine(x, (N + 4) * P, x, (N + 5) * P);
    c.drawLine(kLeft, (N + 5) * P, kRight, (N + 5) * P);
  }
  Verticals(c, {1055, 7600, 9000, 10400}, (T + 4) * P, (T + 5) * P);
  c.moveTo(1200, (T + 4) * P + 200);
  c.printText(QStringLiteral("     　　　 合　　计"));
  AmountAt(c, 7610, (T + 4) * P + 200, v.debitTotal);
  AmountAt(c, 9010, (T + 4) * P + 200, v.creditTotal);
  c.drawLine(kLeft, (T + 5) * P, kRight, (T + 5) * P);
  Verticals(c, {1055, 10400}, (T + 5) * P, (T + 6) * P + 80);
  c.moveTo(1100, (T + 5) * P + 260);
  // The sign of debitTotal picks the prefix; a zero total prints "零整" and ignores wordsText.
  if (v.debitTotal < 0)
    c.printText(QStringLiteral(" 大写金额：(红字)") + v.wordsText);
  else if (v.debitTotal > 0)
    c.printText(QStringLiteral(" 大写金额：") + v.wordsText);
  else
    c.printText(QStringLiteral(" 大写金额：零整"));
  c.drawLine(kLeft, (T + 6) * P + 80, kRight, (T + 6) * P + 80);
  // The signatures print at tab stops on the line after the words box.
  c.tabTo(12);
  c.printText(QStringLiteral(" 主管：") + v.supervisor);
  c.tabTo(33);
  c.printText(QStringLiteral("审核：") + v.auditor);
  c.tabTo(55);
  c.printText(QStringLiteral("制单：") + v.preparer);
  c.tabTo(77);
  c.printText(QStringLiteral("出纳：") + v.cashier);
  c.tabTo(98);
  c.printText(QStringLiteral("附件"));
  c.printNumber(v.attachments);
  c.printLine(QStringLiteral("张"));
  c.newPage();
  c.endDocument();
}

void PrintVoucher(common::PrintTarget& printer, const PrintedVoucher& v) {
  auto canvas = printer.startJob(QStringLiteral("记账凭证"));
  PrintVoucher(*canvas, v);
}

}  // namespace vz::ledger
