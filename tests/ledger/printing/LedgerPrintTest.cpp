// The ledger printouts against the recording canvas.

#include "ledger/printing/LedgerPrint.h"

#include "common/RecordingCanvas.h"
#include "ledger/printing/LedgerBuild.h"
#include "support/PaperCheck.h"

#include "LedgerBook.h"
#include "RenderPdf.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <tuple>

namespace vz::ledger {
namespace {

const LedgerPrintHead kHead{QStringLiteral("华建公司"), 2010, 3, 4};

LedgerRow Voucher(int day, double debit, double credit, double& balance, int month = 3) {
  LedgerRow r;
  r.year = 2010;
  r.fileMonth = r.shownMonth = month;
  r.day = day;
  r.category = QStringLiteral("记");
  r.voucherNumber = day;
  r.summary = QStringLiteral("摘要");
  r.debit = debit;
  r.credit = credit;
  balance += debit - credit;
  r.balance = balance;
  return r;
}

// n voucher rows of 1.00 debit, then the month's two total rows.
LedgerTable Subsidiary(int voucherRows, double opening = 0) {
  LedgerTable t;
  t.opening = opening;
  double b = opening;
  for (int i = 0; i < voucherRows; ++i) t.rows.push_back(Voucher(1 + i % 28, 1, 0, b));
  LedgerRow total;
  total.kind = RowKind::MonthTotal;
  total.summary = kMonthTotalLabel;
  total.debit = voucherRows;
  total.balance = b;
  LedgerRow ytd = total;
  ytd.kind = RowKind::YearToDate;
  ytd.summary = kYearToDateLabel;
  t.rows.push_back(total);
  t.rows.push_back(ytd);
  return t;
}

PrintedAccount Account(const QString& code, const QString& name, const QString& parentCode = {},
                       const QString& parentName = {}) {
  PrintedAccount a;
  a.code = code;
  a.name = name;
  a.parentCode = parentCode;
  a.parentName = parentName;
  return a;
}

PrintedAux Unit(const QString& code, const QString& name) {
  PrintedAux a;
  a.code = code;
  a.name = name;
  return a;
}

QStringList Print(const std::function<void(common::PageCanvas&)>& print, int* pages = nullptr) {
  common::RecordingCanvas c;
  c.beginDocument();
  print(c);
  c.newPage();
  c.endDocument();
  if (pages) *pages = c.pageCount();
  return c.lines();
}

TEST(LedgerTexts, SidesAndZeroInWholeCents) {
  EXPECT_EQ(LedgerBalanceText(-1e-12), QStringLiteral("            0.00(借)"));
  EXPECT_EQ(LedgerBalanceText(-0.006), QStringLiteral("            0.01(贷)"));
  EXPECT_EQ(LedgerBalanceText(1234.5), QStringLiteral("        1,234.50(借)"));
  EXPECT_EQ(LedgerAmountText(-5), QStringLiteral("           -5.00"));
}

TEST(SubsidiaryPrint, PagesCarryLinesAndTotals) {
  const PrintedAccount a = Account("100201", QStringLiteral("工商银行"), "1002", QStringLiteral("银行存款"));
  struct Case {
    int voucherRows, pages;
  } cases[] = {{39, 1}, {40, 1}, {41, 1}, {42, 2}, {43, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.voucherRows);
    int pages = 0;
    const QStringList lines = Print([&](auto& canvas) { PrintSubsidiaryLedger(canvas, Subsidiary(c.voucherRows), a, kHead); }, &pages);
    EXPECT_EQ(pages, c.pages);
    EXPECT_EQ(lines.filter(QStringLiteral("\"过次页\"")).size(), c.pages - 1);
    EXPECT_EQ(lines.filter(QStringLiteral("\"工商银行明细账\"")).size(), c.pages);
    EXPECT_TRUE(lines.contains(QStringLiteral("text 7900 1270 s9 \"总账账户：1002银行存款\"")));
  }
  // 42 voucher rows and the two totals: 42 rows on page 1, the month total
  // and "累    计" on page 2; the carried figures are 42.00 and a balance of
  // 42.00 (41 rows: the last row never stands alone on a page).
  const QStringList lines = Print([&](auto& canvas) { PrintSubsidiaryLedger(canvas, Subsidiary(42), a, kHead); });
  EXPECT_TRUE(lines.contains(QStringLiteral("text 5540 14695 s9 \"           42.00\""))) << lines.join('\n').toStdString();
  EXPECT_TRUE(lines.contains(QStringLiteral("text 8800 2340 s9 \"           42.00(借)\"")));
}

TEST(SubsidiaryPrint, NoBreakBeforeTheYearToDateRow) {
  // Two months: 41 rows and the totals of March (rows 42, 43), 5 rows and
  // the totals of April. "累    计" stays on page 1 as its 43rd line.
  LedgerTable t = Subsidiary(41);
  const LedgerTable april = Subsidiary(5, t.rows.back().balance);
  t.rows.insert(t.rows.end(), april.rows.begin(), april.rows.end());
  int pages = 0;
  const QStringList lines = Print(
      [&](auto& c) { PrintSubsidiaryLedger(c, t, Account("1001", QStringLiteral("现金")), kHead); }, &pages);
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(lines.filter(QStringLiteral("text 3400 14980 s9 \"过次页\"")).size(), 1);
}

TEST(SubsidiaryPrint, TitleAndParentLines) {
  struct Case {
    const char* name;
    int x;
  } cases[] = {{"银行存款", 4900}, {"其他应收款", 4600}, {"应付职工薪酬", 4600}, {"其他业务成本费", 4300}};
  for (const Case& c : cases) {
    const QStringList lines = Print([&](auto& cv) {
      PrintSubsidiaryLedger(cv, {}, Account("1002", QString::fromUtf8(c.name)), kHead);
    });
    EXPECT_TRUE(lines.contains(
        QStringLiteral("text %1 570 s16 bold \"%2明细账\"").arg(c.x).arg(QString::fromUtf8(c.name))))
        << c.name;
    EXPECT_TRUE(lines.filter(QStringLiteral("总账账户")).isEmpty());  // a level-1 account
  }
  PrintedAccount a = Account("10020101", QStringLiteral("基本户"), "1002", QStringLiteral("银行存款"));
  a.subParentCode = "100201";
  a.subParentName = QStringLiteral("工商银行");
  const QStringList lines = Print([&](auto& cv) { PrintSubsidiaryLedger(cv, {}, a, kHead); });
  EXPECT_TRUE(lines.contains(QStringLiteral("text 7900 1035 s9 \"总账账户：1002  银行存款\"")));
  EXPECT_TRUE(lines.contains(QStringLiteral("text 7900 1270 s9 \"明细账户：100201工商银行\"")));
}

TEST(GeneralLedgerPrint, ZeroOpeningAndAFebruary) {
  LedgerTable t;
  LedgerRow m;
  m.kind = RowKind::GeneralMonth;
  m.shownMonth = 2;
  m.day = 29;
  m.summary = kGeneralMonthLabel;
  m.debit = 10;
  m.balance = 10;
  LedgerRow y = m;
  y.kind = RowKind::GeneralYearToDate;
  y.shownMonth = y.day = 0;
  y.summary = kYearToDateLabel;
  y.balance = 0;
  t.rows = {m, y};
  const QStringList lines = Print([&](auto& c) { PrintGeneralLedger(c, t, Account("1002", QStringLiteral("银行存款")), kHead); });
  EXPECT_TRUE(lines.contains(QStringLiteral("text 8800 2340 s9 \"            0.00(借)\"")));
  EXPECT_TRUE(lines.contains(QStringLiteral("text 1240 2645 s9 \"29\"")));
  EXPECT_EQ(lines.filter(QStringLiteral("text 8800")).size(), 2);  // the opening and February's balance
}

TEST(JournalPrint, DayTotalsMonthTotalsAndTheDayWindow) {
  LedgerTable t;
  t.journal = true;
  t.opening = 100;
  double b = 100;
  t.rows = {Voucher(3, 10, 0, b), Voucher(3, 0, 4, b), Voucher(8, 1, 0, b)};
  t.rows[0].balance = 0;
  t.monthDebit = 11;
  t.monthCredit = 4;
  t.cumulativeDebit = 500;
  t.shown = {0, 1, 2};
  const PrintedAccount a = Account("1001", QStringLiteral("现金"));
  const QStringList all = Print([&](auto& c) { PrintJournal(c, t, a, kHead, true); });
  EXPECT_EQ(all.filter(QStringLiteral("\"本日合计\"")).size(), 2);
  EXPECT_EQ(all.filter(QStringLiteral("\"本月合计\"")).size(), 1);
  EXPECT_TRUE(all.contains(QStringLiteral("text 5540 %1 s9 \"          511.00\"").arg(7 * 285 + 8 * 285 + 80)))
      << all.join('\n').toStdString();
  // An end day before day 8: the window stops after day 3, no month total.
  t.shown = {0, 1};
  const QStringList window = Print([&](auto& c) { PrintJournal(c, t, a, kHead, true); });
  EXPECT_EQ(window.filter(QStringLiteral("\"本日合计\"")).size(), 1);
  EXPECT_EQ(window.filter(QStringLiteral("\"本月合计\"")).size(), 0);
  // A continued journal over two months whose days share a number: each
  // month closes with its own totals.
  LedgerTable two;
  two.journal = true;
  double c = 0;
  two.rows = {Voucher(31, 1, 0, c, 3), Voucher(31, 2, 0, c, 4)};
  two.rows[1].shownMonth = 4;
  two.shown = {0, 1};
  const QStringList months = Print([&](auto& cv) { PrintJournal(cv, two, a, kHead, false); });
  EXPECT_EQ(months.filter(QStringLiteral("\"本日合计\"")).size(), 2);
  EXPECT_EQ(months.filter(QStringLiteral("\"本月合计\"")).size(), 2);
  EXPECT_EQ(months.filter(QStringLiteral("\"            1.00(借)\"")).size(), 2);  // day and month of March
}

TEST(JournalPrint, TwentyFiveOneRowDaysBreakThePage) {
  // 25 days of one row each: a row and its day total per day, 50 lines, so
  // the page changes after the 21st day (line 43); the carry lines show no
  // day amounts (a day has just closed) and the running balance.
  LedgerTable t;
  t.journal = true;
  double b = 0;
  for (int d = 1; d <= 25; ++d) t.rows.push_back(Voucher(d, 2, 0, b));
  for (int i = 0; i < 25; ++i) t.shown.push_back(i);
  t.monthDebit = 50;
  int pages = 0;
  const QStringList lines =
      Print([&](auto& c) { PrintJournal(c, t, Account("1001", QStringLiteral("现金")), kHead, true); }, &pages);
  EXPECT_EQ(pages, 2);
  const QStringList carried = lines.filter(QStringLiteral("\"           42.00(借)\""));
  EXPECT_GE(carried.size(), 3);  // day total, 过次页 and 承前页
  EXPECT_EQ(lines.filter(QStringLiteral("\"过次页\"")).size(), 1);
  EXPECT_EQ(lines.filter(QStringLiteral("\"本月合计\"")).size(), 1);
}

// The balances a printout shows ("…(借)" or "…(贷)"), trimmed, in order.
QStringList PrintedBalances(const QStringList& lines) {
  static const QRegularExpression balance(QStringLiteral("\"\\s*([^\"]*\\((借|贷)\\))\"$"));
  QStringList out;
  for (const QString& line : lines)
    if (const auto m = balance.match(line); m.hasMatch()) out << m.captured(1);
  return out;
}

QString BalanceOf(long long cents) { return LedgerBalanceText(testing::FromCents(cents)).trimmed(); }

// Ledgers near ten thousand billion built from a book and printed: every
// balance on the paper (the opening, month and day totals, the lines carried
// over a page) is the exact balance of its row to the cent. The row printed
// as "…114.23" and a debit of 1.01 print "…115.24".
TEST(LedgerPrint, BalancesOnThePaperKeepTheirExactCents) {
  const PrintedAccount a = Account("1002", QStringLiteral("银行存款"));
  auto printBoth = [&](const testing::BalanceWalk& w, QStringList& sub, QStringList& journal) {
    testing::LedgerBook b;
    b.month(2010, 3, {testing::Acct("1002", "银行存款")}, w.lines);
    b.open(1);
    LedgerMonths months(b.files(), b.st());
    const double opening = testing::FromCents(w.openingCents);
    const LedgerTable s = BuildSubsidiaryLedger(months, {.code = "1002", .opening = opening}, false);
    const LedgerTable j = BuildJournal(months, {.code = "1002", .opening = opening}, false, true, {});
    sub = PrintedBalances(Print([&](auto& c) { PrintSubsidiaryLedger(c, s, a, kHead); }));
    journal = PrintedBalances(Print([&](auto& c) { PrintJournal(c, j, a, kHead, true); }));
  };
  {
    testing::BalanceWalk w;
    w.openingCents = 2000000000022767;
    w.lines = {testing::Line(2, "1002", 0, 123.45), testing::Line(3, "1002", 10.01, 0, 2),
               testing::Line(5, "1002", 1.01, 0, 3)};
    QStringList sub, journal;
    printBoth(w, sub, journal);
    EXPECT_EQ(sub.join(u' ').toStdString(), "20,000,000,000,227.67(借) 20,000,000,000,115.24(借)");
    EXPECT_EQ(journal.join(u' ').toStdString(),
              "20,000,000,000,227.67(借) 20,000,000,000,104.22(借) 20,000,000,000,114.23(借) "
              "20,000,000,000,115.24(借) 20,000,000,000,115.24(借)");
  }
  const struct {
    long long openingCents;
    std::uint64_t seed;
  } walks[] = {{900000000000000, 2}, {2000000000000000, 1}, {-2000000000000000, 1}};
  for (const auto& walk : walks) {
    SCOPED_TRACE(walk.openingCents);
    const testing::BalanceWalk w = testing::WalkOfLines(QStringLiteral("1002"), walk.openingCents, 50, walk.seed);
    QSet<QString> exact{BalanceOf(walk.openingCents)};
    for (long long b : w.balanceCents) exact.insert(BalanceOf(b));
    QStringList sub, journal;
    printBoth(w, sub, journal);
    for (const QStringList* printed : {&sub, &journal}) {
      EXPECT_TRUE(printed->contains(BalanceOf(w.balanceCents.back()))) << printed->join(u' ').toStdString();
      EXPECT_GE(printed->size(), 3);
      for (const QString& text : *printed) EXPECT_TRUE(exact.contains(text)) << text.toStdString();
    }
  }
}

TEST(AuxiliaryPrint, RulesPagesAndTotals) {
  struct Case {
    int rows, pages, rules;
  } cases[] = {{5, 1, 3 + 1}, {6, 1, 3 + 2}, {51, 1, 3 + 11}, {52, 2, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.rows);
    LedgerTable t;
    double b = 0;
    for (int i = 0; i < k.rows; ++i) t.rows.push_back(Voucher(1 + i % 28, 1, 0, b));
    int pages = 0;
    const QStringList lines = Print(
        [&](auto& c) { PrintAuxiliaryLedger(c, t, Unit("A1  ", QStringLiteral("甲公司")), kHead); }, &pages);
    EXPECT_EQ(pages, k.pages);
    if (k.rules > 0) {
      EXPECT_EQ(lines.filter(QStringLiteral("\"─\"")).size(), 55 * k.rules);
    }
    EXPECT_EQ(lines.filter(QStringLiteral("\"合  计\"")).size(), 1);
  }
}

TEST(AuxiliaryPrint, ItemLedgerMonthTotalsAndYearToDate) {
  LedgerTable t;
  double b = 6;
  t.opening = 6;
  t.rows = {Voucher(5, 10, 0, b, 11), Voucher(9, 0, 3, b, 11), Voucher(2, 4, 0, b, 12)};
  PrintedAux item;
  item.unit = false;
  item.code = "Z1  ";
  item.name = QStringLiteral("管理费用-办公费");
  item.opening = 6;
  item.priorDebit = 10;
  item.priorCredit = 4;
  const QStringList lines = Print([&](auto& c) { PrintAuxiliaryLedger(c, t, item, kHead); });
  EXPECT_EQ(lines.filter(QStringLiteral("\"本月合计\"")).size(), 2);
  EXPECT_EQ(lines.filter(QStringLiteral("\"费用损益辅助账\"")).size(), 1);
  EXPECT_EQ(lines.filter(QStringLiteral("\"项目：管理费用-办公费\"")).size(), 1);
  // 累    计: prior + printed amounts, balance = opening + printed.
  EXPECT_EQ(lines.filter(QStringLiteral("\"           24.00\"")).size(), 1);
  EXPECT_EQ(lines.filter(QStringLiteral("\"            7.00\"")).size(), 1);
  EXPECT_EQ(lines.filter(QStringLiteral("\"           17.00(借)\"")).size(), 2);  // December's total and 累计
}

// Every ledger with summaries, names and addresses as long as their fields
// and amounts and balances as wide as their forms, or wider (a voucher line at
// the limit of an amount, sums past ten thousand billion), over several
// sheets, stays on the paper and inside its columns' rules.
// `lineAmount` is a voucher line's amount, `sum` every total and balance.
void ExpectLedgersOnThePaper(double lineAmount, double sum) {
  const LedgerPrintHead head{QStringLiteral("中国建筑第八工程局第三建设"), 2010, 12, 4};
  const QString name11 = QStringLiteral("中国工商银行北京分行营");  // as listed: 11 characters
  LedgerTable t = Subsidiary(120, sum);
  for (LedgerRow& r : t.rows) {
    if (!r.isTotal()) {
      r.summary = QStringLiteral("支付第一项目部钢筋加工厂材料");  // 28 bytes
      r.counterpart = name11;
      r.voucherNumber = 9999;
      r.debit = r.credit = lineAmount;
    } else {
      r.debit = r.credit = sum;
    }
    r.balance = sum;
  }
  t.monthDebit = t.monthCredit = t.cumulativeDebit = t.cumulativeCredit = sum;
  PrintedAccount a = Account("10020101", name11, "1002", QStringLiteral("银行存款一二三四五六七"));
  a.subParentCode = "100201";
  a.subParentName = name11;
  a.opening = sum;
  PrintedAccount level2 = a;
  level2.code = "100201";
  // The general ledger: twelve months and the year to date.
  LedgerTable general;
  for (int m = 1; m <= 12; ++m) {
    LedgerRow r;
    r.kind = RowKind::GeneralMonth;
    r.shownMonth = m;
    r.day = 31;
    r.summary = kGeneralMonthLabel;
    r.debit = r.credit = r.balance = sum;
    general.rows.push_back(r);
  }
  general.rows.push_back(general.rows.back());
  general.rows.back().kind = RowKind::GeneralYearToDate;
  general.rows.back().summary = kYearToDateLabel;
  general.opening = sum;
  LedgerTable journal = t;
  journal.rows.pop_back();
  journal.rows.pop_back();
  journal.journal = true;
  for (int i = 0; i < journal.rowCount(); ++i) journal.shown.push_back(i);
  PrintedAux unit = Unit("A123", QStringLiteral("中国建筑第八工程局第三建设有限公"));
  unit.address = QStringLiteral("北京市朝阳区建国门外大街甲十二号");
  unit.bank = QStringLiteral("中国工商银行北京分行营业部");
  unit.bankAccount = QStringLiteral("0200001009014412345");
  PrintedAux item = unit;
  item.unit = false;
  const std::pair<const char*, std::function<void(common::PageCanvas&)>> ledgers[] = {
      {"subsidiary of level 3", [&](common::PageCanvas& c) { PrintSubsidiaryLedger(c, t, a, head); }},
      {"subsidiary of level 2", [&](common::PageCanvas& c) { PrintSubsidiaryLedger(c, t, level2, head); }},
      {"general", [&](common::PageCanvas& c) { PrintGeneralLedger(c, general, a, head); }},
      {"journal", [&](common::PageCanvas& c) { PrintJournal(c, journal, a, head, true); }},
      {"unit", [&](common::PageCanvas& c) { PrintAuxiliaryLedger(c, journal, unit, head); }},
      {"item", [&](common::PageCanvas& c) { PrintAuxiliaryLedger(c, journal, item, head); }},
  };
  for (const auto& [name, print] : ledgers) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(vz::test::OnThePaper(Print(print), vz::test::Rules::Kept));
  }
}

TEST(LedgerPrint, OnThePaper) {
  const struct {
    double line, sum;
  } sizes[] = {
      {-9999999.99, -999999999.99},             // sums inside the 16 characters of the form
      {-9999999999999.99, -10000000080000.49},  // a line at the limit of an amount, sums past the form
      {9999999999999.99, 327659999999999672.33},  // a month of lines at the limit
  };
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.sum);
    ExpectLedgersOnThePaper(size.line, size.sum);
  }
}

// One page of each kind as PDF and PNG in build/screenshots/, for a person
// to look at.
void Render(const QString& name, const std::function<void(common::PageCanvas&)>& print) {
  testing::RenderPdf(name, [&](common::PageCanvas& c) {
    c.beginDocument();
    print(c);
    c.newPage();
    c.endDocument();
  });
}

TEST(LedgerPrintPages, Rendered) {
  LedgerTable t;
  t.opening = -3000;
  double b = -3000;
  for (int i = 0; i < 12; ++i) {
    LedgerRow r = Voucher(1 + i * 2, i % 3 ? 1234.5 * i : 0, i % 3 ? 0 : 880.25 * (i + 1), b);
    std::tie(r.summary, r.category) = testing::SampleBankEntry(r.debit != 0, i);
    r.counterpart = QStringLiteral("应收账款");
    t.rows.push_back(r);
  }
  LedgerTable sub = t;
  LedgerRow total;
  total.kind = RowKind::MonthTotal;
  total.summary = kMonthTotalLabel;
  for (const LedgerRow& r : t.rows) total.debit += r.debit, total.credit += r.credit;
  total.balance = b;
  LedgerRow ytd = total;
  ytd.kind = RowKind::YearToDate;
  ytd.summary = kYearToDateLabel;
  ytd.debit += 50000;
  sub.rows.push_back(total);
  sub.rows.push_back(ytd);
  const PrintedAccount a = Account("100201", QStringLiteral("工商银行"), "1002", QStringLiteral("银行存款"));
  Render(QStringLiteral("ledger-print-subsidiary"), [&](auto& c) { PrintSubsidiaryLedger(c, sub, a, kHead); });
  LedgerTable journal = t;
  journal.journal = true;
  for (size_t i = 0; i < journal.rows.size(); ++i) journal.shown.push_back(static_cast<int>(i));
  journal.monthDebit = total.debit;
  journal.monthCredit = total.credit;
  Render(QStringLiteral("ledger-print-journal"), [&](auto& c) {
    PrintJournal(c, journal, Account("1001", QStringLiteral("现金")), kHead, true);
  });
  PrintedAux unit = Unit("A01 ", QStringLiteral("华东建材有限公司"));
  unit.opening = -3000;
  Render(QStringLiteral("ledger-print-unit"), [&](auto& c) { PrintAuxiliaryLedger(c, t, unit, kHead); });
  LedgerTable general;
  general.opening = 150000;
  double g = 150000;
  double yearDebit = 0, yearCredit = 0;  // the book starts in March
  for (int m = 3; m <= 6; ++m) {
    LedgerRow r;
    r.kind = RowKind::GeneralMonth;
    r.shownMonth = m;
    r.day = m == 4 || m == 6 ? 30 : 31;
    r.summary = kGeneralMonthLabel;
    r.debit = 12000 * m;
    r.credit = 9000 * m;
    g += r.debit - r.credit;
    r.balance = g;
    yearDebit += r.debit;
    yearCredit += r.credit;
    LedgerRow y = r;
    y.kind = RowKind::GeneralYearToDate;
    y.shownMonth = y.day = 0;
    y.summary = kYearToDateLabel;
    y.debit = yearDebit;
    y.credit = yearCredit;
    y.balance = 0;
    general.rows.push_back(r);
    general.rows.push_back(y);
  }
  Render(QStringLiteral("ledger-print-general"), [&](auto& c) {
    PrintGeneralLedger(c, general, Account("1002", QStringLiteral("银行存款")), kHead);
  });
}

}  // namespace
}  // namespace vz::ledger
