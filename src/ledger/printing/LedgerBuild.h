#pragma once
// The ledgers as functions from the book's months to a row table
// (LedgerRows.h). No window code: the ledger window renders the table and the
// ledger prints print it.
//
//   LedgerMonths months(s.files, s.st);
//   LedgerTable t = BuildSubsidiaryLedger(months, {.code = "100201", .opening = -500,
//                                                  .priorDebit = 0, .priorCredit = 0},
//                                         /*continuous=*/false);
//
// Each builder reads the open month (step 0) and, where it runs on, the
// later months of the month table; voucher lines are read only through the
// month's voucher order.
//
// - Subsidiary ledger: the account's voucher rows of each month with, when a
//   month has any, a "    本月合计" row (the month's sums, the balance after
//   it) and a "    累    计" row (year-to-date amounts; its balance is that
//   of the month-total row in a continuous ledger, 0 otherwise). Continuous:
//   on through the later months, stopping before a January.
// - Journal: the voucher rows without total rows; a balance only on the last
//   row of a day (a day ends when the date or the file's month changes).
//   Latest month: the window of days (rows before the start day folded into
//   the opening, rows after the end day neither shown nor summed; dates are
//   compared whole, a line dated in the previous month lying before the
//   month's own lines). Continuous: on through the later months.
// - General ledger: two rows per month from the account's record in each
//   month's accounts file, from the open month to the latest, stopping
//   before a January; an account missing from the open month's file opens at
//   0 and a month missing it adds no rows.
// - Auxiliary ledgers: the lines charged to a unit ("x") or item ("z") code
//   (compared as stored), with the name of the account posted to; continuous:
//   the unit ledger on to the latest month across the year end, the item
//   ledger stopping before a January.

#include "ledger/printing/LedgerMonths.h"
#include "ledger/printing/LedgerRows.h"

#include <QHash>
#include <QString>

namespace vz::ledger {

struct AccountPick {
  QString code;              // trimmed
  double opening = 0;        // debit positive
  double priorDebit = 0, priorCredit = 0;  // start of year to end of previous month
};

// The opening of a subsidiary ledger or journal from an account's opening
// pair: the credit side wins when it is not zero in whole cents.
double PickedOpening(double openingDebit, double openingCredit);

// Appends the voucher rows of `code` from one month to `t`, with a running
// balance from the last row (or t.opening), and adds them to t.monthDebit
// and t.monthCredit. Returns the number of rows appended.
int CollectAccountRows(const VoucherMonth& m, const QByteArray& code, LedgerTable& t);

LedgerTable BuildSubsidiaryLedger(LedgerMonths& months, const AccountPick& pick, bool continuous);

// Appends one month's two total rows (after rows were collected for it).
void AppendSubsidiaryTotals(LedgerTable& t, bool continuous);

LedgerTable BuildJournal(LedgerMonths& months, const AccountPick& pick, bool continuous,
                         bool latestMonth, JournalDays days);

// The day a reply to the journal's prompts gives: its leading number rounded
// half to even; a start outside 2 .. 31 gives 1, an end below the start day
// (or beyond the 16-bit range) gives 33.
int JournalStartDay(const QString& reply);
int JournalEndDay(const QString& reply, int startDay);

LedgerTable BuildGeneralLedger(LedgerMonths& months, const QString& code);

// ---- many ledgers at once (printing every listed ledger) ---------------------
// The month's lines grouped by trimmed account code (GBK), each group in
// voucher order: one pass over the month for every account's ledger.
QHash<QByteArray, std::vector<int>> LinesByAccount(const VoucherMonth& m);
// The single-month subsidiary ledger of one account from its group of lines.
LedgerTable SubsidiaryLedgerOf(const VoucherMonth& m, const std::vector<int>& lines, const AccountPick& pick);
// The general ledgers of several accounts, reading each month's accounts
// file once.
std::vector<LedgerTable> BuildGeneralLedgers(LedgerMonths& months, const std::vector<QString>& codes);

enum class AuxKind { Unit, Item };
struct AuxPick {
  AuxKind kind = AuxKind::Unit;
  QString code;          // as stored: 4 characters, blank-filled
  double opening = 0;    // unit: its opening; item: prior debit - prior credit
};
// accountNames: trimmed account code -> name shown in the account column
// (the first entry of the list for a code wins; build it with insert-if-absent).
LedgerTable BuildAuxiliaryLedger(LedgerMonths& months, const AuxPick& pick,
                                 const QHash<QByteArray, QString>& accountNames, bool continuous);

}  // namespace vz::ledger
