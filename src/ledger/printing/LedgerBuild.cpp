/*
 * Builds ledger tables from the book's months: voucher rows for subsidiary ledgers, journals and
 * auxiliary ledgers, and record rows for general ledgers. StartedFrom seeds a table with the
 * pick's opening and prior totals. AppendLines walks record numbers in voucher order, keeping a
 * running balance that carries on from the table's last row. It also adds to t.monthDebit and
 * t.monthCredit, so these sums build up over repeated calls until a caller resets them. The
 * subsidiary ledger adds two total rows after each month that has rows. The journal blanks every
 * balance but the last of each day and then cuts a window of days.
 */
#include "ledger/printing/LedgerBuild.h"

#include "common/Numbers.h"
#include "store/Gbk.h"

#include <limits>
#include <utility>

namespace vz::ledger {

namespace {

using common::Cents;

// A total row (no day, category or voucher) of the file of year/month.
LedgerRow TotalRow(RowKind kind, int year, int month, const QString& label, double debit, double credit,
                   double balance = 0) {
  LedgerRow r;
  r.kind = kind;
  r.year = year;
  r.fileMonth = month;
  r.summary = label;
  r.debit = debit;
  r.credit = credit;
  r.balance = balance;
  return r;
}

// A table started from the pick's opening balance and prior totals.
LedgerTable StartedFrom(const AccountPick& pick) {
  LedgerTable t;
  t.opening = pick.opening;
  t.cumulativeDebit = pick.priorDebit;
  t.cumulativeCredit = pick.priorCredit;
  return t;
}

// Calls `visit(k)` for the month on view (k = 0) and, where `continuous`,
// for each later month up to the latest, stopping before a January.
template <class Visit>
void ForEachMonthOfTheYear(LedgerMonths& months, bool continuous, Visit visit) {
  // Example: open month November and lastStep 3 (December, January, February) visits k = 0 and 1,
  // then breaks at January; not continuous visits k = 0 only.
  const int last = continuous ? months.lastStep() : 0;
  for (int k = 0; k <= last; ++k) {
    if (k > 0 && months.period(k).month == 1) break;
    visit(k);
  }
}

double LastBalance(const LedgerTable& t) {
  // An empty table falls back to its opening, so the balance runs on across months and calls.
  return t.rows.empty() ? t.opening : t.rows.back().balance;
}

LedgerRow VoucherRow(const VoucherMonth& m, const char* rec) {
  LedgerRow r;
  r.year = m.period.year;
  r.fileMonth = m.period.month;
  r.day = line::Day(rec);
  const int vm = line::VoucherMonth(rec);
  // A voucher month of 0 stands for the file's own month; any other value is shown as stored.
  r.shownMonth = vm == 0 ? m.period.month : vm;
  r.category = line::Category(rec);
  r.voucherNumber = line::VoucherNumber(rec);
  r.summary = line::Summary(rec);
  r.debit = line::Debit(rec);
  r.credit = line::Credit(rec);
  return r;
}

// Two rows of one day: the same date within the same file.
bool SameDay(const LedgerRow& a, const LedgerRow& b) {
  // fileMonth is compared as well, so the same date read from two files in a continuous journal
  // counts as two days.
  return a.year == b.year && a.fileMonth == b.fileMonth && a.shownMonth == b.shownMonth &&
         a.day == b.day;
}

// Only the last row of each day keeps its balance.
void KeepDayBalances(LedgerTable& t) {
  // Example: three rows on day 5 followed by one on day 6: the first two day-5 rows lose their
  // balance. The table's last row always keeps its balance.
  for (size_t i = 0; i + 1 < t.rows.size(); ++i)
    if (SameDay(t.rows[i], t.rows[i + 1])) t.rows[i].balance = 0;
}

// The date of a row of the open month's journal as a whole date: a line
// dated in another month than its file's (the month before) lies before
// every line of the file's own month.
std::pair<int, int> DateKey(const LedgerRow& r) {
  // Example: a line dated the 30th of the previous month keys (0, 30), which sorts before (1, 2),
  // the 2nd of the file's month.
  return {r.shownMonth == r.fileMonth ? 1 : 0, r.day};
}

}  // namespace

double PickedOpening(double openingDebit, double openingCredit) {
  // Any credit that is non-zero in cents wins, even over a non-zero debit: debit 300 with credit
  // 40 gives -40.
  return common::IsZeroCents(openingCredit) ? openingDebit : -openingCredit;
}

namespace {

// Appends the rows of the given lines (record numbers, in voucher order).
template <class Take>
int AppendLines(const VoucherMonth& m, const std::vector<int>& recNos, Take take, LedgerTable& t) {
  int found = 0;
  // The month sums start from the table's current sums, so a later call in the same month adds to
  // them rather than replacing them.
  Cents balance(LastBalance(t)), debit(t.monthDebit), credit(t.monthCredit);
  for (int recNo : recNos) {
    const char* rec = m.line(recNo);
    // Missing records and rejected lines are skipped and not counted.
    if (!rec || !take(rec)) continue;
    LedgerRow r = VoucherRow(m, rec);
    balance += r.debit;
    balance -= r.credit;
    r.balance = balance.value();
    debit += r.debit;
    credit += r.credit;
    t.rows.push_back(std::move(r));
    ++found;
  }
  t.monthDebit = debit.value();
  t.monthCredit = credit.value();
  return found;
}

}  // namespace

int CollectAccountRows(const VoucherMonth& m, const QByteArray& code, LedgerTable& t) {
  return AppendLines(m, m.order, [&](const char* rec) { return line::AccountIs(rec, code); }, t);
}

QHash<QByteArray, std::vector<int>> LinesByAccount(const VoucherMonth& m) {
  QHash<QByteArray, std::vector<int>> groups;
  // Walking m.order once keeps each group in voucher order; missing lines are left out.
  for (int recNo : m.order)
    if (const char* rec = m.line(recNo)) groups[line::AccountCodeBytes(rec)].push_back(recNo);
  return groups;
}

LedgerTable SubsidiaryLedgerOf(const VoucherMonth& m, const std::vector<int>& lines, const AccountPick& pick) {
  LedgerTable t = StartedFrom(pick);
  // An empty group gives a table with only its opening and no total rows.
  if (AppendLines(m, lines, [](const char*) { return true; }, t) > 0) AppendSubsidiaryTotals(t, false);
  return t;
}

void AppendSubsidiaryTotals(LedgerTable& t, bool continuous) {
  // Needs at least one row: back() on an empty table is undefined. Callers here call it only after
  // rows were appended.
  const LedgerRow& last = t.rows.back();
  const int year = last.year, month = last.fileMonth;
  t.cumulativeDebit = common::CentSum(t.cumulativeDebit, t.monthDebit);
  t.cumulativeCredit = common::CentSum(t.cumulativeCredit, t.monthCredit);
  const double balance = last.balance;
  t.rows.push_back(
      TotalRow(RowKind::MonthTotal, year, month, kMonthTotalLabel, t.monthDebit, t.monthCredit, balance));
  t.rows.push_back(TotalRow(RowKind::YearToDate, year, month, kYearToDateLabel, t.cumulativeDebit,
                            t.cumulativeCredit, continuous ? balance : 0));
}

LedgerTable BuildSubsidiaryLedger(LedgerMonths& months, const AccountPick& pick, bool continuous) {
  LedgerTable t = StartedFrom(pick);
  const QByteArray code = CodeBytes(pick.code);
  ForEachMonthOfTheYear(months, continuous, [&](int k) {
    // In a continuous ledger each month's total row must show only that month, so the sums
    // restart. A single month needs no reset.
    if (continuous) t.monthDebit = t.monthCredit = 0;
    if (CollectAccountRows(months.vouchers(k), code, t) > 0) AppendSubsidiaryTotals(t, continuous);
  });
  return t;
}

LedgerTable BuildJournal(LedgerMonths& months, const AccountPick& pick, bool continuous,
                         bool latestMonth, JournalDays days) {
  LedgerTable t = StartedFrom(pick);
  t.journal = true;
  // Kept apart because t.opening may be moved forward below by the start-day folding.
  t.monthOpening = pick.opening;
  const QByteArray code = CodeBytes(pick.code);
  ForEachMonthOfTheYear(months, continuous, [&](int k) { CollectAccountRows(months.vouchers(k), code, t); });
  KeepDayBalances(t);

  if (!latestMonth) days = JournalDays{};  // a past month shows every row
  const int n = t.rowCount();
  int first = 0;  // 0-based
  // Example: opening 100 with rows day 1 +50 and day 3 -20, start day 3: opening becomes 150 and
  // firstRow 2. When no row lies before the start, the start day reverts to 1.
  if (days.startDay != 1) {
    const std::pair<int, int> start{1, days.startDay};
    bool before = false;
    Cents opening(t.opening);
    while (first < n && DateKey(t.rows[static_cast<size_t>(first)]) < start) {
      const LedgerRow& r = t.rows[static_cast<size_t>(first)];
      opening += r.debit;
      opening -= r.credit;
      before = true;
      ++first;
    }
    if (before) t.opening = opening.value();
    else days.startDay = 1;
  }
  t.days = days;
  t.firstRow = first + 1;
  const std::pair<int, int> end{1, days.endDay};
  Cents windowDebit, windowCredit;
  for (int i = first; i < n; ++i) {
    const LedgerRow& r = t.rows[static_cast<size_t>(i)];
    // Rows past the end are skipped rather than ending the loop, so later rows are still checked.
    if (latestMonth && DateKey(r) > end) continue;
    t.shown.push_back(i);
    windowDebit += r.debit;
    windowCredit += r.credit;
  }
  t.windowDebit = windowDebit.value();
  t.windowCredit = windowCredit.value();
  return t;
}

int JournalStartDay(const QString& reply) {
  // Example: "2.5" rounds to 2 and gives 2; "1" or "40" gives 1.
  const double d = common::RoundHalfEven(common::LeadingNumber(reply));
  return d < 2 || d > 31 ? 1 : static_cast<int>(d);
}

int JournalEndDay(const QString& reply, int startDay) {
  const double d = common::RoundHalfEven(common::LeadingNumber(reply));
  // Example: start day 10 and reply "5" give 33, a day past any month, so the window reaches the
  // month's end.
  if (d < startDay || d > std::numeric_limits<int16_t>::max()) return 33;
  return static_cast<int>(d);
}

namespace {

// The two rows of one month of a general ledger from the account's record.
void AppendGeneralMonth(const AccountMonth& m, int recNo, bool openMonth, LedgerTable& t) {
  const auto a = m.file.read<store::AccountRecord>(recNo);
  double balance = t.opening;
  // The balance carries on from the last month row of an earlier month, or from t.opening when
  // there is none.
  for (auto it = t.rows.rbegin(); it != t.rows.rend(); ++it)
    if (it->kind == RowKind::GeneralMonth) {
      balance = it->balance;
      break;
    }
  // Only the open month recomputes the opening from the record's pair; later months carry the
  // previous month's balance.
  if (openMonth) balance = t.opening = common::CentDifference(a.openingDebit, a.openingCredit);
  LedgerRow month;
  month.kind = RowKind::GeneralMonth;
  month.year = m.period.year;
  month.fileMonth = month.shownMonth = m.period.month;
  month.day = LastDayOf(m.period.year, m.period.month);
  month.summary = kGeneralMonthLabel;
  month.debit = a.monthDebit;
  month.credit = a.monthCredit;
  month.balance = (Cents(balance) + Cents(a.monthDebit) - Cents(a.monthCredit)).value();
  t.monthDebit = common::CentSum(t.monthDebit, a.monthDebit);
  t.monthCredit = common::CentSum(t.monthCredit, a.monthCredit);
  t.rows.push_back(std::move(month));
  // The year-to-date row is the record's prior sums plus the month's, with balance left at 0.
  t.rows.push_back(TotalRow(RowKind::GeneralYearToDate, m.period.year, m.period.month, kYearToDateLabel,
                            common::CentSum(a.priorDebit, a.monthDebit), common::CentSum(a.priorCredit, a.monthCredit)));
}

}  // namespace

LedgerTable BuildGeneralLedger(LedgerMonths& months, const QString& code) {
  // One code in gives one table out, so front() is always present.
  return BuildGeneralLedgers(months, {code}).front();
}

std::vector<LedgerTable> BuildGeneralLedgers(LedgerMonths& months, const std::vector<QString>& codes) {
  std::vector<LedgerTable> out(codes.size());
  std::vector<QByteArray> keys;
  for (const QString& c : codes) keys.push_back(CodeBytes(c));
  ForEachMonthOfTheYear(months, true, [&](int k) {
    const AccountMonth& m = months.accounts(k);
    // The first record of each code in this month's file.
    QHash<QByteArray, int> first;
    // The scan stops at the first missing record. The trimmed code is re-encoded as GBK to match
    // the keys, and for a duplicate code the first record wins.
    for (int r = 1; r <= m.accountCount; ++r) {
      const char* rec = m.file.record(r);
      if (!rec) break;
      const QByteArray code = store::EncodeGbk(store::DecodeGbkField(rec, 8).trimmed());
      if (!first.contains(code)) first.insert(code, r);
    }
    for (size_t i = 0; i < keys.size(); ++i) {
      const int recNo = first.value(keys[i], 0);
      // A code missing from this month's file adds nothing, so its table keeps its rows and
      // balance as they were.
      if (recNo != 0) AppendGeneralMonth(m, recNo, k == 0, out[i]);
    }
  });
  return out;
}

LedgerTable BuildAuxiliaryLedger(LedgerMonths& months, const AuxPick& pick,
                                 const QHash<QByteArray, QString>& accountNames, bool continuous) {
  LedgerTable t;
  t.opening = pick.opening;
  const char kind = pick.kind == AuxKind::Unit ? 'x' : 'z';
  // The balance and sums run across every visited month, so monthDebit and monthCredit here cover
  // the whole span, not one month.
  Cents balance(t.opening), debit, credit;
  const int last = continuous ? months.lastStep() : 0;
  for (int k = 0; k <= last; ++k) {
    // Only the item ledger stops before January; the unit ledger runs on across the year end.
    if (k > 0 && pick.kind == AuxKind::Item && months.period(k).month == 1) break;
    const VoucherMonth& m = months.vouchers(k);
    for (int recNo : m.order) {
      const char* rec = m.line(recNo);
      if (!rec || line::ManagementKind(rec) != kind || line::ManagementCode(rec) != pick.code)
        continue;
      LedgerRow r = VoucherRow(m, rec);
      r.counterpart = accountNames.value(line::AccountCodeBytes(rec));
      balance += r.debit;
      balance -= r.credit;
      r.balance = balance.value();
      debit += r.debit;
      credit += r.credit;
      t.rows.push_back(std::move(r));
    }
  }
  t.monthDebit = debit.value();
  t.monthCredit = credit.value();
  return t;
}

}  // namespace vz::ledger
