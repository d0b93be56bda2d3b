#pragma once
// Writing vouchers into the month's voucher file PZ (FileVouchers), its line
// counter in the month record of lbfs, and the compaction that drops blanked
// lines when the voucher screen is left.
//
// How each change stays whole after a crash or a failed system call:
// - A new voucher: its lines go out past the counter in one write, the files
//   are synced, and only then the month record's counter is written: the
//   counter is what makes the voucher exist. Before that write the lines lie
//   past the counter and count as free.
// - A correction, a deletion: the voucher's records are rewritten (or
//   blanked) in one write of the span they occupy; the counter is unchanged.
// - The compaction: when it drops lines, the kept records are staged whole
//   beside PZ (StageFile), the month record's counter is written and synced
//   (the point of change), and the staged file is renamed over PZ
//   (InstallStagedFile). The next start, before it opens PZ, puts a staged
//   file that matches the counter in place and removes any other
//   (FinishStagedFile), so a stop anywhere leaves the file and its counter
//   agreeing, before or after. When it drops nothing (it only resets the
//   spare fields and links) the kept records replace PZ through the
//   temporary PZB in one rename.
// Any failure throws StoreError and reports nothing as done.

#include <QString>

#include <vector>

namespace vz::store {
class RecordFiles;
struct SharedState;
struct VoucherLine;
}  // namespace vz::store

namespace vz::ledger {

// The header written into every line of a voucher.
struct VoucherHead {
  int month = 0;
  int day = 0;
  QString category;  // three blanks without categories
  int number = 0;
  QString supervisor, preparer, cashier;
  int attachments = 0;
};

// One line of a voucher as saved.
struct VoucherLineData {
  QString summary, accountCode, mgmtCode, mgmtName, mgmtKind;
  double debit = 0, credit = 0;
};

// Sets the fields a save writes; spare fields and the order link keep what
// the record held. The auditor is blank (not audited).
void FillVoucherLine(store::VoucherLine& rec, const VoucherHead& head, const VoucherLineData& line);
// Blanks a deleted line in place (day, month, number, amounts, attachments 0;
// category, summary, code, management fields, names and spareFlag2 blank).
void BlankVoucherLine(store::VoucherLine& rec);

// Lines a month's voucher file can hold: its counter is a 16-bit number.
inline constexpr int kMaxVoucherLines = 32766;

// Appends a new voucher at st.voucherLineNextRec and raises the counter (in
// st and in lbfs record st.acctMonthIndex). Returns the first record, or 0
// when the lines do not fit the month (nothing written).
int AppendVoucher(store::RecordFiles& files, store::SharedState& st, const VoucherHead& head,
                  const std::vector<VoucherLineData>& lines);

// Rewrites a loaded voucher in place: lines[j] into records[j]; records past
// the lines are blanked. Returns true when records were blanked.
bool RewriteVoucher(store::RecordFiles& files, const std::vector<int>& records,
                    const VoucherHead& head, const std::vector<VoucherLineData>& lines);

// Blanks the given records (a deleted voucher).
void BlankVoucher(store::RecordFiles& files, const std::vector<int>& records);

// Drops every line whose trimmed account code is blank or names no account
// of ZH (records 1 .. st.accountNextRec - 1); the kept lines keep their order
// and fields, with spareFlag2 blank and the spare integers and the order
// link zero. Then st.voucherLineNextRec and the month record's counter.
// Returns the number of lines kept.
int CompactVouchers(store::RecordFiles& files, store::SharedState& st);

// The running number or the categories' last numbers into lbfs: with
// categories record m gets categoryNames(m) and lastNumbers(m); without,
// record 1 gets the running number. One write.
void StoreVoucherNumbers(store::RecordFiles& files, const std::vector<QString>& categoryNames,
                         const std::vector<int>& lastNumbers, int runningNumber, bool withCategories);

}  // namespace vz::ledger
