#pragma once
// The row table of a ledger: what the ledger window shows 19 rows at a time
// and what the ledger prints print. Every ledger (general, subsidiary,
// journal, auxiliary) is built into a LedgerTable first (LedgerBuild.h);
// the view and the printouts only read it.
//
// A row says what it is through `kind`, so that no layout has to recognise a
// total row by its summary text.
//
// Every balance and sum in the table is added in whole cents (common::Cents)
// and kept as the Double nearest its exact cents, so that a running balance
// never steps by a wrong cent, whatever its size or the number of rows.

#include "common/Numbers.h"

#include <QString>
#include <vector>

namespace vz::ledger {

enum class RowKind {
  Voucher,            // one voucher line
  MonthTotal,         // "    本月合计" of the subsidiary ledger
  YearToDate,         // "    累    计" of the subsidiary ledger
  GeneralMonth,       // "    本月发生" of the general ledger
  GeneralYearToDate,  // "    累    计" of the general ledger
};

inline const QString kMonthTotalLabel = QStringLiteral("    本月合计");
inline const QString kYearToDateLabel = QStringLiteral("    累    计");
inline const QString kGeneralMonthLabel = QStringLiteral("    本月发生");

struct LedgerRow {
  int year = 0;          // year of the file the row comes from
  int fileMonth = 0;     // month of the file the row comes from
  int day = 0;           // voucher day; general-ledger month rows: the month's last day
  int shownMonth = 0;    // the line's month (the file's month when stored as 0)
  QString category;      // voucher category, trimmed; empty on total rows
  int voucherNumber = 0; // 0 on total rows
  QString summary;       // the line's summary as stored (28 bytes), or a total label
  QString counterpart;   // auxiliary ledgers: name of the account posted to
  double debit = 0, credit = 0;
  double balance = 0;    // running balance after the row, debit positive; 0 where none
  RowKind kind = RowKind::Voucher;

  bool isTotal() const { return kind != RowKind::Voucher; }
};

// The journal's window of days (latest month only).
struct JournalDays {
  int startDay = 1;  // 1 = from the start of the month
  int endDay = 33;   // 33 (or anything above 31) = to the end of the month
};

struct LedgerTable {
  std::vector<LedgerRow> rows;  // rows[0] is row 1
  double opening = 0;           // balance before row 1, debit positive
  // Sums of the voucher rows: of the month (subsidiary ledger: of the last
  // month collected), of the whole walk (journal, auxiliary ledgers).
  double monthDebit = 0, monthCredit = 0;
  // Year-to-date amounts (subsidiary ledger and journal: the account's
  // amounts before the open month, plus each month's totals as collected).
  double cumulativeDebit = 0, cumulativeCredit = 0;

  // Journal only. `monthOpening` is the balance at the start of the month;
  // `opening` the balance before the first shown row (after the rows before
  // the start day were folded in). `shown` lists the rows inside the day
  // window (0-based indices into rows), `windowDebit`/`windowCredit` their
  // sums. Every other ledger shows all its rows.
  bool journal = false;
  double monthOpening = 0;
  JournalDays days;
  int firstRow = 1;  // first row inside the window (rows.size() + 1 when none)
  double windowDebit = 0, windowCredit = 0;
  std::vector<int> shown;

  int rowCount() const { return static_cast<int>(rows.size()); }
  // Rows on show, in order: the journal's window, else every row.
  int shownCount() const { return journal ? static_cast<int>(shown.size()) : rowCount(); }
  const LedgerRow& shownRow(int k) const {  // k from 0
    return journal ? rows[static_cast<size_t>(shown[static_cast<size_t>(k)])]
                   : rows[static_cast<size_t>(k)];
  }
  // Closing balance: opening plus the totals the footer shows, added in
  // whole cents; with nothing to add, the opening as it stands.
  double closing() const {
    const double debit = journal ? windowDebit : monthDebit;
    const double credit = journal ? windowCredit : monthCredit;
    if (debit == 0 && credit == 0) return opening;
    return (common::Cents(opening) + common::Cents(debit) - common::Cents(credit)).value();
  }
};

}  // namespace vz::ledger
