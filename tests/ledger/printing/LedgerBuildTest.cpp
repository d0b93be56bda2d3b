// The ledgers' row tables on small books worked out by hand.

#include "ledger/printing/LedgerBuild.h"

#include "common/Amounts.h"

#include "LedgerBook.h"
#include "store/FaultyFileLayer.h"
#include "store/StoreError.h"
#include "support/StopPoints.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace vz::ledger {
namespace {

using testing::Acct;
using testing::BalanceWalk;
using testing::Charged;
using testing::FromCents;
using testing::DatedIn;
using testing::LedgerBook;
using testing::Line;
using testing::WalkOfLines;

struct Expect {
  int shownMonth, day;
  double debit, credit, balance;
};

// Asserts the row count first, so a short table stops the test before t.rows is indexed past its
// end; then each row is checked, amounts with EXPECT_DOUBLE_EQ, and SCOPED_TRACE tags a failure
// with the row's 1-based number.
void ExpectRows(const LedgerTable& t, const std::vector<Expect>& want) {
  ASSERT_EQ(t.rowCount(), static_cast<int>(want.size()));
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const LedgerRow& r = t.rows[i];
    EXPECT_EQ(r.shownMonth, want[i].shownMonth);
    EXPECT_EQ(r.day, want[i].day);
    EXPECT_DOUBLE_EQ(r.debit, want[i].debit);
    EXPECT_DOUBLE_EQ(r.credit, want[i].credit);
    EXPECT_DOUBLE_EQ(r.balance, want[i].balance);
  }
}

// Every digit of a Double (17 significant ones), so that two figures compare
// equal only when they are the same Double and a failure shows both whole.
std::string Digits(double x) { return QString::number(x, 'g', 17).toStdString(); }

// Only the shown rows, read through shownCount and shownRow, so a journal's day window shows in
// the result and rows outside it are left out.
std::vector<int> Days(const LedgerTable& t) {
  std::vector<int> out;
  for (int k = 0; k < t.shownCount(); ++k) out.push_back(t.shownRow(k).day);
  return out;
}

// (100, 500) gives the credit as -500; a credit of 0.004 has no cent, so (100, 0.004) keeps the
// debit 100; (0, 0) gives 0.
TEST(PickedOpening, CreditSideWinsUnlessZeroInCents) {
  EXPECT_DOUBLE_EQ(PickedOpening(100, 500), -500);
  EXPECT_DOUBLE_EQ(PickedOpening(100, 0.004), 100);
  EXPECT_DOUBLE_EQ(PickedOpening(0, 0), 0);
}

TEST(SubsidiaryLedger, CreditOpeningRunningBalanceAndTotalRows) {
  LedgerBook b;
  // File order: a line of another account, the credit, the debit; the
  // voucher order (links) puts the debit of day 3 before the credit of day 8.
  b.month(2023, 10, {Acct("1002", "银行存款", 0, 500), Acct("1001", "现金")},
          {Line(1, "1001", 9, 0), Line(8, "1002", 0, 50, 2), DatedIn(Line(3, "1002  ", 200, 0), 9)},
          {1, 3, 2});
  b.open(1);
  LedgerMonths months(b.files(), b.st());
  const LedgerTable t =
      BuildSubsidiaryLedger(months, {.code = "1002", .opening = -500, .priorDebit = 1000, .priorCredit = 30},
                            false);
  ExpectRows(t, {{9, 3, 200, 0, -300}, {10, 8, 0, 50, -350}, {0, 0, 200, 50, -350}, {0, 0, 1200, 80, 0}});
  // The row shows month 9 but keeps 10 as the month its line was read from.
  EXPECT_EQ(t.rows[0].fileMonth, 10);
  EXPECT_EQ(t.rows[0].category, QStringLiteral("记"));
  EXPECT_EQ(t.rows[1].voucherNumber, 2);
  EXPECT_EQ(t.rows[0].summary.size(), 28 - 2);  // as stored: 2 characters, 4 bytes, blanks kept
  // The two closing rows are told apart by kind; the year-to-date one has no voucher number or
  // category.
  EXPECT_EQ(t.rows[2].kind, RowKind::MonthTotal);
  EXPECT_EQ(t.rows[2].summary, kMonthTotalLabel);
  EXPECT_EQ(t.rows[3].kind, RowKind::YearToDate);
  EXPECT_EQ(t.rows[3].voucherNumber, 0);
  EXPECT_TRUE(t.rows[3].category.isEmpty());
}

TEST(SubsidiaryLedger, AccountWithoutLinesHasNoRows) {
  LedgerBook b;
  b.month(2023, 10, {Acct("1002", "银行存款", 500)}, {Line(1, "1001", 9, 0)});
  b.open(1);
  LedgerMonths months(b.files(), b.st());
  // No line of 1002 in the month: not even total rows are built, and the closing falls back to the
  // opening 500.
  const LedgerTable t = BuildSubsidiaryLedger(months, {.code = "1002", .opening = 500}, false);
  EXPECT_EQ(t.rowCount(), 0);
  EXPECT_DOUBLE_EQ(t.closing(), 500);
}

TEST(SubsidiaryLedger, DamagedOrderLinksAndCountersAreSkipped) {
  LedgerBook b;
  // Links: 0, one beyond the file, line 2 twice, then line 1.
  b.month(2023, 10, {Acct("1002", "银行存款")},
          {Line(5, "1002", 1, 0), Line(2, "1002", 2, 0), Line(7, "1002", 4, 0), Line(8, "1002", 8, 0),
           DatedIn(Line(9, "1002", 16, 0), 13)},
          {0, 9, 2, 2, 5});
  b.open(1);
  {
    LedgerMonths months(b.files(), b.st());
    const LedgerTable t = BuildSubsidiaryLedger(months, {.code = "1002"}, false);
    ExpectRows(t, {{10, 2, 2, 0, 2}, {13, 9, 16, 0, 18}, {0, 0, 18, 0, 18}, {0, 0, 18, 0, 0}});
  }
  // A counter beyond the file reads the lines there are; one of 0 (purged) none.
  for (int counter : {100, 0, -3}) {
    SCOPED_TRACE(counter);
    // Each pass overwrites the line counter and builds a fresh LedgerMonths, so the counter is
    // read anew.
    b.st().voucherLineNextRec = counter;
    LedgerMonths months(b.files(), b.st());
    const VoucherMonth& m = months.vouchers(0);
    // A counter of 100 reads the 5 lines in the file and keeps the 2 usable links (2 and 5); 0 and
    // -3 read no line and no order.
    EXPECT_EQ(m.lineCount, counter == 100 ? 5 : 0);
    EXPECT_EQ(m.order.size(), counter == 100 ? 2u : 0u);
  }
}

// October, November (no line of the account), December, then January of the
// next year: the continuous ledger opened on October covers October and
// December and stops before January.
class ContinuousBook : public ::testing::Test {
 protected:
  LedgerBook b;
  void SetUp() override {
    const std::vector<store::AccountRecord> chart{Acct("1002", "银行存款", 100)};
    b.month(2023, 10, chart, {Line(3, "1002", 10, 0), Line(20, "1002", 0, 4)});
    // November's only line is of 1001, so the continuous ledgers below have no November rows.
    b.month(2023, 11, chart, {Line(3, "1001", 10, 0)});
    b.month(2023, 12, chart, {Line(5, "1002", 7, 0)});
    b.month(2024, 1, chart, {Line(2, "1002", 1000, 0)});
  }
};

TEST_F(ContinuousBook, SubsidiaryLedgerRunsOnToDecember) {
  b.open(1, true);
  LedgerMonths months(b.files(), b.st());
  const LedgerTable t = BuildSubsidiaryLedger(
      months, {.code = "1002", .opening = 100, .priorDebit = 50, .priorCredit = 1}, true);
  // Opening 100: October runs 110 then 106, totals 10/4, year to date 50 + 10 = 60 and 1 + 4 = 5;
  // December adds 7 for 113, year to date 67/5. Here the year-to-date rows carry the running
  // balance; January, of the next year, adds nothing.
  ExpectRows(t, {{10, 3, 10, 0, 110},
                 {10, 20, 0, 4, 106},
                 {0, 0, 10, 4, 106},
                 {0, 0, 60, 5, 106},
                 {12, 5, 7, 0, 113},
                 {0, 0, 7, 0, 113},
                 {0, 0, 67, 5, 113}});
  EXPECT_EQ(t.rows[4].fileMonth, 12);
}

TEST_F(ContinuousBook, WithoutContinuationOnlyTheOpenMonth) {
  b.open(1, false);
  LedgerMonths months(b.files(), b.st());
  const LedgerTable t = BuildSubsidiaryLedger(months, {.code = "1002", .opening = 100}, false);
  // Only October: its two lines, its month total and its year-to-date row.
  EXPECT_EQ(t.rowCount(), 4);
}

// A ledger near ten thousand billion on the screen: the row shown as
// "…114.23" and a debit of 1.01 give "…115.24", never "…115.25". A walk of
// 50 lines at each size keeps every row's balance, the month's sums and the
// closing at the Double nearest their exact cents, in the subsidiary ledger,
// the journal and the unit ledger alike.
TEST(SubsidiaryLedger, RunningBalanceKeepsItsExactCents) {
  {
    LedgerBook b;
    b.month(2010, 3, {Acct("1002", "银行存款", 20000000000227.67)},
            {Line(2, "1002", 0, 123.45), Line(3, "1002", 10.01, 0, 2), Line(5, "1002", 1.01, 0, 3)});
    b.open(1);
    LedgerMonths months(b.files(), b.st());
    // Opening …227.67: -123.45 gives …104.22, +10.01 gives …114.23, +1.01 gives …115.24; the
    // fourth balance is the month total's and the fifth row is the year to date.
    const LedgerTable t = BuildSubsidiaryLedger(months, {.code = "1002", .opening = 20000000000227.67}, false);
    ASSERT_EQ(t.rowCount(), 5);
    QStringList shown;
    for (int i = 0; i < 4; ++i) shown << common::AmountText(t.rows[static_cast<size_t>(i)].balance);
    EXPECT_EQ(shown.join(u' ').toStdString(),
              "20,000,000,000,104.22 20,000,000,000,114.23 20,000,000,000,115.24 20,000,000,000,115.24");
    EXPECT_EQ(common::AmountText(t.closing()), QStringLiteral("20,000,000,000,115.24"));
  }
  // Openings of 10^12, 5·10^12, 9·10^12 and ±2·10^13 in whole units, where Doubles summed line by
  // line drift off the cents.
  const struct {
    long long openingCents;
    std::uint64_t seed;
  } walks[] = {{100000000000000, 2}, {500000000000000, 2}, {900000000000000, 2}, {2000000000000000, 1},
               {-2000000000000000, 1}};
  for (const auto& walk : walks) {
    SCOPED_TRACE(walk.openingCents);
    const BalanceWalk w = WalkOfLines(QStringLiteral("1002"), walk.openingCents, 50, walk.seed);
    std::vector<store::VoucherLine> lines;
    // Each line is charged to unit "A   " so the unit ledger walks the same 50 lines as the
    // account.
    for (const store::VoucherLine& l : w.lines) lines.push_back(Charged(l, "x", "A   "));
    LedgerBook b;
    b.month(2010, 3, {Acct("1002", "银行存款")}, lines);
    b.open(1);
    LedgerMonths months(b.files(), b.st());
    const double opening = FromCents(w.openingCents), closing = FromCents(w.balanceCents.back());
    const LedgerTable sub = BuildSubsidiaryLedger(months, {.code = "1002", .opening = opening}, false);
    const LedgerTable journal = BuildJournal(months, {.code = "1002", .opening = opening}, false, true, {});
    const LedgerTable unit = BuildAuxiliaryLedger(months, {AuxKind::Unit, "A   ", opening}, {}, false);
    // The subsidiary ledger adds a month total and a year-to-date row to the 50 lines; the journal
    // and the unit ledger add none.
    ASSERT_EQ(sub.rowCount(), 52);
    ASSERT_EQ(journal.rowCount(), 50);
    ASSERT_EQ(unit.rowCount(), 50);
    for (size_t i = 0; i < 50; ++i) {
      SCOPED_TRACE(i + 1);
      const double balance = FromCents(w.balanceCents[i]);
      EXPECT_EQ(Digits(sub.rows[i].balance), Digits(balance));
      EXPECT_EQ(Digits(unit.rows[i].balance), Digits(balance));
      // Days come from 1 + i * 28 / 50, so several lines share a day and the journal is checked
      // only on the last of them.
      if (journal.rows[i].balance != 0) {  // a day's last row
        EXPECT_EQ(Digits(journal.rows[i].balance), Digits(balance));
      }
    }
    // Row 50 is the month total; its balance must be the exact closing.
    EXPECT_EQ(Digits(sub.rows[50].balance), Digits(closing));
    for (const LedgerTable* t : {&sub, &journal, &unit}) {
      EXPECT_EQ(Digits(t->closing()), Digits(closing));
      // The journal's sums are those of its day window, here the whole month; the other two report
      // the month's.
      EXPECT_EQ(Digits(t->journal ? t->windowDebit : t->monthDebit), Digits(FromCents(w.debitCents)));
      EXPECT_EQ(Digits(t->journal ? t->windowCredit : t->monthCredit), Digits(FromCents(w.creditCents)));
    }
  }
}

TEST(Journal, KeepsTheBalanceOfADayEndingAtAMonthEnd) {
  // November's line falls on day 20 too, of another month: October's last
  // day-20 row keeps its balance.
  LedgerBook c;
  const std::vector<store::AccountRecord> chart{Acct("1001", "现金", 0)};
  c.month(2023, 10, chart, {Line(20, "1001", 5, 0), Line(20, "1001", 1, 0)});
  c.month(2023, 11, chart, {Line(20, "1001", 2, 0)});
  c.open(1, true);
  LedgerMonths months(c.files(), c.st());
  const LedgerTable t = BuildJournal(months, {.code = "1001"}, true, false, {});
  // October's first day-20 row shows 0 as not the day's last, the second 5 + 1 = 6; November's
  // day-20 line, though the same day number, is another month's day and gives 8.
  ExpectRows(t, {{10, 20, 5, 0, 0}, {10, 20, 1, 0, 6}, {11, 20, 2, 0, 8}});
  EXPECT_EQ(t.shownCount(), 3);
  // Continuous, the window runs across both months: 5 + 1 + 2 = 8.
  EXPECT_DOUBLE_EQ(t.windowDebit, 8);
  EXPECT_DOUBLE_EQ(t.closing(), 8);
}

TEST(AuxiliaryLedger, UnitLedgerCrossesTheYearEndItemLedgerStops) {
  LedgerBook c;
  const std::vector<store::AccountRecord> chart{Acct("1131", "应收账款"), Acct("5501", "管理费用")};
  // Unit lines go to 1131 with kind "x", item lines to 5501 with kind "z", both under code "A01 ".
  auto unit = [](int day, double debit) { return Charged(Line(day, "1131", debit, 0), "x", "A01 "); };
  auto item = [](int day, double debit) { return Charged(Line(day, "5501", debit, 0), "z", "A01 "); };
  c.month(2023, 11, chart, {unit(1, 1), item(2, 10)});
  c.month(2023, 12, chart, {unit(1, 2), item(2, 20)});
  // The last line is on 9999, an account neither in the chart nor in names.
  c.month(2024, 1, chart, {unit(1, 4), item(2, 40), Charged(Line(3, "9999", 8, 0), "x", "A01 ")});
  c.month(2024, 2, chart, {});
  c.open(1, true);
  const QHash<QByteArray, QString> names{{"1131", QStringLiteral("应收账款")},
                                         {"5501", QStringLiteral("管理费用")}};
  {
    LedgerMonths months(c.files(), c.st());
    const LedgerTable t =
        BuildAuxiliaryLedger(months, {.kind = AuxKind::Unit, .code = "A01 ", .opening = -3}, names, true);
    // Opening -3: +1 = -2, +2 = 0, then across the year end +4 = 4 and +8 = 12; each row's year
    // follows its month.
    ExpectRows(t, {{11, 1, 1, 0, -2}, {12, 1, 2, 0, 0}, {1, 1, 4, 0, 4}, {1, 3, 8, 0, 12}});
    EXPECT_EQ(t.rows[1].year, 2023);
    EXPECT_EQ(t.rows[2].year, 2024);
    EXPECT_EQ(t.rows[0].counterpart, QStringLiteral("应收账款"));
    EXPECT_TRUE(t.rows[3].counterpart.isEmpty());  // account not listed
    EXPECT_DOUBLE_EQ(t.closing(), 12);
  }
  {
    LedgerMonths months(c.files(), c.st());
    const LedgerTable t =
        BuildAuxiliaryLedger(months, {.kind = AuxKind::Item, .code = "A01 ", .opening = 5}, names, true);
    // The item ledger, opening 5, takes 10 and 20 for 15 and 35 and stops before January's 40.
    ExpectRows(t, {{11, 2, 10, 0, 15}, {12, 2, 20, 0, 35}});
    EXPECT_EQ(t.rows[0].counterpart, QStringLiteral("管理费用"));
  }
  {
    LedgerMonths months(c.files(), c.st());
    const LedgerTable t =
        BuildAuxiliaryLedger(months, {.kind = AuxKind::Unit, .code = "B01 ", .opening = 7}, names, true);
    // No line under B01: no row, and the closing is the opening 7.
    EXPECT_EQ(t.rowCount(), 0);
    EXPECT_DOUBLE_EQ(t.closing(), 7);
  }
}

// Rows on days 3, 8, 12, 12, 15 of October, opening 100.
class JournalDaysTest : public ::testing::Test {
 protected:
  LedgerBook b;
  void SetUp() override {
    b.month(2023, 10, {Acct("1001", "现金", 100)},
            {Line(3, "1001", 1, 0), Line(8, "1001", 2, 0), Line(12, "1001", 4, 0),
             Line(12, "1001", 0, 8), Line(15, "1001", 16, 0)});
    b.open(1);
  }
  LedgerTable journal(JournalDays days) {
    LedgerMonths months(b.files(), b.st());
    return BuildJournal(months, {.code = "1001", .opening = 100}, false, true, days);
  }
};

TEST_F(JournalDaysTest, DayWindows) {
  struct Case {
    int start, end;
    std::vector<int> days;
    int startAfter;
    double opening, debit, credit;
  } cases[] = {
      {1, 33, {3, 8, 12, 12, 15}, 1, 100, 23, 8},  // both prompts cancelled
      {10, 33, {12, 12, 15}, 10, 103, 20, 8},      // days 3 and 8 fold into the opening
      {2, 33, {3, 8, 12, 12, 15}, 1, 100, 23, 8},  // nothing before day 2: from the month start
      {16, 33, {}, 16, 115, 0, 0},                 // every row before the start day
      {1, 8, {3, 8}, 1, 100, 3, 0},                // end day 8
      {1, 11, {3, 8}, 1, 100, 3, 0},
      {10, 12, {12, 12}, 10, 103, 4, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.start << ".." << c.end);
    const LedgerTable t = journal({c.start, c.end});
    EXPECT_EQ(Days(t), c.days);
    // A start with no row before it falls back to day 1, as in the 2..33 case; rows before a later
    // start fold into the opening.
    EXPECT_EQ(t.days.startDay, c.startAfter);
    EXPECT_DOUBLE_EQ(t.opening, c.opening);
    EXPECT_DOUBLE_EQ(t.windowDebit, c.debit);
    EXPECT_DOUBLE_EQ(t.windowCredit, c.credit);
    // For example 10..12: 103 + 4 - 8 = 99.
    EXPECT_DOUBLE_EQ(t.closing(), c.opening + c.debit - c.credit);
    EXPECT_DOUBLE_EQ(t.monthDebit, 23);  // the whole month, for the printout
  }
  // Only the last row of a day keeps its balance.
  const LedgerTable t = journal({});
  // Day 12's first row shows 0 and its last 103 + 4 - 8 = 99.
  ExpectRows(t, {{10, 3, 1, 0, 101}, {10, 8, 2, 0, 103}, {10, 12, 4, 0, 0}, {10, 12, 0, 8, 99},
                 {10, 15, 16, 0, 115}});
}

TEST(Journal, ALineOfThePreviousMonthLiesBeforeTheMonth) {
  LedgerBook b;
  b.month(2024, 1, {Acct("1001", "现金")},
          {DatedIn(Line(28, "1001", 5, 0), 12), Line(2, "1001", 1, 0), Line(9, "1001", 2, 0)});
  b.open(1);
  {
    LedgerMonths months(b.files(), b.st());
    // The line dated in month 12 lies before January, so it is shown although its day 28 is past
    // the end day 5: closing 5 + 1 = 6.
    const LedgerTable t = BuildJournal(months, {.code = "1001"}, false, true, {1, 5});
    EXPECT_EQ(Days(t), (std::vector<int>{28, 2}));
    EXPECT_DOUBLE_EQ(t.closing(), 6);
  }
  {
    LedgerMonths months(b.files(), b.st());
    const LedgerTable t = BuildJournal(months, {.code = "1001"}, false, true, {3, 33});
    EXPECT_EQ(Days(t), std::vector<int>{9});
    // From day 3, both earlier lines fold into the opening 6; day 9 adds 2 for 8.
    EXPECT_DOUBLE_EQ(t.opening, 6);
    EXPECT_DOUBLE_EQ(t.closing(), 8);
  }
}

TEST(Journal, RepliesGiveDays) {
  struct Case {
    const char* reply;
    int start, endAfterStart1;
  } cases[] = {
      {"", 1, 33},          {"abc", 1, 33},   {"1e400", 1, 33},   {"-5", 1, 33},
      {"2.5", 2, 2},        {"3.5", 4, 4},    {"99999999", 1, 33}, {"32", 1, 32},
      {"1", 1, 1},          {" 10日", 10, 10}, {"0", 1, 33},
  };
  // Empty, non-numeric, overflowing, negative, zero and too-large replies give 1 and 33; a half
  // rounds to the even day (2.5 to 2, 3.5 to 4); "32" is refused as a start but kept as an end; a
  // leading blank and a trailing 日 are ignored.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    EXPECT_EQ(JournalStartDay(QString::fromUtf8(c.reply)), c.start);
    EXPECT_EQ(JournalEndDay(QString::fromUtf8(c.reply), 1), c.endAfterStart1);
  }
  // An end day before the start day gives 33.
  EXPECT_EQ(JournalEndDay("5", 10), 33);
}

TEST(GeneralLedger, MonthRowsChainToTheLatestMonthAndStopBeforeJanuary) {
  LedgerBook b;
  auto acct = [](double md, double mc, double pd, double pc) {
    // Every month's record has opening credit 1200; only the month sums and priors differ.
    store::AccountRecord a = Acct("1002", "银行存款", 0, 1200);
    a.monthDebit = md;
    a.monthCredit = mc;
    a.priorDebit = pd;
    a.priorCredit = pc;
    return a;
  };
  b.month(2023, 11, {Acct("1001", "现金"), acct(100, 50, 10, 20)}, {});
  b.month(2023, 12, {acct(7, 0, 110, 70)}, {});
  b.month(2024, 1, {acct(1, 1, 0, 0)}, {});
  b.open(1);
  LedgerMonths months(b.files(), b.st());
  const LedgerTable t = BuildGeneralLedger(months, "1002");
  // The opening comes from the open month: a credit of 1200 read as -1200.
  EXPECT_DOUBLE_EQ(t.opening, -1200);
  // November ends on day 30: -1200 + 100 - 50 = -1150, year to date 10 + 100 and 20 + 50; December
  // on 31: -1143, year to date 110 + 7 and 70. January 2024 brings no row.
  ExpectRows(t, {{11, 30, 100, 50, -1150}, {0, 0, 110, 70, 0}, {12, 31, 7, 0, -1143}, {0, 0, 117, 70, 0}});
  EXPECT_EQ(t.rows[0].kind, RowKind::GeneralMonth);
  EXPECT_EQ(t.rows[1].kind, RowKind::GeneralYearToDate);
}

TEST(GeneralLedger, FebruaryLastDayAndMissingAccounts) {
  LedgerBook b;
  store::AccountRecord a = Acct("1002", "银行存款", 10);
  a.monthDebit = 5;
  b.month(2024, 2, {Acct("1001", "现金")}, {});  // the account is missing in the open month
  b.month(2024, 3, {a}, {});
  b.month(2024, 4, {Acct("1001", "现金")}, {});
  b.month(2024, 5, {a}, {});
  b.open(1);
  {
    LedgerMonths months(b.files(), b.st());
    const LedgerTable t = BuildGeneralLedger(months, "1002");
    EXPECT_DOUBLE_EQ(t.opening, 0);
    // Opening 0 from February, where the account is missing; March and May add 5 each for 5 and
    // 10, April without the account gives no rows, and the records' own opening 10 is not used.
    ExpectRows(t, {{3, 31, 5, 0, 5}, {0, 0, 5, 0, 0}, {5, 31, 5, 0, 10}, {0, 0, 5, 0, 0}});
  }
  for (auto [year, day] : {std::pair{2024, 29}, {2023, 28}, {2100, 29}}) {
    LedgerBook c;
    c.month(year, 2, {a}, {});
    c.open(1);
    LedgerMonths months(c.files(), c.st());
    const LedgerTable t = BuildGeneralLedger(months, "1002");
    ASSERT_EQ(t.rowCount(), 2);
    EXPECT_EQ(t.rows[0].day, day);
    // The month row falls on February's last day as tabled for each year; alone in the book, the
    // opening 10 plus the debit 5 gives 15.
    EXPECT_DOUBLE_EQ(t.rows[0].balance, 15);
  }
}

// A walk that fails at any system call leaves the book on its month: the
// shared state and the files open under the book's numbers are unchanged,
// and the next walk gives the whole ledger.
TEST(LedgerWalk, AFailureAtAnyCallLeavesTheBookOnItsMonth) {
  store::FaultyFileLayer layer;
  LedgerBook b(layer);
  const std::vector<store::AccountRecord> chart{Acct("1002", "银行存款")};
  b.month(2023, 9, chart, {Line(3, "1002", 1, 0)});
  b.month(2023, 10, chart, {Line(3, "1002", 2, 0)});
  b.month(2023, 11, chart, {Line(3, "1002", 4, 0)});
  b.open(1, true);
  // A copy of the shared state before any walk, to compare with after each failure.
  const store::SharedState before = b.st();
  auto build = [&] {
    LedgerMonths months(b.files(), b.st());
    LedgerTable t = BuildSubsidiaryLedger(months, {.code = "1002"}, true);
    // Both ledgers are built from the same LedgerMonths, the general ledger after the subsidiary
    // one.
    return BuildGeneralLedger(months, "1002").rowCount() + t.rowCount();
  };
  const int whole = build();
  // Subsidiary: three months of one line, a month total and a year to date, 9 rows; general: 2
  // rows a month, 6.
  ASSERT_EQ(whole, 9 + 6);
  // Two failure modes; for each stop the lambda runs a walk with the failure injected, checks the
  // state against the copy, then requires a fresh walk to succeed, and passes back RunStoppedAt's
  // result.
  const int stops = test::ForEachStop(
      {{store::FaultyFileLayer::Mode::FailOnce}, {store::FaultyFileLayer::Mode::FailFromThenOn}},
      [&](test::StopKind kind, int n) {
        const bool fired = test::RunStoppedAt(layer, n, kind, [&] { build(); });
        EXPECT_EQ(b.st().acctYear, before.acctYear);
        EXPECT_EQ(b.st().acctMonth, before.acctMonth);
        EXPECT_EQ(b.st().voucherFilePath, before.voucherFilePath);
        EXPECT_EQ(b.st().accountFilePath, before.accountFilePath);
        EXPECT_EQ(b.st().voucherLineNextRec, before.voucherLineNextRec);
        EXPECT_EQ(b.st().accountNextRec, before.accountNextRec);
        // The files open under the book's numbers must be the month's own again, not a walked
        // month's.
        EXPECT_EQ(b.files().path(store::FileVouchers), before.voucherFilePath);
        EXPECT_EQ(b.files().path(store::FileAccounts), before.accountFilePath);
        EXPECT_EQ(build(), whole);
        return fired;
      });
  // A positive count shows at least one stop was checked; it is also kept as a test property and
  // printed.
  EXPECT_GT(stops, 0);
  RecordProperty("stop_points", stops);
  std::printf("walk stop points checked: %d\n", stops);
  // No file was created or deleted: the walked months' files are as written.
  EXPECT_TRUE(b.files().fileExists(store::MonthFilePath(store::StemVouchers, 2023, 11)));
}

}  // namespace
}  // namespace vz::ledger
