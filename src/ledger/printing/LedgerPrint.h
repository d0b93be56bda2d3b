#pragma once
// The ledger printouts: functions from a ledger's row table (LedgerRows.h)
// and the values handed over with it to a PageCanvas. Total rows are known
// by their RowKind, never by their text.
//
//   PrintSubsidiaryLedger(canvas, table, account, head);   // 44
//   PrintGeneralLedger(canvas, table, account, head);      // 42
//   PrintJournal(canvas, table, account, head, latest);    // 45
//   PrintAuxiliaryLedger(canvas, table, aux, head);        // 412, 414
//
// Every function prints one ledger from its first page head and leaves the
// document open: the caller ends it (newPage, endDocument) or goes on with
// the next ledger after a newPage (print-all), so that several ledgers come
// out as one output, each from a fresh sheet.
//
// The ruled page (general ledger, subsidiary ledger, journal): pitch 285
// twips, the company line, a nine-column grid, one ruled line per row, the
// "过次页" line at the foot of a full page and "承前页" at the top of the next.
// The auxiliary ledgers print on text pages placed by tab columns, with
// rules of "─".

#include "ledger/printing/LedgerRows.h"

#include <QString>

namespace vz::common {
class PageCanvas;
}

namespace vz::ledger {

// x right-aligned in 16 characters with two decimals and grouping.
QString LedgerAmountText(double x);
// The amount text of |x| with "(借)" or "(贷)"; the side and the zero are
// decided in whole cents, so a residue such as -1e-12 prints "0.00(借)".
QString LedgerBalanceText(double x);

struct LedgerPrintHead {
  QString companyName;
  int year = 0, month = 0;  // the month in use
  int level1CodeLength = 4;
};

struct PrintedAccount {
  QString code, name;   // the printed account (name: as listed)
  double opening = 0;   // balance before row 1 (journal: before the first shown row)
  // The level-1 and level-2 accounts above it (empty when not found).
  QString parentCode, parentName, subParentCode, subParentName;
};

void PrintSubsidiaryLedger(common::PageCanvas& c, const LedgerTable& t, const PrintedAccount& a,
                           const LedgerPrintHead& h);
void PrintGeneralLedger(common::PageCanvas& c, const LedgerTable& t, const PrintedAccount& a,
                        const LedgerPrintHead& h);
// `latestMonth`: the journal of the latest month (day window, whole-month
// totals); otherwise a past month, alone or continued.
void PrintJournal(common::PageCanvas& c, const LedgerTable& t, const PrintedAccount& a,
                  const LedgerPrintHead& h, bool latestMonth);

struct PrintedAux {
  bool unit = true;     // 412; false: 414
  QString code, name;   // as listed
  double opening = 0;
  double priorDebit = 0, priorCredit = 0;  // 414: the item's amounts before the month
  QString address, bank, bankAccount;      // 412
};
void PrintAuxiliaryLedger(common::PageCanvas& c, const LedgerTable& t, const PrintedAux& a,
                          const LedgerPrintHead& h);

}  // namespace vz::ledger
