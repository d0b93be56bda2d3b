#pragma once
// Reading and writing the chart of accounts: ZH under FileAccounts, its
// counter in the lbfs month record, and the look-up of voucher lines that
// name an account.

#include <QString>

#include "ledger/accounts/Chart.h"

namespace vz::store {
class RecordFiles;
struct SharedState;
}  // namespace vz::store

namespace vz::ledger {

// ZH records 1 .. accountNextRec - 1.
Chart LoadChart(const store::RecordFiles& files, int accountNextRec, int level1Length);

// Saves the chart as the whole ZH of the month in use (st.accountFilePath,
// open under FileAccounts) with its counter, so that a stop at any system
// call leaves the chart as it was or as it is now, never half:
// - the same number of accounts (a rename, a flag, opening balances): ZH is
//   replaced in one step through a temporary (RewriteImageThroughTemporary);
// - another number (an account added or deleted): the new ZH is staged
//   whole, the counter is written into lbfs month record st.acctMonthIndex
//   and synced (the change takes effect there), then the staged file takes
//   ZH's place (StageFile / InstallStagedFile). The next start completes or
//   undoes a change stopped in between (FinishStagedFile, by the counter).
// st.accountNextRec follows the counter once it is written.
void SaveChart(store::RecordFiles& files, store::SharedState& st, const Chart& chart);

// Saves one account record in place: a single write, so before or after.
void SaveAccount(store::RecordFiles& files, const Chart& chart, int entry);

// SystemRecord.accountNextRecord of lbfs month record `monthIndex`.
void StoreAccountCounter(store::RecordFiles& files, int monthIndex, int accountNextRec);

// SystemRecord.reverseBlocked := -1 in lbfs record 1: a month whose chart
// got a new account cannot be carried back.
void BlockReverseCarryForward(store::RecordFiles& files);

// True when a voucher line names an account whose code begins with `code`:
// a line of this month's voucher file (lines 1 .. voucherLineNextRec - 1),
// or of next month's voucher file when vouchers were entered there ahead of
// the carry-forward (its counter stands in lbfs record acctMonthIndex + 1).
bool VouchersNameAccount(store::RecordFiles& files, const store::SharedState& st,
                         const QString& code);

}  // namespace vz::ledger
