/*
 * Draws ledger printouts onto a PageCanvas. The ruled-page ledgers are placed in twips on a fixed
 * nine-rule grid, and the auxiliary ledgers are placed by tab columns. Each print function writes
 * a head and an opening line, then one line per table row, adding row amounts into Cents
 * accumulators that feed the carry and total lines. On ruled pages body line k sits at (k + 8) *
 * kP and a page closes once k reaches 43. On text pages the line count must pass 72. At a page
 * close the function prints a carry line, starts a new page with the same head, and repeats the
 * carried figures at its top.
 */
#include "ledger/printing/LedgerPrint.h"

#include "common/Amounts.h"
#include "common/Numbers.h"
#include "common/PageCanvas.h"
#include "common/PrintText.h"

namespace vz::ledger {

using common::Cents;
using common::IsZeroCents;
using common::PageCanvas;

namespace {
// The cells of an amount's form, and of a balance's with its side mark.
constexpr int kAmountCells = 16;
// A balance needs four cells beyond an amount for the side mark that LedgerBalanceText appends.
constexpr int kBalanceCells = kAmountCells + 4;
}  // namespace

QString LedgerAmountText(double x) { return common::RightAlign(common::AmountText(x), kAmountCells); }

QString LedgerBalanceText(double x) {
  // The side is judged on WholeCents, not the raw double, so a tiny negative residue counts as
  // debit and prints its magnitude.
  const bool credit = common::WholeCents(x) < 0;
  return LedgerAmountText(credit ? -x : x) + (credit ? QStringLiteral("(贷)") : QStringLiteral("(借)"));
}

namespace {

const QString kSong = QStringLiteral("宋体");
constexpr double kP = 285;  // line pitch of the ruled page
// The x positions of the nine vertical rules; every text x on the ruled page sits just right of
// one of them.
constexpr double kColumnX[] = {900, 1200, 1500, 2300, 2700, 5500, 7100, 8700, 10800};

QString Digits(int n) { return common::PlainNumberText(n); }

void At(PageCanvas& c, double x, const QString& text) {
  c.setX(x);
  c.printText(text);
}
// An amount or a balance at x: one longer than its form is narrowed into the
// form's cells, clear of the column's rule.
void AmountAt(PageCanvas& c, double x, double amount) {
  c.setX(x);
  common::PrintFigure(c, LedgerAmountText(amount), kAmountCells);
}
void BalanceAt(PageCanvas& c, double x, double balance) {
  c.setX(x);
  common::PrintFigure(c, LedgerBalanceText(balance), kBalanceCells);
}
// An account line of the head: a long code and name print smaller rather
// than past the printable right edge.
void AccountAt(PageCanvas& c, double x, const QString& text) {
  c.setX(x);
  c.printFitted(text, common::kUsableWidth - x);
}
void Verticals(PageCanvas& c, double y1, double y2) {
  for (double x : kColumnX) c.drawLine(x, y1, x, y2);
}
void Rule(PageCanvas& c, double y) { c.drawLine(900, y, 10800, y); }

// Line k of the body: verticals, text y, then the caller's texts and Close.
double OpenLine(PageCanvas& c, int k) {
  // Line k's band runs from (k + 8) * kP to (k + 9) * kP. For k = 1 the verticals run from 2565 to
  // 2850 and the text sits at 2645. The return value, 2850, is where the caller draws the closing
  // Rule, directly under the opening line's rule at 9 * kP.
  Verticals(c, (k + 8) * kP, (k + 9) * kP);
  c.setY((k + 8) * kP + 80);
  return (k + 9) * kP;
}

// The title style; the heads print their title between this call and BodyFont, which returns to
// 9-point regular.
void Fonts(PageCanvas& c) {
  c.setFontName(kSong);
  c.setLineWidth(1);
  c.setBold(true);
  c.setFontSize(16);
}
void BodyFont(PageCanvas& c) {
  c.setBold(false);
  c.setFontSize(9);
}

// The company line, the grid and the column heads of the ruled page.
void RuledHead(PageCanvas& c, const LedgerPrintHead& h) {
  // The company line sits on row 5. The column heads lie between 6 * kP + 20 and 7.8 * kP, and the
  // verticals reach 9 * kP to frame the opening line each caller prints at 8 * kP + 60.
  c.setY(5 * kP + 80);
  At(c, 940, QStringLiteral("企业名称：") + h.companyName.trimmed());
  c.setX(5600);
  c.printNumber(h.year);
  c.printText(QStringLiteral("年"));
  At(c, 7900, QStringLiteral("单位：元"));
  At(c, 10020, QStringLiteral("第    页"));
  Rule(c, 6 * kP + 20);
  Verticals(c, 6 * kP + 20, 7.8 * kP);
  c.setY(6 * kP + 160);
  const std::pair<double, const char16_t*> heads[] = {
      {940, u"月"},          {1240, u"日"},          {1530, u"凭证类别"}, {2340, u"编号"},
      {3500, u"摘  要"},     {5960, u"借方金额"},    {7560, u"贷方金额"}, {9460, u"余  额"}};
  for (auto [x, text] : heads) At(c, x, QString::fromUtf16(text));
  Rule(c, 7.8 * kP);
  Verticals(c, 7.8 * kP, 9 * kP);
}

// A carry line ("过次页" in slot k of a full page, or "承前页" under the head).
void CarryLine(PageCanvas& c, const QString& label, double y, double debit, double credit, double balance) {
  c.setY(y);
  At(c, 3400, label);
  if (!IsZeroCents(debit)) AmountAt(c, 5540, debit);
  if (!IsZeroCents(credit)) AmountAt(c, 7140, credit);
  BalanceAt(c, 8800, balance);
}
void CarryForward(PageCanvas& c, int k, double debit, double credit, double balance) {
  // The band is 100 twips taller than a body line so the label at +160 fits. The page is then
  // ended, and the caller prints the next head and BroughtForward.
  Verticals(c, (k + 8) * kP, (k + 9) * kP + 100);
  CarryLine(c, QStringLiteral("过次页"), (k + 8) * kP + 160, debit, credit, balance);
  Rule(c, (k + 9) * kP + 100);
  c.newPage();
}
void BroughtForward(PageCanvas& c, double debit, double credit, double balance) {
  CarryLine(c, QStringLiteral("承前页"), 8 * kP + 60, debit, credit, balance);
  Rule(c, 9 * kP);
}

// ---- subsidiary ledger --------------------------------------------------------

void SubsidiaryHead(PageCanvas& c, const PrintedAccount& a, const LedgerPrintHead& h) {
  Fonts(c);
  const QString name = a.name.trimmed();
  c.setY(2 * kP);
  // The title moves left as the name grows: names under 5 characters print at 4900, names of 5 or
  // 6 at 4600, and longer names at 4300.
  At(c, name.size() < 5 ? 4900 : name.size() <= 6 ? 4600 : 4300, name + QStringLiteral("明细账"));
  BodyFont(c);
  const int len = static_cast<int>(a.code.size());
  // Only codes exactly two or four characters longer than a level-1 code get account lines. A
  // four-longer code prints both parents, with the first line raised to 3 * kP + 180; any other
  // length prints only the title and grid.
  if (len == h.level1CodeLength + 2) {
    c.setY(4 * kP + 130);
    AccountAt(c, 7900, QStringLiteral("总账账户：") + a.parentCode + a.parentName);
  } else if (len == h.level1CodeLength + 4) {
    c.setY(3 * kP + 180);
    AccountAt(c, 7900, QStringLiteral("总账账户：") + a.parentCode + QStringLiteral("  ") + a.parentName);
    c.setY(4 * kP + 130);
    AccountAt(c, 7900, QStringLiteral("明细账户：") + a.subParentCode + a.subParentName);
  }
  RuledHead(c, h);
}

}  // namespace

void PrintSubsidiaryLedger(PageCanvas& c, const LedgerTable& t, const PrintedAccount& a,
                           const LedgerPrintHead& h) {
  SubsidiaryHead(c, a, h);
  c.setY(8 * kP + 60);
  At(c, 940, Digits(h.month));
  At(c, 3400, QStringLiteral("上月结转"));
  BalanceAt(c, 8800, t.opening);
  Rule(c, 9 * kP);
  int k = 1;
  // These sums are not cleared at a page break, so the next carry line repeats and continues the
  // brought-forward figures.
  Cents debit, credit;  // of the page so far, since the last month total
  const int n = t.rowCount();
  for (int i = 0; i < n; ++i) {
    const LedgerRow& r = t.rows[static_cast<size_t>(i)];
    const double bottom = OpenLine(c, k);
    // Zero month, day and voucher number are left blank.
    if (r.shownMonth != 0) At(c, 940, Digits(r.shownMonth));
    if (r.day != 0) At(c, 1240, Digits(r.day));
    At(c, 1580, r.category.left(3));
    if (r.voucherNumber != 0) At(c, 2320, Digits(r.voucherNumber));
    At(c, 2740, r.summary.left(14));
    if (!IsZeroCents(r.debit)) {
      AmountAt(c, 5540, r.debit);
      debit += r.debit;
    }
    if (!IsZeroCents(r.credit)) {
      AmountAt(c, 7140, r.credit);
      credit += r.credit;
    }
    // On this ledger only MonthTotal rows show a balance.
    if (r.kind == RowKind::MonthTotal) {
      BalanceAt(c, 8800, r.balance);
      debit = credit = Cents();
    }
    Rule(c, bottom);
    ++k;
    if (i + 2 < n && k >= 43 && t.rows[static_cast<size_t>(i + 1)].kind != RowKind::YearToDate) {
      CarryForward(c, k, debit.value(), credit.value(), r.balance);
      SubsidiaryHead(c, a, h);
      BroughtForward(c, debit.value(), credit.value(), r.balance);
      k = 1;
    }
  }
}

// ---- general ledger -----------------------------------------------------------

void PrintGeneralLedger(PageCanvas& c, const LedgerTable& t, const PrintedAccount& a,
                        const LedgerPrintHead& h) {
  // This ledger has no carry logic, so every row goes below the one head and k rises with the row
  // count.
  Fonts(c);
  c.setY(2 * kP);
  At(c, 5260, QStringLiteral("总分类账"));
  BodyFont(c);
  c.setY(4 * kP + 130);
  AccountAt(c, 7900, QStringLiteral("账户名称：") + a.code + a.name);
  RuledHead(c, h);
  c.setY(8 * kP + 60);
  At(c, 940, Digits(h.month));
  // The opening line always shows day 1.
  At(c, 1240, QStringLiteral("1"));
  At(c, 3400, QStringLiteral("期初余额"));
  BalanceAt(c, 8800, t.opening);
  Rule(c, 9 * kP);
  int k = 1;
  for (const LedgerRow& r : t.rows) {
    const double bottom = OpenLine(c, k);
    if (r.shownMonth != 0) At(c, 940, Digits(r.shownMonth));
    if (r.day != 0) At(c, 1240, Digits(r.day));
    At(c, 3040, r.summary.left(10));
    if (!IsZeroCents(r.debit)) AmountAt(c, 5540, r.debit);
    if (!IsZeroCents(r.credit)) AmountAt(c, 7140, r.credit);
    // Unlike the subsidiary ledger, every row with a non-zero balance shows it.
    if (!IsZeroCents(r.balance)) BalanceAt(c, 8800, r.balance);
    Rule(c, bottom);
    ++k;
  }
}

// ---- journal ------------------------------------------------------------------

namespace {

void JournalHead(PageCanvas& c, const PrintedAccount& a, const LedgerPrintHead& h) {
  Fonts(c);
  const int len = static_cast<int>(a.code.size());
  // A level-1 account is titled by its own name, a sub-account by the
  // level-1 account above it.
  const QString name = (len == h.level1CodeLength ? a.name : a.parentName).trimmed();
  // When the name is empty, for example a missing parentName, the title line is skipped.
  if (!name.isEmpty()) {
    c.setY(2 * kP);
    At(c, name.size() < 4 ? 5200 : 4900, name + QStringLiteral("日记账"));
  }
  BodyFont(c);
  // Any code longer than a level-1 code prints its own code and name as the account line.
  if (len > h.level1CodeLength) {
    c.setY(4 * kP + 130);
    AccountAt(c, 7900, QStringLiteral("明细账户：") + a.code + a.name);
  }
  RuledHead(c, h);
}

// A null next row counts as another day, so the last row always closes its day. Year and file
// month are compared too, so the same shown date from two files makes two days.
bool SameDay(const LedgerRow& a, const LedgerRow* b) {
  return b && a.year == b->year && a.fileMonth == b->fileMonth && a.shownMonth == b->shownMonth &&
         a.day == b->day;
}

// A total line ("本日合计", "本月合计", "累    计") in line k.
void TotalLine(PageCanvas& c, int k, const QString& label, double debit, double credit, const double* balance) {
  const double bottom = OpenLine(c, k);
  At(c, 3400, label);
  if (!IsZeroCents(debit)) AmountAt(c, 5540, debit);
  if (!IsZeroCents(credit)) AmountAt(c, 7140, credit);
  if (balance) BalanceAt(c, 8800, *balance);
  Rule(c, bottom);
}

}  // namespace

void PrintJournal(PageCanvas& c, const LedgerTable& t, const PrintedAccount& a, const LedgerPrintHead& h,
                  bool latestMonth) {
  JournalHead(c, a, h);
  c.setY(8 * kP + 60);
  At(c, 940, Digits(h.month));
  // A window from day 1 opens with the month's carry and no day. A later start day prints that day
  // and the other label.
  if (t.days.startDay != 1) At(c, 1240, Digits(t.days.startDay));
  At(c, 3400, t.days.startDay == 1 ? QStringLiteral("上月结转") : QStringLiteral("上日结转"));
  BalanceAt(c, 8800, t.opening);
  Rule(c, 9 * kP);

  const int n = t.rowCount();
  const int shown = t.shownCount();
  // The latest month's window ends before the table does: the rows after
  // the end day are neither printed nor totalled.
  const bool stopsEarly = latestMonth && shown > 0 && t.shown.back() < n - 1;
  int k = 1;
  // The print sums run from the window's start and drive the balance. The day and month sums reset
  // at their totals, and the run sums feed the cumulative line. Only the day sums are carried
  // across a page break.
  Cents printDebit, printCredit, dayDebit, dayCredit, monthDebit, monthCredit, runDebit, runCredit;
  for (int s = 0; s < shown; ++s) {
    const int i = t.shown[static_cast<size_t>(s)];
    const LedgerRow& r = t.rows[static_cast<size_t>(i)];
    // next is the table's next row, not the next shown row, so day and month ends are judged
    // against the full table.
    const LedgerRow* next = i + 1 < n ? &t.rows[static_cast<size_t>(i + 1)] : nullptr;
    const double bottom = OpenLine(c, k);
    At(c, 940, Digits(r.shownMonth));
    At(c, 1240, Digits(r.day));
    At(c, 1580, r.category.left(3));
    At(c, 2320, Digits(r.voucherNumber));
    At(c, 2740, r.summary.left(14));
    if (!IsZeroCents(r.debit)) {
      AmountAt(c, 5540, r.debit);
      printDebit += r.debit;
      dayDebit += r.debit;
      monthDebit += r.debit;
      runDebit += r.debit;
    }
    if (!IsZeroCents(r.credit)) {
      AmountAt(c, 7140, r.credit);
      printCredit += r.credit;
      dayCredit += r.credit;
      monthCredit += r.credit;
      runCredit += r.credit;
    }
    Rule(c, bottom);
    ++k;
    // The balance is built from the printed rows, not from r.balance. For example, opening 100.00
    // with debits 50.00 and credits 20.00 gives 130.00.
    const double balance = (Cents(t.opening) + printDebit - printCredit).value();
    // A day ends where the date or the file's month changes.
    if (!SameDay(r, next)) {
      // Total lines take their own slots, so after one row k can reach 46, not just 43, before the
      // break check.
      TotalLine(c, k++, QStringLiteral("本日合计"), dayDebit.value(), dayCredit.value(), &balance);
      dayDebit = dayCredit = Cents();
    }
    const bool last = s == shown - 1;
    // The last row of an early-stopping window gets its day total but no month or cumulative line,
    // and no break check.
    if (last && stopsEarly) break;
    if (!next || next->fileMonth != r.fileMonth || next->year != r.year) {
      // For the latest month the printed row sums are replaced by the table's whole-month figures.
      // The month and cumulative lines then show the entire month.
      if (latestMonth) {
        monthDebit = runDebit = Cents(t.monthDebit);
        monthCredit = runCredit = Cents(t.monthCredit);
      }
      TotalLine(c, k++, QStringLiteral("本月合计"), monthDebit.value(), monthCredit.value(), &balance);
      dayDebit = dayCredit = monthDebit = monthCredit = Cents();
      // The cumulative line is the table's prior cumulative plus the run sums; it carries no
      // balance.
      TotalLine(c, k++, QStringLiteral("累    计"), (Cents(t.cumulativeDebit) + runDebit).value(),
                (Cents(t.cumulativeCredit) + runCredit).value(), nullptr);
    }
    // The break follows the subsidiary ledger's rule, counted in shown rows. Here the carry line
    // holds the open day's sums instead of the page's.
    if (s + 2 < shown && k >= 43) {
      Verticals(c, (k + 8) * kP, (k + 9) * kP + 100);
      CarryLine(c, QStringLiteral("过次页"), (k + 8) * kP + 160, dayDebit.value(), dayCredit.value(), balance);
      Rule(c, (k + 9) * kP + 100);
      c.newPage();
      JournalHead(c, a, h);
      BroughtForward(c, dayDebit.value(), dayCredit.value(), balance);
      k = 1;
    }
  }
}

// ---- auxiliary ledgers (text pages) ---------------------------------------------

namespace {

// 55 glyphs at 180-twip steps span x 900 to 10620, and each rule uses one text line.
void DashRule(PageCanvas& c) {
  for (int k = 0; k < 55; ++k) {
    c.setX(900 + 180 * k);
    c.printText(QStringLiteral("─"));
  }
  c.endLine();
}
void Blank(PageCanvas& c) {
  c.printText(QStringLiteral(" "));
  c.endLine();
}
void TabText(PageCanvas& c, int column, const QString& text) {
  c.tabTo(column);
  c.printText(text);
}
// An amount or a balance at a column, narrowed into its form where longer:
// never over the next column, nor pushing it to the next line.
void TabAmount(PageCanvas& c, int column, double amount) {
  c.tabTo(column);
  common::PrintFigure(c, LedgerAmountText(amount), kAmountCells);
}
void TabBalance(PageCanvas& c, int column, double balance) {
  c.tabTo(column);
  common::PrintFigure(c, LedgerBalanceText(balance), kBalanceCells);
}

void AuxHead(PageCanvas& c, const PrintedAux& a, bool first) {
  Blank(c);
  Blank(c);
  c.setFontName(kSong);
  c.setBold(true);
  c.setFontSize(16);
  c.setX(4600);
  c.printText(a.unit ? QStringLiteral("应收应付辅助账") : QStringLiteral("费用损益辅助账"));
  c.endLine();
  c.setBold(false);
  c.setFontSize(9);
  Blank(c);
  Blank(c);
  QString who = QStringLiteral("单位：") + a.name;
  // Only the first page shows a unit's code, or the item label. Later pages print the unit label
  // with the name alone for both kinds.
  if (first) who = a.unit ? QStringLiteral("单位：") + a.code + u' ' + a.name : QStringLiteral("项目：") + a.name;
  TabText(c, 11, who);
  TabText(c, 89, QStringLiteral("单位：元"));
  TabText(c, 113, QStringLiteral("第    页"));
  c.endLine();
  DashRule(c);
  TabText(c, 11, QStringLiteral("  日期"));
  TabText(c, 21, QStringLiteral("凭证类别  编号"));
  TabText(c, 38, QStringLiteral("摘要         发生账户"));
  TabText(c, 70, QStringLiteral("借方金额"));
  TabText(c, 87, QStringLiteral("贷方金额"));
  TabText(c, 106, QStringLiteral("余  额"));
  c.endLine();
  DashRule(c);
}

void AuxCarry(PageCanvas& c, const QString& label, double debit, double credit, double balance) {
  TabText(c, 41, label);
  if (!IsZeroCents(debit)) TabAmount(c, 67, debit);
  if (!IsZeroCents(credit)) TabAmount(c, 84, credit);
  TabBalance(c, 101, balance);
  c.endLine();
}

}  // namespace

void PrintAuxiliaryLedger(PageCanvas& c, const LedgerTable& t, const PrintedAux& a, const LedgerPrintHead& h) {
  AuxHead(c, a, true);
  TabText(c, 11, Digits(h.year) + u'.' + Digits(h.month));
  TabText(c, 37, QStringLiteral("月初余额"));
  TabBalance(c, 101, a.opening);
  c.endLine();
  DashRule(c);
  // lines counts the text lines used on the page, starting from 13. sinceRule counts lines since
  // the last dash rule.
  int lines = 13, sinceRule = 0;
  Cents printDebit, printCredit, monthDebit, monthCredit;
  auto balanceSoFar = [&] { return (Cents(a.opening) + printDebit - printCredit).value(); };
  // A rule follows every fifth counted line and is itself counted in lines.
  auto ruleIfDue = [&] {
    if (sinceRule < 5) return;
    DashRule(c);
    sinceRule = 0;
    ++lines;
  };
  const int n = t.rowCount();
  for (int i = 0; i < n; ++i) {
    const LedgerRow& r = t.rows[static_cast<size_t>(i)];
    // A month closes at the table's end or where the next row's file month or year differs.
    const bool closesMonth = i + 1 >= n || t.rows[static_cast<size_t>(i + 1)].fileMonth != r.fileMonth ||
                             t.rows[static_cast<size_t>(i + 1)].year != r.year;
    TabText(c, 11, Digits(r.year) + u'.' + Digits(r.shownMonth) + u'.' + Digits(r.day));
    TabText(c, 22, r.category.left(3));
    c.tabTo(29);
    c.printNumber(r.voucherNumber);
    TabText(c, 35, r.summary.left(7));
    TabText(c, 50, r.counterpart.left(7));
    if (!IsZeroCents(r.debit)) {
      TabAmount(c, 67, r.debit);
      printDebit += r.debit;
      monthDebit += r.debit;
    }
    if (!IsZeroCents(r.credit)) {
      TabAmount(c, 84, r.credit);
      printCredit += r.credit;
      monthCredit += r.credit;
    }
    // A unit ledger shows the table's balance only on a month's last row; other lines get a single
    // space there.
    if (a.unit && closesMonth) TabBalance(c, 101, r.balance);
    else c.printText(QStringLiteral(" "));
    c.endLine();
    ++lines;
    ++sinceRule;
    ruleIfDue();
    // An item ledger adds a month-total line, counted like a body line toward the rules and the
    // page.
    if (!a.unit && closesMonth) {
      TabText(c, 38, QStringLiteral("本月合计"));
      if (!monthDebit.isZero()) TabAmount(c, 67, monthDebit.value());
      if (!monthCredit.isZero()) TabAmount(c, 84, monthCredit.value());
      TabBalance(c, 101, r.balance);
      c.endLine();
      monthDebit = monthCredit = Cents();
      ++lines;
      ++sinceRule;
      ruleIfDue();
    }
    // Breaks after more than 72 lines if at least two rows remain. Unlike the ruled pages, the
    // carried sums run from the start, not from the page or the day.
    if (i + 2 < n && lines > 72) {
      const double balance = balanceSoFar();
      AuxCarry(c, QStringLiteral("过次页"), printDebit.value(), printCredit.value(), balance);
      DashRule(c);
      c.newPage();
      AuxHead(c, a, false);
      AuxCarry(c, QStringLiteral("承前页"), printDebit.value(), printCredit.value(), balance);
      DashRule(c);
      lines = 13;
      sinceRule = 0;
    }
  }
  // Closes a trailing group of fewer than five lines, unless a rule was just drawn.
  if (sinceRule != 0) DashRule(c);
  const double balance = balanceSoFar();
  // A unit ledger totals the printed rows. An item ledger adds its amounts from before the month
  // to form the cumulative line.
  if (a.unit) {
    TabText(c, 41, QStringLiteral("合  计"));
    if (!printDebit.isZero()) TabAmount(c, 67, printDebit.value());
    if (!printCredit.isZero()) TabAmount(c, 84, printCredit.value());
  } else {
    TabText(c, 38, QStringLiteral("累    计"));
    const Cents debit = printDebit + Cents(a.priorDebit), credit = printCredit + Cents(a.priorCredit);
    if (!debit.isZero()) TabAmount(c, 67, debit.value());
    if (!credit.isZero()) TabAmount(c, 84, credit.value());
  }
  // The closing balance is the opening plus all printed rows, not the last row's stored balance.
  TabBalance(c, 101, balance);
  c.endLine();
}

}  // namespace vz::ledger
