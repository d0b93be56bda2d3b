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

// Writes entries first .. size() - 1 as ZH records first + 1 .. size(), in
// one write.
void WriteChartFrom(store::RecordFiles& files, const Chart& chart, int first);

// The first record past the chart after a deletion: code, name, flags and
// amounts blank (records beyond it keep what they hold; they lie past the
// counter and count as free).
void BlankAccountRecord(store::RecordFiles& files, int recNo);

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
