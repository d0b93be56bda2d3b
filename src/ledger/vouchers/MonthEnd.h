#pragma once
// The ledger's month end: the carry-forward to the next month (menu code 16)
// and the voucher pre-processing that opens the next month provisionally
// (263). The reverse carry-forward (the main window's 反结转) is the inverse
// of CarryForward: it deletes the later month's ZH, CB and HG (and its PZ when
// empty) and points lbfs record 1 back at the earlier month record.
//
// CarryForward, on the open current month (ZH, PZ, CB, HG under their file
// numbers, lbfs under FileSystemRecords; counters and month in `st`):
//
//  1. In the first month (acctMonthIndex 1): the leaf accounts' opening
//     debits and credits, summed afresh in whole cents (common::Cents, each
//     amount taken to its nearest cent), must agree; else Unbalanced and
//     nothing is written.
//  2. This month is posted (PostMonth) and its units' month totals and
//     closing balances go into its HG (one write). Both are recomputed from
//     the files by any later run, so writing them early changes nothing a
//     second run would not write the same.
//  3. Next month's ZH, CB and HG are built in memory from scratch: ZH from
//     this month's closing balances (OpenNextMonthAccounts), then posted with
//     the next month's voucher lines of a pre-processing run (their order
//     links go into next month's PZ, which is otherwise kept as it is); CB
//     records 1..60 copied (year-start amounts 0 in January); HG with the
//     units' closing balances as openings and the items' year-to-date sums.
//     Each is written through openEmpty (never merged into a file left by an
//     interrupted run or a provisional accounts file) in one write.
//  4. syncAll().
//  5. The commit: lbfs is replaced whole through its temporary (write, sync,
//     rename): the new month record (counter, year, month), record 1 (the new
//     current month, reverse carry-forward allowed), the category numbers
//     reset when the new month has no voucher yet, and in January the
//     balance sheet's year-start flag (record 11) cleared so that its
//     January roll-over fills the year-start amounts the copy set to 0.
//     Before the rename the book is in the old month, after it in the new.
//  6. After the commit: this month's PZ is deleted when it holds no line,
//     its HG when it holds neither units nor items, and the new month is
//     opened (OpenLedgerFiles); it is already posted.
//
// Preprocess: this month's PZ is deleted when empty; the provisional ZH of
// the next month is written from scratch from this month's closing balances
// (as step 3, the current month not posted first); when the next month has
// no voucher yet the category numbers restart at 0 (one lbfs write); the
// next month's ZH and PZ are opened under FileAccounts and FileVouchers,
// acctMonthIndex, acctYear, acctMonth, the two paths and voucherLineNextRec
// name the next month, voucherPreprocessMode is -1, and the provisional
// month is posted. lbfs record 1 and the month table are not touched, so a
// stop anywhere leaves the current month as it was; the exit deletes the
// provisional ZH.
//
// Every failure of the file system throws StoreError (the front end stops
// the program in order); `st` changes only once the change has taken effect.
// Linear in accounts, lines, units and items (maps by code, one pass each)
// plus the posting's sort of the next month's lines.

#include "common/Numbers.h"
#include "store/Records.h"

#include <span>
#include <vector>

namespace vz::store {
class RecordFiles;
struct SharedState;
}  // namespace vz::store

namespace vz::ledger {

struct YearMonth {
  int year = 0, month = 0;
};
// The month after: month 1 of the next year after December.
YearMonth MonthAfter(int year, int month);

// True when the leaf accounts' opening debits and credits agree in whole
// cents (leaves as the posting defines them).
bool OpeningBalancesAgree(std::span<const store::AccountRecord> accounts);

// Next month's accounts from this month's posted ones: code, name, journal
// and management flags copied; opening = this month's closing; year-to-date
// = prior + month, added in whole cents (0 when the next month is January);
// every other field 0.
// A level-1 account managed by item ("z") whose opening nets to zero in
// whole cents opens at zero with every later account under its code.
std::vector<store::AccountRecord> OpenNextMonthAccounts(std::span<const store::AccountRecord> posted,
                                                        int nextMonth, int level1Length);

// The month sums of the units ("x" lines) and items ("z" lines): entry n-1
// belongs to HG record n. A line counts for the first unit (item) whose code
// equals its management code, as stored.
// The sums are taken in whole cents.
struct ManagementSums {
  std::vector<common::Cents> unitDebit, unitCredit, itemDebit, itemCredit;
};
// `pz`: lineCount records of PZ; `hg`: max(unitCount, itemCount) records of HG.
ManagementSums SumManagementLines(std::span<const char> pz, int lineCount, std::span<const char> hg,
                                  int unitCount, int itemCount);

enum class CarryForwardResult { Done, Unbalanced };

CarryForwardResult CarryForward(store::RecordFiles& files, store::SharedState& st);

void Preprocess(store::RecordFiles& files, store::SharedState& st);

}  // namespace vz::ledger
